import { version } from "../config.ts";
import { acceptOffer, offer, progress, skipOffer } from "../state/update.ts";
import { Button } from "../widgets/controls.tsx";

export function UpdateBanner() {
  const offered = offer.value;
  if (!offered) return null;
  return (
    <div class="qm-update" role="status">
      {progress.value ? (
        <span>
          <b>{progress.value}</b> ...
        </span>
      ) : (
        <>
          <span>
            <b>Pelko {offered.info.version} is ready</b> - you have {version}. Your repositories and settings
            stay.
          </span>
          <Button main onClick={() => acceptOffer(offered)}>
            {offered.kind === "page" ? "Get it" : "Install now"}
          </Button>
          <Button onClick={() => skipOffer(offered)}>Later</Button>
        </>
      )}
    </div>
  );
}
