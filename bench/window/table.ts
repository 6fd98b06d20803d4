/** Prints rows of the README's table. */

export function median(values: number[]): number {
  return values.toSorted((a, b) => a - b)[values.length >> 1] ?? Number.NaN;
}

export function printRow(
  cells: [work: string, measured: string, baseline: string, result: string, limit: string],
  holds: boolean,
) {
  console.log(`| ${cells.with(3, cells[3] + (holds ? "" : " (**miss**)")).join(" | ")} |`);
}

export function printRatio(
  work: string,
  values: number[],
  baseline: string,
  baselineValues: number[],
  unit: string,
  limit: number,
) {
  const [measured, base] = [median(values), median(baselineValues)];
  const ratio = measured / base;
  printRow(
    [
      work,
      `${measured.toFixed(0)} ${unit}`,
      `${baseline}: ${base.toFixed(0)} ${unit}`,
      `${ratio.toFixed(2)} x`,
      `${limit} x`,
    ],
    ratio <= limit,
  );
}
