import { useLayoutEffect, useState } from "preact/hooks";
import { compareTool, openCompare, openLink } from "../../bridge/commands.ts";
import { messageOf } from "../../bridge/failure.ts";
import { readPreference, writePreference } from "../../bridge/preferences.ts";
import { hosts } from "../../config.ts";
import { Button, CheckBox } from "../../widgets/controls.tsx";
import type { FileDialogProps } from "../props.ts";
import { useAnswer } from "../use-answer.ts";

/** Offers the external compare tool, or hands the file to it at once if the user always wants that. */
export function CompareBar({ repo, file, close }: FileDialogProps) {
  const { answer: tool } = useAnswer(() => compareTool().catch(() => null));
  const [always, setAlways] = useState(() => readPreference("pelko.diff.tandrelview") === "1");
  const [message, setMessage] = useState("");

  const showFailure = (failure: unknown) => setMessage(messageOf(failure));
  const openInTool = (then: () => void) => openCompare(repo.path, file).then(then, showFailure);
  const chooseAlways = (chosen: boolean) => {
    setAlways(chosen);
    writePreference("pelko.diff.tandrelview", chosen ? "1" : "0");
  };

  useLayoutEffect(() => {
    if (tool && always) openInTool(close);
  }, [tool]);

  return (
    <div class="qm-cmpbar">
      {tool === undefined && <span class="qm-muted">Looking for Tandrelview...</span>}
      {tool === null && (
        <>
          <span>Want a bigger compare window with merge, folders and pictures?</span>
          <Button
            onClick={() => openLink(`https://${hosts.update}/apps/tandrelview?ref=pelko`).catch(showFailure)}
          >
            Get Tandrelview (free)
          </Button>
        </>
      )}
      {tool && (
        <>
          <Button main onClick={() => openInTool(() => setMessage("Opened in Tandrelview."))}>
            Open in Tandrelview
          </Button>
          <CheckBox checked={always} onChange={chooseAlways}>
            Always open diffs in Tandrelview
          </CheckBox>
        </>
      )}
      {message && <span class="qm-muted">{message}</span>}
    </div>
  );
}
