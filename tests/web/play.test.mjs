// The real game in headless Chromium, played by touch as a new player on a phone would: the tutorial
// (tap Buy, drag one ball onto the other, tap Start), the win window and Next; a reload brings back level 2
// with its board as it was (the profile in IndexedDB); a second finger during a drag changes nothing.
// Screenshots of each step at 390x844, and of level 2 at 540x960, go to --out.
//
//   node play.test.mjs --dist build/web/dist [--out DIR]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {Fingers, options, phone, probe, servedPage, sleep, toPage, until} from './harness.mjs';

const opts = options();
if (!opts.dist) throw new Error('play.test.mjs needs --dist (the built page, build/web/dist)');
const TUTORIAL = {buy: 0, merge: 1, play: 2};

const shared = servedPage(opts, opts.dist);

/// The probe once `ready` holds for it, after the game has drawn a few frames.
async function awaitState(page, what, ready, seconds = 60) {
  return until(what, async () => {
    const state = await probe(page);
    return state && ready(state) ? state : null;
  }, seconds);
}

const inLevel = (state) => state.scene === 'Scenes/Game' && state.start && state.items.length > 0;
const board = (state) => state.items.map(({cell, type, level}) => ({cell, type, level}));

async function screenshot(page, name) {
  await page.screenshot({path: path.join(opts.out, name)});
}

async function tap(page, fingers, state, point) {
  await fingers.tap(await toPage(page, state, point));
}

/// One finger from `from` to `to`, held past the click time, released there.
async function drag(page, fingers, state, from, to) {
  await fingers.holdAndSlide(0, await toPage(page, state, from), await toPage(page, state, to));
  await fingers.lift(0);
}

test('a new player plays the tutorial by touch, wins, goes on, and finds level 2 again after a reload', async (t) => {
  const {context, page, errors} = await phone(shared.browser, 390, 844);
  const fingers = await Fingers.on(page);
  await page.goto(shared.server.url);
  // Measured, not judged: the page's time from navigation to the game's first frame, and what it downloads.
  await until('the first game frame', async () => (await probe(page))?.frame >= 1, 60);
  const firstFrame = await page.evaluate(() => performance.now());
  const packed = (name) => fs.statSync(path.join(opts.dist, name + '.gz')).size;
  const game = JSON.parse(fs.readFileSync(path.join(opts.dist, 'build.json'), 'utf8')).game;
  const download = ['.wasm', '.js', '.data'].reduce((sum, suffix) => sum + packed(game + suffix), 0);
  console.log(`time to the first game frame: ${firstFrame.toFixed(0)} ms; download (gzip): ` +
              `${(download / 1e6).toFixed(2)} MB of wasm, JavaScript and data`);

  let state = await awaitState(page, 'the first level with its Buy button open',
                               (s) => inLevel(s) && s.tutorial === TUTORIAL.buy && s.buy?.open);
  assert.equal(state.levelIndex, 0, 'a new player starts at the first level');
  await screenshot(page, 'first-level-390x844.png');

  await t.test('tap Buy', async () => {
    const before = state.items.length;
    await tap(page, fingers, state, state.buy);
    state = await awaitState(page, 'the bought ball', (s) => s.items.length === before + 1, 10);
  });

  await t.test('drag one ball onto the other', async () => {
    state = await awaitState(page, 'the merge step', (s) => s.tutorial === TUTORIAL.merge && s.items.every((i) => i.open), 10);
    const [first, second] = state.items;
    assert.equal(first.level, second.level);
    await drag(page, fingers, state, first, second);
    state = await awaitState(page, 'the merged ball', (s) => s.items.length === 1, 10);
    assert.equal(state.items[0].level, first.level + 1);
  });

  await t.test('tap Start, win, Next', async () => {
    state = await awaitState(page, 'the start step', (s) => s.tutorial === TUTORIAL.play && s.start?.open, 10);
    await page.evaluate(() => (Module.frameMilliseconds = []));
    await tap(page, fingers, state, state.start);
    state = await awaitState(page, 'the win window', (s) => s.next?.open, 120);
    // Measured, not judged: the game's time per frame from Start through the run's breaks to the win.
    const times = await page.evaluate(() => Module.frameMilliseconds.slice());
    const sorted = [...times].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    const slowest = times.map((ms, frame) => ({ms, frame})).sort((a, b) => b.ms - a.ms).slice(0, 3);
    console.log(`wasm time per frame from Start to the win, ${times.length} frames: median ${at(0.5).toFixed(2)} ms, ` +
                `p95 ${at(0.95).toFixed(2)} ms; slowest ` +
                slowest.map(({ms, frame}) => `${ms.toFixed(1)} ms (frame ${frame})`).join(', '));
    assert.equal(state.levelIndex, 1, 'the level counts as finished');
    await sleep(800); // the window's opening
    await screenshot(page, 'win-window-390x844.png');
    state = await probe(page);
    await tap(page, fingers, state, state.next);
    state = await awaitState(page, 'level 2', (s) => inLevel(s) && s.levelIndex === 1 && !s.next, 30);
  });

  await t.test('a reload shows level 2 with the board as it was', async () => {
    await sleep(1500); // the board's arrivals settle and the profile reaches IndexedDB
    state = await awaitState(page, 'level 2 settled', inLevel, 10);
    const before = {board: board(state), coins: state.coins};
    await page.reload();
    state = await awaitState(page, 'the game after the reload', (s) => s.frame > 5 && (inLevel(s) || s.play), 60);
    if (!inLevel(state)) {
      assert.equal(state.levelIndex, 1, 'the menu shows level 2');
      await sleep(500);
      await tap(page, fingers, state, state.play);
      state = await awaitState(page, 'level 2 from the menu', inLevel, 30);
    }
    await sleep(800);
    state = await awaitState(page, 'level 2 settled', inLevel, 10);
    assert.equal(state.levelIndex, 1);
    assert.deepEqual({board: board(state), coins: state.coins}, before);
  });

  await t.test('a second finger during a drag changes nothing', async () => {
    const held = state.items[0];
    const free = state.cells.find((c) => !c.occupied);
    assert.ok(free, 'a free cell on the board');
    const freeIndex = state.cells.indexOf(free);
    const before = {board: board(state), coins: state.coins};
    const heldAt = await toPage(page, state, held);
    // The first finger holds a ball over a free cell; the second presses Buy, then slides another ball (or
    // the held one's cell) to the free cell; the first goes back home and lifts.
    await fingers.holdAndSlide(0, heldAt, await toPage(page, state, free));
    const other = state.items[1] || state.cells[held.cell];
    await fingers.press(1, await toPage(page, state, state.buy));
    await sleep(80);
    await fingers.lift(1);
    await fingers.holdAndSlide(1, await toPage(page, state, other), await toPage(page, state, free));
    await fingers.lift(1);
    await fingers.move(0, heldAt);
    await sleep(60);
    await fingers.lift(0);
    await sleep(1200);
    state = await awaitState(page, 'the board after', inLevel, 10);
    assert.deepEqual({board: board(state), coins: state.coins}, before);
    // The second finger's presses do work alone, so it was the second finger that was ignored.
    if (state.items.length > 1) {
      await drag(page, fingers, state, state.items[1], free);
      state = await awaitState(page, 'the ball moved by one finger', (s) => s.items.some((i) => i.cell === freeIndex), 10);
    }
  });

  await t.test('screenshots of level 2 on a tall phone and in the desktop window', async () => {
    await screenshot(page, 'level-2-390x844.png');
    await page.setViewportSize({width: 540, height: 960});
    await sleep(1000);
    state = await awaitState(page, 'the resized level', inLevel, 10);
    await screenshot(page, 'level-2-540x960.png');
  });

  assert.deepEqual(errors, [], 'no errors in the page');
  await context.close();
});
