import { readFileSync } from "node:fs";

/** A line such as "Pss: 1234 kB" or "Threads: 12" of one of the process's files. */
export function figure(pid: number, file: string, name: string): number {
  return Number(
    readFileSync(`/proc/${pid}/${file}`, "utf8").match(new RegExp(`^${name}:\\s+(\\d+)`, "m"))?.[1],
  );
}

export const megabytes = (kilobytes: number) => kilobytes / 1024;
