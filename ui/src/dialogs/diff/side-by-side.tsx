import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { baseText, workText } from "../../bridge/commands.ts";
import type { Repo } from "../../bridge/records.ts";
import { CheckBox } from "../../widgets/controls.tsx";
import { useAnswer } from "../use-answer.ts";
import { type DiffRow, type Folded, foldContext } from "./diff-rows.ts";
import { diffRowsOffThread } from "./rows-off-thread.ts";

const contextRows = 3;
const entryLimit = 6000;
/** Entries are made a block at a time, when it comes near sight: all 6,000 at once take a second to draw. */
const blockSize = 100;

export function SideBySide({ repo, file }: { repo: Repo; file: string }) {
  const closed = useClosedSignal();
  // "Reading..." stays while the rows are found.
  const { answer: rows, error } = useAnswer(async () => {
    const [committed, working] = await Promise.all([baseText(repo.path, file), workText(repo.path, file)]);
    return diffRowsOffThread(committed, working, closed);
  });
  return (
    <div class="ql-sbs-wrap">
      {error !== undefined && <div class="ql-error">{error}</div>}
      {error === undefined && (rows ? <Rows rows={rows} /> : <div class="ql-muted qm-pad">Reading...</div>)}
    </div>
  );
}

/** Aborted when the component goes. */
function useClosedSignal(): AbortSignal {
  const [closing] = useState(() => new AbortController());
  useLayoutEffect(() => () => closing.abort(), []);
  return closing.signal;
}

function Rows({ rows }: { rows: DiffRow[] }) {
  const [wholeFile, setWholeFile] = useState(false);
  const changed = rows.filter(({ kind }) => kind !== "same").length;
  const entries = wholeFile ? rows : foldContext(rows, contextRows);
  return (
    <>
      <div class="ql-row ql-muted">
        <span>{changed > 0 ? `${changed} changed lines` : "No differences with the last commit"}</span>
        <CheckBox checked={wholeFile} onChange={setWholeFile}>
          Whole file
        </CheckBox>
      </div>
      {/* biome-ignore lint/a11y/useSemanticElements: the rows are CSS grids, which a <table> can't hold */}
      <div class="ql-sbs" role="table" aria-label="Differences">
        <div class="ql-sbs-h">
          <span>Last commit</span>
          <span>Your copy</span>
        </div>
        {blocksOf(entries.slice(0, entryLimit)).map((block, index) => (
          <Block key={`${wholeFile}${index}`} entries={block} atOnce={index === 0} />
        ))}
      </div>
    </>
  );
}

function blocksOf<Entry>(entries: Entry[]): Entry[][] {
  const blocks: Entry[][] = [];
  for (let start = 0; start < entries.length; start += blockSize) {
    blocks.push(entries.slice(start, start + blockSize));
  }
  return blocks;
}

/** Until it is drawn, a block stands empty, about as high as its entries will make it. */
function Block({ entries, atOnce }: { entries: (DiffRow | Folded)[]; atOnce: boolean }) {
  const box = useRef<HTMLDivElement>(null);
  const [drawn, setDrawn] = useState(atOnce);
  useLayoutEffect(() => {
    const element = box.current;
    if (drawn || !element) return;
    const nearSight = new IntersectionObserver(([seen]) => seen?.isIntersecting && setDrawn(true), {
      root: element.parentElement,
      rootMargin: "100% 0px",
    });
    nearSight.observe(element);
    return () => nearSight.disconnect();
  }, [drawn]);
  return (
    <div ref={box} class="ql-sbs-block" style={{ "--entries": entries.length }}>
      {drawn && entries.map(entryLine)}
    </div>
  );
}

function entryLine(entry: DiffRow | Folded) {
  if ("skip" in entry) return <div class="ql-sbs-skip">{`... ${entry.skip} lines the same ...`}</div>;
  return (
    <div class={`ql-sbs-r k-${entry.kind}`}>
      <span class="n">{entry.ln}</span>
      <span class="l">{entry.left}</span>
      <span class="n">{entry.rn}</span>
      <span class="r">{entry.right}</span>
    </div>
  );
}
