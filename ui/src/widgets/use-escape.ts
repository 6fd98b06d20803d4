import { useLayoutEffect, useRef } from "preact/hooks";

/** Calls the action when Escape is pressed anywhere in the window, for as long as the component is shown. */
export function useEscape(action: () => void): void {
  // One listener for good: a listener replaced in the middle of a key press would miss that press.
  const newest = useRef(action);
  newest.current = action;
  useLayoutEffect(() => {
    const listener = (event: KeyboardEvent) => {
      if (event.key === "Escape") newest.current();
    };
    window.addEventListener("keydown", listener);
    return () => window.removeEventListener("keydown", listener);
  }, []);
}
