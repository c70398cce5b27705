// The browser build played as a phone's player plays it: Debian's headless chromium with a
// touch screen, driven by playwright-core. One game goes through a new start, the arrival,
// buying planet 0, a pinch, the main ship's resources page, the page hidden and shown
// again, a reload, and a second tab. Needs the built site (scripts/web --build-only); screenshots go to
// build/web/e2e/. Run by tests/extra/web.sh.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SITE = join(ROOT, "build/web/site");
const SHOTS = join(ROOT, "build/web/e2e");
const CHROMIUM = process.env.OH_CHROMIUM || "/usr/bin/chromium";
// A phone held upright: 390 x 844 CSS pixels at two device pixels each (three would triple
// the software GPU's work on a small CI machine without testing anything more).
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const START_MS = 60000;  // a loaded two-core machine with a software GPU is slow

let server;
let address;
let browser;
let context;
let page;
const problems = [];

function serve() {
  return new Promise((ready, fail) => {
    server = spawn(process.execPath, [join(ROOT, "web/serve.mjs"), SITE, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", fail);
    server.stdout.on("data", (chunk) => {
      const found = /serving (http:\S+)/.exec(String(chunk));
      if (found) ready(found[1]);
    });
  });
}

const inspect = (what, path = "") => page.evaluate(([w, p]) => window.Module.ohInspect(w, p), [what, path]);
const state = () => inspect("state");
const active = async (path) => {
  const objects = await inspect("scene", path);
  return Boolean(objects && objects[0] && objects[0].active);
};
// The stored record, as the last save wrote it.
const savedOpen = async (id) => {
  const save = await inspect("save");
  return Boolean(save && save.Planets && save.Planets[id] && save.Planets[id]._isOpen);
};
const PLANET_0 = "World/Planets/Planet 0";

// Where a world object is on the page, in CSS pixels (the game answers in canvas pixels).
async function pointOf(path) {
  const canvasPoint = await inspect("point", path);
  assert.ok(canvasPoint, `no object ${path}`);
  return page.evaluate(([x, y]) => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    return { x: box.left + x * box.width / canvas.width, y: box.top + y * box.height / canvas.height };
  }, canvasPoint);
}

// Polls `check` until it holds; on a timeout `describe` says what was seen instead.
async function waitFor(what, check, timeout = START_MS, describe = async () => "") {
  const until = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) assert.fail(`timed out waiting for ${what} ${await describe()}`);
    await page.waitForTimeout(100);
  }
}

async function openGame() {
  await page.goto(address);
  await page.waitForFunction(() => window.ohFirstFrameMs !== undefined, null, { timeout: START_MS });
}

// A tap on a world object, again every 1.5 s until `done` holds: a tap held across a slow
// frame (a loaded machine with a software GPU) is a press, not a tap, as on a phone.
async function tapUntil(path, what, done) {
  for (let attempt = 0; attempt < 6; ++attempt) {
    const point = await pointOf(path);
    await page.touchscreen.tap(point.x, point.y);
    const until = Date.now() + 1500;
    while (Date.now() < until) {
      if (await done()) return;
      await page.waitForTimeout(100);
    }
  }
  assert.fail(`no tap on ${path} gave ${what}`);
}

const shot = (name) => page.screenshot({ path: join(SHOTS, `${name}.png`) });

before(async () => {
  mkdirSync(SHOTS, { recursive: true });
  address = await serve();
  browser = await chromium.launch({
    executablePath: CHROMIUM,
    args: ["--disable-gpu", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--autoplay-policy=no-user-gesture-required"],
  });
  context = await browser.newContext(PHONE);
  page = await context.newPage();
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (/\[error\]|Aborted|exception/i.test(message.text())) problems.push(message.text());
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

test("a new game fills the portrait screen and the main ship arrives", async () => {
  await openGame();
  const size = await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    return { css: [canvas.clientWidth, canvas.clientHeight], pixels: [canvas.width, canvas.height] };
  });
  assert.deepEqual(size.css, [390, 844]);
  assert.deepEqual(size.pixels, [780, 1688], "one canvas pixel per device pixel");
  assert.equal((await state()).tutorialStep, 0, "the arrival comes first");
  await shot("new-game");
  await waitFor("the tutorial's first step after the arrival", async () => (await state()).tutorialStep >= 1);
});

test("a tap on planet 0 buys it, and 2.7 s later it is open", async () => {
  await tapUntil(PLANET_0, "its opening effect", () => active(`${PLANET_0}/View/Body/Effect`));
  await page.waitForTimeout(2700);
  await waitFor("the opening effect over", async () => !(await active(`${PLANET_0}/View/Body/Effect`)), 2000);
  assert.equal(await active(`${PLANET_0}/View/Body/Price`), false, "an open planet shows no price");
  await shot("planet-open");
  assert.equal(problems.length, 0, problems.join("\n"));
});

test("a pinch zooms the world", async () => {
  const gap = async () => {
    const a = await pointOf(PLANET_0);
    const b = await pointOf("World/Main Ship");
    return Math.hypot(a.x - b.x, a.y - b.y);
  };
  const before = await gap();
  const cdp = await context.newCDPSession(page);
  const fingers = (spread) => [
    { x: 195 - spread, y: 600, id: 1 },
    { x: 195 + spread, y: 600, id: 2 },
  ];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(40) });
  for (let spread = 50; spread <= 160; spread += 10) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(spread) });
    await page.waitForTimeout(16);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForTimeout(300);
  const afterPinch = await gap();
  await shot("pinched");
  assert.ok(afterPinch > before * 1.1, `fingers spread apart zoom in: ${before} -> ${afterPinch}`);
});

test("a tap on the main ship opens the resources page", async () => {
  await tapUntil("World/Main Ship", "the resources page", async () => {
    const shown = await inspect("interface", "UI/Main/Panel/Content/Resources");
    return shown && JSON.stringify(shown).includes('"active":true');
  });
  await page.waitForTimeout(500);
  await shot("resources-page");
});

test("the page hidden and shown again catches up on the time away", async () => {
  const flushes = await page.evaluate(() => window.Module.ohStorage.flushes);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  await waitFor("the save made on hiding, flushed", () =>
    page.evaluate((n) => window.Module.ohStorage.flushes > n, flushes), 10000);
  await page.waitForTimeout(3200);
  await setHidden(false);
  await waitFor("the catch-up", async () => (await state()).clock.lastCatchUp >= 3, 10000,
    async () => JSON.stringify((await state()).clock));
  await shot("after-catch-up");
  assert.equal(problems.length, 0, problems.join("\n"));
});

test("a reload keeps the game", async () => {
  // The save made when the page was hidden is in the browser's storage (a tab closed at any
  // other moment loses at most the autosave's interval).
  await openGame();
  assert.equal(await savedOpen(0), true, "planet 0 is still open after the reload");
  assert.equal(await active(`${PLANET_0}/View/Body/Price`), false);
  assert.ok((await state()).tutorialStep >= 1, "the tutorial goes on where it was");
});

test("a second tab says the game is open elsewhere and does not play", async () => {
  const second = await context.newPage();
  await second.goto(address);
  await second.waitForFunction(() => window.ohSecondTab === true, null, { timeout: 15000 });
  const message = await second.textContent("#status");
  assert.match(message, /already open/);
  assert.equal(await second.evaluate(() => window.Module.calledRun === true), false, "the game never started");
  await second.screenshot({ path: join(SHOTS, "second-tab.png") });
  await second.close();
});
