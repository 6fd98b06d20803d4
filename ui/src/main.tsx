import { render } from "preact";
import { version } from "./config.ts";

const root = document.getElementById("root");
if (root) render(<p>Pelko {version}</p>, root);
