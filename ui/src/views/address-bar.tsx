import { parentOf } from "../rules/paths.ts";
import { openFolder, refresh } from "../state/folder.ts";
import type { Place } from "../state/listings.ts";
import { MiniButton } from "../widgets/controls.tsx";

export function AddressBar({ repo, folder }: Place) {
  const segments = folder ? folder.split("/") : [];
  return (
    <div class="qm-address">
      <MiniButton title="Up one folder" disabled={!folder} onClick={() => openFolder(repo, parentOf(folder))}>
        ↑ Up
      </MiniButton>
      <div class="qm-crumbs">
        {[repo.name, ...segments].map((name, depth) => (
          <>
            {depth > 0 && " › "}
            <button type="button" onClick={() => openFolder(repo, segments.slice(0, depth).join("/"))}>
              {name}
            </button>
          </>
        ))}
      </div>
      <MiniButton onClick={refresh}>Refresh</MiniButton>
    </div>
  );
}
