import type { Page } from "./page.ts";

/** Lays the HTML over the page, for tests of the shell that must not depend on what the page shows. */
export async function cover(page: Page, html: string): Promise<void> {
  await page.evaluate((content) => {
    const sheet = document.createElement("div");
    sheet.style.cssText = "position: fixed; inset: 0; z-index: 99999; background: white";
    sheet.innerHTML = content;
    // The page's own handlers stay out of it.
    sheet.oncontextmenu = sheet.onkeydown = (event: Event) => event.stopPropagation();
    document.body.append(sheet);
  }, html);
}
