// Reloads at random moments of play: a player (buying, merging, starting, pressing Next, by touch) is cut
// off by a reload 20 times, at a random moment each. Every time the game comes back with a profile that
// loads and never goes back: the level reached never falls, and a player past the tutorial is never a new
// player again. The seed of the moments is printed, and taken with --seed to replay a failure.
//
//   node reloads.test.mjs --dist build/web/dist [--seed N]
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {Fingers, options, phone, probe, servedPage, sleep, toPage, until} from './harness.mjs';

const opts = options();
if (!opts.dist) throw new Error('reloads.test.mjs needs --dist (the built page, build/web/dist)');
const seed = opts.seed !== undefined ? Number(opts.seed) : Date.now() % 1000000;
const RELOADS = 20;

const shared = servedPage(opts, opts.dist);

/// A small deterministic random source (mulberry32), so a seed replays the same moments.
function random(state) {
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/// One move of a simple player, whatever the game shows; false when there was nothing to press.
async function move(page, fingers, state) {
  const press = async (point) => fingers.tap(await toPage(page, state, point));
  if (state.next?.open) return press(state.next).then(() => true);
  if (state.play?.open) return press(state.play).then(() => true);
  if (state.scene !== 'Scenes/Game' || !state.start) return false;
  const balls = state.items.filter((i) => i.type === 0 && i.open);
  for (let a = 0; a < balls.length; ++a) {
    const b = balls.findIndex((other, j) => j > a && other.level === balls[a].level);
    if (b < 0) continue;
    await fingers.holdAndSlide(0, await toPage(page, state, balls[a]), await toPage(page, state, balls[b]));
    await fingers.lift(0);
    return true;
  }
  const free = state.cells.some((c) => !c.occupied);
  if (state.buy?.open && free && state.price !== null && state.coins >= state.price) return press(state.buy).then(() => true);
  if (state.start.open) return press(state.start).then(() => true);
  return false;
}

test(`${RELOADS} reloads at random moments of play leave a profile that loads and never goes back`, async () => {
  console.log(`moments seeded with --seed ${seed}`);
  const next = random(seed);
  const {context, page, errors} = await phone(shared.browser, 390, 844);
  const fingers = await Fingers.on(page);
  await page.goto(shared.server.url);
  let reached = 0;
  let pastTutorial = false;
  for (let reload = 0; reload < RELOADS; ++reload) {
    const state = await until('the game after a start', async () => {
      const s = await probe(page);
      return s && s.frame > 2 && (s.start || s.play || s.next) ? s : null;
    }, 60);
    assert.ok(state.levelIndex >= reached, `reload ${reload}: level index ${state.levelIndex} after ${reached}`);
    assert.ok(!pastTutorial || state.tutorial === null, `reload ${reload}: the tutorial again, a fresh profile`);
    reached = state.levelIndex;
    // What a load showed is kept; what play showed since may not have reached IndexedDB before the reload.
    pastTutorial = pastTutorial || state.tutorial === null;
    // Play on for a random moment, from a tenth of a second to ten seconds, then reload in the middle of it.
    const end = Date.now() + 100 + next() * 9900;
    while (Date.now() < end) {
      const now = await probe(page);
      if (!now) break;
      if (!(await move(page, fingers, now))) await sleep(100);
      await sleep(150);
    }
    await page.reload();
  }
  console.log(`level index loaded last: ${reached}${pastTutorial ? ', past the tutorial' : ''}`);
  assert.ok(pastTutorial, 'the play got past the tutorial, so the reloads cut into real progress');
  assert.deepEqual(errors, []);
  await context.close();
});
