/** The daily check for a newer version, and what the banner does with one. */

import { signal } from "@preact/signals";
import { installUpdate, openLink, updateKind } from "../bridge/commands.ts";
import { readPreference, writePreference } from "../bridge/preferences.ts";
import { hosts, version } from "../config.ts";
import { guessKind, isCheckDue, isNewer, updateType } from "../rules/update.ts";

interface UpdateInfo {
  version: string;
  url: string;
  sha256: string;
  file: string;
}

export interface Offer {
  info: UpdateInfo;
  /** How this build is updated; "page" when the user has to download it. */
  kind: string;
}

export const offer = signal<Offer | null>(null);
/** What the installation is doing; empty while there is none. */
export const progress = signal("");

export async function checkForUpdate(): Promise<void> {
  const now = Date.now();
  if (!isCheckDue(now, readPreference("qm-update-checked"), readPreference("qm-update-new"))) return;
  writePreference("qm-update-checked", String(now));

  const kind = await updateKind().catch(() => guessKind(navigator.userAgent));
  try {
    const info = await newerVersion(updateType(kind, navigator.userAgent));
    writePreference("qm-update-new", info?.version ?? null);
    if (info && info.version !== readPreference("qm-update-skip")) offer.value = { info, kind };
  } catch {
    // Being offline is not worth a word.
  }
}

async function newerVersion(type: string): Promise<UpdateInfo | null> {
  const response = await fetch(`https://${hosts.update}/app-update/pelko?type=${type}`);
  const info = response.ok ? await response.json() : null;
  return typeof info?.version === "string" && isNewer(info.version, version) ? info : null;
}

export async function acceptOffer({ info, kind }: Offer): Promise<void> {
  if (kind === "page") return openDownloadPage();
  progress.value =
    kind === "deb"
      ? "Downloading - then your computer asks for its password to install"
      : "Downloading and installing - Pelko starts again by itself";
  try {
    await installUpdate(info.url, info.sha256, info.file);
  } catch (failure) {
    progress.value = "";
    window.alert(String(failure));
    openDownloadPage();
  }
}

export function skipOffer({ info }: Offer): void {
  writePreference("qm-update-skip", info.version);
  offer.value = null;
}

function openDownloadPage(): void {
  openLink(`https://${hosts.product}/download`).catch(() => {});
}
