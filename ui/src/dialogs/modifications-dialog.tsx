import { useEffect, useState } from "preact/hooks";
import { revert, status, update } from "../bridge/commands.ts";
import { confirmed } from "../bridge/native-dialogs.ts";
import { outcomeOf } from "../rules/outcome.ts";
import { selectionAfterClick } from "../rules/selection.ts";
import { refresh } from "../state/folder.ts";
import { openDialog } from "../state/overlays.ts";
import { sayFailure } from "../state/toast.ts";
import { Button } from "../widgets/controls.tsx";
import { StateCell, StateIcon } from "../widgets/file-state.tsx";
import { Cell, CutAtStart, Note, Table } from "../widgets/table.tsx";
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
  // A path that a reload no longer lists is not shown selected, so nothing may act on it.
  const listed = new Set(changes?.map((change) => change.path));
  const chosen = [...selected].filter((path) => listed.has(path));
  // Nor is it selected when it comes back later.
  useEffect(() => {
    if (changes && chosen.length < selected.size) setSelected(new Set(chosen));
  }, [changes]);

  const closeAndRefresh = () => {
    close();
    refresh();
  };
  const act = async (request: Promise<string>, fallback: string) => {
    await run(request.then((output) => outcomeOf(output, fallback)));
    reload();
  };
  const revertSelected = async () => {
    if (await confirmed(`Revert ${chosen.length} file(s)? Your changes in them are lost.`)) {
      await act(revert(repo.path, chosen), "Reverted.");
    }
  };

  const buttons = (
    <>
      <span class="qm-grow qm-muted">{changes && `${changes.length} item(s)`}</span>
      <Button disabled={running} onClick={() => act(update(repo.path), "Updated.")}>
        Update
      </Button>
      <Button disabled={chosen.length === 0} onClick={() => openDialog({ k: "commit", repo, files: chosen })}>
        Commit...
      </Button>
      <Button disabled={chosen.length === 0 || running} onClick={revertSelected}>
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
                <CutAtStart text={path} />
              </Cell>
              <StateCell state={state} />
            </>
          )}
          rowProps={(change) => ({
            selected: selected.has(change.path),
            onClick: (click) => setSelected(selectionAfterClick(new Set(chosen), change.path, click)),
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
