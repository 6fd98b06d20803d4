declare global {
  interface Window {
    /** Put into the page by the window shell. A failed call is rejected with its error text. */
    readonly pelko: { invoke(command: string, args: object): Promise<unknown> };
  }
}

/** Calls sent before the page knew that it needed them, by command and arguments. */
const askedAhead = new Map<string, Promise<unknown>>();
let askingAhead = false;

/** The one road from the page to the program. */
export async function invoke<Answer>(command: string, args: object = {}): Promise<Answer> {
  const key = `${command} ${JSON.stringify(args)}`;
  const early = askedAhead.get(key);
  askedAhead.delete(key);
  const answer = early ?? window.pelko.invoke(command, args);
  if (askingAhead) askedAhead.set(key, answer);
  try {
    return (await answer) as Answer;
  } catch (reason) {
    throw new Error(String(reason));
  }
}

/**
 * Sends the calls that `ask` makes at once, and hands each answer to the first same call after it, until
 * `forgetAskedAhead`. While the page is busy drawing, an answer waits for the drawing to end, so a call that
 * could only be sent once another has been answered comes much later than its own time.
 */
export function askAhead(ask: () => Promise<unknown>[]): void {
  askingAhead = true;
  try {
    // A failure is for the call that takes the answer.
    for (const call of ask()) call.catch(() => {});
  } finally {
    askingAhead = false;
  }
}

/** The answers still kept would be stale for a later call. */
export function forgetAskedAhead(): void {
  askedAhead.clear();
}
