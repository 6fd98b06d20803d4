import type { Repo, TreeEntry } from "../bridge/records.ts";
import { selectionAfterClick } from "../rules/selection.ts";
import { stateLabel } from "../rules/states.ts";
import { entries, openFolder, selection, singleIndex } from "../state/folder.ts";
import { menu, openDialog } from "../state/overlays.ts";
import { NameCell, StateCell } from "../widgets/file-state.tsx";
import { Cell, Note, Table } from "../widgets/table.tsx";

export function FileList({ repo }: { repo: Repo }) {
  const open = ({ path, dir, state }: TreeEntry) => {
    if (dir) openFolder(repo, path);
    else if (state !== "untracked") openDialog({ k: "diff", repo, file: path });
  };
  return (
    <Table
      class="qm-list"
      aria-label="Files"
      aria-multiselectable
      columns="files"
      headings={["Name", "Status", "Revision", "Author", "Date"]}
      items={entries.value ?? []}
      reveal={singleIndex.value}
      cells={entryCells}
      rowProps={(entry) => ({
        selected: selection.value.has(entry.path),
        onClick: (click) => (selection.value = selectionAfterClick(selection.value, entry.path, click)),
        onDblClick: () => open(entry),
        onContextMenu: (click) =>
          openMenu(click, selection.value.has(entry.path) ? selection.value : [entry.path]),
      })}
      onContextMenu={(click) => {
        // The web view's own menu would lie over ours.
        click.preventDefault();
        if (!(click.target as Element).closest(".qm-tr")) openMenu(click, []);
      }}
    >
      {!entries.value && <Note>Reading the folder...</Note>}
      {entries.value?.length === 0 && <Note>This folder is empty.</Note>}
    </Table>
  );
}

function openMenu(click: MouseEvent, selected: Iterable<string>): void {
  selection.value = new Set(selected);
  menu.value = { x: click.clientX, y: click.clientY };
}

function entryCells({ name, dir, state, rev, author, date }: TreeEntry) {
  const shownState = state || "normal";
  return (
    <>
      <NameCell name={name} state={shownState} dir={dir} />
      <StateCell state={shownState} label={dir && shownState === "normal" ? "" : stateLabel(shownState)} />
      <Cell class="qm-mono">{rev}</Cell>
      <Cell>{author}</Cell>
      <Cell class="qm-muted qm-date">{date}</Cell>
    </>
  );
}
