import { once } from "node:events";
import { type AddressInfo, createServer } from "node:net";
import { join } from "node:path";
import type { Desktop } from "./desktop.ts";
import { NativeWindow } from "./native-window.ts";
import { Page, type Target, webDriver } from "./page.ts";
import type { Environment, Sandbox, Started } from "./sandbox.ts";
import { waitFor } from "./wait.ts";

export interface Launch {
  args?: string[];
  environment?: Environment;
  program?: string;
  /** Lets the page talk to an HTTPS server of the test's own. */
  anyCertificate?: boolean;
}

/** Where each thread of a process that hangs is waiting. */
async function stacksOf(desktop: Desktop, pid: number): Promise<string> {
  const commands = ["set pagination off", "thread apply all bt 30"].flatMap((command) => ["-ex", command]);
  return desktop.run(["gdb", "-batch", "-p", String(pid), ...commands]).catch((error) => String(error));
}

export function builtProgram(name: string): string {
  return join(process.env.PELKO_BUILD ?? join(import.meta.dirname, "../../../build"), name);
}

/** The running program, with its page under WebDriver's control. */
export class App extends Page {
  private constructor(
    session: string,
    private readonly desktop: Desktop,
    readonly process: Started,
    readonly window: NativeWindow,
  ) {
    super(session);
  }

  /** Answers once the page has loaded. */
  static async start(desktop: Desktop, launch: Launch = {}): Promise<App> {
    const { program = builtProgram("pelko-automated"), args = [], environment } = launch;
    // The driver attaches to a process of ours, so that its output and exit code can be seen.
    const started = desktop.start([program, ...args], {
      environment: { ...environment, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${await freePort()}` },
    });
    const ended = started.ended.then((code) => Promise.reject(new Error(`It ended with ${code}.`)));
    const window = await Promise.race([NativeWindow.focused(desktop, started.pid), ended]).catch(
      async (cause) => {
        const where = await stacksOf(desktop, started.pid);
        throw new Error(`${program} showed no window:\n${started.output()}\n${where}`, { cause });
      },
    );

    const target = await listeningAddress(desktop, started);
    const driver = desktop.start(["WebKitWebDriver", `--port=${await freePort()}`, `--target=${target}`]);
    const sessions = `http://${await listeningAddress(desktop, driver)}/session`;
    const alwaysMatch = {
      acceptInsecureCerts: launch.anyCertificate ?? false,
      unhandledPromptBehavior: "ignore",
      timeouts: { script: 120_000 },
    };
    const { sessionId } = await webDriver<{ sessionId: string }>(sessions, { capabilities: { alwaysMatch } });

    const app = new App(`${sessions}/${sessionId}`, desktop, started, window);
    await app.loaded();
    return app;
  }

  async loaded(): Promise<void> {
    await waitFor("the page", () =>
      this.evaluate(() => "pelko" in window && document.readyState === "complete"),
    );
  }

  /** Waits for a message box or a picker; for a dialog on top of another, name the lower one. */
  dialog(...below: NativeWindow[]): Promise<NativeWindow> {
    return NativeWindow.focused(this.desktop, this.process.pid, [this.window, ...below]);
  }

  /** With the real mouse: the driver's right button also sends a left click, which would close any menu. */
  async rightClick(target: Target): Promise<void> {
    const { x, y } = await this.pointOf(target);
    await this.evaluate(() => {
      const arrived = new Promise((resolve) =>
        addEventListener("contextmenu", resolve, { capture: true, once: true }),
      );
      Reflect.set(window, "rightClick", arrived);
    });
    await this.desktop.xdotool("mousemove", "--window", this.window.id, x, y, "click", 3);
    await this.evaluate(() => Reflect.get(window, "rightClick").then(() => {}));
  }

  /** The window's inside as a PNG file, taken from the screen: the driver's own screenshot never returns. */
  async screenshot(path: string): Promise<void> {
    await this.drawn();
    await this.desktop.screenshot(path, await this.window.area());
  }

  /** The colour that the screen shows in the middle of the target. */
  async colourOf(target: Target): Promise<string> {
    const { x, y } = await this.pointOf(target);
    await this.drawn();
    const [left = 0, top = 0] = await this.window.area();
    return this.desktop.colourAt(left + x, top + y);
  }

  /** Waits until the page's last changes are on the screen. */
  private async drawn(): Promise<void> {
    for (let frame = 0; frame < 3; frame++) await this.evaluate(() => new Promise(requestAnimationFrame));
  }

  size(): Promise<number[]> {
    return this.evaluate(() => [innerWidth, innerHeight]);
  }

  async resize(width: number, height: number): Promise<void> {
    await this.desktop.xdotool("windowsize", this.window.id, width, height);
    await waitFor("the new size", async () => String(await this.size()) === String([width, height]));
  }

  /** Closes the window as a user does, and answers the exit code. */
  async close(): Promise<number | string> {
    await this.window.close();
    return this.process.ended;
  }
}

/** The TCP and UDP addresses on which these processes listen. */
export async function listeningAddresses(sandbox: Sandbox, pids: number[]): Promise<string[]> {
  const sockets = (await sandbox.run(["ss", "-Hlnptu"])).split("\n");
  return sockets
    .filter((line) => pids.some((pid) => line.includes(`pid=${pid},`)))
    .map((line) => String(line.split(/\s+/)[4]));
}

function listeningAddress(sandbox: Sandbox, { pid }: Started): Promise<string> {
  return waitFor("a port to open", async () =>
    (await listeningAddresses(sandbox, [pid])).find((address) => address.startsWith("127.")),
  );
}

async function freePort(): Promise<number> {
  const server = createServer().listen(0, "127.0.0.1");
  await once(server, "listening");
  const { port } = server.address() as AddressInfo;
  await once(server.close(), "close");
  return port;
}
