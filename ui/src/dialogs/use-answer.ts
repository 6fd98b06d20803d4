import { useLayoutEffect, useState } from "preact/hooks";
import { messageOf } from "../bridge/failure.ts";

interface Outcome<Answer> {
  answer?: Answer;
  error?: string;
}

/**
 * Asks the program when the component appears, and again on `reload`, during which the old answer stays.
 * An answer that comes after a reload, or after the component has gone, is dropped.
 */
export function useAnswer<Answer>(ask: () => Promise<Answer>, onFailure?: (failure: unknown) => void) {
  const [outcome, setOutcome] = useState<Outcome<Answer>>({});
  const [round, setRound] = useState(0);

  // A plain effect would wait for the next paint before asking.
  useLayoutEffect(() => {
    let wanted = true;
    ask().then(
      (answer) => {
        if (wanted) setOutcome({ answer });
      },
      (failure) => {
        if (!wanted) return;
        setOutcome({ error: messageOf(failure) });
        onFailure?.(failure);
      },
    );
    return () => {
      wanted = false;
    };
  }, [round]);

  return { ...outcome, reload: () => setRound((previous) => previous + 1) };
}
