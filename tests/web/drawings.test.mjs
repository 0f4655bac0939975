// One strong check of the whole browser back end: a scripted session, played with real clicks and
// keys in the browser, draws operation for operation what the desktop edition draws in the same
// session on a display of the same size.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';
import { clickControl, openSite } from './site.mjs';

const here = (path) => fileURLToPath(new URL(path, import.meta.url));
const [width, height] = [1024, 768];

async function desktopDrawing(session) {
  const tool = process.env.VERANTES_DESKTOP_DRAWINGS;
  assert.ok(tool, 'VERANTES_DESKTOP_DRAWINGS names the desktop edition\'s session player');
  const { stdout } = await promisify(execFile)('bash',
    [here('../support/on_display_of_size.sh'), `${width}x${height}`, tool, session],
    { maxBuffer: 1 << 28 });
  return JSON.parse(stdout);
}

async function browserDrawing(steps) {
  const { page, problems, close } = await openSite({ width, height });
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
    assert.deepEqual(problems, []);
    return JSON.parse(drawing);
  } finally {
    await close();
  }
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
    const [desktop, browser] = await Promise.all([
      desktopDrawing(session), browserDrawing(JSON.parse(readFileSync(session, 'utf8')))]);
    assert.ok(desktop.some((form) => form.ops.length > 100), 'the session draws');
    assertDrawnAlike(browser, desktop);
  });
}
