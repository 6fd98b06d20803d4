import { stateLabel } from "../rules/states.ts";
import { Cell, CutAtStart } from "./table.tsx";

export function StateIcon({ state, dir = false }: { state: string; dir?: boolean }) {
  return (
    <span class={`qm-icon ${dir ? "dir" : "file"}`} aria-hidden="true">
      <span class={`qm-ov s-${state || "normal"}`} />
    </span>
  );
}

export function NameCell({ name, state, dir }: { name: string; state: string; dir?: boolean }) {
  return (
    <Cell class="qm-name">
      <StateIcon state={state} dir={dir} />
      <span>{name}</span>
    </Cell>
  );
}

/** A path within the working copy, whose end stays in sight. */
export function PathCell({ path, state }: { path: string; state: string }) {
  return (
    <Cell class="qm-name">
      <StateIcon state={state} />
      <CutAtStart text={path} />
    </Cell>
  );
}

export function StateCell({ state, label = stateLabel(state) }: { state: string; label?: string }) {
  return <Cell class={`qm-st s-${state}`}>{label}</Cell>;
}
