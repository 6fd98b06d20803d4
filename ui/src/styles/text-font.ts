import { readPreference, writePreference } from "../bridge/preferences.ts";

/**
 * The web view looks up the families of a font list one after the other, again for every size and weight that the
 * page uses, until it finds one that is installed. Where the first of them are missing, those vain look-ups cost
 * more than all the rest of the first drawing. A missing family draws no letter, so the list loses nothing without
 * the families before the first one that is there.
 *
 * Finding them costs a look-up each as well, so the list that the last start found is used at once, and found
 * again once the page has settled, for fonts that were installed or removed since.
 */
export function leaveOutMissingTextFonts(root = document.documentElement): void {
  const known = readPreference("pelko-text-font");
  if (known) root.style.setProperty("--text-font", known);
  else findTextFonts(root);
  setTimeout(() => findTextFonts(root), checkAfter);
}

/** Milliseconds: well after the first project's rows are drawn. */
const checkAfter = 4000;

function findTextFonts(root: HTMLElement): void {
  const found = installedTextFonts(root);
  // Nothing is found before the style sheet is in force.
  if (!found) return;
  if (found !== root.style.getPropertyValue("--text-font")) root.style.setProperty("--text-font", found);
  writePreference("pelko-text-font", found);
}

/** The style sheet's list of text fonts from its first family that is installed; the last one always is. */
function installedTextFonts(root: HTMLElement): string {
  const families = getComputedStyle(root).getPropertyValue("--text-fonts").split(",");
  const probe = document.body.appendChild(document.createElement("span"));
  probe.textContent = "mmmmmmmmmmlli";
  probe.style.cssText = "position: absolute; visibility: hidden; white-space: nowrap";
  const widthIn = (list: string) => {
    probe.style.fontFamily = list;
    return probe.getBoundingClientRect().width;
  };
  // Only a missing family hands the text on to the one after it.
  const isInstalled = (family: string) => widthIn(`${family}, monospace`) === widthIn(`${family}, serif`);
  const first = families.findIndex((family, index) => index === families.length - 1 || isInstalled(family));
  probe.remove();
  return families.slice(first).join(",").trim();
}
