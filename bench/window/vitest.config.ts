import { defineConfig } from "vitest/config";

// Vitest only lends its desktop fixture and its filter: a miss is printed, and fails nothing.
export default defineConfig({
  cacheDir: "../../node_modules/.vite/bench",
  test: {
    include: ["*.measure.ts"],
    fileParallelism: false,
    testTimeout: 900_000,
    disableConsoleIntercept: true,
  },
});
