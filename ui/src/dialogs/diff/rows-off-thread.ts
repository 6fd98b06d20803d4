import { type DiffRow, rowsAround } from "./diff-rows.ts";

/**
 * The rows of `diffRows`, whose search runs on a thread of its own: it can take seconds, and the page must answer
 * clicks meanwhile. An abort ends that thread, and the rows then never come.
 */
export function diffRowsOffThread(
  committed: string,
  working: string,
  signal: AbortSignal,
): Promise<DiffRow[]> {
  signal.throwIfAborted();
  const worker = new Worker(new URL("./rows-worker.ts", import.meta.url), { type: "module" });
  const stop = () => worker.terminate();
  signal.addEventListener("abort", stop);
  return new Promise<DiffRow[]>((resolve, reject) => {
    worker.onmessage = ({ data }: MessageEvent<Int32Array>) => resolve(rowsAround(committed, working, data));
    worker.onerror = ({ message }) => reject(new Error(`The differences could not be found: ${message}`));
    worker.postMessage([committed, working]);
  }).finally(() => {
    stop();
    signal.removeEventListener("abort", stop);
  });
}
