import { useSignal } from "@preact/signals";
import { useState } from "preact/hooks";
import { switchBranch, tag } from "../../bridge/commands.ts";
import { RadioButton } from "../../widgets/controls.tsx";
import { Field, TextInput } from "../../widgets/fields.tsx";
import { Frame, OkCancel } from "../frame.tsx";
import type { ProjectDialogProps } from "../props.ts";
import { useOperation } from "../use-operation.ts";
import { type Creation, creationNote, exampleName } from "./wording.ts";

export function CreateDialog({ repo, close }: ProjectDialogProps) {
  const [creation, setCreation] = useState<Creation>("branch");
  const name = useSignal("");
  const { running, run } = useOperation(close);

  const create = async (typed: string) => {
    if (creation === "tag") return (await tag(repo.path, typed.trim())) || `Tagged ${typed}.`;
    await switchBranch(repo.path, typed.trim(), true);
    return `Branch ${typed} made; you are on it now.`;
  };
  const choice = (value: Creation, label: string) => (
    <RadioButton group="creation" checked={creation === value} onChange={() => setCreation(value)}>
      {label}
    </RadioButton>
  );

  const ready = !running && name.value.trim() !== "";
  const buttons = <OkCancel ready={ready} ok={() => run(create(name.value))} cancel={close} />;
  return (
    <Frame title={`Create Branch / Tag - ${repo.name}`} close={close} buttons={buttons}>
      <div class="qm-radio">
        {choice("branch", "Branch (and switch to it)")}
        {choice("tag", "Tag this version")}
      </div>
      <Field label="Name">
        <TextInput focused text={name} placeholder={exampleName(creation, repo.kind)} />
      </Field>
      <p class="qm-muted">{creationNote(creation, repo.kind, name.value)}</p>
    </Frame>
  );
}
