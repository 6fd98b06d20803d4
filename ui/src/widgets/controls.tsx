import type { ButtonHTMLAttributes, ComponentChildren } from "preact";
import { classes } from "./classes.ts";

type ButtonProps = ButtonHTMLAttributes<HTMLButtonElement>;

export function Button({ main, ...attributes }: ButtonProps & { main?: boolean }) {
  return <button {...attributes} type="button" class={classes("qm-b", main && "main")} />;
}

export function MiniButton(attributes: ButtonProps) {
  return <button {...attributes} type="button" class="qm-mini" />;
}

interface ChoiceProps {
  checked: boolean;
  onChange: (checked: boolean) => void;
  children: ComponentChildren;
}

export function CheckBox({
  checked,
  onChange,
  children,
  ...label
}: ChoiceProps & { class?: string; title?: string }) {
  return (
    <label class="qm-check" {...label}>
      <input type="checkbox" checked={checked} onChange={(event) => onChange(event.currentTarget.checked)} />
      {children}
    </label>
  );
}

export function RadioButton({ group, checked, onChange, children }: ChoiceProps & { group: string }) {
  return (
    <label>
      <input type="radio" name={group} checked={checked} onChange={() => onChange(true)} />
      {children}
    </label>
  );
}
