import { join } from "node:path";
import { test as plainTest } from "vitest";
import { App, builtProgram } from "./app.ts";
import { Desktop } from "./desktop.ts";

/** A test with a `desktop` of its own and, when it asks for it, the `app` started there. */
export const test = plainTest.extend<{ desktop: Desktop; app: App }>({
  desktop: async ({ task }, use) => {
    const desktop = await Desktop.open();
    try {
      await use(desktop);
      if (task.result?.state === "fail") {
        await desktop.screenshot(join(builtProgram("failures"), `${task.name.replace(/\W+/g, "-")}.png`));
      }
    } finally {
      await desktop.close();
    }
  },
  app: async ({ desktop }, use) => use(await App.start(desktop)),
});
