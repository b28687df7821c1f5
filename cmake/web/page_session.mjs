// What the page check and the page benchmark share: a small web server for build-web/, Debian's
// headless Chromium through playwright-core, and a handle on the running game through the page's
// wobble_* functions (app/web_main.cpp).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { gzipSync } from 'node:zlib';
import path from 'node:path';

// What the page loads before the game's first frame, and what it may weigh gzipped (bytes).
export const PAGE_FILES = ['index.html', 'index.js', 'index.wasm', 'index.data', 'interface.ttf'];
export const BUDGET = { data: 6e6, total: 8e6 };

const TIMEOUT_MS = 60000;
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.ttf': 'font/ttf',
};

export const fail = (message) => { throw new Error(message); };

// Serves dir on 127.0.0.1 at a free port, gzipped as a web server would send it.
export async function serve(dir) {
  const zipped = new Map();
  const server = createServer(async (request, response) => {
    const name = new URL(request.url, 'http://127.0.0.1').pathname.replace(/^\/$/, '/index.html');
    const file = path.join(dir, path.normalize(name));
    try {
      if (!zipped.has(file)) zipped.set(file, gzipSync(await readFile(file), { level: 9 }));
      response.writeHead(200, {
        'Content-Type': types[path.extname(name)] || 'application/octet-stream',
        'Content-Encoding': 'gzip',
        'Cache-Control': 'no-cache',
      });
      response.end(zipped.get(file));
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  server.site = `http://127.0.0.1:${server.address().port}/index.html`;
  return server;
}

// Each page file's size as sent (gzip -9) and the totals against the budget.
export async function downloadSizes(dir) {
  const files = {};
  for (const name of PAGE_FILES) files[name] = gzipSync(await readFile(path.join(dir, name)), { level: 9 }).length;
  const total = Object.values(files).reduce((a, b) => a + b, 0);
  return { files, data: files['index.data'], total };
}

export function describeSizes(sizes) {
  const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
  const lines = Object.entries(sizes.files).map(([name, bytes]) => `  ${name.padEnd(14)} ${mb(bytes)}`);
  lines.push(`  index.data ${mb(sizes.data)} of at most ${mb(BUDGET.data)}; all ${mb(sizes.total)} of at most ${mb(BUDGET.total)} (gzipped)`);
  return lines.join('\n');
}

// Chromium as a phone's browser behaves: sound only after the player's first tap or key.
export async function launchChromium(toolsDir) {
  const { chromium } = createRequire(path.resolve(toolsDir, 'package.json'))('playwright-core');
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--enable-unsafe-swiftshader', '--autoplay-policy=document-user-activation-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const executablePath = process.env.CHROMIUM || '/usr/bin/chromium';
  return chromium.launch({ executablePath, headless: true, args });
}

// The running game in one page: frames, the scene as the game dumps it, and where objects appear.
// The page is asked through the DevTools protocol without a user gesture (Playwright's evaluate
// passes one), so the page sees the player's taps and keys only, as on a phone.
export class GamePage {
  constructor(page, cdp, view) {
    this.page = page;
    this.cdp = cdp;
    this.view = view;
  }

  static async open(context, view) {
    const page = await context.newPage();
    return new GamePage(page, await context.newCDPSession(page), view);
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) fail(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  // Resolves at the first display refresh at which the condition (an expression) holds.
  async until(condition, what) {
    let timer;
    const waited = this.evaluate(`new Promise((resolve) => {
      const check = () => { try { if (${condition}) return resolve(true); } catch {} requestAnimationFrame(check); };
      check();
    })`);
    const late = new Promise((resolve, reject) => { timer = setTimeout(() => reject(new Error(`timed out waiting for ${what}`)), TIMEOUT_MS); });
    try {
      await Promise.race([waited, late]);
    } finally {
      clearTimeout(timer);
    }
  }

  frames() { return this.evaluate(`Module.ccall('wobble_frames_run', 'number')`); }
  async dump() { return JSON.parse(await this.evaluate(`Module.ccall('wobble_dump_scene', 'string')`)); }
  meanFrameMs() { return this.evaluate(`Module.ccall('wobble_mean_frame_ms', 'number')`); }

  async waitFrames(count) {
    const target = (await this.frames()) + count;
    await this.until(`Module.ccall('wobble_frames_run', 'number') >= ${target}`, `${count} frames`);
  }

  firstFrame() {
    return this.until(`typeof Module !== 'undefined' && Module.calledRun && Module.ccall('wobble_frames_run', 'number') > 0`, 'the first frame');
  }

  static find(scene, objectPath) {
    return scene.objects.find((o) => o.path === objectPath) || fail(`no object "${objectPath}" in scene ${scene.scene}`);
  }

  // Where a world object appears on the page (CSS px, origin top left) and how many CSS px a world
  // unit is: the camera looks at its own x, y; orthographic_size is half the view's height.
  worldToPage(scene, objectPath, cameraPath = 'Main Camera') {
    const camera = GamePage.find(scene, cameraPath);
    const lens = camera.components.find((c) => c.type === 'Camera') || fail(`${cameraPath} has no Camera`);
    const perUnit = this.view.height / (2 * lens.fields.orthographic_size);
    const [x, y] = GamePage.find(scene, objectPath).position;
    return { x: this.view.width / 2 + (x - camera.position[0]) * perUnit,
             y: this.view.height / 2 - (y - camera.position[1]) * perUnit, perUnit };
  }

  // Where an interface element of an overlay canvas appears: its position is in the canvas's
  // pixels, origin bottom left, which a view of the reference size shows one to one.
  interfaceToPage(scene, objectPath) {
    const [x, y] = GamePage.find(scene, objectPath).position;
    return { x, y: this.view.height - y };
  }

  // Touches through the DevTools protocol: trusted events, as a finger gives them.
  touchDown(point) { return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: point.x, y: point.y, id: 1 }] }); }
  touchUp() { return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }); }
}
