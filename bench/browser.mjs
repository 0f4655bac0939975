// The browser edition measured in headless Chromium, for bench/run's table beside the desktop's
// figures of the same work: the concave-mirror redraw and the heaviest composite rebuild from the
// scroll bar's key event (the latter also in the projector look and at a tablet's pixel density),
// the start-up to the first frame, and the site's size compressed.
//   node bench/browser.mjs SITE_DIR ARCHIVE [RUNS]    prints the figures as JSON
import { statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { readFileSync } from 'node:fs';
import { launchChromium, serve } from '../tests/web/site.mjs';

const [siteDir, archive, runsText = '15'] = process.argv.slice(2);
const runs = Number(runsText);
const server = await serve(siteDir);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await launchChromium();

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Opened as on a first visit: nothing cached. The page notes the first frame that shows a screen.
async function openPage(deviceScaleFactor = 1) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor });
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(() => {
    const watch = () => {
      if (document.querySelector('section.form:not([hidden])')) window.firstFrameAt = performance.now();
      else requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => window.firstFrameAt !== undefined);
  return page;
}

async function clickButton(page, caption) {
  const [button] = await page.$$(`xpath/.//section[not(@hidden)]//*[self::button or self::label][normalize-space(.)="${caption}"]`);
  await button.click();
}

// Each sample one key on the scroll bar, alternately back and forth, given as a frame begins: the
// program's own work until the event returns, and the time until that frame has been painted (a
// task queued in the frame's callback runs once the frame is painted).
function redraws(page, screen, bar, samples) {
  return page.evaluate(async (screen, bar, samples) => {
    const node = document.querySelectorAll(`section.form[aria-label="${screen}"] .scroll-bar`)[bar];
    const work = [], frame = [];
    for (let i = 0; i < samples; i++) {
      await new Promise((done) => requestAnimationFrame(() => {
        const start = performance.now();
        node.dispatchEvent(new KeyboardEvent('keydown', { key: i % 2 ? 'ArrowRight' : 'ArrowLeft', bubbles: true }));
        work.push(performance.now() - start);
        setTimeout(() => { frame.push(performance.now() - start); done(); }, 0);
      }));
    }
    return { work, frame };
  }, screen, bar, samples);
}

async function concave() {
  const page = await openPage();
  await clickButton(page, 'How many points');
  await clickButton(page, 'Total number of point');
  const figures = await redraws(page, 'CONCAVE MIRROR', 0, 101);
  await page.close();
  return figures;
}

async function heaviestComposite({ projector = false, deviceScaleFactor = 1 } = {}) {
  const page = await openPage(deviceScaleFactor);
  const screen = "Verantes's Algorithm";
  await clickButton(page, 'Composite Spherical Mirror');
  await page.evaluate((screen) => {
    const bars = document.querySelectorAll(`section.form[aria-label="${screen}"] .scroll-bar`);
    bars[2].dispatchEvent(new KeyboardEvent('keydown', { key: 'End', bubbles: true }));
  }, screen);
  await clickButton(page, 'Mirrors to the left');
  await clickButton(page, 'SHOW PARABOLAS');
  for (const box of await page.$$(`section.form[aria-label="${screen}"] .check-box:not([hidden]) input:not(:checked)`)) {
    await box.click();
  }
  if (projector) await page.keyboard.press('p');
  const figures = await redraws(page, screen, 0, 41);
  await page.close();
  return figures;
}

async function startUp() {
  const times = [];
  for (let i = 0; i < runs; i++) {
    const page = await openPage();
    times.push(await page.evaluate(() => window.firstFrameAt));
    await page.close();
  }
  return times;
}

const program = ['verantes-mirrors.js', 'verantes-mirrors.wasm'];
const figures = {
  concave: await concave(),
  composite: await heaviestComposite(),
  compositeProjector: await heaviestComposite({ projector: true }),
  compositeTablet: await heaviestComposite({ deviceScaleFactor: 2 }),
  startup: await startUp(),
  archiveBytes: statSync(archive).size,
  programGzipBytes: program.reduce((sum, file) => sum + gzipSync(readFileSync(`${siteDir}/${file}`)).length, 0),
};
await browser.close();
server.close();
const summary = (values) => ({ median: median(values), samples: values.length });
console.log(JSON.stringify({
  concave: { work: summary(figures.concave.work), frame: summary(figures.concave.frame) },
  composite: { work: summary(figures.composite.work), frame: summary(figures.composite.frame) },
  compositeProjector: { frame: summary(figures.compositeProjector.frame) },
  compositeTablet: { frame: summary(figures.compositeTablet.frame) },
  startup: summary(figures.startup),
  archiveBytes: figures.archiveBytes,
  programGzipBytes: figures.programGzipBytes,
}, null, 2));
