import { readdirSync, readlinkSync } from "node:fs";
import { fileRow } from "../../tests/window/journeys/landmarks.ts";
import { Project } from "../../tests/window/journeys/project.ts";
import { test } from "../../tests/window/support/test.ts";
import { figure, megabytes } from "./process.ts";
import { printRow } from "./table.ts";

test("the worst line difference", async ({ desktop }) => {
  const text = (word: string) => Array.from({ length: 20_000 }, (_, index) => `${word} ${index}\n`).join("");
  const project = await Project.create(desktop, { "long.txt": text("old") });
  project.write({ "long.txt": text("new") });
  const app = await project.open();
  const [page = 0] = desktop.processes("WebKitWebProcess");
  const before = figure(page, "status", "VmRSS");

  const start = performance.now();
  await app.doubleClick(fileRow("long.txt"));
  await app.find({ css: ".ql-row", text: "20000 changed lines" });
  const seconds = (performance.now() - start) / 1000;
  const growth = megabytes(figure(page, "status", "VmHWM") - before);
  printRow(
    [
      "the difference of two unlike texts of 20,000 lines",
      `${seconds.toFixed(1)} s`,
      "the page's memory before",
      `+${growth.toFixed(0)} MB at the peak`,
      "256 MB",
    ],
    growth < 256,
  );
});

/** Runs in the page: eight at a time, with and without a client, and one in four of them failing. */
async function callCommands(count: number, path: string) {
  const calls = [
    ["status", { path }],
    ["tree", { path, sub: "" }],
    ["repos", {}],
    ["blame", { path, file: "absent" }],
  ] as const;
  for (let done = 0; done < count; done += 2 * calls.length) {
    await Promise.allSettled([...calls, ...calls].map(([name, args]) => window.pelko.invoke(name, args)));
  }
}

/**
 * The web view's memory monitor opens its files in /proc and /sys once, some seconds after the start, and keeps
 * them open: those are left out.
 */
function ownDescriptors(pid: number): number {
  const target = (fd: string) => {
    try {
      return readlinkSync(`/proc/${pid}/fd/${fd}`);
    } catch {
      return ""; // Closed in the meantime.
    }
  };
  return readdirSync(`/proc/${pid}/fd`).filter((fd) => !/^\/(proc|sys)\//.test(target(fd))).length;
}

test("10,000 commands", async ({ desktop }) => {
  const project = await Project.create(desktop, { "plan.txt": "roses\n" });
  const app = await project.open();
  const { pid } = app.process;
  const after = async (thousands: number) => {
    for (let done = 0; done < thousands; done++) await app.evaluate(callCommands, 1000, project.root);
    return {
      memory: Math.round(megabytes(figure(pid, "status", "VmRSS"))),
      threads: figure(pid, "status", "Threads"),
      descriptors: ownDescriptors(pid),
    };
  };
  const warm = await after(2);
  const end = await after(10);

  const describe = ({ memory, threads, descriptors }: typeof end) =>
    `${memory} MB, ${threads} threads, ${descriptors} descriptors`;
  // A thread may be added until its pool is full, but nothing may grow with the number of commands.
  const level =
    end.memory <= warm.memory * 1.05 &&
    end.threads <= warm.threads + 2 &&
    end.descriptors <= warm.descriptors;
  printRow(
    [
      "after 10,000 more commands",
      describe(end),
      `after 2,000: ${describe(warm)}`,
      level ? "level" : "growing",
      "level",
    ],
    level,
  );
});
