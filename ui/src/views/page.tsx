import { OpenDialog } from "../dialogs/open-dialog.tsx";
import { place } from "../state/folder.ts";
import { listingKey } from "../state/listings.ts";
import { menu } from "../state/overlays.ts";
import { starting } from "../state/start-up.ts";
import { toast } from "../state/toast.ts";
import { AddressBar } from "./address-bar.tsx";
import { ContextMenu } from "./context-menu.tsx";
import { FileList } from "./file-list.tsx";
import { ProjectPane } from "./project-pane.tsx";
import { StartPage } from "./start-page.tsx";
import { StatusBar } from "./status-bar.tsx";
import { SummaryBar } from "./summary-bar.tsx";
import { Toolbar } from "./toolbar.tsx";
import { UpdateBanner } from "./update-banner.tsx";

export function Page() {
  return (
    <div class="qm">
      <UpdateBanner />
      <Toolbar />
      <div class="qm-body">
        <ProjectPane />
        <main class="qm-main">
          <MainView />
          <Toast />
        </main>
      </div>
      <StatusBar />
      {menu.value && <ContextMenu pointer={menu.value} />}
      <OpenDialog />
    </div>
  );
}

function MainView() {
  const open = place.value;
  return (
    <div class="qm-view">
      {open ? (
        <>
          <SummaryBar repo={open.repo} />
          <AddressBar {...open} />
          <FileList key={listingKey(open)} repo={open.repo} />
        </>
      ) : (
        !starting.value && <StartPage />
      )}
    </div>
  );
}

function Toast() {
  if (!toast.value) return null;
  const { ok, text } = toast.value;
  return (
    <div class={`qm-toast ${ok ? "ok" : "bad"}`} role={ok ? "status" : "alert"}>
      {text}
    </div>
  );
}
