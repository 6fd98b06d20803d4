import { useLayoutEffect, useRef, useState } from "preact/hooks";
import logo from "../../../icons/128x128.png";
import { readPreference, writePreference } from "../bridge/preferences.ts";
import { allTools, simpleTools, type Tool } from "../rules/toolbar.ts";
import { cmd } from "../state/cmd.ts";
import { central, place, selection, singleFile } from "../state/folder.ts";
import { busy, runs } from "../state/runs.ts";
import { CheckBox } from "../widgets/controls.tsx";

export function Toolbar() {
  const [simple, setSimple] = useState(() => readPreference("qm-simple") !== "0");
  const showMore = (more: boolean) => {
    setSimple(!more);
    writePreference("qm-simple", more ? "0" : "1");
  };
  const groups = (simple ? simpleTools : allTools)({
    open: place.value !== null,
    central: central.value,
    anySelected: selection.value.size > 0,
    fileSelected: singleFile.value !== undefined,
  });
  const bar = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const toolbar = bar.current;
    if (!toolbar) return;
    const watcher = new ResizeObserver(() => hideLoneSeparators(toolbar));
    watcher.observe(toolbar);
    return () => watcher.disconnect();
  });
  return (
    <div class="qm-toolbar" role="toolbar" aria-label="Commands" ref={bar}>
      <span class="qm-brand">
        <img src={logo} width={26} height={26} alt="" />
        <b> Pelko</b>
      </span>
      {groups.map((tools, index) => (
        <>
          {index > 0 && <span class="qm-sep" />}
          {tools.map((tool) => (
            <ToolButton key={tool.id} {...tool} />
          ))}
        </>
      ))}
      <CheckBox
        class="qm-mode"
        title="Tick to show every command (branches, merge, blame...)"
        checked={!simple}
        onChange={showMore}
      >
        {" More commands"}
      </CheckBox>
    </div>
  );
}

function ToolButton({ id, label, icon, enabled, tooltip }: Tool) {
  const waitsForServer =
    (id === "update" || id === "push") && runs.value.some((run) => run.toLowerCase() === id);
  return (
    <button
      type="button"
      class="qm-tool"
      title={tooltip}
      disabled={!enabled || busy.value}
      onClick={() => cmd(id)}
    >
      <span class="ic" aria-hidden="true">
        {icon}
      </span>
      <span>{waitsForServer ? "..." : label}</span>
    </button>
  );
}

/** Where the buttons wrap, a separator would stand at the end of a line or the start of the next. */
function hideLoneSeparators(toolbar: HTMLElement): void {
  for (const separator of toolbar.querySelectorAll<HTMLElement>(".qm-sep")) {
    const [before, after] = [separator.previousElementSibling, separator.nextElementSibling] as HTMLElement[];
    // It keeps its room, so that hiding it cannot change where the buttons wrap.
    separator.style.visibility = before?.offsetTop === after?.offsetTop ? "" : "hidden";
  }
}
