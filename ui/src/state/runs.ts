import { computed, signal } from "@preact/signals";
import { outcomeOf } from "../rules/outcome.ts";
import { refresh } from "./folder.ts";
import { report } from "./toast.ts";

/** The labels of the toolbar and menu commands that are running. */
export const runs = signal<readonly string[]>([]);
export const busy = computed(() => runs.value.length > 0);

/**
 * Keeps the page busy until the request ends, then says how it ended and shows the new state. The sentence
 * stands for a success whose answer does not sum it up.
 */
export async function runCommand(
  label: string,
  request: Promise<string>,
  sentence = `${label} done.`,
): Promise<void> {
  runs.value = [...runs.value, label];
  await report(request.then((output) => outcomeOf(output, sentence)));
  runs.value = runs.value.toSpliced(runs.value.indexOf(label), 1);
  refresh();
}
