import { useLayoutEffect, useRef } from "preact/hooks";
import { menuCorner, menuGroups, menuMargin, type Point } from "../rules/menu.ts";
import { cmd } from "../state/cmd.ts";
import { central, selection, singleEntry } from "../state/folder.ts";
import { menu } from "../state/overlays.ts";
import { useEscape } from "../widgets/use-escape.ts";

const close = () => (menu.value = null);

export function ContextMenu({ pointer }: { pointer: Point }) {
  const box = useRef<HTMLDivElement>(null);

  useEscape(close);
  useLayoutEffect(() => {
    const closeIfOutside = (click: MouseEvent) => {
      if (!box.current?.contains(click.target as Node)) close();
    };
    window.addEventListener("click", closeIfOutside);
    return () => window.removeEventListener("click", closeIfOutside);
  }, []);

  // A wide font or the longest menu can need more room than `menuCorner` leaves.
  useLayoutEffect(() => {
    if (!box.current) return;
    const { style, offsetWidth, offsetHeight } = box.current;
    const { x, y } = menuCorner(pointer, window.innerWidth, window.innerHeight);
    style.left = `${Math.min(x, window.innerWidth - offsetWidth - menuMargin)}px`;
    style.top = `${Math.min(y, window.innerHeight - offsetHeight - menuMargin)}px`;
  });

  const groups = menuGroups({
    central: central.value,
    selectedCount: selection.value.size,
    one: singleEntry.value,
  });
  return (
    <div ref={box} class="qm-menu" role="menu" onContextMenu={(event) => event.preventDefault()}>
      {groups.map((entries) => (
        <div class="qm-menu-g">
          {entries.map(({ id, text }) => (
            <button key={id} type="button" role="menuitem" onClick={() => cmd(id)}>
              {text}
            </button>
          ))}
        </div>
      ))}
    </div>
  );
}
