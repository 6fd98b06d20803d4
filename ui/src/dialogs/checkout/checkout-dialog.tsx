import { useSignal } from "@preact/signals";
import { useState } from "preact/hooks";
import { clone } from "../../bridge/commands.ts";
import { pickFolder } from "../../bridge/native-dialogs.ts";
import { kindNames } from "../../rules/kinds.ts";
import { openCheckedOut } from "../../state/projects.ts";
import { say, sayFailure } from "../../state/toast.ts";
import { Button } from "../../widgets/controls.tsx";
import { Field, Select, TextInput } from "../../widgets/fields.tsx";
import { Frame, OkCancel } from "../frame.tsx";
import type { DialogProps } from "../props.ts";
import { exampleAddresses, proposedName } from "./address.ts";

export function CheckoutDialog({ close }: DialogProps) {
  const [kind, setKind] = useState("svn");
  const address = useSignal("");
  const destination = useSignal("");
  const running = useSignal(false);

  const pickDestination = async () => {
    const parent = await pickFolder("Checkout directory").catch(sayFailure);
    if (parent) destination.value = `${parent}/${proposedName(kind, address.value)}`;
  };
  const checkOut = async () => {
    running.value = true;
    try {
      const repo = await clone(kind, address.value.trim(), destination.value.trim());
      say(true, `Checked out ${repo.name}.`);
      close();
      openCheckedOut(repo);
    } catch (failure) {
      sayFailure(failure);
    }
    running.value = false;
  };

  const ready = !running.value && address.value.trim() !== "" && destination.value.trim() !== "";
  const buttons = (
    <OkCancel ready={ready} ok={checkOut} cancel={close} progress={running.value && "Checking out..."} />
  );
  return (
    <Frame title="Checkout" close={close} buttons={buttons}>
      <Field label="Version control">
        <Select options={[...kindNames]} value={kind} onChange={setKind} />
      </Field>
      <Field label={kind === "cvs" ? "CVSROOT and module" : "URL of repository"}>
        <TextInput focused text={address} placeholder={exampleAddresses[kind]} />
      </Field>
      <Field label="Checkout directory">
        <span class="qm-inline">
          <TextInput text={destination} />
          <Button onClick={pickDestination}>...</Button>
        </span>
      </Field>
      <p class="qm-muted">
        A private server? Add its login once in Settings &gt; Saved logins (logins already on this computer
        are used by themselves).
      </p>
    </Frame>
  );
}
