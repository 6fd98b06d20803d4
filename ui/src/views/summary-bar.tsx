import type { Repo } from "../bridge/records.ts";
import { summarize } from "../rules/summary.ts";
import { cmd } from "../state/cmd.ts";
import { central, stateCounts } from "../state/folder.ts";
import { busy } from "../state/runs.ts";
import { Button } from "../widgets/controls.tsx";

export function SummaryBar({ repo }: { repo: Repo }) {
  const { tone, sentence, note, hasOwnChanges } = summarize(stateCounts.value);
  return (
    <div class={`qm-easy ${tone}`} role="status">
      <div class="qm-easy-t">
        <b>{repo.name}</b> {sentence}
        {note && <div class="qm-easy-n qm-muted">{note}</div>}
      </div>
      <div class="qm-easy-b">
        <Button disabled={busy.value} onClick={() => cmd("update")}>
          ↓ Get latest
        </Button>
        {hasOwnChanges && <Button onClick={() => cmd("mods")}>See my changes</Button>}
        <Button main disabled={!hasOwnChanges || busy.value} onClick={() => cmd("commit")}>
          ✔ Save my changes
        </Button>
        {!central.value && (
          <Button disabled={busy.value} onClick={() => cmd("push")}>
            ⇡ Send
          </Button>
        )}
      </div>
    </div>
  );
}
