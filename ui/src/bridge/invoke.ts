declare global {
  interface Window {
    /** Put into the page by the window shell. A failed call is rejected with its error text. */
    readonly pelko: { invoke(command: string, args: object): Promise<unknown> };
  }
}

/** The one road from the page to the program. */
export async function invoke<Answer>(command: string, args: object = {}): Promise<Answer> {
  try {
    return (await window.pelko.invoke(command, args)) as Answer;
  } catch (reason) {
    throw new Error(String(reason));
  }
}
