// Runs on a thread of its own: given the committed and the working text, it answers the lines to keep.
import { linesToKeep } from "./diff-rows.ts";

addEventListener("message", ({ data: [committed, working] }: MessageEvent<[string, string]>) => {
  const kept = linesToKeep(committed, working);
  postMessage(kept, { transfer: [kept.buffer] });
});
