import { useState } from "preact/hooks";
import { Button } from "../../widgets/controls.tsx";
import { Frame } from "../frame.tsx";
import type { DialogProps } from "../props.ts";
import { AboutTab } from "./about-tab.tsx";
import { LoginsTab } from "./logins-tab.tsx";
import { ProgramsTab } from "./programs-tab.tsx";

const tabs = [
  { label: "Saved logins", Content: LoginsTab },
  { label: "Programs and menu", Content: ProgramsTab },
  { label: "About Pelko", Content: AboutTab },
] as const;

export function SettingsDialog({ close }: DialogProps) {
  const [shown, setShown] = useState<(typeof tabs)[number]>(tabs[0]);
  const ok = (
    <Button main onClick={close}>
      OK
    </Button>
  );
  return (
    <Frame wide title="Settings" close={close} buttons={ok}>
      <div class="qm-settings">
        <nav>
          {tabs.map((tab) => (
            <button type="button" class={tab === shown ? "on" : undefined} onClick={() => setShown(tab)}>
              {tab.label}
            </button>
          ))}
        </nav>
        <section>
          <shown.Content />
        </section>
      </div>
    </Frame>
  );
}
