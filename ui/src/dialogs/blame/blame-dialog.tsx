import { blame } from "../../bridge/commands.ts";
import type { BlameLine } from "../../bridge/records.ts";
import { Frame } from "../frame.tsx";
import type { FileDialogProps } from "../props.ts";
import { useAnswer } from "../use-answer.ts";
import { blameHue } from "./blame-hue.ts";

const lineLimit = 6000;

export function BlameDialog({ repo, file, close }: FileDialogProps) {
  const { answer: lines, error } = useAnswer(() => blame(repo.path, file));
  return (
    <Frame wide title={`Blame - ${file}`} close={close}>
      {error !== undefined && <div class="ql-error">{error}</div>}
      {error === undefined && !lines && <div class="ql-muted qm-pad">Reading who wrote what...</div>}
      {lines && <pre class="ql-diff ql-blame">{lines.slice(0, lineLimit).map(blameLine)}</pre>}
    </Frame>
  );
}

function blameLine({ rev, author, text }: BlameLine, index: number, lines: BlameLine[]) {
  return (
    <div style={{ borderLeft: `4px solid hsl(${blameHue(rev)} 60% 55%)` }}>
      <span class="ql-bl-who">{rev === lines[index - 1]?.rev ? "" : `${author} · ${rev}`}</span>
      <span class="ql-bl-n">{index + 1}</span>
      <span>{text || " "}</span>
    </div>
  );
}
