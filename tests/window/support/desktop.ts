import { mkdirSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { Sandbox } from "./sandbox.ts";
import { waitFor } from "./wait.ts";

/** A sandbox with a screen, a window manager, a session bus and an unlocked credential store. */
export class Desktop extends Sandbox {
  /** A file that holds the screen's pixels as they are now. */
  readonly frameBuffer = this.at("Xvfb_screen0");

  static async open(): Promise<Desktop> {
    const desktop = new Desktop();
    // Settings go to a file in the home, and nothing looks for the accessibility bus.
    Object.assign(desktop.environment, { GSETTINGS_BACKEND: "keyfile", NO_AT_BRIDGE: "1" });
    try {
      await desktop.startScreen();
      await desktop.startBus();
    } catch (error) {
      await desktop.close();
      throw error;
    }
    return desktop;
  }

  /** Real input and window handling. The arguments are those of the xdotool command. */
  async xdotool(...args: (string | number)[]): Promise<string> {
    return (await this.run(["xdotool", ...args.map(String)])).trim();
  }

  /** The screen with its native dialogs, or an area of it, as a PNG file. */
  async screenshot(path: string, area?: number[]): Promise<void> {
    mkdirSync(dirname(path), { recursive: true });
    await this.run(["scrot", "--overwrite", ...(area ? ["--autoselect", area.join()] : []), path], {
      folder: process.cwd(),
    });
  }

  /** The colour of a pixel of the screen as it is now, as "#rrggbb". */
  colourAt(x: number, y: number): string {
    const screen = readFileSync(this.frameBuffer);
    const field = (index: number) => screen.readUInt32BE(4 * index);
    const [headerSize, bytesPerLine, colourCount] = [field(0), field(12), field(19)];
    const pixel = screen.readUInt32LE(headerSize + 12 * colourCount + y * bytesPerLine + 4 * x);
    return `#${(pixel & 0xffffff).toString(16).padStart(6, "0")}`;
  }

  /** Waits until a program owns the name on the session bus. */
  async waitForService(name: string): Promise<void> {
    const bus = ["--dest=org.freedesktop.DBus", "/", "org.freedesktop.DBus.GetNameOwner"];
    await waitFor(name, () => this.run(["dbus-send", "--print-reply", ...bus, `string:${name}`]));
  }

  private async startScreen(): Promise<void> {
    const options = "-displayfd 1 -screen 0 1600x1000x24 -nolisten tcp -noreset".split(" ");
    const server = this.start(["Xvfb", ...options, "-fbdir", this.root]);
    this.environment.DISPLAY = `:${await waitFor("the X server", () => server.output().match(/^(\d+)\n/m)?.[1])}`;
    const manager = this.start(["openbox", "--sm-disable", "--startup", "echo managing"]);
    await waitFor("the window manager", () => manager.output().includes("managing"));
  }

  private async startBus(): Promise<void> {
    const configuration = join(import.meta.dirname, "session-bus.conf");
    const bus = this.start(["dbus-daemon", `--config-file=${configuration}`, "--print-address"]);
    this.environment.DBUS_SESSION_BUS_ADDRESS = await waitFor(
      "the bus",
      () => bus.output().match(/^(unix:.*)\n/m)?.[1],
    );
    this.start(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"], {
      input: "secret",
    });
    await this.waitForService("org.freedesktop.secrets");
  }
}
