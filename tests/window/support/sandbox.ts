import { type ChildProcess, execFile, spawn } from "node:child_process";
import {
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  realpathSync,
  renameSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { promisify } from "node:util";
import { waitFor } from "./wait.ts";

export type Environment = Record<string, string>;

export interface Started {
  pid: number;
  /** What it has written so far, to either stream. */
  output(): string;
  /** Its exit code, or the name of the signal that ended it. */
  ended: Promise<number | string>;
}

/** A home, a temporary folder and an environment of one test's own, and the processes that run in them. */
export class Sandbox {
  readonly root = realpathSync(mkdtempSync(join(tmpdir(), "pelko-window-")));
  readonly environment: Environment = {
    HOME: this.at("home"),
    TMPDIR: this.at("tmp"),
    XDG_RUNTIME_DIR: this.at("run"),
    PATH: `${this.at("bin")}:/usr/bin:/bin`,
    USER: "ann",
    LANG: "C.UTF-8",
    // Nothing listens there, so the page's update check never leaves this machine.
    https_proxy: "http://127.0.0.1:1",
    // Inherited by every process that starts in here, however far it detaches itself.
    PELKO_SANDBOX: this.root,
  };
  private readonly children: ChildProcess[] = [];

  constructor() {
    for (const folder of ["home", "tmp", "run", "bin"]) mkdirSync(this.at(folder), { mode: 0o700 });
  }

  at(relative: string): string {
    return join(this.root, relative);
  }

  home(relative = ""): string {
    return join(this.at("home"), relative);
  }

  /** Makes the missing folders too. Answers the path. */
  write(path: string, content: string, mode?: number): string {
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, content, { mode });
    return path;
  }

  /** Puts a shell script first on the search path, in place of the program of that name. */
  standIn(program: string, script: string): string {
    // Put in place whole: the window may be starting the one before, and a file being started cannot be written.
    const path = this.at(`bin/${program}`);
    renameSync(this.write(`${path}.new`, `#!/bin/sh\n${script}\n`, 0o700), path);
    return path;
  }

  /** Runs a program to its end and answers its output. Throws when it fails. */
  async run([program = "", ...args]: string[], { folder = this.home(), input = "" } = {}): Promise<string> {
    const running = promisify(execFile)(program, args, { cwd: folder, env: this.environment });
    running.child.stdin?.on("error", () => {}).end(input); // It may end without reading.
    return (await running).stdout;
  }

  /** Leaves a program running until the sandbox is closed, or until this process dies. */
  start(commandLine: string[], { environment = {} as Environment, input = "" } = {}): Started {
    const child = spawn("setpriv", ["--pdeathsig", "TERM", ...commandLine], {
      cwd: this.home(),
      env: { ...this.environment, ...environment },
    });
    if (child.pid === undefined) throw new Error(`Cannot start ${commandLine[0]}`);
    child.stdin.on("error", () => {}).end(input);
    this.children.push(child);
    let output = "";
    for (const stream of [child.stdout, child.stderr]) stream.on("data", (piece) => (output += piece));
    const ended = new Promise<number | string>((resolve) => {
      child.on("exit", (code, signal) => resolve(code ?? String(signal)));
    });
    return { pid: child.pid, output: () => output, ended };
  }

  /** The living processes of this sandbox whose command line holds the text. */
  processes(text = ""): number[] {
    const isOurs = (pid: string) => {
      try {
        const read = (name: string) => readFileSync(`/proc/${pid}/${name}`, "latin1");
        return read("environ").includes(`PELKO_SANDBOX=${this.root}\0`) && read("cmdline").includes(text);
      } catch {
        return false; // Gone, or another user's.
      }
    };
    return readdirSync("/proc")
      .filter((name) => /^\d+$/.test(name) && isOurs(name))
      .map(Number);
  }

  async close(): Promise<void> {
    // A program that guards secrets may hide its environment, and so is not found by it.
    for (const child of this.children) child.kill();
    // Asked first, so that the X server takes its socket away.
    const patience = Date.now() + 10_000;
    await waitFor("the sandbox's processes to end", () => {
      const living = this.processes();
      for (const pid of living) process.kill(pid, Date.now() < patience ? "SIGTERM" : "SIGKILL");
      return living.length === 0;
    });
    rmSync(this.root, { recursive: true, force: true, maxRetries: 5 });
  }
}
