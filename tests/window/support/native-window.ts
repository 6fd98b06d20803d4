import type { Desktop } from "./desktop.ts";
import { waitFor } from "./wait.ts";

/** A window on the desktop, handled with the keyboard as a user would: the program's own, or a dialog of it. */
export class NativeWindow {
  constructor(
    private readonly desktop: Desktop,
    readonly id: string,
  ) {}

  /** Waits until a window of the process has the focus, and is none of those that are known already. */
  static async focused(desktop: Desktop, pid: number, known: NativeWindow[] = []): Promise<NativeWindow> {
    return waitFor("a new window", async () => {
      const id = await desktop.xdotool("getactivewindow");
      const isNew = known.every((window) => window.id !== id);
      return (
        isNew && (await desktop.xdotool("getwindowpid", id)) === String(pid) && new NativeWindow(desktop, id)
      );
    });
  }

  title(): Promise<string> {
    return this.desktop.xdotool("getwindowname", this.id);
  }

  /** Its inside on the screen: left, top, width and height. */
  async area(): Promise<number[]> {
    const facts = await this.desktop.run(["xwininfo", "-id", this.id]);
    return [...facts.matchAll(/(?:Absolute upper-left [XY]|Width|Height): +(\S+)/g)].map((match) =>
      Number(match[1]),
    );
  }

  async press(...keys: string[]): Promise<void> {
    await this.focus();
    await this.desktop.xdotool("key", ...keys);
  }

  /** OK in a message box; in a picker, what it proposes. */
  async accept(): Promise<void> {
    await this.press("Return");
    await this.closed();
  }

  async cancel(): Promise<void> {
    await this.press("Escape");
    await this.closed();
  }

  /** Types a path into a picker, in place of what is there. */
  async typePath(path: string): Promise<void> {
    await this.press("ctrl+l", "ctrl+a");
    await this.desktop.xdotool("type", "--", path);
    await this.press("Delete"); // What the picker has completed by itself.
  }

  /** Chooses a folder, or the name of a new file. */
  async pick(path: string): Promise<void> {
    await this.typePath(path);
    // A picker ignores Return until it has looked the path up. Pressing again is kept rare, because a Return
    // that just misses the closing picker would reach the page.
    let nextPress = 0;
    await waitFor("the picker to close", async () => {
      if (!(await this.isShown())) return true;
      if (Date.now() < nextPress) return false;
      await this.desktop.xdotool("key", "Return");
      nextPress = Date.now() + 3000;
      return false;
    });
  }

  /** Asks the window manager to close it, as its close button does. */
  async close(): Promise<void> {
    await this.press("alt+F4");
    await this.closed();
  }

  async closed(): Promise<void> {
    await waitFor("the window to close", async () => !(await this.isShown()));
  }

  private async isShown(): Promise<boolean> {
    const facts = await this.desktop.run(["xwininfo", "-id", this.id]).catch(() => "");
    return facts.includes("IsViewable");
  }

  private async focus(): Promise<void> {
    await waitFor("the focus", async () => (await this.desktop.xdotool("getwindowfocus")) === this.id);
  }
}
