// The screenshots of docs/web.md: the page's loading screen while the art is painted, and the
// game in a phone-sized browser once planet 0 is bought and open.
// Run from the repository's top after `scripts/web --build-only` (it uses web/e2e's playwright-core,
// which scripts/setup installs): node docs/examples/web-screenshots.mjs
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SHOTS = join(ROOT, "docs/screenshots");
const { chromium } = createRequire(join(ROOT, "web/e2e/package.json"))("playwright-core");
// A phone held upright at one device pixel each, so the pictures stay small.
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const PLANET_0 = "World/Planets/Planet 0";

const server = spawn(process.execPath, [join(ROOT, "web/serve.mjs"), join(ROOT, "build/web/site"), "0"],
                     { stdio: ["ignore", "pipe", "inherit"] });
const address = await new Promise((ready) => server.stdout.on("data", (chunk) => {
  const found = /serving (http:\S+)/.exec(String(chunk));
  if (found) ready(found[1]);
}));
const browser = await chromium.launch({
  executablePath: process.env.OH_CHROMIUM || "/usr/bin/chromium",
  args: ["--disable-gpu", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"],
});
try {
  const page = await (await browser.newContext(PHONE)).newPage();
  // Painting the art takes a moment on a fast machine: slow the page down to catch it half-way.
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 8 });
  await page.goto(address);
  await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("Painting") &&
                                   parseFloat(document.getElementById("fill").style.width) >= 60,
                             null, { timeout: 120000, polling: 20 });
  await page.screenshot({ path: join(SHOTS, "web-loading.png") });
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });

  const inspect = (what, path = "") => page.evaluate(([w, p]) => window.Module.ohInspect(w, p), [what, path]);
  await page.waitForFunction(() => window.ohFirstFrameMs !== undefined, null, { timeout: 120000 });
  await page.waitForFunction(() => window.Module.ohInspect("state").tutorialStep >= 1, null, { timeout: 60000 });
  // A tap held across a slow frame is a press, not a tap: tap again until the planet is bought.
  for (let attempt = 0; attempt < 6 && (await inspect("state")).tutorialStep < 2; ++attempt) {
    const [x, y] = await inspect("point", PLANET_0);
    const box = await page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      const rect = canvas.getBoundingClientRect();
      return { left: rect.left, top: rect.top, sx: rect.width / canvas.width, sy: rect.height / canvas.height };
    });
    await page.touchscreen.tap(box.left + x * box.sx, box.top + y * box.sy);
    await page.waitForTimeout(1500);
  }
  await page.waitForTimeout(3000);  // the opening effect is over and the cargo ship is on its way
  await page.screenshot({ path: join(SHOTS, "web-planet-open.png") });
} finally {
  await browser.close();
  server.kill();
}
