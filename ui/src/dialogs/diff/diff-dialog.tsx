import { useState } from "preact/hooks";
import type { Change, Repo } from "../../bridge/records.ts";
import { Frame } from "../frame.tsx";
import type { FileDialogProps } from "../props.ts";
import { CompareBar } from "./compare-bar.tsx";
import { SideBySide } from "./side-by-side.tsx";

export function DiffDialog({ repo, file, close }: FileDialogProps) {
  return (
    <Frame wide title={`Diff - ${file}`} close={close}>
      <CompareBar repo={repo} file={file} close={close} />
      <SideBySide repo={repo} file={file} />
    </Frame>
  );
}

/** Lets a dialog that lists changes show the differences of one of them on top of itself. */
export function useDiffOnTop(repo: Repo) {
  const [file, setFile] = useState<string | null>(null);
  // The compare tool may take a while to start; by then another file can be showing.
  const close = () => setFile((shown) => (shown === file ? null : shown));
  return {
    compare: ({ path, state }: Change) => {
      if (state !== "untracked") setFile(path);
    },
    diffDialog: file !== null && <DiffDialog key={file} repo={repo} file={file} close={close} />,
  };
}
