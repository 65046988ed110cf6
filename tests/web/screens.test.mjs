// The first level on the screens of phones from 16:9 to 21:9 and in the desktop's portrait window: every
// cell of the board wholly on screen, the Buy and Start buttons too; and the same after the phone turns to
// another size (a resize). Screenshots of each in --out.
//
//   node screens.test.mjs --dist build/web/dist [--out DIR]
import assert from 'node:assert/strict';
import path from 'node:path';
import {test} from 'node:test';

import {options, phone, probe, servedPage, sleep, until} from './harness.mjs';

const opts = options();
if (!opts.dist) throw new Error('screens.test.mjs needs --dist (the built page, build/web/dist)');

// CSS pixels: 16:9, 18:9, 19.5:9 (the tall phone), 20:9, 21:9 and the desktop window's 540x960.
const SCREENS = [[360, 640], [360, 720], [390, 844], [412, 915], [360, 840], [540, 960]];

const shared = servedPage(opts, opts.dist);

/// What of the level is not wholly on screen: cells (each reaches half the way to its nearest neighbour)
/// and the centres of the Buy and Start buttons.
function offScreen(state) {
  const [w, h] = state.screen;
  const out = [];
  for (const {at: [x, y]} of state.cells) {
    const half = Math.min(...state.cells.map(({at: [u, v]}) => Math.hypot(u - x, v - y)).filter((d) => d > 1)) / 2;
    if (x - half < 0 || y - half < 0 || x + half > w || y + half > h) out.push(`cell at ${x.toFixed(0)},${y.toFixed(0)}`);
  }
  for (const name of ['buy', 'start']) {
    const [x, y] = state[name].at;
    if (x < 0 || y < 0 || x > w || y > h) out.push(name);
  }
  return out;
}

async function level(page, width, height) {
  await until('the loading curtain to go', () => page.evaluate(() => document.getElementById('loading').hidden), 60);
  await sleep(500);
  return until(`the level at ${width}x${height}`, async () => {
    const state = await probe(page);
    return state && state.scene === 'Scenes/Game' && state.cells.length > 0 && state.buy && state.start &&
           state.screen[0] === width && state.screen[1] === height ? state : null;
  }, 60);
}

test('the whole board and its buttons show on every phone from 16:9 to 21:9, and after a resize', async () => {
  const failures = {};
  const {context, page} = await phone(shared.browser, 390, 844);
  await page.goto(shared.server.url);
  for (const [width, height] of SCREENS) {
    await page.setViewportSize({width, height});
    const state = await level(page, width, height);
    await page.screenshot({path: path.join(opts.out, `first-level-${width}x${height}.png`)});
    const missing = offScreen(state);
    if (missing.length) failures[`${width}x${height}`] = missing;
  }
  await context.close();
  assert.deepEqual(failures, {});
});
