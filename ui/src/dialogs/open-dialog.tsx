import { Fragment } from "preact";
import { closeDialog, type Dialog, dialog } from "../state/overlays.ts";
import { BlameDialog } from "./blame/blame-dialog.tsx";
import { CreateDialog } from "./branch/create-dialog.tsx";
import { SwitchMergeDialog } from "./branch/switch-merge-dialog.tsx";
import { RepositoryBrowser } from "./browser/repository-browser.tsx";
import { CheckoutDialog } from "./checkout/checkout-dialog.tsx";
import { CommitDialog } from "./commit/commit-dialog.tsx";
import { DiffDialog } from "./diff/diff-dialog.tsx";
import { HistoryDialog } from "./history/history-dialog.tsx";
import { ModificationsDialog } from "./modifications-dialog.tsx";
import { SettingsDialog } from "./settings/settings-dialog.tsx";

export function OpenDialog() {
  const record = dialog.value;
  // Keyed by the record, so that every opening starts afresh.
  return record && <Fragment key={record}>{dialogFor(record)}</Fragment>;
}

function dialogFor(record: Dialog) {
  const close = () => closeDialog(record);
  switch (record.k) {
    case "commit":
      return <CommitDialog repo={record.repo} only={record.files} close={close} />;
    case "log":
      return <HistoryDialog repo={record.repo} file={record.file} close={close} />;
    case "mods":
      return <ModificationsDialog repo={record.repo} close={close} />;
    case "diff":
      return <DiffDialog repo={record.repo} file={record.file} close={close} />;
    case "blame":
      return <BlameDialog repo={record.repo} file={record.file} close={close} />;
    case "branch":
      return <CreateDialog repo={record.repo} close={close} />;
    case "switch":
    case "merge":
      return <SwitchMergeDialog repo={record.repo} mode={record.k} close={close} />;
    case "browse":
      return <RepositoryBrowser repo={record.repo} close={close} />;
    case "checkout":
      return <CheckoutDialog close={close} />;
    case "settings":
      return <SettingsDialog close={close} />;
  }
}
