// The browser edition's site, served from its folder and opened in headless Chromium, with
// every request outside the site and every error on the page's console counted as a problem.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.png': 'image/png', '.json': 'application/json',
};

export const siteDir = process.env.VERANTES_SITE_DIR;

export function serve(root = siteDir) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://site').pathname));
    try {
      const body = await readFile(join(root, path.endsWith('/') ? `${path}index.html` : path));
      response.writeHead(200, { 'Content-Type': types[extname(path)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export function launchChromium(language = 'en-GB') {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run',
      // The languages the browser asks pages for, and navigator.language with them.
      `--accept-lang=${language}`],
  });
}

// Opens the site at the viewport's size, in the browser's language, and waits for the first
// screen.
export async function openSite({ width = 1024, height = 768, language = 'en-GB', hasTouch = false } = {}) {
  const server = await serve(siteDir);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await launchChromium(language);
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch });
  const problems = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().startsWith(`${origin}/`) || request.url().startsWith('data:')) {
      request.continue();
    } else {
      problems.push(`request outside the site: ${request.url()}`);
      request.abort();
    }
  });
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`${response.status()} for ${response.url()}`);
  });
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await page.goto(`${origin}/index.html`);
  await page.waitForSelector('section.form:not([hidden])');
  const close = async () => {
    await browser.close();
    server.close();
  };
  return { page, problems, close };
}

// The site with the concave-mirror screen opened as a user opens it, at its start values.
export async function openMirror(options) {
  const site = await openSite(options);
  await clickButton(site.page, 'How many points');
  await clickButton(site.page, 'Total number of point');
  await shownPanel(site.page, 'CONCAVE MIRROR');
  return site;
}

// The panel of a shown screen, found by its caption.
export function shownPanel(page, caption) {
  return page.waitForSelector(`section.form[aria-label="${caption}"]:not([hidden])`);
}

// The shown control with the caption, a button or a check box, pressed by the mouse.
export async function clickControl(page, caption) {
  const [control] = await page.$$(`xpath/.//section[not(@hidden)]//*[self::button or self::label]` +
    `[normalize-space(.)="${caption}"]`);
  if (!control) throw new Error(`no control "${caption}" shown`);
  const box = await control.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

export async function clickButton(page, caption) {
  const [button] = await page.$$(`xpath/.//section[not(@hidden)]//button[normalize-space(.)="${caption}"]`);
  if (!button) throw new Error(`no button "${caption}" shown`);
  const box = await button.boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

// How many of the picture's pixels differ from its corner pixel's colour.
export function pixelsDrawn(page, caption) {
  return page.$eval(`section.form[aria-label="${caption}"] canvas.picture`, (canvas) => {
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let drawn = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2]) drawn++;
    }
    return drawn;
  });
}

export const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
