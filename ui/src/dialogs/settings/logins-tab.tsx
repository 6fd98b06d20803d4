import { accounts, localLogins, removeAccount } from "../../bridge/commands.ts";
import { confirmed } from "../../bridge/native-dialogs.ts";
import type { Account } from "../../bridge/records.ts";
import { sayFailure } from "../../state/toast.ts";
import { MiniButton } from "../../widgets/controls.tsx";
import { Cell, HeaderRow, Note, Row, ShortTable } from "../../widgets/table.tsx";
import { useAnswer } from "../use-answer.ts";
import { LoginForm } from "./login-form.tsx";

export function LoginsTab() {
  const { answer: saved = [], reload: reloadSaved } = useAnswer(accounts, sayFailure);
  const { answer: found = [], reload: reloadFound } = useAnswer(localLogins);

  const reload = () => {
    reloadSaved();
    reloadFound();
  };
  const remove = async ({ host, user }: Account) => {
    if (await confirmed(`Remove ${user} on ${host}?`))
      await removeAccount(host, user).then(reload, sayFailure);
  };

  return (
    <>
      <p class="qm-muted">
        Logins found on this computer are used by themselves; add one here only for a server that has none.
        Several logins for one server: pick "Sign in as" in the status bar.
      </p>
      <ShortTable class="qm-table qm-logins">
        <HeaderRow columns="acc" headings={["Server", "User", "From", ""]} />
        {saved.map((account) => (
          <Row columns="acc">
            <Cell>{account.host}</Cell>
            <Cell>{account.user}</Cell>
            <Cell class="qm-muted">Pelko</Cell>
            <Cell>
              <MiniButton onClick={() => remove(account)}>Remove</MiniButton>
            </Cell>
          </Row>
        ))}
        {found.map(({ host, user, source }) => (
          <Row columns="acc">
            <Cell>{host === "*" ? "every Git server" : host}</Cell>
            <Cell>{user === "-" ? "" : user}</Cell>
            <Cell class="qm-muted">{source}</Cell>
            <Cell />
          </Row>
        ))}
        {saved.length + found.length === 0 && <Note>No logins yet.</Note>}
      </ShortTable>
      <h3>Add a login</h3>
      <LoginForm onSaved={reload} />
    </>
  );
}
