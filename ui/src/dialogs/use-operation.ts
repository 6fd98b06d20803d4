import { useSignal } from "@preact/signals";
import { refresh } from "../state/folder.ts";
import { report } from "../state/toast.ts";

/** Runs a dialog's operations on the working copy. They go on when the dialog is closed. */
export function useOperation(onSuccess?: () => void) {
  const running = useSignal(false);

  /** The request answers the text of the success toast. */
  async function run(request: Promise<string>): Promise<void> {
    running.value = true;
    if (await report(request)) onSuccess?.();
    running.value = false;
    // Also after a failure: a merge that stops at a conflict has changed the files.
    refresh();
  }

  return { running: running.value, run };
}
