// Runs on a thread of its own: given the committed and the working text, it answers their rows.
import { diffRows } from "./diff-rows.ts";

addEventListener("message", ({ data: [committed, working] }: MessageEvent<[string, string]>) => {
  postMessage(diffRows(committed, working));
});
