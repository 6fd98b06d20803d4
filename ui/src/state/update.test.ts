import { expect, test, vi } from "vitest";
import { fakeProgram, fakeStorage, settle } from "../bridge/fakes.ts";
import { hosts } from "../config.ts";

const info = { version: "99.0.0", url: "address", sha256: "digest", file: "name" };

async function check(respond: () => Promise<Response>, skipped = "") {
  const program = fakeProgram();
  const stored = fakeStorage({ "qm-update-new": "98.0.0", "qm-update-skip": skipped });
  const fetch = vi.fn(respond);
  vi.stubGlobal("fetch", fetch);
  vi.stubGlobal("navigator", { userAgent: "Linux" });
  const update = await import("./update.ts");
  const checked = update.checkForUpdate();
  await program.answer("update_kind", "deb");
  await checked;
  expect(fetch).toHaveBeenCalledWith(`https://${hosts.update}/app-update/pelko?type=deb`);
  return { program, stored, ...update };
}

test.each([
  ["a newer version", async () => Response.json(info), "", "99.0.0", true],
  ["the version put off", async () => Response.json(info), "99.0.0", "99.0.0", false],
  ["an older version", async () => Response.json({ version: "0.0.1" }), "", undefined, false],
  ["an error status", async () => Response.json(info, { status: 500 }), "", undefined, false],
  ["no JSON", async () => new Response("<html>"), "", "98.0.0", false],
  ["no connection", () => Promise.reject(new Error()), "", "98.0.0", false],
])("the host answers with %s", async (_, respond, skipped, known, offered) => {
  const { stored, offer } = await check(respond, skipped);
  expect(stored.get("qm-update-new")).toBe(known);
  expect(stored.has("qm-update-checked")).toBe(true);
  expect(offer.value).toEqual(offered ? { info, kind: "deb" } : null);
});

test("a failed installation is shown, and leads to the download page", async () => {
  const { program, acceptOffer, progress } = await check(async () => Response.json(info));
  acceptOffer({ info, kind: "deb" });
  await settle();
  expect(progress.value).toContain("asks for its password");

  await program.fail("install_update address digest name", "Download failed.");
  expect(progress.value).toBe("");
  expect(program.alert).toHaveBeenCalledWith("Error: Download failed.");
  expect(program.waiting()).toEqual([`open_link https://${hosts.product}/download`]);
});
