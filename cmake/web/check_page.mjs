// The web build's page check (scripts/build-web --check): serves build-web/ on 127.0.0.1, opens the
// playground in Debian's headless Chromium with touch emulation, waits for the first frame, holds the
// on-screen right button, then the up button, and checks from the game's own scene dump that the
// player moved right and jumped. Then opens the menu, changes the music volume in the browser's
// storage, reloads and checks that the game read it. No console errors anywhere. Prints the mean
// frame time of the playground.
//   node check_page.mjs <build-web folder> <folder holding node_modules/playwright-core> [screenshot.png]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';

const [siteDir, toolsDir, screenshotFile] = process.argv.slice(2);
const { chromium } = createRequire(path.resolve(toolsDir, 'package.json'))('playwright-core');

const PLAYER = 'ja/ja_oko1';  // the eye follows the jelly's centre
const CAMERA = 'Main Camera';
const RIGHT_BUTTON = 'Main Camera/ovladanie/right_btn';
const UP_BUTTON = 'Main Camera/ovladanie/up_btn';
const STORE_ENTRY = 'wobble/settings.json';
const STORED_SETTING = { owner: 'player_prefs', key: 'music_volume' };  // an int in the store and a class field
const VIEW = { width: 1280, height: 720 };
const TIMEOUT_MS = 30000;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function serve(dir) {
  const server = createServer(async (request, response) => {
    const name = new URL(request.url, 'http://127.0.0.1').pathname.replace(/^\/$/, '/index.html');
    try {
      const body = await readFile(path.join(dir, path.normalize(name)));
      response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const fail = (message) => { throw new Error(message); };

async function main() {
  const server = await serve(siteDir);
  const site = `http://127.0.0.1:${server.address().port}/index.html`;
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
  const problems = [];
  try {
    const context = await browser.newContext({ viewport: VIEW, hasTouch: true });
    const page = await context.newPage();
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
    page.on('pageerror', (e) => problems.push(`page: ${e.message}`));

    const frames = () => page.evaluate(() => Module.ccall('wobble_frames_run', 'number'));
    const dump = () => page.evaluate(() => JSON.parse(Module.ccall('wobble_dump_scene', 'string')));
    const waitFrames = async (count) => {
      const target = (await frames()) + count;
      await page.waitForFunction((n) => Module.ccall('wobble_frames_run', 'number') >= n, target, { timeout: TIMEOUT_MS });
    };
    const firstFrame = () => page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun &&
                                                  Module.ccall('wobble_frames_run', 'number') > 0, null, { timeout: TIMEOUT_MS });
    await page.goto(`${site}?scene=playground`);
    await firstFrame();
    if (problems.length) fail(problems.join('\n'));

    const find = (scene, objectPath) => scene.objects.find((o) => o.path === objectPath) ||
                                        fail(`no object "${objectPath}" in scene ${scene.scene}`);
    // Where an object appears on the page: the camera looks at its own x, y; orthographic_size is
    // half the view's height in world units.
    const onScreen = (scene, objectPath) => {
      const camera = find(scene, CAMERA);
      const lens = camera.components.find((c) => c.type === 'Camera') || fail('the camera has no Camera');
      const pixelsPerUnit = VIEW.height / (2 * lens.fields.orthographic_size);
      const [x, y] = find(scene, objectPath).position;
      return { x: VIEW.width / 2 + (x - camera.position[0]) * pixelsPerUnit,
               y: VIEW.height / 2 - (y - camera.position[1]) * pixelsPerUnit };
    };
    const cdp = await context.newCDPSession(page);
    const hold = async (objectPath, frameCount, onFrame) => {
      const point = onScreen(await dump(), objectPath);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...point, id: 1 }] });
      for (let i = 0; i < frameCount; i += 5) {
        await waitFrames(5);
        if (onFrame) onFrame(find(await dump(), PLAYER).position);
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };

    await waitFrames(60);  // let the player land
    const start = find(await dump(), PLAYER).position;
    await hold(RIGHT_BUTTON, 60);
    const moved = find(await dump(), PLAYER).position;
    let highest = moved[1];
    await hold(UP_BUTTON, 30, (p) => { highest = Math.max(highest, p[1]); });
    for (let i = 0; i < 6; ++i) {
      await waitFrames(5);
      highest = Math.max(highest, find(await dump(), PLAYER).position[1]);
    }
    console.log(`player x ${start[0].toFixed(2)} -> ${moved[0].toFixed(2)}, y ${moved[1].toFixed(2)} -> highest ${highest.toFixed(2)}`);
    if (!(moved[0] > start[0] + 0.5)) problems.push('the right button did not move the player right');
    if (!(highest > moved[1] + 0.5)) problems.push('the up button did not make the player jump');

    const frameMs = await page.evaluate(() => Module.ccall('wobble_mean_frame_ms', 'number'));
    console.log(`mean frame time ${frameMs.toFixed(2)} ms over ${await frames()} frames`);
    if (screenshotFile) await page.screenshot({ path: screenshotFile });

    await page.goto(site);
    await firstFrame();
    await waitFrames(10);
    const stored = await page.evaluate((key) => localStorage.getItem(key), STORE_ENTRY);
    if (!stored) fail(`the menu left nothing in the browser's storage under ${STORE_ENTRY}`);
    const progress = JSON.parse(stored);
    progress.ints[STORED_SETTING.key] = 3;
    await page.evaluate(([key, text]) => localStorage.setItem(key, text), [STORE_ENTRY, JSON.stringify(progress)]);
    await page.reload();
    await firstFrame();
    const owner = (await dump()).classes[STORED_SETTING.owner] || fail(`no ${STORED_SETTING.owner} in the menu`);
    if (owner[STORED_SETTING.key] !== 3)
      problems.push(`after a reload the game read ${STORED_SETTING.key} ${owner[STORED_SETTING.key]}, not the stored 3`);
  } catch (e) {
    problems.unshift(e.message);
  } finally {
    await browser.close();
    server.close();
  }
  if (problems.length) fail(problems.join('\n'));
  console.log('web page check passed');
}

main().catch((e) => {
  console.error(`web page check failed: ${e.message}`);
  process.exit(1);
});
