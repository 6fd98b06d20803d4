import { readdirSync, readlinkSync } from "node:fs";
import { setTimeout as pause } from "node:timers/promises";
import { fileRow } from "../../tests/window/journeys/landmarks.ts";
import { Project } from "../../tests/window/journeys/project.ts";
import type { App } from "../../tests/window/support/app.ts";
import { test } from "../../tests/window/support/test.ts";
import { figure, megabytes } from "./process.ts";
import { printRatio, printRow } from "./table.ts";

/**
 * From a click to the moment when the page, asked again and again, first finds the text that the click brings
 * (or, for none, finds no dialog). The time is taken out here, for a page that does not answer.
 */
async function timeClick(app: App, click: () => Promise<void>, text?: string): Promise<number> {
  const start = performance.now();
  await click();
  const done = (wanted: string | null) =>
    wanted === null
      ? !document.querySelector("[role=dialog]")
      : [...document.querySelectorAll(".ql-sbs-wrap > .ql-row")].some((row) =>
          row.textContent.includes(wanted),
        );
  while (!(await app.evaluate(done, text ?? null))) {
    if (performance.now() - start > 60_000)
      throw new Error(`Gave up waiting for ${text ?? "the dialog to go"}`);
  }
  return performance.now() - start;
}

test("the worst line difference", async ({ desktop }) => {
  const lines = Array.from({ length: 20_000 }, (_, index) => `line ${index}\n`);
  const shuffled = [...lines];
  for (let i = shuffled.length - 1, seed = 1; i > 0; i--) {
    seed = (seed * 48271) % 2147483647;
    const j = seed % (i + 1);
    [shuffled[i], shuffled[j]] = [shuffled[j] as string, shuffled[i] as string];
  }
  const text = (word: string) => lines.map((line) => `${word} ${line}`).join("");
  const project = await Project.create(desktop, {
    "unlike.txt": text("old"),
    "equal.txt": text("same"),
    "shuffled.txt": lines.join(""),
  });
  project.write({
    "unlike.txt": text("new"),
    "shuffled.txt": shuffled.join(""),
  });
  const app = await project.open();
  const [page = 0] = desktop.processes("WebKitWebProcess");
  const before = figure(page, "status", "VmRSS");

  /** Found before the time starts, which the click then takes alone. */
  const middle = async (target: { css: string; text: string }) => {
    await app.find(target);
    return app.evaluate(({ css, text }) => {
      const element = [...document.querySelectorAll(css)].find((each) => each.textContent.includes(text));
      const { left, top, width, height } = element?.getBoundingClientRect() ?? new DOMRect();
      return { x: Math.round(left + width / 2), y: Math.round(top + height / 2) };
    }, target);
  };
  const open = async (file: string, count: string) => {
    const row = await middle(fileRow(file));
    return timeClick(app, () => app.doubleClick(row), count);
  };
  // Every difference dialog has its close button in one place, found while none is busy.
  let closeButton: { x: number; y: number } | undefined;
  const close = async () => {
    const button = closeButton ?? (await middle({ css: ".qm-dlg-title button", text: "" }));
    closeButton = button;
    return timeClick(app, () => app.click(button));
  };

  const rounds: Record<"unlike" | "equal" | "closeBusy" | "closeIdle", number>[] = [];
  let peak = 0;
  while (rounds.length < 7) {
    const unlike = await open("unlike.txt", "20000 changed lines");
    peak ||= figure(page, "status", "VmHWM");
    await close();
    const equal = await open("equal.txt", "No differences with the last commit");
    const closeIdle = await close();
    await app.doubleClick(fileRow("shuffled.txt"));
    await app.find({ css: ".ql-sbs-wrap", text: "Reading..." });
    await pause(500); // The texts are there by now, and the search takes seconds.
    const closeBusy = await close();
    rounds.push({ unlike, equal, closeBusy, closeIdle });
  }

  const all = (key: keyof (typeof rounds)[number]) => rounds.map((round) => round[key]);
  printRatio(
    "the difference of two unlike texts of 20,000 lines, from the click",
    all("unlike"),
    "two equal texts",
    all("equal"),
    "ms",
    2,
  );
  const growth = megabytes(peak - before);
  printRow(
    [
      "the page's memory at the peak of the first",
      `${megabytes(peak).toFixed(0)} MB`,
      `before: ${megabytes(before).toFixed(0)} MB`,
      `+${growth.toFixed(0)} MB`,
      "+256 MB",
    ],
    growth < 256,
  );
  printRatio(
    "closing it while it searches the same 20,000 lines in another order",
    all("closeBusy"),
    "when it is idle",
    all("closeIdle"),
    "ms",
    3,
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
