import { useSignal } from "@preact/signals";
import { useState } from "preact/hooks";
import { browse } from "../../bridge/commands.ts";
import type { TreeEntry } from "../../bridge/records.ts";
import type { TreeRow } from "../../rules/tree.ts";
import { TextInput } from "../../widgets/fields.tsx";
import { WindowedRows } from "../../widgets/windowed-rows.tsx";
import { useDialogFocus } from "../frame.tsx";
import type { ProjectDialogProps } from "../props.ts";
import { createServerTree, type ServerTree } from "./server-tree.ts";

export function RepositoryBrowser({ repo, close }: ProjectDialogProps) {
  const revision = useSignal("");
  const newTree = () => createServerTree((folder) => browse(repo.path, folder, revision.peek()));
  const [tree, setTree] = useState(newTree);
  const revisionKinds = repo.kind === "cvs" ? "tag or revision" : "revision / tag / branch";

  return (
    // On the press, as the dialog frame does: a press in the card let go over the layer is no click on it.
    <div
      class="ql-modal"
      role="dialog"
      aria-label="Repository browser"
      onMouseDown={(press) => press.target === press.currentTarget && close()}
    >
      <div ref={useDialogFocus()} class="ql-card" tabIndex={-1}>
        <div class="ql-row">
          <h3>Repository browser</h3>
          <button type="button" class="ql-btn ql-ghost" onClick={close}>
            Close
          </button>
        </div>
        <p class="ql-muted">
          What is on the server{repo.kind === "git" && " (as last fetched)"} - your working copy is not
          touched.
        </p>
        <div class="ql-row">
          <TextInput text={revision} placeholder={`${revisionKinds} (empty = newest)`} />
          <button type="button" class="ql-btn" onClick={() => setTree(newTree())}>
            Show
          </button>
        </div>
        {tree.error.value && <div class="ql-error">{tree.error.value}</div>}
        <WindowedRows
          class="ql-tree"
          items={tree.rows.value}
          rowHeight={26}
          header={
            <div class="ql-tr ql-th">
              {["Name", "", "Revision", "", "Date / author"].map((heading) => (
                <span>{heading}</span>
              ))}
            </div>
          }
          row={(row) => <EntryRow tree={tree} {...row} />}
        >
          {tree.waiting.value && <div class="ql-muted qm-pad">Asking the server...</div>}
        </WindowedRows>
      </div>
    </div>
  );
}

function EntryRow({ tree, node: entry, depth }: TreeRow<TreeEntry> & { tree: ServerTree }) {
  const { name, dir, rev, date, author } = entry;
  const opened = tree.isOpened(entry);
  const toggle = () => tree.toggle(entry);
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the button in the row does the same
    <div class="ql-tr" onDblClick={toggle}>
      <span class="ql-tn" style={{ paddingLeft: `${6 + 16 * depth}px` }}>
        {dir ? (
          <button type="button" class="ql-chev" aria-expanded={opened} onClick={toggle}>
            {opened ? "▾" : "▸"}
          </button>
        ) : (
          <span class="ql-chev" />
        )}
        <span class={`ql-ic ${dir ? "d" : "f"}`} />
        <span>{name}</span>
      </span>
      <span />
      <span class="ql-mono">{rev}</span>
      <span />
      <span class="ql-muted">{author ? `${date} · ${author}` : date}</span>
    </div>
  );
}
