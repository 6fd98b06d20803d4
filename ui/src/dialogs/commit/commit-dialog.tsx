import { useSignal } from "@preact/signals";
import { useMemo, useState } from "preact/hooks";
import { commit, status } from "../../bridge/commands.ts";
import type { Change, Repo } from "../../bridge/records.ts";
import { isCentral } from "../../rules/kinds.ts";
import { counted } from "../../rules/text.ts";
import { say, sayFailure } from "../../state/toast.ts";
import { CheckBox } from "../../widgets/controls.tsx";
import { PathCell, StateCell } from "../../widgets/file-state.tsx";
import { Cell, Note, Table } from "../../widgets/table.tsx";
import { useDiffOnTop } from "../diff/diff-dialog.tsx";
import { Frame, OkCancel } from "../frame.tsx";
import type { ProjectDialogProps } from "../props.ts";
import { useAnswer } from "../use-answer.ts";
import { useOperation } from "../use-operation.ts";
import { MessageBox } from "./message-box.tsx";
import { rememberMessage } from "./recent-messages.ts";
import { changesInScope } from "./scope.ts";
import {
  countTicked,
  defaultTicks,
  isTicked,
  isUnversioned,
  listChanges,
  toggleAll,
  toggleOne,
} from "./ticks.ts";

export function CommitDialog({ repo, only, close }: ProjectDialogProps & { only: readonly string[] }) {
  const { answer: changes } = useAnswer(
    async () => changesInScope((await status(repo.path)).changes, only),
    sayFailure,
  );
  const message = useSignal("");
  const [ticks, setTicks] = useState(defaultTicks);
  const [withUnversioned, setWithUnversioned] = useState(true);
  const { running, run } = useOperation(close);
  const { compare, diffDialog } = useDiffOnTop(repo);

  const listed = useMemo(() => listChanges(changes ?? [], withUnversioned), [changes, withUnversioned]);
  const { rows } = listed;
  const tickedCount = countTicked(ticks, listed);
  const ready = !running && message.value.trim() !== "" && tickedCount > 0;

  const submit = () => {
    if (!ready) return;
    const ticked = rows.filter((change) => isTicked(ticks, change));
    if (ticked.some(({ state }) => state === "conflict")) {
      say(false, 'A ticked file is still conflicted: fix it, then "Resolved".');
    } else {
      run(commitChanges(repo, message.value, ticked));
    }
  };

  const tickAll = (
    <input
      type="checkbox"
      aria-label="All"
      checked={rows.length > 0 && tickedCount === rows.length}
      disabled={rows.length === 0}
      onChange={() => setTicks(toggleAll(ticks, listed))}
    />
  );
  const cells = (change: Change) => (
    <>
      <Cell>
        <input
          type="checkbox"
          aria-label={`Commit ${change.path}`}
          checked={isTicked(ticks, change)}
          onChange={() => setTicks(toggleOne(ticks, change))}
        />
      </Cell>
      <PathCell path={change.path} state={change.state} />
      <StateCell state={change.state} />
      <Cell class="qm-muted">{extensionOf(change.path)}</Cell>
    </>
  );
  const buttons = (
    <>
      <span class="qm-grow qm-muted">{`${tickedCount} of ${counted(rows.length, "file", "files")} selected`}</span>
      <OkCancel ready={ready} ok={submit} cancel={close} progress={running && "Committing..."} />
    </>
  );
  return (
    <>
      <Frame wide title={`Commit - ${repo.name}`} close={close} buttons={buttons}>
        <MessageBox message={message} submit={submit} />
        <div class="qm-lbl">Changes made (double-click a file to see the differences):</div>
        <Table
          class="qm-table qm-grow-list"
          headings={[tickAll, "Path", "Status", "Extension"]}
          items={rows}
          cells={cells}
          rowProps={(change) => ({ onDblClick: () => compare(change) })}
        >
          {rows.length === 0 && <Note>{changes ? "Nothing to commit here." : "Reading the changes..."}</Note>}
        </Table>
        <CheckBox checked={withUnversioned} onChange={setWithUnversioned}>
          Show unversioned files
        </CheckBox>
      </Frame>
      {diffDialog}
    </>
  );
}

async function commitChanges(repo: Repo, message: string, changes: Change[]): Promise<string> {
  const paths = (list: Change[]) => list.map(({ path }) => path);
  await commit(repo.path, message, paths(changes), paths(changes.filter(isUnversioned)));
  rememberMessage(message);
  const committed = `Committed ${counted(changes.length, "file", "files")}`;
  return isCentral(repo.kind) ? `${committed} to the server.` : `${committed}. Use "Push" to send it.`;
}

function extensionOf(path: string): string {
  const dot = path.lastIndexOf(".");
  return dot < 0 ? "" : path.slice(dot);
}
