// The browser build's figures beside the desktop build's, measured in one run:
//   node bench/web/measure.mjs
// Needs the site (scripts/web --build-only) and the bench build (scripts/bench builds it;
// its bench_world_frame and web_world_save programs, and the release executable).
// Prints a table of download size (gzip -9), time to the first frame, the CPU time of a
// frame with every planet open, and memory.
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const { chromium } = createRequire(join(ROOT, "web/e2e/package.json"))("playwright-core");
const SITE = join(ROOT, "build/web/site");
const BENCH = join(ROOT, "build/bench");
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const RUNS = 3;
const FRAMES = 300;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const gz = (path) => gzipSync(readFileSync(path), { level: 9 }).length;
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const files = (folder) => readdirSync(folder).map((name) => join(folder, name)).filter((path) => statSync(path).isFile());

function sizes() {
  const web = files(SITE).reduce((sum, path) => sum + gz(path), 0);
  const webRaw = files(SITE).reduce((sum, path) => sum + statSync(path).size, 0);
  // What a desktop package ships: the executable, the configuration, the sounds, the fonts.
  const desktopFiles = [join(BENCH, "orbital-haul"), ...files(join(ROOT, "assets/config")),
    ...files(join(BENCH, "assets/sounds")),
    ...files(join(BENCH, "assets/fonts"))];
  const desktop = desktopFiles.reduce((sum, path) => sum + gz(path), 0);
  const desktopRaw = desktopFiles.reduce((sum, path) => sum + statSync(path).size, 0);
  const parts = Object.fromEntries(files(SITE).map((path) => [path.slice(SITE.length + 1), gz(path)]));
  return { web, webRaw, desktop, desktopRaw, parts };
}

function desktopBench() {
  const run = spawnSync(join(BENCH, "bench/bench_world_frame"),
    ["--benchmark_filter=BM_WholeWorldFrame|BM_GameFirstFrame", "--benchmark_format=json", "--benchmark_repetitions=3",
     "--benchmark_report_aggregates_only=true"],
    { encoding: "utf8", env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy", SDL_RENDER_DRIVER: "software", SDL_FRAMEBUFFER_ACCELERATION: "0" } });
  if (run.status !== 0) throw new Error("bench_world_frame failed: " + run.stderr);
  const found = {};
  for (const b of JSON.parse(run.stdout).benchmarks) {
    if (b.aggregate_name === "median") found[b.run_name.split("/")[0]] = { real: b.real_time, cpu: b.cpu_time, unit: b.time_unit };
  }
  return found;
}

// The desktop game's peak resident memory: the window (no display) over the all-open world.
async function desktopMemory(saveFolder) {
  const game = spawn(join(BENCH, "orbital-haul"), ["--data-dir", saveFolder], {
    env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy", SDL_RENDER_DRIVER: "software", SDL_FRAMEBUFFER_ACCELERATION: "0" },
    stdio: "ignore",
  });
  await new Promise((done) => setTimeout(done, 8000));
  const status = readFileSync(`/proc/${game.pid}/status`, "utf8");
  game.kill("SIGTERM");
  return Number(/VmHWM:\s+(\d+) kB/.exec(status)[1]) * 1024;
}

function serve() {
  return new Promise((ready) => {
    const server = spawn(process.execPath, [join(ROOT, "web/serve.mjs"), SITE, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.on("data", (chunk) => {
      const found = /serving (http:\S+)/.exec(String(chunk));
      if (found) ready({ server, address: found[1] });
    });
  });
}

const launch = () => chromium.launch({
  executablePath: process.env.OH_CHROMIUM || "/usr/bin/chromium",
  args: ["--disable-gpu", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--enable-precise-memory-info"],
});

async function firstFrames(address) {
  const cold = [];
  const paint = [];
  const warm = [];
  for (let run = 0; run < RUNS; ++run) {
    const browser = await launch();
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForFunction(() => window.ohFirstFrameMs !== undefined, null, { timeout: 120000 });
    cold.push(await page.evaluate(() => window.ohFirstFrameMs));
    paint.push(await page.evaluate(() => window.ohFirstFrameMs - window.ohPaintStartMs));
    // Again from the offline cache (once the service worker holds the files).
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null || navigator.serviceWorker.ready, null, { timeout: 30000 });
    await page.waitForTimeout(1000);
    await page.reload();
    await page.waitForFunction(() => window.ohFirstFrameMs !== undefined, null, { timeout: 120000 });
    warm.push(await page.evaluate(() => window.ohFirstFrameMs));
    await browser.close();
  }
  return { cold: median(cold), paint: median(paint), warm: median(warm) };
}

async function worldFrames(address, save) {
  const browser = await launch();
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForFunction(() => window.ohFirstFrameMs !== undefined, null, { timeout: 120000 });
  // The all-open world becomes this browser's save; the page is left and opened again.
  await page.evaluate(async (bytes) => {
    const FS = window.Module.FS;
    FS.writeFile("/data/global.save", new Uint8Array(bytes));
    await new Promise((done, fail) => FS.syncfs(false, (error) => (error ? fail(error) : done())));
  }, [...save]);
  const lock = page.evaluate(() => 0);
  await lock;
  await page.reload();
  await page.waitForFunction(() => window.ohFirstFrameMs !== undefined, null, { timeout: 120000 });
  const planets = await page.evaluate(() => Object.keys(window.Module.ohInspect("save").Planets).length);
  await page.waitForTimeout(2000);  // every label and ship drawn once
  const result = await page.evaluate((count) => new Promise((done) => {
    const cpu = [];
    const gaps = [];
    let start = 0;
    let last = 0;
    window.Module.preMainLoop = () => { start = performance.now(); if (last) gaps.push(start - last); last = start; };
    window.Module.postMainLoop = () => {
      cpu.push(performance.now() - start);
      if (cpu.length === count) done({ cpu, gaps });
    };
  }), FRAMES);
  const memory = await page.evaluate(() => ({
    wasm: window.Module.HEAP8.length,
    js: performance.memory ? performance.memory.usedJSHeapSize : 0,
  }));
  const canvas = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  await browser.close();
  return { planets, canvas, cpu: median(result.cpu), cpu95: percentile(result.cpu, 0.95), gap: median(result.gaps), memory };
}

const saveFolder = mkdtempSync(join(tmpdir(), "oh-web-world-"));
try {
  const made = spawnSync(join(BENCH, "bench/web_world_save"), [saveFolder], { encoding: "utf8" });
  if (made.status !== 0) throw new Error("web_world_save failed: " + made.stderr);
  const save = readFileSync(join(saveFolder, "global.save"));
  const size = sizes();
  const desktop = desktopBench();
  const desktopPeak = await desktopMemory(saveFolder);
  const { server, address } = await serve();
  const first = await firstFrames(address);
  const world = await worldFrames(address, save);
  server.kill();

  const f = (value, unit = "ms") => `${value.toFixed(value < 10 ? 2 : 0)} ${unit}`;
  const rows = [
    ["download, gzip -9", mb(size.web) + ` (${mb(size.webRaw)} unpacked)`, mb(size.desktop) + ` (${mb(size.desktopRaw)} unpacked)`],
    ["start to first frame", `${f(first.cold)} cold, ${f(first.warm)} from the offline cache (${f(first.paint)} of it painting)`,
      `${f(desktop.BM_GameFirstFrame.real)} (BM_GameFirstFrame)`],
    [`frame, all ${world.planets} planets open`, `${f(world.cpu)} CPU median, ${f(world.cpu95)} p95, at ${world.canvas.join("×")}; one frame every ${f(world.gap)}`,
      `${f(desktop.BM_WholeWorldFrame.real)} (BM_WholeWorldFrame, 720×1280 software)`],
    ["memory", `${mb(world.memory.wasm)} wasm heap + ${mb(world.memory.js)} JS heap`, `${mb(desktopPeak)} peak resident (the window, no display)`],
  ];
  console.log("| figure | browser (headless chromium, phone 390×844 @3) | desktop (same run) |");
  console.log("|---|---|---|");
  for (const row of rows) console.log(`| ${row.join(" | ")} |`);
  console.log("\nparts of the download (gzip -9): " + Object.entries(size.parts).map(([n, b]) => `${n} ${mb(b)}`).join(", "));
} finally {
  rmSync(saveFolder, { recursive: true, force: true });
}
