import { installShellMenu, tools } from "../../bridge/commands.ts";
import { messageOf } from "../../bridge/failure.ts";
import { kindName } from "../../rules/kinds.ts";
import { Button } from "../../widgets/controls.tsx";
import { StateCell } from "../../widgets/file-state.tsx";
import { Cell, Row, ShortTable } from "../../widgets/table.tsx";
import { useAnswer } from "../use-answer.ts";

const installHints: Readonly<Record<string, string>> = {
  git: "sudo apt install git / git-scm.com",
  svn: "sudo apt install subversion / SlikSVN",
  hg: "sudo apt install mercurial",
  cvs: "sudo apt install cvs / CVSNT",
  brz: "sudo apt install brz",
  fossil: "sudo apt install fossil",
};

async function addToMenu(): Promise<void> {
  window.alert(await installShellMenu().catch(messageOf));
}

export function ProgramsTab() {
  const { answer: versions } = useAnswer(tools);
  return (
    <>
      <h3>Right-click menu of your file manager</h3>
      <p class="qm-muted">
        Right-click any folder or file in Files, Nemo, Caja or Windows Explorer and open it in Pelko.
      </p>
      <Button main onClick={addToMenu}>
        Add "Open in Pelko" to the right-click menu
      </Button>
      <h3>Programs on this computer</h3>
      <ShortTable>
        {versions?.map(([key, version]) => (
          <Row key={key} columns="acc">
            <Cell>
              <b>{kindName(key === "brz" ? "bzr" : key)}</b>
            </Cell>
            {version ? (
              // Without a hint to show, the version takes the hint's room too, and stays on one line.
              <Cell style={{ gridColumn: "span 2" }}>{version}</Cell>
            ) : (
              <>
                <StateCell state="conflict" label="not installed" />
                <Cell class="qm-muted">{installHints[key]}</Cell>
              </>
            )}
            <Cell />
          </Row>
        ))}
      </ShortTable>
    </>
  );
}
