import type { Signal } from "@preact/signals";
import { Select } from "../../widgets/fields.tsx";
import { recentMessages } from "./recent-messages.ts";

export function MessageBox({ message, submit }: { message: Signal<string>; submit: () => void }) {
  const recent = recentMessages().map((text) => [text, [...text].slice(0, 80).join("")] as const);
  return (
    <>
      <div class="qm-lbl">
        <label for="commit-message">Message:</label>
        {recent.length > 0 && (
          <Select
            aria-label="Recent messages"
            options={[["", "Recent messages"], ...recent]}
            value=""
            onChange={(text) => {
              if (text) message.value = text;
            }}
          />
        )}
      </div>
      <textarea
        id="commit-message"
        class="qm-msg"
        rows={5}
        placeholder="What did you change?"
        data-focused
        value={message.value}
        onInput={(event) => (message.value = event.currentTarget.value)}
        onKeyDown={(event) => {
          if (event.key !== "Enter" || !(event.ctrlKey || event.metaKey)) return;
          event.preventDefault();
          submit();
        }}
      />
    </>
  );
}
