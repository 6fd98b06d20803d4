// biome-ignore-all lint/a11y/useSemanticElements: rows are CSS grids in a scrolling box, which a <table> can't hold
// biome-ignore-all lint/a11y/useFocusableInteractive: the keyboard reaches the controls in a row, not the row

import type { ComponentChildren, HTMLAttributes } from "preact";
import { classes } from "./classes.ts";
import { WindowedRows, type WindowedRowsProps } from "./windowed-rows.tsx";

/** Names a set of column widths in the style sheet. */
type Columns = "files" | "log" | "paths" | "mods" | "acc";

interface RowProps extends HTMLAttributes<HTMLDivElement> {
  columns?: Columns;
  selected?: boolean;
}

interface TableProps<Item> extends Omit<WindowedRowsProps<Item>, "rowHeight" | "header" | "row"> {
  columns?: Columns;
  headings: ComponentChildren[];
  cells: (item: Item) => ComponentChildren;
  /** Whether the item's row is selected, and what it does on clicks. */
  rowProps: (item: Item) => RowProps;
}

/** A table of any length. */
export function Table<Item>({ columns, headings, cells, rowProps, ...box }: TableProps<Item>) {
  return (
    <WindowedRows
      {...box}
      role="grid"
      aria-rowcount={box.items.length + 1}
      rowHeight={27}
      header={<HeaderRow columns={columns} headings={headings} />}
      row={(item, index) => (
        // Row numbers count from 1, which is the header's.
        <Row columns={columns} aria-rowindex={index + 2} {...rowProps(item)}>
          {cells(item)}
        </Row>
      )}
    />
  );
}

/** A short table whose rows are all drawn, each as high as it needs. */
export function ShortTable(attributes: HTMLAttributes<HTMLDivElement>) {
  return <div class="qm-table" {...attributes} role="grid" />;
}

export function HeaderRow({ columns, headings }: { columns?: Columns; headings: ComponentChildren[] }) {
  return (
    <div class={classes("qm-tr th", columns)} role="row" aria-rowindex={1}>
      {headings.map((heading) => (
        <span role="columnheader">{heading}</span>
      ))}
    </div>
  );
}

export function Row({ columns, selected, ...attributes }: RowProps) {
  return (
    <div
      {...attributes}
      class={classes("qm-tr", columns, selected && "on")}
      role="row"
      aria-selected={selected}
    />
  );
}

export function Cell(attributes: HTMLAttributes<HTMLSpanElement>) {
  return <span {...attributes} role="gridcell" />;
}

/** A text that, where it does not fit, loses its start: the end of a path names the file. */
export function CutAtStart({ text, title = text }: { text: string; title?: string }) {
  return (
    <span class="qm-cut-start" title={title}>
      {text}
    </span>
  );
}

/** What a table says in place of rows. */
export function Note({ children }: { children: ComponentChildren }) {
  return <div class="qm-pad qm-muted">{children}</div>;
}
