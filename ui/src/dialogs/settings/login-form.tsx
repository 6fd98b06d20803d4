import { useSignal } from "@preact/signals";
import { useState } from "preact/hooks";
import { saveAccount } from "../../bridge/commands.ts";
import { report } from "../../state/toast.ts";
import { Button, RadioButton } from "../../widgets/controls.tsx";
import { Field, TextInput } from "../../widgets/fields.tsx";

const ownServer = {
  label: "Own server (SVN / CVS / ...)",
  host: "",
  hint: "Type the server name, for example svn.company.example. CVS: your pserver password.",
};

const services = [
  { label: "GitHub", host: "github.com", hint: "Use a personal access token as the password." },
  { label: "GitLab", host: "gitlab.com", hint: "Use a personal access token." },
  { label: "Bitbucket", host: "bitbucket.org", hint: "Use an app password." },
  { label: "Azure DevOps", host: "dev.azure.com", hint: "Use a personal access token." },
] as const;

export function LoginForm({ onSaved }: { onSaved: () => void }) {
  const host = useSignal<string>(services[0].host);
  const user = useSignal("");
  const secret = useSignal("");
  const [isOwnServer, setIsOwnServer] = useState(false);
  const inForce = isOwnServer ? ownServer : services.find((service) => service.host === host.value);

  const save = async () => {
    const request = saveAccount(host.value, user.value, secret.value);
    if (!(await report(request.then(() => "Saved in your computer's key store.")))) return;
    user.value = "";
    secret.value = "";
    onSaved();
  };

  return (
    <>
      <div class="qm-radio">
        {[...services, ownServer].map((preset) => (
          <RadioButton
            group="preset"
            checked={preset === inForce}
            onChange={() => {
              setIsOwnServer(preset === ownServer);
              host.value = preset.host;
            }}
          >
            {preset.label}
          </RadioButton>
        ))}
      </div>
      <Field label="Server">
        <TextInput text={host} />
      </Field>
      <Field label="User name">
        <TextInput text={user} />
      </Field>
      <Field label="Password / token">
        <TextInput secret text={secret} />
      </Field>
      {inForce && <p class="qm-muted">{inForce.hint}</p>}
      <Button main disabled={!host.value || !user.value || !secret.value} onClick={save}>
        Save login
      </Button>
    </>
  );
}
