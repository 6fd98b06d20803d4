import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";
import { classes } from "../widgets/classes.ts";
import { Button } from "../widgets/controls.tsx";
import { useEscape } from "../widgets/use-escape.ts";

interface FrameProps {
  title: string;
  close: () => void;
  wide?: boolean;
  buttons?: ComponentChildren;
  children: ComponentChildren;
}

export function Frame({ title, close, wide, buttons, children }: FrameProps) {
  useEscape(close);
  return (
    <div
      class="qm-modal"
      role="dialog"
      aria-label={title}
      onMouseDown={(press) => press.target === press.currentTarget && close()}
    >
      <div ref={useDialogFocus()} class={classes("qm-dlg", wide && "wide")} tabIndex={-1}>
        <div class="qm-dlg-title">
          <span>{title}</span>
          <button type="button" aria-label="Close" onClick={close}>
            ×
          </button>
        </div>
        <div class="qm-dlg-body">{children}</div>
        {buttons && <div class="qm-dlg-btns">{buttons}</div>}
      </div>
    </div>
  );
}

interface OkCancelProps {
  ready: boolean;
  ok: () => void;
  cancel: () => void;
  /** Replaces "OK" while the work is being done. */
  progress?: string | false;
}

export function OkCancel({ ready, ok, cancel, progress }: OkCancelProps) {
  return (
    <>
      <Button main disabled={!ready} onClick={ok}>
        {progress || "OK"}
      </Button>
      <Button onClick={cancel}>Cancel</Button>
    </>
  );
}

/**
 * For a dialog's box: moves the focus to the field marked `data-focused`, or else to the box, so that
 * keys no longer press the button behind that opened it. Closing gives the focus back.
 */
export function useDialogFocus() {
  const box = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const opener = document.activeElement as HTMLElement | null;
    (box.current?.querySelector<HTMLElement>("[data-focused]") ?? box.current)?.focus();
    return () => opener?.focus({ preventScroll: true });
  }, []);
  return box;
}
