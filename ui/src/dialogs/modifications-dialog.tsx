import { useState } from "preact/hooks";
import { revert, status, update } from "../bridge/commands.ts";
import { confirmed } from "../bridge/native-dialogs.ts";
import { selectionAfterClick } from "../rules/selection.ts";
import { lastLine } from "../rules/text.ts";
import { refresh } from "../state/folder.ts";
import { openDialog } from "../state/overlays.ts";
import { sayFailure } from "../state/toast.ts";
import { Button } from "../widgets/controls.tsx";
import { StateCell, StateIcon } from "../widgets/file-state.tsx";
import { Cell, Note, Table } from "../widgets/table.tsx";
import { useDiffOnTop } from "./diff/diff-dialog.tsx";
import { Frame } from "./frame.tsx";
import type { ProjectDialogProps } from "./props.ts";
import { useAnswer } from "./use-answer.ts";
import { useOperation } from "./use-operation.ts";

export function ModificationsDialog({ repo, close }: ProjectDialogProps) {
  const { answer, reload } = useAnswer(() => status(repo.path), sayFailure);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const { running, run } = useOperation();
  const { compare, diffDialog } = useDiffOnTop(repo);
  const changes = answer?.changes;

  const closeAndRefresh = () => {
    close();
    refresh();
  };
  const act = async (request: Promise<string>, fallback: string) => {
    await run(request.then((output) => lastLine(output) || fallback));
    reload();
  };
  const revertSelected = async () => {
    if (await confirmed(`Revert ${selected.size} file(s)? Your changes in them are lost.`)) {
      await act(revert(repo.path, [...selected]), "Reverted.");
    }
  };

  const buttons = (
    <>
      <span class="qm-grow qm-muted">{changes && `${changes.length} item(s)`}</span>
      <Button disabled={running} onClick={() => act(update(repo.path), "Updated.")}>
        Update
      </Button>
      <Button
        disabled={selected.size === 0}
        onClick={() => openDialog({ k: "commit", repo, files: [...selected] })}
      >
        Commit...
      </Button>
      <Button disabled={selected.size === 0 || running} onClick={revertSelected}>
        Revert
      </Button>
      <Button main onClick={closeAndRefresh}>
        OK
      </Button>
    </>
  );
  return (
    <>
      <Frame wide title={`Check for Modifications - ${repo.name}`} close={closeAndRefresh} buttons={buttons}>
        <Table
          class="qm-table qm-grow-list"
          aria-multiselectable
          columns="mods"
          headings={["", "Path", "Status"]}
          items={changes ?? []}
          cells={({ path, state }) => (
            <>
              <Cell class="qm-icon-cell">
                <StateIcon state={state} />
              </Cell>
              <Cell class="qm-name">
                <span>{path}</span>
              </Cell>
              <StateCell state={state} />
            </>
          )}
          rowProps={(change) => ({
            selected: selected.has(change.path),
            onClick: (click) => setSelected(selectionAfterClick(selected, change.path, click)),
            onDblClick: () => compare(change),
          })}
        >
          {changes?.length === 0 && <Note>No modifications - everything is up to date.</Note>}
        </Table>
      </Frame>
      {diffDialog}
    </>
  );
}
