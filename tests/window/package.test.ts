// The package that scripts/package has built.

import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { NativeWindow } from "./support/native-window.ts";
import { test } from "./support/test.ts";

const top = join(import.meta.dirname, "../..");

function builtPackage(): string {
  const folder = join(top, "build/package");
  const packages = readdirSync(folder).filter((name) => name.endsWith(".deb"));
  expect(packages).toHaveLength(1);
  return join(folder, String(packages[0]));
}

test("the package's desktop entry starts the program, and matches its window and icons", async ({
  desktop,
}) => {
  await desktop.run(["dpkg-deb", "--extract", builtPackage(), desktop.at("root")]);
  const identifier = "example.quarn.pelko";
  const entry = readFileSync(desktop.at(`root/usr/share/applications/${identifier}.desktop`), "utf8");
  const value = (key: string) => entry.match(new RegExp(`^${key}=(.*)`, "m"))?.[1];

  const program = desktop.at(`root/usr/bin/${value("Exec")}`);
  const started = desktop.start([program]);
  const window = await NativeWindow.focused(desktop, started.pid);
  expect(await window.title()).toBe(value("Name"));
  expect(await desktop.run(["xprop", "-id", window.id, "WM_CLASS"])).toContain(
    `"${value("StartupWMClass")}"`,
  );
  await window.close();
  expect(await started.ended).toBe(0);

  const icon = desktop.at(`root/usr/share/icons/hicolor/256x256/apps/${value("Icon")}.png`);
  expect(await desktop.run(["file", icon])).toContain("256 x 256");
  expect(readFileSync(program).includes(`${top}/`), "a path of the build").toBe(false);
});

test("the package names its libraries, and leaves its files to root", async ({ desktop }) => {
  const depends = await desktop.run(["dpkg-deb", "--field", builtPackage(), "Depends"]);
  for (const name of ["libwebkit2gtk-4.1", "libgtk-3", "curl"]) expect(depends).toContain(name);
  const contents = await desktop.run(["dpkg-deb", "--contents", builtPackage()]);
  for (const line of contents.trim().split("\n")) expect(line).toMatch(/^.rw.r-.r-. root\/root /);
});
