// What the browser tests share: their options, the page served by scripts/serve-web.py on a free loopback
// port, Debian's chromium driven through playwright-core (never a downloaded browser), fingers through the
// DevTools protocol's touch events, and the game read through its probe.
import {spawn} from 'node:child_process';
import {createRequire} from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before} from 'node:test';
import {parseArgs} from 'node:util';

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export function options() {
  const {values} = parseArgs({
    options: {
      'dist': {type: 'string'},
      'node-modules': {type: 'string', default: path.join(sourceDir, 'build/web-deps/node')},
      'chromium': {type: 'string', default: '/usr/bin/chromium'},
      'out': {type: 'string', default: path.join(sourceDir, 'build/web-test-output')},
      'seed': {type: 'string'},
    },
  });
  fs.mkdirSync(values.out, {recursive: true});
  return {dist: values.dist, nodeModules: values['node-modules'], chromium: values.chromium, out: values.out,
          seed: values.seed};
}

/// scripts/serve-web.py on a port of its choosing; resolves to {url, stop}.
export function serve(dist) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(sourceDir, 'scripts/serve-web.py'), '--dir', dist, '--port', '0',
                                     '--quiet'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    let text = '';
    const timer = setTimeout(() => reject(new Error('serve-web.py printed no address')), 20000);
    server.on('exit', (code) => reject(new Error('serve-web.py exited with ' + code)));
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const match = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
      if (!match) return;
      clearTimeout(timer);
      server.removeAllListeners('exit');
      resolve({url: match[0], stop: () => server.kill('SIGTERM')});
    });
  });
}

export async function launch(opts) {
  const require = createRequire(path.resolve(opts.nodeModules, 'package.json'));
  const {chromium} = require('playwright-core');
  return chromium.launch({
    executablePath: opts.chromium,
    headless: true,
    // WebGL 2 in a headless browser without a GPU; root needs no sandbox to start.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
  });
}

/// The page served and a browser for every test of the file: {server, browser}, filled before the first.
export function servedPage(opts, dist) {
  const shared = {server: null, browser: null};
  before(async () => {
    shared.server = await serve(dist);
    shared.browser = await launch(opts);
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.stop();
  });
  return shared;
}

/// A phone of this size in CSS pixels: touch, mobile viewport.
export async function phone(browser, width, height, extra = {}) {
  const context = await browser.newContext({
    viewport: {width, height},
    deviceScaleFactor: 1,
    isMobile: true,
    hasTouch: true,
    ...extra,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  return {context, page, errors};
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

/// Polls `check` (async, returns a value or a falsy one) until it gives something, or fails with `what`.
export async function until(what, check, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    try {
      last = await check();
      if (last) return last;
    } catch (error) {
      last = error;
    }
    await sleep(50);
  }
  throw new Error('timed out waiting for ' + what + (last ? ' (last: ' + String(last) + ')' : ''));
}

/// The game's probe (app/web/PageProbe), or null before the game runs.
export async function probe(page) {
  return page.evaluate(() => {
    const m = window.Module;
    if (!m || typeof m._shatterlane_probe !== 'function' || !m.calledRun) return null;
    const at = m._shatterlane_probe();
    if (typeof m.UTF8ToString === 'function') return JSON.parse(m.UTF8ToString(at));
    const bytes = m.HEAPU8;
    let end = at;
    while (bytes[end]) ++end;
    return JSON.parse(new TextDecoder().decode(bytes.subarray(at, end)));
  }).then((state) => (state && state.scene ? state : null));
}

/// A probe point (screen pixels, y up) as a touch point in CSS pixels of the page.
export async function toPage(page, state, point) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  const [w, h] = state.screen;
  const [x, y] = point.at;
  return {x: rect.left + (x / w) * rect.width, y: rect.top + (1 - y / h) * rect.height};
}

/// Fingers on the page's touch screen, each with its own id, through the DevTools protocol: each event
/// names the one finger that changed (the protocol ends every finger an end event lists).
export class Fingers {
  constructor(session) {
    this.session = session;
  }

  static async on(page) {
    return new Fingers(await page.context().newCDPSession(page));
  }

  async send(type, id, p) {
    await this.session.send('Input.dispatchTouchEvent',
                            {type, touchPoints: [{x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1}]});
    this.at = {...this.at, [id]: p};
  }

  async press(id, p) {
    await this.send('touchStart', id, p);
  }

  async move(id, p) {
    await this.send('touchMove', id, p);
  }

  async lift(id) {
    await this.send('touchEnd', id, this.at[id]);
  }

  async tap(p) {
    await this.press(0, p);
    await sleep(60);
    await this.lift(0);
  }

  /// Pressed, held past the board's click time, slid to `to` in steps, still held.
  async holdAndSlide(id, from, to, steps = 8) {
    await this.press(id, from);
    await sleep(400);
    for (let i = 1; i <= steps; ++i) {
      await this.move(id, {x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps});
      await sleep(40);
    }
  }
}
