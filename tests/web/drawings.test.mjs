// One strong check of the whole browser back end: a scripted session, played with real clicks and
// keys in the browser, draws operation for operation what the desktop edition draws in the same
// session on a display of the same size.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';
import { clickControl, openSite } from './site.mjs';

const here = (path) => fileURLToPath(new URL(path, import.meta.url));
const [width, height] = [1024, 768];

// What the desktop edition drew, and the pictures its shown screens end with, in pictures/.
async function desktopDrawing(session, pictures) {
  const tool = process.env.VERANTES_DESKTOP_DRAWINGS;
  assert.ok(tool, 'VERANTES_DESKTOP_DRAWINGS names the desktop edition\'s session player');
  const { stdout } = await promisify(execFile)('bash',
    [here('../support/on_display_of_size.sh'), `${width}x${height}`, tool, session, pictures],
    { maxBuffer: 1 << 28 });
  return JSON.parse(stdout);
}

// The session played in the browser, whose page the caller looks at once it is over.
async function playInBrowser(steps) {
  const site = await openSite({ width, height });
  const { page } = site;
  try {
    for (const step of steps) {
      if (step.click) await clickControl(page, step.click);
      else if (step.record) await page.evaluate(() => Module._verantes_record_drawings());
      else {
        await page.focus(`section.form[aria-label="${step.screen}"] .scroll-bar[aria-label="${step.bar}"]`);
        for (const key of step.keys) await page.keyboard.press(key);
      }
    }
    const drawing = await page.evaluate(() => Module.UTF8ToString(Module._verantes_recorded_drawings()));
    return { ...site, drawing: JSON.parse(drawing) };
  } catch (fault) {
    await site.close();
    throw fault;
  }
}

// Each edition's text engine draws the texts, and smooth lines are shaded by each edition's own
// rasteriser, so about a fifth of a smooth picture's inked pixels differ; a picture drawn in plain
// pixels differs only in its texts and a stray pixel where a line crosses a pixel's edge.
const PLAIN_PIXELS = new Set(["Verantes's Algorithm"]);

// How a screen's picture in the page compares with the desktop's PNG of it: the pixels inked in
// either, and those of them whose colours differ by more than a quarter of a channel's range.
function comparePicture(page, caption, png) {
  return page.evaluate(async (caption, url) => {
    const canvas = document.querySelector(`section.form[aria-label="${caption}"] canvas.picture`);
    const image = new Image();
    image.src = url;
    await image.decode();
    const desktop = document.createElement('canvas');
    [desktop.width, desktop.height] = [image.width, image.height];
    const context = desktop.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    const size = [Math.min(canvas.width, image.width), Math.min(canvas.height, image.height)];
    const a = canvas.getContext('2d').getImageData(0, 0, ...size).data;
    const b = context.getImageData(0, 0, ...size).data;
    let inked = 0, apart = 0;
    for (let i = 0; i < a.length; i += 4) {
      const white = (d) => d[i] === 255 && d[i + 1] === 255 && d[i + 2] === 255;
      if (white(a) && white(b)) continue;
      inked++;
      if ([0, 1, 2].some((k) => Math.abs(a[i + k] - b[i + k]) > 64)) apart++;
    }
    return { sizes: [canvas.width, canvas.height, image.width, image.height], inked, apart };
  }, caption, `data:image/png;base64,${png.toString('base64')}`);
}

// The C libraries' sines and cosines may differ in the last bit, so numbers agree to 12 digits;
// everything else (kinds, colours, widths, styles, texts, counts) exactly. Only a text's box in
// pixels is measured by each edition's own text engine, from the same font at the same size: the
// toolkit keeps its metrics in 64ths of a pixel, the browser rounds a font's height to a pixel.
const RELATIVE = 1e-12;
const TEXT_BOX_PIXELS = 1;
const close = (a, b) => Math.abs(a - b) <= RELATIVE * Math.max(1, Math.abs(a), Math.abs(b));
function alike(key, a, b) {
  if (key === 'bounds') return a.every((side, i) => Math.abs(side - b[i]) <= TEXT_BOX_PIXELS);
  if (typeof a === 'number' && typeof b === 'number') return close(a, b);
  return a === b;
}

// The first operation of each form that differs, rather than the whole drawing.
function assertDrawnAlike(browser, desktop) {
  assert.deepEqual(browser.map((form) => form.form), desktop.map((form) => form.form), 'the forms');
  for (const [i, form] of desktop.entries()) {
    const ops = browser[i].ops;
    assert.equal(ops.length, form.ops.length, `${form.form}: as many operations`);
    const first = form.ops.findIndex((op, n) =>
      Object.keys(op).some((key) => !alike(key, op[key], ops[n][key])));
    if (first >= 0) {
      assert.deepEqual(ops[first], form.ops[first], `${form.form}: operation ${first} of ${form.ops.length}`);
    }
  }
}

for (const name of readdirSync(here('sessions'))) {
  test(`the ${name.replace('.json', '')} session draws in the browser what it draws on the desktop`, async () => {
    const session = here(`sessions/${name}`);
    const pictures = mkdtempSync(join(tmpdir(), 'desktop-pictures-'));
    const desktopRun = desktopDrawing(session, pictures);
    const browser = await playInBrowser(JSON.parse(readFileSync(session, 'utf8')));
    try {
      const desktop = await desktopRun;
      assert.ok(desktop.some((form) => form.ops.length > 100), 'the session draws');
      assertDrawnAlike(browser.drawing, desktop);
      for (const file of readdirSync(pictures)) {
        const caption = file.replace(/\.png$/, '');
        const { sizes, inked, apart } = await comparePicture(browser.page, caption, readFileSync(join(pictures, file)));
        assert.deepEqual(sizes.slice(0, 2), sizes.slice(2), `${caption}: the picture's size`);
        const most = inked * (PLAIN_PIXELS.has(caption) ? 0.06 : 0.25);
        assert.ok(apart <= most, `${caption}: ${apart} of ${inked} inked pixels differ`);
      }
      assert.deepEqual(browser.problems, []);
    } finally {
      await browser.close();
      rmSync(pictures, { recursive: true, force: true });
    }
  });
}
