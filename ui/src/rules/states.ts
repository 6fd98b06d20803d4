const labels: ReadonlyMap<string, string> = new Map([
  ["normal", "Normal"],
  ["modified", "Modified"],
  ["added", "Added"],
  ["deleted", "Deleted"],
  ["renamed", "Renamed"],
  ["untracked", "Not versioned"],
  ["conflict", "Conflicted"],
  ["missing", "Missing"],
  ["outdated", "Newer on server"],
]);

export function stateLabel(state: string): string {
  return labels.get(state) ?? state;
}
