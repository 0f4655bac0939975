// What a screen reader finds in the browser edition, read from Chromium's accessibility tree: each
// picture is an image named by what it shows, in the words its saved copies carry, and each scroll
// bar says its value with its unit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickButton, clickControl, openMirror, shownPanel } from './site.mjs';

// The names of the images in the accessibility tree, in the tree's order.
async function imageNames(page) {
  const names = [];
  const walk = (node) => {
    if (node.role === 'image') names.push(node.name);
    for (const child of node.children || []) walk(child);
  };
  walk(await page.accessibility.snapshot());
  return names;
}

test('the pictures are images named by what they show, and follow a change', async () => {
  const { page, problems, close } = await openMirror();
  try {
    const start = 'A at 70 % of the radius, 135°; B at 50 %; 2 reflection points: P1 at -103.4°, P2 at 127.3°';
    assert.ok((await imageNames(page)).includes(start), JSON.stringify(await imageNames(page)));
    await page.focus('section.form[aria-label="CONCAVE MIRROR"] .scroll-bar[aria-label="distance of A"]');
    await page.keyboard.press('Home');
    const names = await imageNames(page);
    assert.ok(names.some((name) => name.startsWith('A at 1 % of the radius, 135°')), JSON.stringify(names));
    assert.ok(!names.includes(start), 'no picture keeps the old description');
    await clickButton(page, 'BACK');
    await clickButton(page, 'BACK');
    await clickButton(page, 'Composite Spherical Mirror');
    await shownPanel(page, "Verantes's Algorithm");
    assert.ok((await imageNames(page)).includes(
      'Initial angle 73°, mirror angle 10°: 1 of 1 mirrors built; D at 171 %, E at 410 % of the radius'));
    // The designed caption keeps its slip; a screen reader hears the ordinal right.
    const eighth = await page.$$eval('section.form .check-box', (boxes) => boxes
      .filter((box) => box.textContent === 'eight mirror')
      .map((box) => box.querySelector('input').getAttribute('aria-label')));
    assert.deepEqual(eighth, ['eighth mirror']);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

// The scroll bars of the shown screens with what they say, by name. Chromium's accessibility tree
// leaves a value text empty in what it tells the DevTools protocol, so it is read from the page.
function scrollBarTexts(page) {
  return page.$$eval('section.form:not([hidden]) [role="scrollbar"]', (bars) =>
    Object.fromEntries(bars.map((bar) => [bar.getAttribute('aria-label'), bar.getAttribute('aria-valuetext')])));
}

test('scroll bars say their values with units, and the axis and bunch as their labels show them', async () => {
  const { page, problems, close } = await openMirror();
  try {
    await clickControl(page, 'THEORY OF MIRRORS in School Science');
    await clickControl(page, 'Small Angle Bunch of Rays');
    await page.focus('section.form[aria-label="CONCAVE MIRROR"] .scroll-bar[aria-label="distance of A"]');
    await page.keyboard.press('ArrowRight');
    const texts = await scrollBarTexts(page);
    assert.equal(texts['distance of A'], '71 % of the radius');
    assert.equal(texts['distance of B'], '50 % of the radius');
    assert.equal(texts['initial angle'], '135°');
    assert.equal(texts['bunch angle'], '4.50°');
    const axisLabel = await page.$eval('section.form[aria-label="CONCAVE MIRROR"]', (panel) =>
      [...panel.querySelectorAll('.label')].map((label) => label.textContent)
        .find((text) => text.startsWith('angle of axis=')));
    assert.equal(texts['axis angle'], `${axisLabel.split('=')[1].trim()}°`);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
