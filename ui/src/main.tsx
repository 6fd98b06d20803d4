import { render } from "preact";
import { startUp } from "./state/start-up.ts";
import { checkForUpdate } from "./state/update.ts";
import { leaveOutMissingTextFonts } from "./styles/text-font.ts";
import { Page } from "./views/page.tsx";
import "./styles/index.css";

// Before the first drawing, which would look up the missing fonts for every size of text.
leaveOutMissingTextFonts();
const root = document.getElementById("root");
if (root) render(<Page />, root);

// Started here, not in an effect, which would wait for the first paint.
checkForUpdate();
startUp();
