import { openLink } from "../../bridge/commands.ts";
import { hosts } from "../../config.ts";
import { Button } from "../../widgets/controls.tsx";

export function AboutTab() {
  return (
    <>
      <h3>Pelko by Quarn</h3>
      <p>One easy program for Git, SVN, Mercurial, CVS, Bazaar and Fossil. Free.</p>
      <p class="qm-muted">
        Made by Quarn. Run your business on Brellum by Quarn: customers, orders, invoices and stock.
      </p>
      <Button main onClick={() => openLink(`https://${hosts.update}/?ref=pelko`).catch(() => {})}>
        See Brellum
      </Button>
    </>
  );
}
