import { useState } from "preact/hooks";
import { branches, merge, switchBranch } from "../../bridge/commands.ts";
import { outcomeOf } from "../../rules/outcome.ts";
import { sayFailure } from "../../state/toast.ts";
import { Field, Select } from "../../widgets/fields.tsx";
import { Frame, OkCancel } from "../frame.tsx";
import type { ProjectDialogProps } from "../props.ts";
import { useAnswer } from "../use-answer.ts";
import { useOperation } from "../use-operation.ts";

const modes = {
  switch: {
    title: "Switch",
    label: "Switch to",
    note: "",
    async act(path: string, branch: string) {
      return outcomeOf(await switchBranch(path, branch, false), `Switched to ${branch}.`);
    },
  },
  merge: {
    title: "Merge",
    label: "Merge from",
    note: "The changes of that branch come into your working copy; check them, then commit.",
    async act(path: string, branch: string) {
      return outcomeOf(await merge(path, branch), `Merged ${branch}. Check the changes and commit them.`);
    },
  },
};

export function SwitchMergeDialog({ repo, mode, close }: ProjectDialogProps & { mode: keyof typeof modes }) {
  const { title, label, note, act } = modes[mode];
  const { answer } = useAnswer(() => branches(repo.path), sayFailure);
  const [picked, setPicked] = useState<string | null>(null);
  const { running, run } = useOperation(close);

  const others = answer?.all.filter((branch) => branch !== answer.current) ?? [];
  const chosen = picked ?? others[0] ?? "";

  const buttons = (
    <OkCancel ready={!running && chosen !== ""} ok={() => run(act(repo.path, chosen))} cancel={close} />
  );
  return (
    <Frame title={`${title} - ${repo.name}`} close={close} buttons={buttons}>
      <p>
        You are on <b>{answer?.current || "..."}</b>.
      </p>
      <Field label={label}>
        <Select options={others.map((branch) => [branch, branch])} value={chosen} onChange={setPicked} />
      </Field>
      {note && <p class="qm-muted">{note}</p>}
    </Frame>
  );
}
