import { computed } from "@preact/signals";
import { kindName } from "../rules/kinds.ts";
import { fullPath } from "../rules/paths.ts";
import { type TreeRow, treeRows } from "../rules/tree.ts";
import { isOpen, openFolder, place } from "../state/folder.ts";
import { kids, listingKey, openTree, type Place, toggleNode } from "../state/listings.ts";
import { finding, findProjects, pickProject, projects } from "../state/projects.ts";
import { classes } from "../widgets/classes.ts";
import { MiniButton } from "../widgets/controls.tsx";
import { StateIcon } from "../widgets/file-state.tsx";
import { Note } from "../widgets/table.tsx";
import { WindowedRows } from "../widgets/windowed-rows.tsx";

interface Folder extends Place {
  name: string;
}

function shownSubFolders(parent: Folder): Folder[] | undefined {
  const key = listingKey(parent);
  if (!openTree.value.has(key)) return undefined;
  const folders = kids.value.get(key)?.filter((entry) => entry.dir);
  return folders?.map(({ path, name }) => ({ repo: parent.repo, folder: path, name }));
}

const rows = computed(() => {
  const roots = projects.value.map((repo) => ({ repo, folder: "", name: repo.name }));
  return treeRows(roots, shownSubFolders);
});

export function ProjectPane() {
  return (
    <WindowedRows
      class="qm-nav"
      role="navigation"
      aria-label="Repositories and folders"
      items={rows.value}
      rowHeight={28}
      header={<PaneHead />}
      row={(row) => <FolderNode {...row} />}
    >
      {projects.value.length === 0 && (
        <Note>
          {finding.value
            ? "Looking for projects on this computer..."
            : "No projects yet - pick one of the two choices on the right."}
        </Note>
      )}
    </WindowedRows>
  );
}

function PaneHead() {
  return (
    <div class="qm-nav-head">
      <b>Projects</b>
      <span>
        <MiniButton title="Open a working copy" onClick={pickProject}>
          Open...
        </MiniButton>
        <MiniButton
          title="Look through this computer again"
          disabled={finding.value}
          onClick={() => findProjects({ withToast: true })}
        >
          {finding.value ? "..." : "Find"}
        </MiniButton>
      </span>
    </div>
  );
}

function FolderNode({ node, depth }: TreeRow<Folder>) {
  const { repo, folder, name } = node;
  const expanded = openTree.value.has(listingKey(node));
  return (
    <div
      class={classes("qm-node", isOpen(repo) && place.value?.folder === folder && "on")}
      style={{ paddingLeft: `${6 + 14 * depth}px` }}
      title={fullPath(repo.path, folder)}
    >
      <button
        type="button"
        class="qm-arrow"
        aria-label={expanded ? "Close" : "Open"}
        onClick={() => toggleNode(node)}
      >
        {expanded ? "▾" : "▸"}
      </button>
      <button type="button" class="qm-node-l" onClick={() => openFolder(repo, folder)}>
        <StateIcon state="normal" dir />
        <span class="qm-node-name">{name}</span>
        {depth === 0 && <span class="qm-kind">{kindName(repo.kind)}</span>}
      </button>
    </div>
  );
}
