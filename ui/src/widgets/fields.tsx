import type { Signal } from "@preact/signals";
import type { ComponentChildren } from "preact";

interface TextInputProps {
  text: Signal<string>;
  class?: string;
  placeholder?: string;
  secret?: boolean;
  /** The dialog frame gives such a field the focus. */
  focused?: boolean;
}

export function TextInput({ text, secret, focused, ...attributes }: TextInputProps) {
  return (
    <input
      {...attributes}
      {...(secret ? { type: "password" } : { type: "text" })}
      data-focused={focused}
      spellcheck={false}
      value={text.value}
      onInput={(event) => (text.value = event.currentTarget.value)}
    />
  );
}

interface SelectProps {
  options: readonly (readonly [value: string, text: string])[];
  value: string;
  onChange: (value: string) => void;
  "aria-label"?: string;
}

/** Always shows `value`: a choice stays only if `onChange` makes it the new value. */
export function Select({ options, value, onChange, ...attributes }: SelectProps) {
  return (
    <select
      {...attributes}
      value={value}
      onChange={({ currentTarget: select }) => {
        const chosen = select.value;
        select.value = value;
        onChange(chosen);
      }}
    >
      {options.map(([value, text]) => (
        <option value={value}>{text}</option>
      ))}
    </select>
  );
}

/** A label above its control. */
export function Field({ label, children }: { label: string; children: ComponentChildren }) {
  return (
    // biome-ignore lint/a11y/noLabelWithoutControl: the control is the child
    <label class="qm-field">
      {label}
      {children}
    </label>
  );
}
