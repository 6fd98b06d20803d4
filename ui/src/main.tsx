import { render } from "preact";
import { startUp } from "./state/start-up.ts";
import { checkForUpdate } from "./state/update.ts";
import { leaveOutMissingTextFonts } from "./styles/text-font.ts";
import { Page } from "./views/page.tsx";
import "./styles/index.css";

/** Milliseconds after the start: the longest that the page stays hidden for the first project's rows. */
const showAtTheLatest = 150;

// Before the first drawing, which would look up the missing fonts for every size of text.
leaveOutMissingTextFonts();
// Before the first drawing too: an answer that comes while the page draws waits for the drawing to end.
checkForUpdate();
const firstView = startUp();

// Laid out while the clients run, the page is painted once, with the rows, unless their client is slow.
const root = document.getElementById("root");
if (root) {
  root.style.visibility = "hidden";
  render(<Page />, root);
  const show = () => (root.style.visibility = "");
  Promise.race([firstView, new Promise((wait) => setTimeout(wait, showAtTheLatest))]).then(show);
}
