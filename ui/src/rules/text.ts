/** The last line of a client's output, which is where it sums up. */
export function lastLine(output: string): string {
  const text = output.trim();
  return text.slice(text.lastIndexOf("\n") + 1);
}

/** The count, followed by the wording that fits it. */
export function counted(count: number, one: string, several: string): string {
  return `${count} ${count === 1 ? one : several}`;
}
