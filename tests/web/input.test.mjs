// The user's own input in the browser: points dragged by mouse and by touch, an animation paced
// as designed and stopped by Esc, and a message box answered.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickButton, openMirror, openSite, pause, shownPanel } from './site.mjs';

const MIRROR = 'CONCAVE MIRROR';

// The scroll bars of a screen in their order, with their values.
function barValues(page, caption) {
  return page.$$eval(`section.form[aria-label="${caption}"] .scroll-bar`,
    (bars) => bars.map((bar) => Number(bar.getAttribute('aria-valuenow'))));
}

// A client pixel of the screen's picture as a point of the page.
async function onPicture(page, caption, x, y) {
  const box = await page.$eval(`section.form[aria-label="${caption}"] canvas.lines`,
    (canvas) => canvas.getBoundingClientRect().toJSON());
  return [box.left + x, box.top + y];
}

// At the start A stands at 70 % of the radius, at 135 degrees: here in the 1024x768 layout.
const pointA = [275, 274];

for (const way of ['mouse', 'touch']) {
  test(`A dragged towards the centre by ${way} moves its scroll bars`, async () => {
    const { page, problems, close } = await openMirror({ hasTouch: way === 'touch' });
    try {
      const before = await barValues(page, MIRROR);
      const [x, y] = await onPicture(page, MIRROR, ...pointA);
      const path = [1, 2, 3, 4, 5].map((step) => [x + step * 8, y + step * 8]);
      if (way === 'mouse') {
        await page.mouse.move(x, y);
        assert.equal(await page.$eval(`section.form[aria-label="${MIRROR}"] canvas.lines`,
          (canvas) => canvas.style.cursor), 'grab', 'an open hand over A');
        await page.mouse.down();
        for (const [px, py] of path) await page.mouse.move(px, py);
        await page.mouse.up();
      } else {
        await page.touchscreen.touchStart(x, y);
        for (const [px, py] of path) await page.touchscreen.touchMove(px, py);
        await page.touchscreen.touchEnd();
      }
      const after = await barValues(page, MIRROR);
      assert.ok(after[0] < before[0], `A's distance went down: ${before[0]} to ${after[0]}`);
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
}

test('a window made smaller shows the whole stage scaled, and A still follows the mouse', async () => {
  const { page, problems, close } = await openMirror();
  try {
    const boxes = () => page.$$eval('section.form:not([hidden])',
      (shown) => shown.map((panel) => panel.getBoundingClientRect().toJSON()));
    const laidOut = await boxes();
    await page.setViewport({ width: 800, height: 600 });
    await page.waitForFunction(() => document.getElementById('stage').style.transform !== '');
    const scale = 800 / 1024;
    const scaled = await boxes();
    for (const [i, box] of scaled.entries()) {
      for (const side of ['left', 'top', 'right', 'bottom']) {
        assert.ok(Math.abs(box[side] - laidOut[i][side] * scale) < 1, `${side} of panel ${i}`);
      }
    }
    const before = await barValues(page, MIRROR);
    const [x, y] = await onPicture(page, MIRROR, pointA[0] * scale, pointA[1] * scale);
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (const step of [1, 2, 3, 4, 5]) await page.mouse.move(x + step * 6, y + step * 6);
    await page.mouse.up();
    const after = await barValues(page, MIRROR);
    assert.ok(after[0] < before[0], `A's distance went down: ${before[0]} to ${after[0]}`);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('the animated solution keeps its frame time and stops at Esc', async () => {
  const { page, problems, close } = await openMirror();
  try {
    await page.evaluate(() => {
      window.frameTimes = [];
      // Each frame wipes the one before.
      const clear = VerantesPage.clearPicture;
      VerantesPage.clearPicture = (...args) => {
        window.frameTimes.push(performance.now());
        return clear(...args);
      };
    });
    await clickButton(page, 'Animated solution');
    await pause(1500);
    const times = await page.evaluate(() => window.frameTimes);
    assert.ok(times.length > 20, `frames shown: ${times.length}`);
    const mean = (times.at(-1) - times[0]) / (times.length - 1);
    assert.ok(Math.abs(mean - 25) <= 2.5, `a frame every ${mean.toFixed(1)} ms, designed 25 ms`);
    assert.ok(await page.$eval('.input-blocker', (node) => node.classList.contains('on')),
      'input waits while the animation runs');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('.input-blocker.on'), { timeout: 2000 });
    const stoppedAt = await page.evaluate(() => window.frameTimes.length);
    await pause(300);
    assert.equal(await page.evaluate(() => window.frameTimes.length), stoppedAt, 'no frames after Esc');
    await shownPanel(page, MIRROR);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a message box is answered with Enter and the screen goes on', async () => {
  const { page, problems, close } = await openSite();
  const COMPOSITE = "Verantes's Algorithm";
  try {
    await clickButton(page, 'Composite Spherical Mirror');
    await shownPanel(page, COMPOSITE);
    const bars = await page.$$(`section.form[aria-label="${COMPOSITE}"] .scroll-bar`);
    // The widest mirror angle, 12 degrees, and an initial angle of 78 make a right angle: the
    // first mirror's end ray runs parallel to the axis and E off the drawing.
    await bars[1].focus();
    await page.keyboard.press('End');
    await bars[0].focus();
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowLeft');
    const dialog = await page.waitForSelector('dialog.message-box[open]');
    assert.equal(await dialog.$eval('p', (text) => text.textContent), 'Try a smaller angle');
    const initialAngle = (await barValues(page, COMPOSITE))[0];
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog.message-box[open]'));
    assert.ok((await barValues(page, COMPOSITE))[0] < initialAngle, 'the initial angle is lowered');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
