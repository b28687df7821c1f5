// The web build's benchmark (scripts/build-web --bench), in Debian's headless Chromium:
//   - the first download, gzipped;
//   - the time from opening the page to the game's first frame (it takes taps from that frame on)
//     over an emulated 10 Mbit/s link with 40 ms latency and an empty cache, median of three;
//   - level 1's frame time on an emulated phone (844x390 CSS px, landscape) at device pixel ratios
//     1 and 3: the time between display refreshes the page gets and the game's own time per frame,
//     with the canvas's backing store size.
// Headless Chromium draws WebGL in software (SwiftShader), so frame times are this machine's CPU,
// not a phone's GPU; the ratio between the two pixel ratios is what carries over.
//   node bench_page.mjs <build-web folder> <folder holding node_modules/playwright-core>
import { describeSizes, downloadSizes, GamePage, launchChromium, serve } from './page_session.mjs';

const [siteDir, toolsDir] = process.argv.slice(2);
const LINK = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
const PHONE = { width: 844, height: 390 };
const LOAD_RUNS = 3;
const MEASURE_MS = 5000;

async function timeToFirstFrame(browser, site) {
  const context = await browser.newContext({ viewport: PHONE, hasTouch: true });
  const game = await GamePage.open(context, PHONE);
  await game.cdp.send('Network.enable');
  await game.cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await game.cdp.send('Network.emulateNetworkConditions', LINK);
  await game.page.goto(site);
  await game.firstFrame();
  const ms = await game.evaluate('loading.firstFrameAt');
  await context.close();
  return ms;
}

async function frameTimes(browser, site, deviceScaleFactor) {
  const context = await browser.newContext({ viewport: PHONE, deviceScaleFactor, isMobile: true, hasTouch: true });
  const game = await GamePage.open(context, PHONE);
  await game.page.goto(`${site}?scene=level001`);
  await game.firstFrame();
  await game.waitFrames(60);
  const busy = async () => ({ frames: await game.frames(), ms: (await game.meanFrameMs()) * (await game.frames()) });
  const before = await busy();
  const refreshes = await game.evaluate(`new Promise((resolve) => {
    const start = performance.now();
    let count = 0;
    const tick = (now) => {
      ++count;
      if (now - start < ${MEASURE_MS}) requestAnimationFrame(tick);
      else resolve({ count, elapsed: now - start });
    };
    requestAnimationFrame(tick);
  })`);
  const after = await busy();
  const backing = await game.evaluate('[Module.canvas.width, Module.canvas.height]');
  await context.close();
  return { interval: refreshes.elapsed / refreshes.count, game: (after.ms - before.ms) / Math.max(after.frames - before.frames, 1), backing };
}

async function main() {
  console.log(`download:\n${describeSizes(await downloadSizes(siteDir))}`);
  const server = await serve(siteDir);
  const browser = await launchChromium(toolsDir);
  try {
    const loads = [];
    for (let i = 0; i < LOAD_RUNS; ++i) loads.push(await timeToFirstFrame(browser, server.site));
    loads.sort((a, b) => a - b);
    console.log(`first frame over 10 Mbit/s: ${(loads[LOAD_RUNS >> 1] / 1000).toFixed(2)} s (runs: ${loads.map((ms) => (ms / 1000).toFixed(2)).join(', ')} s)`);
    for (const ratio of [1, 3]) {
      const t = await frameTimes(browser, server.site, ratio);
      console.log(`level 1 at ${PHONE.width}x${PHONE.height} CSS px, pixel ratio ${ratio}: backing store ${t.backing.join('x')}, ` +
                  `${t.interval.toFixed(1)} ms between frames (${(1000 / t.interval).toFixed(0)} fps), game ${t.game.toFixed(2)} ms per frame`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(`web page benchmark failed: ${e.message}`);
  process.exit(1);
});
