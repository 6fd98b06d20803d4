import { waitFor } from "./wait.ts";

/** A CSS selector, or one with a text that the element must hold. The first visible match counts. */
export type Target = string | { css: string; text: string };

/** A place in the page, in CSS pixels from its top left corner. */
export type Point = { x: number; y: number };

/** WebDriver's codes for keys, to be used in a text. */
export const Key = { enter: "\uE007", escape: "\uE00C", tab: "\uE004", control: "\uE009", shift: "\uE008" };

type Reference = Record<string, string>;

export async function webDriver<Value>(address: string, body?: object): Promise<Value> {
  const response = await fetch(address, body && { method: "POST", body: JSON.stringify(body) });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`${value.error}: ${value.message}`);
  return value;
}

/** The page in the window, through a WebDriver session. Whatever takes a target waits for it. */
export class Page {
  constructor(private readonly session: string) {}

  /** Any WebDriver command of the session: a POST when there is a body. */
  send<Value>(path: string, body?: object): Promise<Value> {
    return webDriver(`${this.session}/${path}`, body);
  }

  /** Runs the function in the page. It travels as text, so it can use nothing but its arguments. */
  evaluate<Args extends unknown[], Value>(
    body: (...args: Args) => Value,
    ...args: Args
  ): Promise<Awaited<Value>> {
    return this.send("execute/sync", { script: `return (${body})(...arguments)`, args });
  }

  /** Calls a command through the bridge. Its error text becomes the message of an Error. */
  async invoke<Value>(command: string, args: object = {}): Promise<Value> {
    const answer = await this.evaluate(
      (name, values) =>
        window.pelko.invoke(name, values).then(
          (ok) => ({ ok }),
          (refusal: string) => ({ refusal }),
        ),
      command,
      args,
    );
    if ("refusal" in answer) throw new Error(answer.refusal);
    return answer.ok as Value;
  }

  /** The texts of the visible elements, as they are now. */
  texts(css: string): Promise<string[]> {
    return this.evaluate(
      (selector) =>
        [...document.querySelectorAll(selector)]
          .filter((element) => element.getClientRects().length > 0)
          .map((element) => element.textContent),
      css,
    );
  }

  find(target: Target): Promise<Reference> {
    return waitFor(JSON.stringify(target), () => this.lookFor(target));
  }

  async waitUntilGone(target: Target): Promise<void> {
    await waitFor(`${JSON.stringify(target)} to go`, async () => !(await this.lookFor(target)));
  }

  /** As with a real mouse, two of these in quick succession on one spot make a double-click. */
  click(target: Target | Point): Promise<void> {
    return this.clickTimes(target, 1);
  }

  doubleClick(target: Target | Point): Promise<void> {
    return this.clickTimes(target, 2);
  }

  /** A click with Ctrl held. */
  async controlClick(target: Target): Promise<void> {
    const pause = { type: "pause", duration: 0 };
    const keys = [
      { type: "keyDown", value: Key.control },
      pause,
      pause,
      pause,
      { type: "keyUp", value: Key.control },
    ];
    const mouse = [
      pause,
      { type: "pointerMove", ...(await this.pointOf(target)) },
      { type: "pointerDown", button: 0 },
      { type: "pointerUp", button: 0 },
      pause,
    ];
    await this.send("actions", {
      actions: [
        { type: "key", id: "keyboard", actions: keys },
        { type: "pointer", id: "mouse", actions: mouse },
      ],
    });
  }

  /** Presses the mouse on one target and lets it go over the other. */
  async drag(from: Target | Point, to: Target | Point): Promise<void> {
    const actions = [
      { type: "pointerMove", ...(await this.pointOf(from)) },
      { type: "pointerDown", button: 0 },
      { type: "pointerMove", ...(await this.pointOf(to)) },
      { type: "pointerUp", button: 0 },
    ];
    await this.send("actions", { actions: [{ type: "pointer", id: "mouse", actions }] });
  }

  /** Types after what the field holds. */
  async type(target: Target, text: string): Promise<void> {
    await this.send(`element/${Object.values(await this.find(target))[0]}/value`, { text });
  }

  /** Presses the keys together, wherever the focus is. */
  async press(...keys: string[]): Promise<void> {
    const actions = [
      ...keys.map((value) => ({ type: "keyDown", value })),
      ...keys.toReversed().map((value) => ({ type: "keyUp", value })),
    ];
    await this.send("actions", { actions: [{ type: "key", id: "keyboard", actions }] });
  }

  private async lookFor(target: Target): Promise<Reference | null> {
    const { css, text } = typeof target === "string" ? { css: target, text: "" } : target;
    const found = await this.evaluate(
      (selector, wanted) =>
        [...document.querySelectorAll(selector)].find(
          (element) => element.getClientRects().length > 0 && element.textContent.includes(wanted),
        ) ?? null,
      css,
      text,
    );
    return found as Reference | null; // An element comes back as the driver's reference to it.
  }

  /** Scrolls a target into view and answers its middle, once it is enabled and nothing lies over it. */
  protected async pointOf(target: Target | Point): Promise<Point> {
    if (typeof target === "object" && "x" in target) return target;
    return waitFor(`${JSON.stringify(target)} to take a click`, async () => {
      const element = await this.lookFor(target);
      return element && this.evaluate(reachableMiddle, element as unknown as Element);
    });
  }

  private async clickTimes(target: Target | Point, times: number): Promise<void> {
    const click = [
      { type: "pointerDown", button: 0 },
      { type: "pointerUp", button: 0 },
    ];
    const actions = [
      { type: "pointerMove", ...(await this.pointOf(target)) },
      ...Array(times).fill(click).flat(),
    ];
    await this.send("actions", { actions: [{ type: "pointer", id: "mouse", actions }] });
  }
}

function reachableMiddle(element: Element) {
  element.scrollIntoView({ block: "nearest", inline: "nearest" });
  const { left, top, right, bottom } = element.getClientRects()[0] as DOMRect;
  const x = Math.floor((Math.max(left, 0) + Math.min(right, innerWidth)) / 2);
  const y = Math.floor((Math.max(top, 0) + Math.min(bottom, innerHeight)) / 2);
  return !element.matches(":disabled") && element.contains(document.elementFromPoint(x, y)) && { x, y };
}
