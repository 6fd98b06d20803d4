/** The text to show for something caught: for a failed command, its error text unchanged. */
export function messageOf(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}
