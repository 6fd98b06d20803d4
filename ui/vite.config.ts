import { readFileSync } from "node:fs";
import { defineConfig } from "vitest/config";

// CMake names its own copy of the configuration, in which the build settings are filled in.
const configFile = process.env.PELKO_CONFIG ?? new URL("../config/app.json", import.meta.url);
const { version, hosts, devUrl } = JSON.parse(readFileSync(configFile, "utf8"));

export default defineConfig({
  cacheDir: "../node_modules/.vite/page",
  define: { __APP__: JSON.stringify({ version, hosts }) },
  server: { port: Number(new URL(devUrl).port), strictPort: true },
  build: { assetsInlineLimit: 0, modulePreload: false },
  worker: { format: "es" },
  // Generous, so that a busy machine fails no test.
  test: { testTimeout: 120_000 },
});
