// The page around the game, in headless Chromium at a phone's size: what the server sends (types, the
// precompressed copies, nothing outside the folder), the loading curtain going once the game runs, the
// browser's gestures kept off the game, a clear message where WebGL 2 or tail calls are missing, a manifest
// whose icons are there at their sizes, and a start with the network gone after the first visit.
//
//   node page.test.mjs --dist DIR   the built page (build/web/dist)
//   node page.test.mjs              the page around a stand-in of the game (no WebAssembly build needed)
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {describe, test} from 'node:test';
import zlib from 'node:zlib';

import {options, phone, servedPage, sourceDir, until} from './harness.mjs';

const opts = options();

/// A dist folder of the page around the stand-in game, made by the same script the build uses.
function standInDist() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'shatterlane-page-'));
  process.on('exit', () => fs.rmSync(dir, {recursive: true, force: true}));
  const game = path.join(dir, 'game');
  fs.mkdirSync(game);
  fs.copyFileSync(path.join(sourceDir, 'tests/web/standin/shatterlane.js'), path.join(game, 'shatterlane.js'));
  // The smallest valid module, and data to count.
  fs.writeFileSync(path.join(game, 'shatterlane.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
  fs.writeFileSync(path.join(game, 'shatterlane.data'), Buffer.alloc(256 * 1024, 7));
  const icons = path.join(dir, 'icons');
  execFileSync('python3', [path.join(sourceDir, 'scripts/make-web-icons.py'), icons]);
  const dist = path.join(dir, 'dist');
  execFileSync('python3', [path.join(sourceDir, 'scripts/assemble-web-page.py'), '--dist', dist, '--game',
                           path.join(game, 'shatterlane.js'), '--page', path.join(sourceDir, 'web'), '--icons', icons]);
  return dist;
}

const dist = opts.dist || standInDist();
const build = JSON.parse(fs.readFileSync(path.join(dist, 'build.json'), 'utf8'));
const shared = servedPage(opts, dist);

/// A GET of `file` with or without gzip offered: status, headers and the body as sent.
function get(file, gzip) {
  return new Promise((resolve, reject) => {
    const request = http.get(shared.server.url + file, {headers: gzip ? {'Accept-Encoding': 'gzip, br'} : {}}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    });
    request.on('error', reject);
  });
}

async function openPage(width = 390, height = 844, extra = {}) {
  const phoneView = await phone(shared.browser, width, height, extra);
  await phoneView.page.goto(shared.server.url);
  return phoneView;
}

async function awaitRunning(page) {
  await until('the loading curtain to go', () => page.evaluate(() => document.getElementById('loading').hidden), 60);
  assert.equal(await page.evaluate(() => document.getElementById('failure').hidden), true, 'no failure shown');
}

describe('the server', () => {
  test('sends each kind of file with its type, the gzip copy where it is taken, the file itself otherwise', async () => {
    const cases = [
      [build.game + '.wasm', 'application/wasm'],
      [build.game + '.js', 'text/javascript; charset=utf-8'],
      [build.game + '.data', 'application/octet-stream'],
      ['index.html', 'text/html; charset=utf-8'],
      ['manifest.webmanifest', 'application/manifest+json'],
      ['sw.js', 'text/javascript; charset=utf-8'],
    ];
    for (const [file, type] of cases) {
      const raw = fs.readFileSync(path.join(dist, file));
      const packed = await get(file, true);
      assert.equal(packed.status, 200, file);
      assert.equal(packed.headers['content-type'], type, file);
      assert.equal(packed.headers['content-encoding'], 'gzip', file);
      assert.equal(packed.headers.vary, 'Accept-Encoding', file);
      assert.ok(packed.body.length < raw.length || raw.length < 1024, file + ' smaller packed');
      assert.deepEqual(zlib.gunzipSync(packed.body), raw, file + ' unpacks to the file');
      const plain = await get(file, false);
      assert.equal(plain.headers['content-encoding'], undefined, file);
      assert.deepEqual(plain.body, raw, file + ' as it is without gzip');
    }
    const icon = await get('icons/icon-192.png', true);
    assert.equal(icon.headers['content-type'], 'image/png');
    assert.equal(icon.headers['content-encoding'], undefined, 'a PNG is sent as it is');
  });

  test('sends nothing from outside its folder', async () => {
    for (const escape of ['../build.json', '%2e%2e/%2e%2e/CMakeLists.txt', '..%2f..%2fCMakeLists.txt']) {
      const response = await get(escape, false);
      assert.notEqual(response.body.toString().includes('cmake_minimum_required'), true, escape);
      assert.ok(response.status === 404 || response.status === 200 && !response.body.includes('project('), escape);
    }
  });
});

describe('the page', () => {
  test('loads the game behind a curtain with real progress and gives the canvas the whole phone', async () => {
    const {context, page, errors} = await openPage();
    const seen = [];
    await page.exposeFunction('recordProgress', (value) => seen.push(Number(value)));
    await page.evaluate(() => new MutationObserver(() => window.recordProgress(document.getElementById('loading').getAttribute('aria-valuenow')))
        .observe(document.getElementById('loading'), {attributes: true}));
    await awaitRunning(page);
    assert.equal(await page.title(), 'Shatterlane');
    const rect = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    });
    assert.deepEqual(rect, [0, 0, 390, 844], 'the canvas fills the portrait phone');
    const percent = await page.evaluate(() => document.getElementById('loading').getAttribute('aria-valuenow'));
    assert.equal(percent, '100');
    assert.ok(seen.every((v, i) => i === 0 || v >= seen[i - 1]), 'the bar never goes back: ' + seen);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('starts the sound at the end of the first touch', async () => {
    const {context, page} = await openPage();
    await awaitRunning(page);
    if (!(await page.evaluate(() => Boolean(window.standin)))) {
      await context.close();
      return; // the game's sound is SDL's; this checks the page's part with the stand-in's context
    }
    // Headless Chromium lets sound start without a gesture; a phone's browser does not: suspended as there.
    await page.evaluate(() => window.standin.audio.suspend());
    assert.equal(await page.evaluate(() => window.standin.audio.state), 'suspended');
    const session = await context.newCDPSession(page);
    await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: 200, y: 400}]});
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await until('the sound to run', () => page.evaluate(() => window.standin.audio.state === 'running'), 5);
    await context.close();
  });

  test('a wide window shows the game as a portrait column in the middle', async () => {
    const {context, page} = await openPage(1280, 720, {isMobile: false, hasTouch: false});
    await awaitRunning(page);
    const rect = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    });
    assert.deepEqual(rect, [(1280 - 405) / 2, 0, 405, 720]);
    await context.close();
  });

  test('keeps scrolling, zooming, pull-to-refresh, the long-press menu and selection off the game', async () => {
    const {context, page} = await openPage();
    await awaitRunning(page);
    const style = await page.evaluate(() => {
      const canvas = getComputedStyle(document.getElementById('canvas'));
      const root = getComputedStyle(document.documentElement);
      return {canvas: canvas.touchAction, root: root.touchAction, overscroll: root.overscrollBehaviorY,
              select: root.userSelect || root.webkitUserSelect};
    });
    assert.deepEqual(style, {canvas: 'none', root: 'none', overscroll: 'none', select: 'none'});
    // The events a browser turns into its own gestures are cancelled; the canvas still hears them first.
    const cancelled = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const heard = [];
      for (const type of ['contextmenu', 'touchstart', 'touchmove', 'touchend', 'dblclick', 'selectstart'])
        canvas.addEventListener(type, () => heard.push(type));
      const result = {};
      const touch = () => new Touch({identifier: 1, target: canvas, clientX: 100, clientY: 100});
      const events = {
        contextmenu: new MouseEvent('contextmenu', {bubbles: true, cancelable: true}),
        touchstart: new TouchEvent('touchstart', {bubbles: true, cancelable: true, touches: [touch()]}),
        touchmove: new TouchEvent('touchmove', {bubbles: true, cancelable: true, touches: [touch()]}),
        touchend: new TouchEvent('touchend', {bubbles: true, cancelable: true}),
        dblclick: new MouseEvent('dblclick', {bubbles: true, cancelable: true}),
        selectstart: new Event('selectstart', {bubbles: true, cancelable: true}),
      };
      for (const [type, event] of Object.entries(events)) result[type] = !canvas.dispatchEvent(event);
      return {result, heard};
    });
    for (const [type, wasCancelled] of Object.entries(cancelled.result)) assert.equal(wasCancelled, true, type);
    assert.equal(cancelled.heard.length, 6, 'the canvas heard every one: ' + cancelled.heard);
    // A long press and a pinch on the real touch screen leave the page where it was.
    const session = await context.newCDPSession(page);
    await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: 150, y: 400}, {x: 250, y: 450}]});
    await session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [{x: 60, y: 300}, {x: 340, y: 600}]});
    await page.waitForTimeout(900);
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    const view = await page.evaluate(() => [visualViewport.scale, scrollX, scrollY, getSelection().toString()]);
    assert.deepEqual(view, [1, 0, 0, '']);
    await context.close();
  });

  for (const [missing, patch] of [
    ['WebGL 2', () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    }],
    ['WebAssembly tail calls', () => {
      const validate = WebAssembly.validate;
      // Any module with a return_call (opcode 0x12 in its code) is refused, as a browser without them does.
      WebAssembly.validate = (bytes) => !new Uint8Array(bytes).includes(0x12) && validate(bytes);
    }],
    ['WebAssembly', () => {
      delete window.WebAssembly;
    }],
  ]) {
    test('says so when the browser lacks ' + missing + ', and loads nothing of the game', async () => {
      const {context, page} = await phone(shared.browser, 390, 844);
      await page.addInitScript(patch);
      const requested = [];
      page.on('request', (request) => requested.push(new URL(request.url()).pathname));
      await page.goto(shared.server.url);
      await until('the message', () => page.evaluate(() => !document.getElementById('failure').hidden), 10);
      const text = await page.evaluate(() => document.getElementById('failure').innerText);
      assert.match(text, /cannot run Shatterlane/);
      assert.ok(text.includes('lacks ' + missing + '.'), text);
      assert.equal(requested.some((p) => p.endsWith('.wasm') || p.endsWith(build.game + '.js')), false, String(requested));
      await context.close();
    });
  }

  test('has a manifest that starts it full screen in portrait, with its icons at their sizes', async () => {
    const manifest = JSON.parse(fs.readFileSync(path.join(dist, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'portrait');
    assert.equal(manifest.start_url, './');
    assert.ok(manifest.icons.some((i) => i.purpose === 'maskable'));
    for (const icon of [...manifest.icons, {src: 'icons/icon-180.png', sizes: '180x180'}, {src: 'icons/icon-32.png', sizes: '32x32'}]) {
      const png = (await get(icon.src, true)).body;
      assert.equal(png.subarray(1, 4).toString(), 'PNG', icon.src);
      const [w, h] = icon.sizes.split('x').map(Number);
      assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [w, h], icon.src);
    }
    const {context, page} = await openPage();
    const links = await page.evaluate(() => [...document.querySelectorAll('link[rel~=icon], link[rel=apple-touch-icon], link[rel=manifest]')]
        .map((l) => l.getAttribute('href')));
    for (const href of links) assert.equal((await get(href, false)).status, 200, href);
    await context.close();
  });

  test('starts and runs with the network gone after the first visit', async () => {
    const {context, page} = await openPage();
    await awaitRunning(page);
    const cache = await until('the service worker to hold the build', () => page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      return names.length === 1 ? names[0] : null;
    }), 60);
    assert.equal(cache, 'shatterlane-' + build.id, 'one cache, named by the build');
    await context.setOffline(true);
    await page.reload();
    await awaitRunning(page);
    const stamp = await page.evaluate(() => fetch('build.json').then((r) => r.json()).then((b) => b.id));
    assert.equal(stamp, build.id);
    await context.close();
  });
});
