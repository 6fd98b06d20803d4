/** What the journeys look at and use on the page. */

import { expect } from "vitest";
import type { App } from "../support/app.ts";

const holding = (css: string) => (text: string) => ({ css, text });

export const tool = holding(".qm-tool");
export const fileRow = holding(".qm-list .qm-tr");
export const summary = holding(".qm-easy");
export const dialogRow = holding(".qm-dlg .qm-tr");
export const dialogButton = holding(".qm-dlg .qm-b");
export const success = holding(".qm-toast.ok[role=status]");
export const failure = holding(".qm-toast.bad[role=alert]");
export const dialog = (title: string) => `[role=dialog][aria-label="${title}"]`;

/** Waits until the elements hold exactly these texts. */
export async function expectTexts(app: App, css: string, texts: string[]): Promise<void> {
  await expect.poll(() => app.texts(css)).toEqual(texts);
}

export async function chooseFromMenu(app: App, file: string, entry: string): Promise<void> {
  await app.rightClick(fileRow(file));
  await app.click({ css: "[role=menuitem]", text: entry });
}

export async function fill(app: App, label: string, text: string): Promise<void> {
  await app.click({ css: ".qm-field", text: label });
  await app.type(".qm-field input:focus", text);
}

export async function commitWith(app: App, message: string): Promise<void> {
  await app.type(".qm-msg", message);
  await app.click(dialogButton("OK"));
}
