import type { Signal } from "@preact/signals";
import { useState } from "preact/hooks";
import { showRevision } from "../../bridge/commands.ts";
import type { Repo } from "../../bridge/records.ts";
import { sayFailure } from "../../state/toast.ts";
import { CheckBox } from "../../widgets/controls.tsx";
import { StateCell } from "../../widgets/file-state.tsx";
import { Cell, Note, Table } from "../../widgets/table.tsx";
import { Frame } from "../frame.tsx";
import { useAnswer } from "../use-answer.ts";
import { patchForPath, patchLineClass } from "./patch.ts";

const wholePatchLimit = 5000;

interface ChangedPathsProps {
  repo: Repo;
  /** The revision picked, if any. Another pick needs another `key`. */
  id: string | undefined;
  wholePatch: Signal<boolean>;
}

/** What a revision changed: its paths, or its whole patch. */
export function ChangedPaths({ repo, id, wholePatch }: ChangedPathsProps) {
  const { answer: details } = useAnswer(
    async () => (id === undefined ? undefined : showRevision(repo.path, id)),
    sayFailure,
  );
  const [shownPath, setShownPath] = useState<string | null>(null);
  return (
    <>
      <div class="qm-lbl">
        <span>Changed paths {details && `(${details.files.length})`} - double-click for the differences</span>
        <CheckBox checked={wholePatch.value} onChange={(checked) => (wholePatch.value = checked)}>
          Show the whole patch
        </CheckBox>
      </div>
      {wholePatch.value ? (
        <PatchPane patch={details?.patch ?? ""} lineLimit={wholePatchLimit} />
      ) : (
        <Table
          class="qm-table qm-log-bottom"
          columns="paths"
          headings={["Action", "Path"]}
          items={details?.files ?? []}
          cells={({ state, path }) => (
            <>
              <StateCell state={state} />
              <Cell>{path}</Cell>
            </>
          )}
          rowProps={({ path }) => ({ onDblClick: () => setShownPath(path) })}
        >
          {id !== undefined && !details && <Note>Reading...</Note>}
        </Table>
      )}
      {details && shownPath !== null && (
        <Frame wide title={`Changes of ${shownPath} in ${id}`} close={() => setShownPath(null)}>
          <PatchPane patch={patchForPath(details.patch, shownPath, repo.kind)} />
        </Frame>
      )}
    </>
  );
}

function PatchPane({ patch, lineLimit }: { patch: string; lineLimit?: number }) {
  return (
    <pre class="qm-patch">
      {patch.split("\n", lineLimit).map((line) => (
        <div class={patchLineClass(line)}>{line || " "}</div>
      ))}
    </pre>
  );
}
