// Every screen opens from the introduction by real clicks, draws its picture, and nothing on the
// way reaches outside the site or reports an error.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickButton, openSite, pixelsDrawn, shownPanel } from './site.mjs';

const journeys = [
  { name: 'the angle curves', clicks: ['How many points'], screen: 'CURVES FOR THE ANGLES' },
  { name: 'the concave mirror', clicks: ['How many points', 'Total number of point'], screen: 'CONCAVE MIRROR' },
  { name: 'the composite mirror', clicks: ['Composite Spherical Mirror'], screen: "Verantes's Algorithm" },
];

for (const size of [{ width: 1024, height: 768 }, { width: 1920, height: 1080 }]) {
  for (const journey of journeys) {
    test(`${journey.name} at ${size.width}x${size.height}`, async () => {
      const { page, problems, close } = await openSite(size);
      try {
        for (const caption of journey.clicks) await clickButton(page, caption);
        await shownPanel(page, journey.screen);
        assert.ok(await pixelsDrawn(page, journey.screen) > 1000, 'the picture is drawn');
        const panel = await page.$eval(`section.form[aria-label="${journey.screen}"]`,
          (node) => node.getBoundingClientRect().toJSON());
        assert.ok(panel.right <= size.width + 1 && panel.bottom <= size.height + 1,
          `the screen fits the window: ${JSON.stringify(panel)}`);
        // The screens before stay open behind; the companion windows stand in front of them.
        const covered = await page.$$eval('section.form:not([hidden])', (shown) => shown
          .filter((node) => node.getAttribute('aria-label') !== 'INTRODUCTION')
          .filter((node) => {
            const box = node.getBoundingClientRect();
            return !node.contains(document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2));
          }).map((node) => node.getAttribute('aria-label')));
        assert.deepEqual(covered, [], 'no window of the screen is covered at its middle');
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }
}

test('a browser that speaks Greek gets the screens in Greek', async () => {
  const { page, problems, close } = await openSite({ language: 'el' });
  try {
    await shownPanel(page, 'ΕΙΣΑΓΩΓΗ');
    await clickButton(page, 'Πόσα σημεία');
    await clickButton(page, 'Πλήθος σημείων');
    await shownPanel(page, 'ΚΟΙΛΟ ΚΑΤΟΠΤΡΟ');
    const closeNames = await page.$$eval('section.form:not([hidden]) .title-strip .close',
      (buttons) => [...new Set(buttons.map((button) => button.getAttribute('aria-label')))]);
    assert.deepEqual(closeNames, ['Κλείσιμο']);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});
