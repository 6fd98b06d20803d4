/** For tests: stands in for what the window shell gives the page, so that a test decides when answers come. */

import { vi } from "vitest";
import type { Repo, TreeEntry } from "./records.ts";

interface Call {
  /** The command and its arguments: "tree /a docs". */
  text: string;
  resolve: (answer: unknown) => void;
  reject: (error: string) => void;
}

/** Lets everything happen that the answers given so far set off. */
export const settle = () => new Promise((resolve) => setImmediate(resolve));

/** Also forgets the page's state: import the modules under test after calling it. */
export function fakeProgram() {
  const calls: Call[] = [];
  const invoke = (command: string, args: object) =>
    new Promise((resolve, reject) => {
      calls.push({ text: [command, ...Object.values(args)].join(" ").trim(), resolve, reject });
    });
  const boxes = { alert: vi.fn(), confirm: vi.fn(async () => true), prompt: vi.fn() };
  vi.resetModules();
  vi.stubGlobal("window", { pelko: { invoke }, ...boxes });

  function take(text: string, position: number): Call {
    const call = calls.filter((waiting) => waiting.text === text).at(position);
    if (!call)
      throw new Error(`"${text}" is not waiting; these are: ${calls.map((waiting) => waiting.text)}`);
    calls.splice(calls.indexOf(call), 1);
    return call;
  }

  return {
    ...boxes,
    waiting: () => calls.map(({ text }) => text),
    /** Answers the oldest such call, or the one at `position`. */
    async answer(text: string, answer: unknown, position = 0) {
      take(text, position).resolve(answer);
      await settle();
    },
    async fail(text: string, error: string) {
      take(text, 0).reject(error);
      await settle();
    },
  };
}

export function fakeStorage(initial: Record<string, string> = {}): Map<string, string> {
  const stored = new Map(Object.entries(initial));
  vi.stubGlobal("localStorage", {
    getItem: (key: string) => stored.get(key) ?? null,
    setItem: (key: string, value: string) => stored.set(key, value),
    removeItem: (key: string) => stored.delete(key),
  });
  return stored;
}

export function repo(name: string, kind = "git"): Repo {
  return { path: `/${name}`, name, kind };
}

export function entry(path: string, dir = false): TreeEntry {
  const name = path.slice(path.lastIndexOf("/") + 1);
  return { name, path, dir, state: "normal", rev: "", author: "", date: "" };
}
