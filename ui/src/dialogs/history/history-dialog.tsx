import { useSignal } from "@preact/signals";
import { useMemo, useState } from "preact/hooks";
import { fileLog, log, updateTo } from "../../bridge/commands.ts";
import { confirmed } from "../../bridge/native-dialogs.ts";
import type { Commit } from "../../bridge/records.ts";
import { sayFailure } from "../../state/toast.ts";
import { Button } from "../../widgets/controls.tsx";
import { TextInput } from "../../widgets/fields.tsx";
import { Cell, CutAtStart, Note, Table } from "../../widgets/table.tsx";
import { Frame } from "../frame.tsx";
import type { ProjectDialogProps } from "../props.ts";
import { useAnswer } from "../use-answer.ts";
import { useOperation } from "../use-operation.ts";
import { ChangedPaths } from "./changed-paths.tsx";
import { matchesSearch, revisionLabels, revisionOf } from "./revisions.ts";

export function HistoryDialog({ repo, file, close }: ProjectDialogProps & { file?: string }) {
  const { answer: history, error } = useAnswer(
    () => (file ? fileLog(repo.path, file) : log(repo.path)),
    sayFailure,
  );
  const search = useSignal("");
  const wholePatch = useSignal(false);
  // Every click makes a new pick, also of the same revision, so that its details are asked for again.
  const [pick, setPick] = useState<{ commit?: Commit }>({});
  const { running, run } = useOperation(close);

  const labels = useMemo(() => revisionLabels(history?.map(({ id }) => id) ?? []), [history]);
  const picked = pick.commit;
  const shown = history?.filter((commit) => matchesSearch(commit, search.value)) ?? [];
  const reading = !history && error === undefined;

  const moveTo = (revision: string, fallback: string) =>
    run(updateTo(repo.path, revision).then((answer) => answer || fallback));
  const moveToPicked = async () => {
    if (picked && (await confirmed(`Update the working copy to ${picked.id}? Your own changes stay.`))) {
      await moveTo(revisionOf(picked.id, repo.kind), `Updated to ${picked.id}`);
    }
  };

  const buttons = (
    <>
      <span class="qm-grow qm-muted">Showing {shown.length} revision(s)</span>
      <Button disabled={!picked || running} onClick={moveToPicked}>
        Update to this revision
      </Button>
      <Button disabled={running} onClick={() => moveTo("", "Back to the latest.")}>
        Back to the latest
      </Button>
      <Button main onClick={close}>
        OK
      </Button>
    </>
  );
  return (
    <Frame wide title={`Log Messages - ${file ?? repo.name}`} close={close} buttons={buttons}>
      <TextInput class="qm-search" placeholder="Search messages, authors, revisions" text={search} />
      <Table
        class="qm-table qm-log-top"
        columns="log"
        headings={["Revision", "Author", "Date", "Message"]}
        items={shown}
        cells={(commit) => commitCells(commit, labels.get(commit.id) ?? commit.id)}
        rowProps={(commit) => ({ selected: commit === picked, onClick: () => setPick({ commit }) })}
      >
        {shown.length === 0 && <Note>{reading ? "Reading the history..." : "No revisions."}</Note>}
      </Table>
      <pre class="qm-logmsg">{picked ? picked.message : "Pick a revision."}</pre>
      <ChangedPaths key={pick} repo={repo} id={picked?.id} wholePatch={wholePatch} />
    </Frame>
  );
}

function commitCells({ id, author, date, message }: Commit, label: string) {
  return (
    <>
      <Cell class="qm-mono">
        <CutAtStart text={label} title={id} />
      </Cell>
      <Cell>{author}</Cell>
      <Cell class="qm-muted qm-date">{date}</Cell>
      <Cell>{message.split("\n", 1)}</Cell>
    </>
  );
}
