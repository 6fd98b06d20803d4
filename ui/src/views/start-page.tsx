import { cmd } from "../state/cmd.ts";
import { finding, pickProject, projects } from "../state/projects.ts";

export function StartPage() {
  return (
    <div class="qm-start">
      <h2>What do you want to do?</h2>
      <div class="qm-choices">
        <Choice icon="📁" title="My project is already on this computer" onClick={pickProject}>
          Pick its folder. Pelko shows what you changed and keeps it safe.
        </Choice>
        <Choice icon="🔗" title="Get a project from a link" onClick={() => cmd("checkout")}>
          Paste the address your team gave you (GitHub, SVN, CVS...). Pelko copies it to this computer.
        </Choice>
      </div>
      <p class="qm-muted">{projectsHint()}</p>
      <ol class="qm-steps">
        <li>
          <b>Get latest</b> - bring your team's newest work.
        </li>
        <li>Work on your files as usual.</li>
        <li>
          <b>Save my changes</b> - write one line about what you did.
        </li>
        <li>
          <b>Send</b> - your team gets it (SVN / CVS send at once when you save).
        </li>
      </ol>
    </div>
  );
}

function projectsHint(): string {
  if (finding.value) return "Looking for projects on this computer...";
  const count = projects.value.length;
  return count > 0
    ? `Or pick one of the ${count} projects on the left - Pelko found them by itself.`
    : "Pelko looks for projects on this computer by itself; they appear on the left.";
}

interface ChoiceProps {
  icon: string;
  title: string;
  onClick: () => void;
  children: string;
}

function Choice({ icon, title, onClick, children }: ChoiceProps) {
  return (
    <button type="button" class="qm-choice" onClick={onClick}>
      <span class="ic" aria-hidden="true">
        {icon}
      </span>
      <b>{title}</b>
      <span>{children}</span>
    </button>
  );
}
