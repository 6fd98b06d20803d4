import { readFileSync } from "node:fs";
import { setTimeout as pause } from "node:timers/promises";
import { Project } from "../../tests/window/journeys/project.ts";
import { builtProgram } from "../../tests/window/support/app.ts";
import type { Desktop } from "../../tests/window/support/desktop.ts";
import { test } from "../../tests/window/support/test.ts";
import { waitFor } from "../../tests/window/support/wait.ts";
import { figure, megabytes } from "./process.ts";
import { printRatio } from "./table.ts";

// As the screen stores #2563eb: the colour of the empty page, and in Pelko's only of an added file's row.
const blue = Buffer.from([0xeb, 0x63, 0x25]);
const isBlueOnScreen = (desktop: Desktop) => readFileSync(desktop.frameBuffer).includes(blue);

/** The shipped program, with no driver attached: it counts as there when its pixels are. */
async function launch(desktop: Desktop, program: string, args: string[] = []) {
  const start = performance.now();
  const started = desktop.start([builtProgram(program), ...args]);
  while (!isBlueOnScreen(desktop)) await pause(2);
  const time = performance.now() - start;

  await pause(500); // The clients have ended by then, and the page has settled.
  const processes = [started.pid, ...desktop.processes("WebKit")];
  const memory = megabytes(processes.reduce((sum, pid) => sum + figure(pid, "smaps_rollup", "Pss"), 0));

  process.kill(started.pid);
  await waitFor("the window to go", () => !desktop.processes("WebKit").length && !isBlueOnScreen(desktop));
  return { time, memory };
}

test("launch", async ({ desktop }) => {
  const files = Object.fromEntries(Array.from({ length: 200 }, (_, index) => [`file-${index}`, "text"]));
  const project = await Project.create(desktop, files);
  project.write({ added: "text" });
  await project.git("add", "added");
  // Lists the project, and leaves the system's caches warm for both.
  await launch(desktop, "pelko", ["--open", project.root]);

  const rounds: Record<"full" | "empty", Awaited<ReturnType<typeof launch>>>[] = [];
  while (rounds.length < 15) {
    rounds.push({ full: await launch(desktop, "pelko"), empty: await launch(desktop, "pelko-empty") });
  }
  const print = (work: string, key: "time" | "memory", unit: string, limit: number) =>
    printRatio(
      work,
      rounds.map(({ full }) => full[key]),
      "an empty page",
      rounds.map(({ empty }) => empty[key]),
      unit,
      limit,
    );
  print("launch to the first project's rows on screen", "time", "ms", 1.3);
  print("memory then, all processes (PSS)", "memory", "MB", 1.2);
});
