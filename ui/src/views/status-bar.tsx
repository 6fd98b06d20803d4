import { setRepoAccount } from "../bridge/commands.ts";
import type { Repo, Status } from "../bridge/records.ts";
import { kindName } from "../rules/kinds.ts";
import { countsText } from "../rules/summary.ts";
import { central, loadStatus, place, selection, stateCounts, status } from "../state/folder.ts";
import { report } from "../state/toast.ts";
import { Select } from "../widgets/fields.tsx";

export function StatusBar() {
  return (
    <footer class="qm-status">
      {place.value ? (
        <ProjectStatus repo={place.value.repo} />
      ) : (
        <span>Pelko by Quarn - Git, SVN, Mercurial, CVS, Bazaar, Fossil</span>
      )}
    </footer>
  );
}

function ProjectStatus({ repo }: { repo: Repo }) {
  return (
    <>
      <span>
        <b>{kindName(repo.kind)}</b> {repo.path}
      </span>
      {status.value?.branch && (
        <span>
          {central.value ? "Location" : "Branch"}: <b>{status.value.branch}</b>
        </span>
      )}
      {stateCounts.value && <span>{countsText(stateCounts.value)}</span>}
      {status.value && <Login repo={repo} logins={status.value.logins} login={status.value.login} />}
      {selection.value.size > 0 && <span>{selection.value.size} selected</span>}
    </>
  );
}

function Login({ repo, logins, login }: { repo: Repo } & Pick<Status, "logins" | "login">) {
  const current = logins.find(({ id }) => id === login) ?? logins[0];
  if (!current) return null;
  if (logins.length === 1) return <span>Signed in as {current.label}</span>;

  const choose = async (id: string) => {
    const success = `This repository now uses ${id.slice(id.indexOf("|") + 1)}`;
    if (await report(setRepoAccount(repo.path, id).then(() => success))) loadStatus(repo);
  };
  return (
    // biome-ignore lint/a11y/noLabelWithoutControl: Select draws the control
    <label>
      Sign in as{" "}
      <Select options={logins.map(({ id, label }) => [id, label])} value={current.id} onChange={choose} />
    </label>
  );
}
