import { readFileSync } from "node:fs";
import { join } from "node:path";
import { App } from "../support/app.ts";
import type { Desktop } from "../support/desktop.ts";
import { waitFor } from "../support/wait.ts";

type Files = Record<string, string>;

/** A real Git working copy. It lies outside the home, where discovery does not find it. */
export class Project {
  private constructor(
    private readonly desktop: Desktop,
    readonly root: string,
  ) {}

  /** Named "garden", with the files as its first commit. */
  static async create(desktop: Desktop, files: Files): Promise<Project> {
    desktop.write(desktop.home(".gitconfig"), "[user]\nname = Ann\nemail = ann@example.com\n");
    const project = new Project(desktop, desktop.at("garden"));
    project.write(files);
    await project.git("init", "--initial-branch=main");
    await project.commit("Lay out the garden");
    return project;
  }

  async git(...args: string[]): Promise<string> {
    return (await this.desktop.run(["git", ...args], { folder: this.root })).trim();
  }

  async commit(message: string): Promise<void> {
    await this.git("add", "--all");
    await this.git("commit", "--quiet", "--message", message);
  }

  write(files: Files): void {
    for (const [path, text] of Object.entries(files)) this.desktop.write(join(this.root, path), text);
  }

  read(path: string): string {
    return readFileSync(join(this.root, path), "utf8");
  }

  beforeEachCommit(script: string): void {
    this.desktop.write(join(this.root, ".git/hooks/pre-commit"), `#!/bin/sh\n${script}\n`, 0o700);
  }

  /** Serves a copy of the repository over HTTP on loopback, and answers its address. */
  async publish(): Promise<string> {
    const served = this.desktop.at("served");
    await this.git("clone", "--bare", ".", `${served}/garden.git`);
    await this.git("-C", `${served}/garden.git`, "update-server-info");
    const server = this.desktop.start([
      "python3",
      "-um",
      "http.server",
      "-b",
      "127.0.0.1",
      "-d",
      served,
      "0",
    ]);
    const port = await waitFor("the server", () => server.output().match(/ port (\d+) /)?.[1]);
    return `http://127.0.0.1:${port}/garden.git`;
  }

  /** Starts Pelko as the file manager's menu does, and waits until it shows the project's state. */
  async open(path = ""): Promise<App> {
    const app = await App.start(this.desktop, { args: ["--open", join(this.root, path)] });
    await app.find({ css: ".qm-status", text: "Branch: " });
    return app;
  }
}
