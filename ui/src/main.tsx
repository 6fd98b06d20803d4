import { render } from "preact";
import { startUp } from "./state/start-up.ts";
import { checkForUpdate } from "./state/update.ts";
import { Page } from "./views/page.tsx";
import "./styles/index.css";

const root = document.getElementById("root");
if (root) render(<Page />, root);

// Started here, not in an effect, which would wait for the first paint.
checkForUpdate();
startUp();
