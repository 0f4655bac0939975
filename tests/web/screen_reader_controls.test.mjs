// What a screen reader finds of the browser edition's controls, read from Chromium's accessibility
// tree over the DevTools protocol and held to the table the desktop's reader is held to
// (tests/accessibility/controls_table.json), driven with real keys: Tab comes to the chosen
// option button, the caret moves through an explanation, F6 takes the keyboard to the zoom window
// and F6 or Esc back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { clickButton, clickControl, openMirror, openSite, shownPanel } from './site.mjs';

const table = JSON.parse(readFileSync(new URL('../accessibility/controls_table.json', import.meta.url)));
const roles = {
  heading: 'heading', button: 'button', scrollbar: 'scrollbar', radio: 'radio', checkbox: 'checkbox',
  text: 'textbox', group: 'group',
};

const property = (node, name) => node.properties?.find((found) => found.name === name)?.value;
const isSo = (node, name) => property(node, name)?.value === true;
// The protocol names a related node by its element's id; its words are the element's.
const related = (page, node, name) => Promise.all((property(node, name)?.relatedNodes || [])
  .map((found) => page.$eval(`[id="${found.idref}"]`, (element) => element.textContent)));

// The accessibility tree of the page: each node with its children, in reading order.
async function accessibilityTree(page) {
  const client = await page.createCDPSession();
  try {
    const { nodes } = await client.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    for (const node of nodes) node.kids = (node.childIds || []).map((id) => byId.get(id)).filter(Boolean);
    return nodes.find((node) => !node.parentId);
  } finally {
    await client.detach();
  }
}

// The nodes under a node that a screen reader reads, in reading order.
function* under(node) {
  for (const kid of node.kids) {
    if (!kid.ignored) yield kid;
    yield* under(kid);
  }
}

const nameOf = (node) => node.name?.value || '';
const roleOf = (node) => node.role?.value || '';

async function panelNodes(page, caption) {
  const panel = [...under(await accessibilityTree(page))]
    .find((node) => roleOf(node) === 'region' && nameOf(node) === caption);
  assert.ok(panel, `no window ${caption} in the accessibility tree`);
  return [...under(panel)];
}

async function checkScreen(page, screen) {
  const entry = table.screens.find((found) => found.screen === screen);
  await shownPanel(page, entry.window);
  const nodes = await panelNodes(page, entry.window);
  let at = 0;
  for (const row of entry.controls) {
    const what = `${screen}: ${row.role} "${row.name}"`;
    const index = nodes.findIndex((node, i) => i >= at && roleOf(node) === roles[row.role] && nameOf(node) === row.name);
    assert.ok(index >= 0, `${what} is not there after the controls before it in the table`);
    at = index + 1;
    const node = nodes[index];
    if (row.describedBy) {
      const labels = await related(page, node, 'describedby');
      assert.ok(labels.some((label) => label.startsWith(row.describedBy)), `${what} is tied to ${JSON.stringify(labels)}`);
    }
    if (row.role === 'text') assert.ok(isSo(node, 'readonly'), `${what} is not read-only`);
    if (row.namedBy) assert.deepEqual(await related(page, node, 'labelledby'), [row.namedBy], what);
    if (row.description) {
      assert.ok((node.description?.value || '').startsWith(row.description), `${what}: ${node.description?.value}`);
    }
    for (const member of row.members || []) {
      assert.ok([...under(node)].some((kid) => roleOf(kid) === 'checkbox' && nameOf(kid) === member), `${what} holds no "${member}"`);
    }
  }
}

// The role and name of the node that has the keyboard.
async function focused(page) {
  const node = [...under(await accessibilityTree(page))].find((found) => isSo(found, 'focused'));
  return node ? `${roleOf(node)} ${nameOf(node)}` : 'nothing';
}

test('every screen reads as the table says, and Tab comes to the chosen option button', async () => {
  const { page, problems, close } = await openSite();
  try {
    await checkScreen(page, 'INTRODUCTION');
    await clickButton(page, 'Composite Spherical Mirror');
    await checkScreen(page, "Verantes's Algorithm");
    const composite = `section.form[aria-label="Verantes's Algorithm"]`;
    const focusExplanations = () => page.$$eval(`${composite} button.control`, (buttons) =>
      buttons.find((button) => button.textContent === 'EXPLANATIONS').focus());
    await focusExplanations();
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'radio Mirrors to the right');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'scrollbar maximum number of mirrors');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focused(page), 'radio Mirrors to the right');
    await page.keyboard.press('ArrowUp');
    await focusExplanations();
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'radio Mirrors to the left');
    assert.ok(await page.$eval(`${composite} .option input:checked`, (input) => input.parentNode.textContent === 'Mirrors to the left'));

    await clickButton(page, 'EXPLANATIONS');
    await checkScreen(page, 'EXPLANATIONS of the composite mirror');
    assert.equal(await focused(page), 'textbox Angles');
    const caret = () => page.evaluate(() => document.activeElement.selectionStart);
    const start = await caret();
    await page.keyboard.press('ArrowDown');
    const second = await caret();
    assert.ok(second > start, `Down left the caret at ${second}`);
    await page.keyboard.press('End');
    assert.ok(await caret() > second, 'End moves the caret to the end of the line');
    // The reader's keys change nothing of the text.
    const text = () => page.evaluate(() => document.activeElement.value);
    const written = await text();
    await page.keyboard.type('x');
    await page.keyboard.press('Backspace');
    assert.equal(await text(), written);
    await page.keyboard.press('Escape');
    await clickButton(page, 'INTRODUCTION');
    await clickButton(page, 'How many points');
    await clickButton(page, 'Total number of point');
    await shownPanel(page, 'CONCAVE MIRROR');
    await clickButton(page, 'EXPLANATIONS');
    await checkScreen(page, 'EXPLANATIONS of the concave mirror');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('the mirror and zoom windows read as the table says, and F6 takes the keyboard to the zoom window and back', async () => {
  const { page, problems, close } = await openMirror();
  try {
    await clickControl(page, 'THEORY OF MIRRORS in School Science');
    await clickControl(page, 'Small Angle Bunch of Rays');
    await checkScreen(page, 'CONCAVE MIRROR');
    await checkScreen(page, 'ZOOMING');
    await page.focus('section.form[aria-label="CONCAVE MIRROR"] .scroll-bar[aria-label="distance of A"]');
    await page.keyboard.press('F6');
    assert.equal(await focused(page), 'scrollbar zoom');
    const zoom = () => page.$eval('section.form[aria-label="ZOOMING"] .scroll-bar[aria-label="zoom"]',
      (bar) => Number(bar.getAttribute('aria-valuenow')));
    const before = await zoom();
    await page.keyboard.press('ArrowRight');
    assert.equal(await zoom(), before + 1);
    await page.keyboard.press('Escape');
    assert.equal(await focused(page), 'scrollbar distance of A');
    await shownPanel(page, 'CONCAVE MIRROR');
    await page.keyboard.press('F6');
    assert.equal(await focused(page), 'scrollbar zoom');
    await page.keyboard.press('F6');
    assert.equal(await focused(page), 'scrollbar distance of A');
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
