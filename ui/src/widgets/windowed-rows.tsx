import { signal } from "@preact/signals";
import { type ComponentChildren, Fragment, type HTMLAttributes } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";

/** Rows drawn beyond each edge, so that scrolling and the Tab key find them ready. */
const spareRows = 10;

// No box is higher than the window, which saves measuring each box before its first drawing.
const windowHeight = signal(window.innerHeight);
window.addEventListener("resize", () => (windowHeight.value = window.innerHeight));

export interface WindowedRowsProps<Item> extends Omit<HTMLAttributes<HTMLDivElement>, "style" | "ref"> {
  items: readonly Item[];
  /** In pixels. The style sheet gives it to the rows as `--row-height`. */
  rowHeight: number;
  header: ComponentChildren;
  row: (item: Item, index: number) => ComponentChildren;
  /** The index of a row to scroll to, should it be out of sight. */
  reveal?: number;
  /** Drawn below the rows. */
  children?: ComponentChildren;
}

/** A scrolling box of equally high rows that draws only those in sight, however many there are. */
export function WindowedRows<Item>(props: WindowedRowsProps<Item>) {
  const { items, rowHeight, header, row, reveal = -1, children, ...attributes } = props;
  const box = useRef<HTMLDivElement>(null);
  const [topRow, setTopRow] = useState(0);

  useLayoutEffect(() => {
    if (reveal < 0 || !box.current) return;
    const { scrollTop, clientHeight } = box.current;
    const top = reveal * rowHeight;
    const inSight = top + rowHeight > scrollTop && top < scrollTop + clientHeight;
    if (!inSight) box.current.scrollTop = top - clientHeight / 2 + rowHeight;
  }, [reveal, rowHeight]);

  const inSight = Math.ceil(windowHeight.value / rowHeight);
  const first = Math.max(0, topRow - spareRows);
  const end = Math.min(items.length, topRow + inSight + spareRows);
  return (
    <div
      {...attributes}
      ref={box}
      style={{ "--row-height": `${rowHeight}px` }}
      onScroll={(event) => setTopRow(Math.floor(event.currentTarget.scrollTop / rowHeight))}
    >
      {header}
      <div style={{ height: `${first * rowHeight}px` }} />
      {items.slice(first, end).map((item, offset) => (
        <Fragment key={first + offset}>{row(item, first + offset)}</Fragment>
      ))}
      <div style={{ height: `${(items.length - end) * rowHeight}px` }} />
      {children}
    </div>
  );
}
