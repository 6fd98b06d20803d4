import { defineConfig } from "vitest/config";

// Not a test: it takes the pictures of every view, for a look and for the README.
export default defineConfig({
  cacheDir: "../../../node_modules/.vite/pictures",
  test: {
    include: ["*.pictures.ts"],
    testTimeout: 600_000,
    hookTimeout: 120_000,
  },
});
