// The picture menu in the browser: opened by right click and by a long press, its pictures copied,
// saved as downloads that are read back, and printed alone with their caption.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openMirror, pause, shownPanel } from './site.mjs';

const MIRROR = 'CONCAVE MIRROR';
const picture = `section.form[aria-label="${MIRROR}"] canvas.lines`;

// A place on the picture away from A and B, where a press takes nothing.
async function emptyPlace(page) {
  const box = await page.$eval(picture, (canvas) => canvas.getBoundingClientRect().toJSON());
  return [box.left + 40, box.top + box.height - 40];
}

async function chooseInMenu(page, text) {
  const [x, y] = await emptyPlace(page);
  await page.mouse.click(x, y, { button: 'right' });
  const [entry] = await page.$$(`xpath/.//div[@role="menu"]//button[.//span[normalize-space(.)="${text}"]]`);
  if (!entry) throw new Error(`no entry "${text}" in the menu`);
  await entry.click();
}

// Downloads land in a folder of the test's own; the file once the browser has finished it.
async function downloadsTo(page) {
  const folder = await mkdtemp(join(tmpdir(), 'verantes-downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  const file = async () => {
    for (let tries = 0; tries < 100; tries++) {
      const names = (await readdir(folder)).filter((name) => !name.endsWith('.crdownload'));
      if (names.length) return join(folder, names[0]);
      await pause(50);
    }
    throw new Error('nothing was downloaded');
  };
  return { file, remove: () => rm(folder, { recursive: true }) };
}

const caption = (page) => page.$eval(`section.form[aria-label="${MIRROR}"]`, (panel) =>
  panel.getAttribute('aria-label'));

test('a right click opens the menu, and the SVG picture saved from it reads back whole', async () => {
  const { page, problems, close } = await openMirror();
  const downloads = await downloadsTo(page);
  try {
    await chooseInMenu(page, 'Save as SVG vector picture');
    const path = await downloads.file();
    assert.match(path, /concave-mirror\.svg$/);
    const svg = await readFile(path, 'utf8');
    const read = await page.evaluate((text) => {
      const document = new DOMParser().parseFromString(text, 'image/svg+xml');
      const count = (selector) => document.querySelectorAll(selector).length;
      return {
        broken: count('parsererror'),
        title: document.querySelector('title')?.textContent,
        desc: document.querySelector('desc')?.textContent,
        marks: count('g path') + count('g circle'),
        texts: [...document.querySelectorAll('g text')].map((node) => node.textContent),
        width: Number(document.documentElement.getAttribute('width')),
      };
    }, svg);
    assert.equal(read.broken, 0, 'a well-formed document');
    assert.equal(read.title, await caption(page));
    assert.match(read.desc, /\d+ reflection points?/, 'the caption counts the points');
    assert.ok(read.marks > 10, `marks in the picture: ${read.marks}`);
    assert.ok(read.texts.some((text) => text.includes('A')), 'the picture keeps its words');
    const client = await page.$eval(picture, (canvas) => canvas.width);
    assert.equal(read.width, client);
    assert.deepEqual(problems, []);
  } finally {
    await downloads.remove();
    await close();
  }
});

test('Ctrl+S saves the picture with its caption as a PNG', async () => {
  const { page, problems, close } = await openMirror();
  const downloads = await downloadsTo(page);
  try {
    await page.focus(`section.form[aria-label="${MIRROR}"] .scroll-bar`);
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
    const png = await readFile(await downloads.file());
    assert.equal(png.subarray(1, 4).toString(), 'PNG');
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    const client = await page.$eval(picture, (canvas) => [canvas.width, canvas.height]);
    assert.equal(width, client[0]);
    assert.ok(height > client[1] + 10, `a caption band below the picture: ${height} for ${client[1]}`);
    assert.deepEqual(problems, []);
  } finally {
    await downloads.remove();
    await close();
  }
});

test('the copied picture is on the clipboard as a PNG, with its caption as text', async () => {
  const { page, problems, close } = await openMirror();
  try {
    await page.browserContext().overridePermissions(new URL(page.url()).origin,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await chooseInMenu(page, 'Copy picture');
    const copied = await page.waitForFunction(async () => {
      // The copy is written once the picture is encoded: until then the clipboard has less.
      const items = await navigator.clipboard.read().catch(() => []);
      if (!items.length || items[0].types.length < 2) return false;
      const text = items[0].types.includes('text/plain')
        ? await (await items[0].getType('text/plain')).text() : '';
      return { types: [...items[0].types].sort(), text };
    }, { timeout: 5000 });
    const { types, text } = await copied.jsonValue();
    assert.deepEqual(types, ['image/png', 'text/plain']);
    assert.match(text, /^A at 70 % of the radius, 135°; B at 50 %; 2 reflection points: P1 at/);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('printing shows only the figure and its caption', async () => {
  const { page, problems, close } = await openMirror();
  try {
    await page.evaluate(() => { window.print = () => { window.printed = true; }; });
    await chooseInMenu(page, 'Print...');
    assert.ok(await page.evaluate(() => window.printed), 'the print dialog was asked for');
    await page.emulateMediaType('print');
    const shown = await page.evaluate(() => [...document.body.children]
      .filter((node) => getComputedStyle(node).display !== 'none')
      .map((node) => node.className));
    assert.deepEqual(shown, ['print-figure']);
    const figureCaption = await page.$eval('.print-figure svg desc', (desc) => desc.textContent);
    assert.match(figureCaption, /reflection points?/);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a long press opens the menu; its projector entry, and P, switch the look', async () => {
  const { page, problems, close } = await openMirror({ hasTouch: true });
  try {
    const lookIsChecked = async () => {
      const [x, y] = await emptyPlace(page);
      await page.mouse.click(x, y, { button: 'right' });
      const entry = await page.waitForSelector('div[role="menu"] [role="menuitemcheckbox"]');
      const checked = await entry.evaluate((node) => node.getAttribute('aria-checked'));
      await page.keyboard.press('Escape');
      return checked === 'true';
    };
    const drawing = () => page.$eval(`section.form[aria-label="${MIRROR}"] canvas.picture`,
      (canvas) => canvas.toDataURL());
    const designed = await drawing();
    const [x, y] = await emptyPlace(page);
    await page.touchscreen.touchStart(x, y);
    const entry = await page.waitForSelector('div[role="menu"] [role="menuitemcheckbox"]', { timeout: 2000 });
    await page.touchscreen.touchEnd();
    await entry.tap();
    assert.equal(await lookIsChecked(), true);
    assert.notEqual(await drawing(), designed, 'the picture is drawn in the projector look');
    await page.focus(`section.form[aria-label="${MIRROR}"] .scroll-bar`);
    await page.keyboard.press('p');
    assert.equal(await lookIsChecked(), false);
    assert.equal(await drawing(), designed, 'the designed look again');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('About is answered with Enter, and Esc closes the menu with nothing chosen', async () => {
  const { page, problems, close } = await openMirror();
  try {
    const [x, y] = await emptyPlace(page);
    await page.mouse.click(x, y, { button: 'right' });
    await page.waitForSelector('div[role="menu"]');
    await page.keyboard.press('Escape');
    assert.equal(await page.$('div[role="menu"]'), null);
    await shownPanel(page, MIRROR);
    await chooseInMenu(page, 'About');
    const dialog = await page.waitForSelector('dialog.message-box[open]');
    assert.match(await dialog.$eval('p', (text) => text.textContent), /^Verantes Mirrors \d/);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog.message-box[open]'));
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
