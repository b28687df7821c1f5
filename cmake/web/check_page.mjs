// The web build's page check (scripts/build-web --check), in Debian's headless Chromium with touch
// emulation and a phone's sound policy (sound only after the first tap):
//   - the download, gzipped, against its budget;
//   - level 1: no sound output and no sound warning before the first tap, sound running after it;
//     each on-screen button, tapped where the game draws it, gets the blob's response; every button
//     is drawn (its place looks different once a key press hides the buttons, and again when the
//     next touch brings them back);
//   - the consent dialog: answered "yes", it stays away after an immediate reload;
//   - a setting changed in the browser's storage is what the game reads after a reload;
//   - on a phone at a device pixel ratio of 3 the canvas's backing store keeps within its cap.
// Every page's loading screen goes at the first frame. No console errors anywhere. Prints level 1's
// mean frame time; leaves a screenshot.
//   node check_page.mjs <build-web folder> <folder holding node_modules/playwright-core> [screenshot.png]
import { BUDGET, describeSizes, downloadSizes, fail, GamePage, launchChromium, serve } from './page_session.mjs';

const [siteDir, toolsDir, screenshotFile] = process.argv.slice(2);

const VIEW = { width: 1280, height: 720 };
const PLAYER = 'ja/ja_oko1';  // the eye follows the jelly's centre
const BUTTONS = 'Main Camera/ovladanie';
const CONSENT_DIALOG = 'Canvas_gdpr/gdpr_menu';
const CONSENT_YES = 'Canvas_gdpr/gdpr_menu/okno/yes_btn';
const STORE_ENTRY = 'wobble/settings.json';
const STORED_SETTING = { owner: 'player_prefs', key: 'music_volume' };  // an int in the store and a class field
const MOST_PIXELS = 1280 * 720 * 1.5;  // the backing store's cap (page_library.js)

// Each button, held, and what the blob must do. In this order the blob ends near where it began.
const BUTTON_CASES = [
  { button: 'right_btn', flag: 'right', frames: 40, does: 'move right', responded: (r) => r.end[0] > r.start[0] + 0.5 },
  { button: 'left_btn', flag: 'left', frames: 40, does: 'move left', responded: (r) => r.end[0] < r.start[0] - 0.5 },
  { button: 'up_btn', flag: 'up', frames: 30, does: 'jump', responded: (r) => r.highest > r.start[1] + 0.5 },
  { button: 'down_btn', flag: 'down', frames: 20, does: 'press down', responded: (r) => r.pressedDown },
];

// Mean difference (0..255 over red, green and blue) of two screenshots inside a circle.
async function difference(page, before, after, centre, radius) {
  return page.evaluate(async ([a, b, c, r]) => {
    const pixels = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [one, two] = [await pixels(a), await pixels(b)];
    let sum = 0, count = 0;
    for (let y = Math.max(0, Math.round(c.y - r)); y < Math.min(one.height, c.y + r); ++y) {
      for (let x = Math.max(0, Math.round(c.x - r)); x < Math.min(one.width, c.x + r); ++x) {
        if ((x - c.x) ** 2 + (y - c.y) ** 2 > r * r) continue;
        const i = 4 * (y * one.width + x);
        sum += Math.abs(one.data[i] - two.data[i]) + Math.abs(one.data[i + 1] - two.data[i + 1]) +
               Math.abs(one.data[i + 2] - two.data[i + 2]);
        count += 3;
      }
    }
    return count ? sum / count : 0;
  }, [before.toString('base64'), after.toString('base64'), centre, radius]);
}

async function openGame(browser, problems, address, { view = VIEW, deviceScaleFactor = 1 } = {}) {
  const context = await browser.newContext({ viewport: view, deviceScaleFactor, hasTouch: true });
  const game = await GamePage.open(context, view);
  const page = game.page;
  const warnings = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
    if (m.type() === 'warning') warnings.push(m.text());
  });
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
  await page.goto(address);
  await game.firstFrame();
  await game.until(`document.getElementById('loading').classList.contains('done')`, 'the loading screen to go');
  return { page, game, warnings };
}

const soundContexts = (game) => game.evaluate('audioContexts.map((c) => c.state)');

async function checkLevelOne(browser, site, problems) {
  const { page, game, warnings } = await openGame(browser, problems, `${site}?scene=level001`);
  await game.waitFrames(60);  // the blob lands
  const soundWarnings = () => warnings.filter((w) => /AudioContext/.test(w));
  if ((await soundContexts(game)).length) problems.push('the sound output opened before the first tap');
  if (soundWarnings().length) problems.push(`sound warnings before the first tap: ${soundWarnings().join(' | ')}`);

  for (const c of BUTTON_CASES) {
    const scene = await game.dump();
    const place = game.worldToPage(scene, `${BUTTONS}/${c.button}`);
    const start = GamePage.find(scene, PLAYER).position;
    const run = { start, highest: start[1], pressedDown: false, held: false };
    const sample = async () => {
      const now = await game.dump();
      const position = GamePage.find(now, PLAYER).position;
      run.highest = Math.max(run.highest, position[1]);
      return now;
    };
    await game.touchDown(place);
    for (let i = 0; i < c.frames; i += 5) {
      await game.waitFrames(5);
      const now = await sample();
      run.held ||= now.classes.ovladanie_skript?.[c.flag] === true;
      run.pressedDown ||= now.classes.move_controller?.move_y === -1;
    }
    await game.touchUp();
    run.end = GamePage.find(await game.dump(), PLAYER).position;
    for (let i = 0; i < 30; i += 5) {
      await game.waitFrames(5);
      await sample();
    }
    console.log(`${c.button} at (${place.x.toFixed(0)}, ${place.y.toFixed(0)}): blob from (${start.map((v) => v.toFixed(2))})` +
                ` to (${run.end.map((v) => v.toFixed(2))}), highest ${run.highest.toFixed(2)}`);
    if (!run.held) problems.push(`a touch on ${c.button} did not press it`);
    if (!c.responded(run)) problems.push(`${c.button} did not make the blob ${c.does}`);
  }

  const contexts = await soundContexts(game);
  if (contexts.length !== 1 || contexts[0] !== 'running') problems.push(`after the first tap the sound is ${contexts.join(', ') || 'not open'}`);
  if (soundWarnings().length) problems.push(`sound warnings: ${soundWarnings().join(' | ')}`);

  // The buttons as drawn: shown (they were just touched), hidden by a key, shown by the next touch.
  const scene = await game.dump();
  const places = BUTTON_CASES.map((c) => {
    const place = game.worldToPage(scene, `${BUTTONS}/${c.button}`);
    const collider = GamePage.find(scene, `${BUTTONS}/${c.button}`).components.find((k) => k.type === 'CircleCollider');
    // The hit circle reaches a little beyond the drawn one: look well inside it.
    return { button: c.button, centre: place, radius: 0.6 * collider.fields.radius * place.perUnit };
  });
  const shown = await page.screenshot();
  await page.keyboard.press('Shift');
  await game.waitFrames(5);
  const hidden = await page.screenshot();
  await game.touchDown({ x: VIEW.width / 2, y: VIEW.height / 3 });
  await game.touchUp();
  await game.waitFrames(5);
  const back = await page.screenshot();
  if (screenshotFile) await page.screenshot({ path: screenshotFile });
  for (const { button, centre, radius } of places) {
    const away = await difference(page, shown, hidden, centre, radius);
    const again = await difference(page, hidden, back, centre, radius);
    console.log(`${button}: drawn ${radius.toFixed(0)} px around (${centre.x.toFixed(0)}, ${centre.y.toFixed(0)}); ` +
                `hiding changes it by ${away.toFixed(1)}, showing again by ${again.toFixed(1)}`);
    if (away < 10) problems.push(`${button} is not drawn at its place (hiding the buttons changes nothing there)`);
    if (again < 10) problems.push(`${button} did not come back on the next touch`);
  }
  console.log(`level 1 mean frame time ${(await game.meanFrameMs()).toFixed(2)} ms over ${await game.frames()} frames`);
}

async function checkConsentAndStoredSetting(browser, site, problems) {
  const { page, game } = await openGame(browser, problems, site);
  const dialogShown = async () => {
    const x = GamePage.find(await game.dump(), CONSENT_DIALOG).position[0];
    return x >= 0 && x <= VIEW.width;
  };
  await game.waitFrames(5);
  if (!(await dialogShown())) fail('the consent dialog did not show on a first start');
  // The dialog takes a tap from its first frame on; later taps only to go on with the check.
  const yes = game.interfaceToPage(await game.dump(), CONSENT_YES);
  let taps = 0;
  for (; taps < 10 && await dialogShown(); ++taps) {
    await game.touchDown(yes);
    await game.waitFrames(2);
    await game.touchUp();
    await game.waitFrames(10);
  }
  if (await dialogShown()) fail('"yes" did not close the consent dialog');
  if (taps > 1) problems.push(`the consent dialog ignored ${taps - 1} tap(s) on "yes" in its first frames`);
  await page.reload();
  await game.firstFrame();
  await game.waitFrames(10);
  if (await dialogShown()) problems.push('after "yes" and a reload the consent dialog asks again');

  const stored = await page.evaluate((key) => localStorage.getItem(key), STORE_ENTRY);
  if (!stored) fail(`the menu left nothing in the browser's storage under ${STORE_ENTRY}`);
  const progress = JSON.parse(stored);
  progress.ints[STORED_SETTING.key] = 3;
  await page.evaluate(([key, text]) => localStorage.setItem(key, text), [STORE_ENTRY, JSON.stringify(progress)]);
  await page.reload();
  await game.firstFrame();
  const owner = (await game.dump()).classes[STORED_SETTING.owner] || fail(`no ${STORED_SETTING.owner} in the menu`);
  if (owner[STORED_SETTING.key] !== 3)
    problems.push(`after a reload the game read ${STORED_SETTING.key} ${owner[STORED_SETTING.key]}, not the stored 3`);
}

// A phone at a device pixel ratio of 3: the canvas's backing store stays within its cap, and sharper
// than the CSS pixels.
async function checkBackingStore(browser, site, problems) {
  const phone = { width: 844, height: 390 };
  const { game } = await openGame(browser, problems, site, { view: phone, deviceScaleFactor: 3 });
  const [width, height] = await game.evaluate('[Module.canvas.width, Module.canvas.height]');
  console.log(`backing store at pixel ratio 3 on ${phone.width}x${phone.height} CSS px: ${width}x${height}`);
  if (width * height > MOST_PIXELS) problems.push(`the backing store ${width}x${height} is over ${MOST_PIXELS} pixels`);
  if (!(width > phone.width && height > phone.height)) problems.push(`the backing store ${width}x${height} is no sharper than the CSS pixels`);
  if (Math.abs(width / height - phone.width / phone.height) > 0.01) problems.push(`the backing store ${width}x${height} is out of proportion`);
}

async function main() {
  const problems = [];
  const sizes = await downloadSizes(siteDir);
  console.log(`download:\n${describeSizes(sizes)}`);
  if (sizes.data > BUDGET.data) problems.push('index.data is over its budget');
  if (sizes.total > BUDGET.total) problems.push('the first download is over its budget');

  const server = await serve(siteDir);
  const browser = await launchChromium(toolsDir);
  for (const check of [checkLevelOne, checkConsentAndStoredSetting, checkBackingStore]) {
    try {
      await check(browser, server.site, problems);
    } catch (e) {
      problems.push(`${check.name}: ${e.message}`);
    }
  }
  await browser.close();
  server.close();
  if (problems.length) fail(problems.join('\n'));
  console.log('web page check passed');
}

main().catch((e) => {
  console.error(`web page check failed: ${e.message}`);
  process.exit(1);
});
