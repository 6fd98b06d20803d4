import { copyFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { chooseFromMenu, dialogRow, failure, fileRow, fill, success, tool } from "../journeys/landmarks.ts";
import { App, builtProgram } from "../support/app.ts";
import type { Desktop } from "../support/desktop.ts";
import { Key } from "../support/page.ts";
import { test } from "../support/test.ts";

const docs = join(import.meta.dirname, "../../../docs");
/** The pictures that the README shows. */
const wanted: Record<string, string> = {
  "light-1280x820/folder.png": "light.png",
  "dark-1280x820/diff.png": "dark.png",
};

const looks = ["light", "dark"].flatMap((scheme) =>
  [
    [1280, 820],
    [420, 480],
  ].map(([width = 0, height = 0]) => ({ scheme, width, height })),
);

test.concurrent.for(looks)("$scheme at $width x $height", async ({ scheme, width, height }, { desktop }) => {
  const folder = `${scheme}-${width}x${height}`;
  const root = await makeProject(desktop);
  const colours = scheme === "dark" ? "prefer-dark" : "default";
  await desktop.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme", colours]);

  let app = await App.start(desktop);
  const shoot = async (view: string) => {
    await desktop.xdotool("mousemove", "--window", app.window.id, 1, 1); // No hover, no tooltip.
    const path = join(builtProgram("pictures"), folder, `${view}.png`);
    await app.screenshot(path);
    const copy = wanted[`${folder}/${view}.png`];
    if (copy) copyFileSync(path, join(docs, copy));
  };
  const close = async () => {
    await app.press(Key.escape);
    await app.waitUntilGone("[role=dialog]");
  };

  await app.resize(width, height);
  await app.find({ css: ".qm-start", text: "they appear on the left" });
  await shoot("start");
  await app.click({ css: ".qm-choice", text: "Get a project from a link" });
  await fill(app, "URL of repository", "https://git.example.org/harbour/tide-tables.git");
  await shoot("checkout");
  await close();
  await app.close();

  app = await App.start(desktop, { args: ["--open", root] });
  await app.resize(width, height);
  await app.find({ css: ".qm-status", text: "Branch: " });
  await app.find({ css: ".qm-node-name", text: "src" });
  await app.find(fileRow("README.md"));
  await shoot("folder");

  await app.rightClick(fileRow("README.md"));
  await app.find("[role=menu]");
  await shoot("menu");
  await app.press(Key.escape);
  await app.waitUntilGone("[role=menu]");
  await app.click({ css: ".qm-crumbs button", text: "tide-tables" }); // Selects nothing.

  await app.click(tool("Save my changes"));
  await app.type(".qm-msg", "Show the height of each tide in metres");
  await shoot("commit");
  await close();

  await app.click(tool("See my changes"));
  await app.find(dialogRow("src/tides.py"));
  await shoot("modifications");
  await close();

  await app.click(tool("History"));
  await app.click(dialogRow("Correct the lunar phase for leap years"));
  await app.find(dialogRow("src/moon.py"));
  await shoot("history");
  await close();

  await app.doubleClick(fileRow("src"));
  await chooseFromMenu(app, "tides.py", "Compare with last saved");
  await app.find(".k-change");
  await shoot("diff");
  await close();

  await chooseFromMenu(app, "tides.py", "Who wrote each line");
  await app.find(".ql-blame");
  await shoot("blame");
  await close();

  await app.click(tool("Settings"));
  for (const [view, tab, shown] of [
    ["logins", "Saved logins", "No logins yet."],
    ["programs", "Programs and menu", "Fossil"],
    ["about", "About Pelko", "Pelko by"],
  ] as const) {
    await app.click({ css: ".qm-settings nav button", text: tab });
    await app.find({ css: ".qm-settings section", text: shown });
    await shoot(`settings-${view}`);
  }
  await close();

  await chooseFromMenu(app, "tides.py", "Copy the full path");
  await app.find(success("Path copied."));
  await shoot("toast");
  await app.waitUntilGone(".qm-toast");

  await app.click(".qm-mode");
  await app.find(tool("Repo-browser"));
  await shoot("folder-more");
  await app.click(tool("Branch/tag"));
  await fill(app, "Name", "harbour-alerts");
  await shoot("branch");
  await close();
  for (const view of ["Switch", "Merge"]) {
    await app.click(tool(view));
    await app.find({ css: ".qm-dlg b", text: "main" });
    await shoot(view.toLowerCase());
    await close();
  }
  await app.click(tool("Repo-browser"));
  await app.find({ css: ".ql-tr", text: "README.md" });
  await shoot("browser");
  await app.click({ css: ".ql-btn", text: "Close" }); // It does not close on Escape.

  await app.click(tool("Push")); // There is no server to send to.
  await app.find(failure(""));
  await shoot("toast-failure");
});

/** A small project with a history of several authors, a branch, a tag, and work in progress. */
async function makeProject(desktop: Desktop): Promise<string> {
  const root = desktop.at("tide-tables");
  const git = (...args: string[]) => desktop.run(["git", ...args], { folder: root });
  const write = (files: Record<string, string>) => {
    for (const [path, text] of Object.entries(files)) desktop.write(join(root, path), text);
  };
  const commit = async ([name, email]: string[], date: string, message: string) => {
    await git("add", "--all");
    await git(
      "-c",
      `user.name=${name}`,
      "-c",
      `user.email=${email}`,
      "commit",
      "-q",
      `--date=${date}`,
      "-m",
      message,
    );
  };
  const ann = ["Ann Lindqvist", "ann@example.com"];
  const tomas = ["Tomas Berg", "tomas@example.com"];
  const mira = ["Mira Okafor", "mira@example.com"];

  mkdirSync(root);
  await git("init", "--quiet", "--initial-branch=main");
  write({
    "README.md": "# Tide tables\n\nPrints the tides of a harbour for the coming days.\n",
    LICENSE: "Permission is granted to use, copy and change this software.\n",
    "pyproject.toml": '[project]\nname = "tide-tables"\nversion = "0.3.0"\n',
    "src/tides.py": tides([
      "HOURS = 24",
      "",
      "def heights(harbour, day):",
      "    return [harbour.level(day, hour) for hour in range(HOURS)]",
    ]),
    "src/moon.py": "def phase(day):\n    return (day % 29.53) / 29.53\n",
    "tests/test_tides.py":
      "from src.tides import heights\n\n\ndef test_a_day_has_24_heights():\n    assert len(heights(Calm(), 1)) == 24\n",
  });
  await commit(ann, "2025-03-03T09:12:00", "Lay out the tide table reader");
  write({
    "src/harbours.py":
      "import csv\n\n\ndef load(path):\n    with open(path) as file:\n        return list(csv.DictReader(file))\n",
    "data/harbours.csv": "name,latitude,longitude\nBrask,57.70,11.97\nOrne Bay,55.61,12.99\n",
  });
  await commit(tomas, "2025-03-05T14:40:00", "Read harbour positions from a CSV file");
  write({
    "src/moon.py":
      "def phase(day, year):\n    length = 366 if year % 4 == 0 else 365\n    return (day % 29.53) / 29.53 * length / 365\n",
  });
  await commit(mira, "2025-03-11T11:05:00", "Correct the lunar phase for leap years");
  write({
    "src/tides.py": tides([
      "HOURS = 24",
      "",
      "def heights(harbour, day):",
      '    """The water level at each hour of the day."""',
      "    return [harbour.level(day, hour) for hour in range(HOURS)]",
      "",
      "def high_water(harbour, day):",
      "    return max(heights(harbour, day))",
    ]),
    "docs/guide.md": "# Guide\n\nEach line of data/harbours.csv names a harbour and its position.\n",
  });
  await commit(tomas, "2025-03-18T16:22:00", "Find the high water of each day");
  await git("tag", "v0.3.0");
  await git("switch", "--quiet", "--create", "spring-tides");
  write({
    "src/moon.py":
      "def phase(day, year):\n    length = 366 if year % 4 == 0 else 365\n    return (day % 29.53) / 29.53 * length / 365\n\n\ndef spring_tide(day, year):\n    return phase(day, year) in (0, 0.5)\n",
  });
  await commit(mira, "2025-03-20T10:30:00", "Mark spring tides in the table");
  await git("switch", "--quiet", "main");

  write({
    "README.md":
      "# Tide tables\n\nPrints the tides of a harbour for the coming days, in metres.\n\n    python -m tides Brask\n",
    "src/tides.py": tides([
      "HOURS = 24",
      "METRES_PER_FOOT = 0.3048",
      "",
      "def heights(harbour, day):",
      '    """The water level at each hour of the day, in metres."""',
      "    return [harbour.level(day, hour) * METRES_PER_FOOT for hour in range(HOURS)]",
      "",
      "def high_water(harbour, day):",
      "    return max(heights(harbour, day))",
      "",
      "def low_water(harbour, day):",
      "    return min(heights(harbour, day))",
    ]),
    "src/export.py": "import json\n\n\ndef as_json(table):\n    return json.dumps(table, indent=2)\n",
    "notes.txt": "Ask the harbour office for the 2026 readings.\n",
  });
  await git("add", "src/export.py");
  await git("rm", "--quiet", "LICENSE");
  return root;
}

function tides(body: string[]): string {
  return ['"""Tide heights for one harbour."""', "", "from src.moon import phase", "", "", ...body, ""].join(
    "\n",
  );
}
