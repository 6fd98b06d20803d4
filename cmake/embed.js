// Writes data out as C++, for embed.cmake:
//   embed.js shell OUTPUT CONFIG MANIFESTS ICON BRIDGE_SCRIPT
//   embed.js page OUTPUT FOLDER

import { createHash } from "node:crypto";
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync } from "node:zlib";
import { grantedCommands } from "./grants.js";

/** A std::string_view literal of any text or bytes. */
function literal(content) {
  const escaped = Buffer.from(content)
    .toString("latin1")
    .replace(/[^ -~]|["\\?]/g, (character) => `\\${character.charCodeAt(0).toString(8).padStart(3, "0")}`);
  return `"${escaped}"sv`;
}

function array(type, name, elements) {
  return `constexpr std::array<${type}, ${elements.length}> ${name} = {\n${elements.join(",\n")}};`;
}

function shell(configFile, manifestFile, iconFile, bridgeFile) {
  const config = JSON.parse(readFileSync(configFile, "utf8"));
  const granted = grantedCommands(config, readFileSync(manifestFile, "utf8"));
  return `#include "shell/embedded.h"
namespace pelko::shell::embedded {
${array("std::string_view", "kGranted", granted.map(literal))}
std::span<const std::string_view> granted_commands() { return kGranted; }
std::string_view window_icon() { return ${literal(readFileSync(iconFile))}; }
std::string_view bridge_script() { return ${literal(readFileSync(bridgeFile))}; }
}`;
}

function page(folder) {
  const files = readdirSync(folder, { recursive: true })
    .filter((name) => statSync(join(folder, name)).isFile())
    .sort()
    .map((name) => ({ path: `/${name}`, bytes: readFileSync(join(folder, name)) }));
  const rows = files.map(
    ({ path, bytes }) => `PageFile{${literal(path)}, ${bytes.length}, ${literal(brotliCompressSync(bytes))}}`,
  );
  // Only the document's own script has a hash source: a worker's script is not named there, and 'self' lets it in.
  const document = String(files.find(({ path }) => path === "/index.html")?.bytes ?? "");
  const hashes = files
    .filter(({ path }) => path.endsWith(".js") && document.includes(`"${path}"`))
    .map(({ bytes }) => literal(`'sha256-${createHash("sha256").update(bytes).digest("base64")}'`));
  return `#include "shell/page_files.h"
namespace pelko::shell {
${array("PageFile", "kFiles", rows)}
${array("std::string_view", "kScriptHashes", hashes)}
PageFiles embedded_page() { return {kFiles, kScriptHashes}; }
}`;
}

const [kind, output, ...inputs] = process.argv.slice(2);
writeFileSync(
  output,
  `// Made by cmake/embed.js.
#include <array>
#include <string_view>
#pragma GCC diagnostic ignored "-Woverlength-strings"
using namespace std::string_view_literals;
${{ shell, page }[kind](...inputs)}
`,
);
