/** A copy of the set with the item taken out if it was in, and put in last if it was not. */
export function toggled<Item>(set: ReadonlySet<Item>, item: Item): ReadonlySet<Item> {
  const copy = new Set(set);
  if (!copy.delete(item)) copy.add(item);
  return copy;
}

/** A click selects a row alone; with Ctrl or Command held it toggles the row. */
export function selectionAfterClick(
  selection: ReadonlySet<string>,
  path: string,
  click: { ctrlKey: boolean; metaKey: boolean },
): ReadonlySet<string> {
  return click.ctrlKey || click.metaKey ? toggled(selection, path) : new Set([path]);
}
