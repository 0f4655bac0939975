// What a screen reader is told in the browser edition after real keys: the page's polite live
// region, read from Chromium's accessibility tree, says once what a change changed, and the
// animation's start, pause, going on, points and end. The same table as the desktop's reader.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickButton, openMirror, openSite, shownPanel } from './site.mjs';

const MIRROR = 'CONCAVE MIRROR';
const COMPOSITE = "Verantes's Algorithm";

// Keys, what each leaves its control showing, and what is then heard: a step that leaves the count
// alone says nothing, and the school theory's image point is said while the theory is shown.
const THEORY = 'THEORY OF MIRRORS in School Science';
const CONCAVE_MIRROR = [
  ['distance of A', 'ArrowRight', '71 % of the radius', []],
  ['distance of A', 'End', '200 % of the radius', ['1 reflection point']],
  ['distance of A', 'ArrowLeft', '199 % of the radius', []],
  ['distance of A', 'End', '200 % of the radius', []],
  [THEORY, 'Space', 'checked', ['image point at 44 % of the radius, -45°']],
  ['distance of A', 'Home', '1 % of the radius', ['2 reflection points; image point at 1 % of the radius, -45°']],
  ['distance of A', 'ArrowRight', '2 % of the radius', ['image point at 2 % of the radius, -45°']],
  [THEORY, 'Space', 'not checked', []],
  ['distance of B', 'ArrowRight', '51 % of the radius', []],
];
const COMPOSITE_MIRROR = [
  ['maximum number of mirrors', 'End', 'mirrors at most: 10', ['6 of 10 mirrors built']],
  ['initial angle', 'ArrowRight', '74°', ['7 of 10 mirrors built']],
  ['initial angle', 'ArrowRight', '75°', []],
  ['maximum number of mirrors', 'ArrowLeft', 'mirrors at most: 9', ['7 of 9 mirrors built']],
];
const ANIMATION = ['Animation started. Space: pause, Esc: stop', 'Paused. Space: go on, Esc: stop',
  'Going on', 'Animation stopped: 2 reflection points'];
const FIRST_POINT = 'reflection point at 127.3°';

// The live regions in Chromium's accessibility tree, with the text each holds.
async function liveRegions(page) {
  const session = await page.createCDPSession();
  try {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const textOf = (node) => (node.role?.value === 'StaticText' ? node.name?.value ?? ''
      : (node.childIds || []).map((id) => textOf(byId.get(id))).join(''));
    return nodes.filter((node) => node.properties?.some((p) => p.name === 'live'))
      .map((node) => ({
        role: node.role.value,
        live: node.properties.find((p) => p.name === 'live').value.value,
        text: textOf(node),
      }));
  } finally {
    await session.detach();
  }
}

// Everything said into the live region from now on, in order: one announcement may follow
// another faster than a reader of the tree looks.
async function listen(page) {
  await page.evaluate(() => {
    window.heard = [];
    new MutationObserver(() => window.heard.push(document.querySelector('.announcements').textContent))
      .observe(document.querySelector('.announcements'), { childList: true });
  });
}

const heard = (page) => page.evaluate(() => window.heard.splice(0));

// What a control shows a key has done: a scroll bar's value text, a check box's state.
async function step(page, panel, [name, key, showing, wanted]) {
  const control = await page.evaluateHandle((caption, label) => {
    const shownPanel = document.querySelector(`section.form[aria-label="${caption}"]`);
    return shownPanel.querySelector(`.scroll-bar[aria-label="${label}"]`) ||
      [...shownPanel.querySelectorAll('.check-box')].find((box) => box.textContent === label).querySelector('input');
  }, panel, name);
  await control.focus();
  await page.keyboard.press(key);
  await page.waitForFunction((node, text) => (node.type === 'checkbox'
    ? (node.checked ? 'checked' : 'not checked') : node.getAttribute('aria-valuetext')) === text, {}, control, showing);
  assert.deepEqual(await heard(page), wanted, `${name} ${key}`);
  if (wanted.length) {
    assert.deepEqual(await liveRegions(page), [{ role: 'status', live: 'polite', text: wanted.at(-1) }],
      `${name} ${key}: the tree`);
  }
}

// Space and Esc reach the animation as real keys; a point found while a key is on its way may
// come before what the key made the animation say.
async function animate(page) {
  const told = () => page.evaluate(() => window.heard.filter((said) => !said.startsWith('reflection point at ')).length);
  const waitUntilTold = (count) => page.waitForFunction((n) =>
    window.heard.filter((said) => !said.startsWith('reflection point at ')).length >= n, {}, count);
  await clickButton(page, 'Animated solution');
  await waitUntilTold(1);
  await page.keyboard.press('Space');
  await waitUntilTold(2);
  await page.keyboard.press('Space');
  await waitUntilTold(3);
  await page.waitForFunction(() => window.heard.some((said) => said.startsWith('reflection point at ')));
  await page.keyboard.press('Escape');
  await waitUntilTold(4);
  assert.equal(await told(), 4);
  const said = await heard(page);
  assert.deepEqual(said.filter((s) => !s.startsWith('reflection point at ')), ANIMATION);
  assert.deepEqual(said.filter((s) => s.startsWith('reflection point at ')), [FIRST_POINT]);
  assert.deepEqual(await liveRegions(page), [{ role: 'status', live: 'polite', text: ANIMATION.at(-1) }]);
}

test('a change is heard once, only where it changed the result, and the animation as it runs', async () => {
  const { page, problems, close } = await openMirror();
  try {
    await listen(page);
    await animate(page);
    for (const row of CONCAVE_MIRROR) await step(page, MIRROR, row);
    await clickButton(page, 'BACK');
    await clickButton(page, 'BACK');
    await clickButton(page, 'Composite Spherical Mirror');
    await shownPanel(page, COMPOSITE);
    assert.deepEqual(await heard(page), [], 'the screen opened, described by its picture');
    for (const row of COMPOSITE_MIRROR) await step(page, COMPOSITE, row);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a browser that speaks Greek hears the results in Greek, parts joined as Greek joins them', async () => {
  const { page, problems, close } = await openSite({ language: 'el' });
  try {
    await listen(page);
    await clickButton(page, 'Πόσα σημεία');
    await clickButton(page, 'Πλήθος σημείων');
    const panel = 'ΚΟΙΛΟ ΚΑΤΟΠΤΡΟ';
    await shownPanel(page, panel);
    await step(page, panel, ['απόσταση του A', 'End', '200 % της ακτίνας', ['1 σημείο ανάκλασης']]);
    await step(page, panel, ['ΘΕΩΡΙΑ ΚΑΤΟΠΤΡΩΝ της σχολικής Φυσικής', 'Space', 'checked',
      ['είδωλο στο 44 % της ακτίνας, -45°']]);
    await step(page, panel, ['απόσταση του A', 'Home', '1 % της ακτίνας',
      ['2 σημεία ανάκλασης· είδωλο στο 1 % της ακτίνας, -45°']]);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
