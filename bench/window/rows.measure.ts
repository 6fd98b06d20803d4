import { setTimeout as pause } from "node:timers/promises";
import { Project } from "../../tests/window/journeys/project.ts";
import type { App } from "../../tests/window/support/app.ts";
import { Desktop } from "../../tests/window/support/desktop.ts";
import { test } from "../../tests/window/support/test.ts";
import { median, printRatio } from "./table.ts";

interface Step {
  /** A selector and a text that the element to be clicked holds. */
  click: [string, string];
  /** A selector that matches once the page has answered the click. */
  until: string;
}

/**
 * Runs in the page. The time from the click to the frame that shows its result, and from the answer that brought
 * the rows: the bridge's first act on an answer is to parse it, and theirs is the longest.
 */
async function timeStep({ click: [css, text], until }: Step) {
  const { parse } = JSON;
  let longest = -1;
  let answered = 0;
  JSON.parse = (json: string, reviver?: Parameters<typeof parse>[1]) => {
    if (json.length > longest) [longest, answered] = [json.length, performance.now()];
    return parse(json, reviver);
  };
  const target = [...document.querySelectorAll<HTMLElement>(css)].find((each) =>
    each.textContent.includes(text),
  );
  const clicked = performance.now();
  target?.click();
  do await new Promise(requestAnimationFrame);
  while (!document.querySelector(until));
  await new Promise((painted) => setTimeout(painted));
  JSON.parse = parse;
  const shown = performance.now();
  return { fromClick: shown - clicked, fromAnswer: shown - (answered || clicked) };
}

const aRow = ":not(.th):nth-child(9)";
/** `lessListing`: the time of Git's own listing, timed beside each click, is taken from the click's. */
const views: Record<string, { show: Step; click: Step; lessListing?: boolean }> = {
  "the folder view": {
    show: { click: [".qm-address button", "Refresh"], until: `.qm-list .qm-tr${aRow}` },
    click: { click: [".qm-list .qm-tr:not(.th):not(.on)", ""], until: ".qm-list .on" },
    lessListing: true,
  },
  "the commit dialog": {
    show: { click: [".qm-tool", "Save my changes"], until: `.qm-dlg .qm-tr${aRow}` },
    click: { click: [".qm-dlg .qm-tr:not(.th) input", ""], until: ".qm-dlg .th input:not(:checked)" },
  },
  "the modifications dialog": {
    show: { click: [".qm-tool", "See my changes"], until: `.qm-dlg .qm-tr${aRow}` },
    click: { click: [".qm-dlg .qm-tr:not(.th)", ""], until: ".qm-dlg .on" },
  },
};

/** Closes any dialog, empties the selection, and gives the commands that this sets off the time to end. */
async function settle(app: App) {
  await app.evaluate(() => document.querySelector<HTMLElement>(".qm-dlg-title button")?.click());
  await app.evaluate(() => document.querySelector<HTMLElement>(".qm-crumbs button")?.click());
  await pause(1000);
  await app.find(`.qm-list .qm-tr${aRow}`);
}

async function openChangedFiles(desktop: Desktop, count: number) {
  const files = (text: string) =>
    Object.fromEntries(Array.from({ length: count }, (_, index) => [`file-${index}.txt`, text]));
  const project = await Project.create(desktop, files("old"));
  project.write(files("newer"));
  const app = await project.open();
  /** The run of the client that the folder view's listing waits for, as Pelko starts it. */
  const listing = async () => {
    const started = performance.now();
    await project.git(
      "-c",
      "core.quotePath=false",
      "status",
      "--porcelain=v1",
      "-z",
      "--untracked-files=all",
    );
    return performance.now() - started;
  };
  return async ({ show, click, lessListing }: (typeof views)[string]) => {
    await settle(app);
    const shown = await app.evaluate(timeStep, show);
    const listed = lessListing ? await listing() : 0;
    return {
      ...shown,
      listing: listed,
      pageShare: shown.fromClick - listed,
      click: (await app.evaluate(timeStep, click)).fromClick,
    };
  };
}

test("rows", async ({ desktop, onTestFinished }) => {
  const other = await Desktop.open();
  onTestFinished(() => other.close());
  const many = await openChangedFiles(desktop, 20_000);
  const few = await openChangedFiles(other, 200);

  for (const [view, steps] of Object.entries(views)) {
    const rounds: Record<"many" | "few", Awaited<ReturnType<typeof few>>>[] = [];
    while (rounds.length < 11) rounds.push({ many: await many(steps), few: await few(steps) });
    const print = (work: string, key: "fromAnswer" | "fromClick" | "pageShare" | "click") =>
      printRatio(
        work,
        rounds.map((round) => round.many[key]),
        "200 rows",
        rounds.map((round) => round.few[key]),
        "ms",
        5,
      );
    print(`showing 20,000 rows in ${view}, from the command's answer`, "fromAnswer");
    if (steps.lessListing) {
      print("the same from the click, less Git's own listing timed beside it", "pageShare");
      const listings = (size: "many" | "few") =>
        median(rounds.map((round) => round[size].listing)).toFixed(0);
      console.log(
        `Git's own listing beside it: ${listings("many")} ms for 20,000 rows, ${listings("few")} ms for 200`,
      );
    } else {
      print("the same from the click, with the client's own run", "fromClick");
    }
    print("a click in them", "click");
  }
});
