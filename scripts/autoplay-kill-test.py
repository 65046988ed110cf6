#!/usr/bin/env python3
"""Crash safety in play: the autoplay player is killed with SIGKILL at random moments and restarted on the
same data directory; after every kill the profile must load, progress must not go back, no ball may be lost
and the player's wealth (coins and balls) must not grow by more than the game can pay between two kills.

The bound on wealth comes from an uninterrupted reference run with the same seed and content: the largest
gain of one attempt at each level, counted once for the level being played when the kill came and once for
every level the killed life finished. Wealth is coins plus every ball at its selling price, so buying and
selling never raise it and merging raises it by a tenth of the merged pair; a ball or coins that appear from
a torn save show up as a gain that no attempt made.

Balls are conserved: the player never sells, so a merge turns two balls into one of the next level and every
other action adds a ball or a gift. Counting a ball of level L as the 2^L first-level balls it is made of and
a gift (on the board or pending) as one, the board's total never goes down; a ball dropped by a torn move,
merge or swap does.

Between two kills a life gains far more than one ball, which would hide a ball lost to a kill between two
writes of one action. So while a life plays it is also paused (SIGSTOP) every few milliseconds and the
profile on disk is read as a kill at that moment would leave it, then the life goes on (SIGCONT): from one
such look to the next, and from the look before a kill to the profile the kill left, progress must not go
back and no ball may be lost. Fewer balls in a later look means one of the two files is no whole action's
profile: a ball dropped between two writes, or, in the earlier look, a ball counted twice.

The board changes (purchases, merges, plain moves) only while it has free cells: once it is full of balls that
no longer merge, later levels just run. So the lives go on one profile until it has finished
--fresh-after-level levels, then on a new profile from the first level, and every part of the game keeps
being killed.

    scripts/autoplay-kill-test.py [--kills 200] [--seed 1] [--binary build/default/app/shatterlane]
                                  [--fresh-after-level 100] [--reference-levels 400] [--look-every 0.02]
"""

import argparse
from collections import Counter
import csv
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def ball_value(shown_level):
    # The shipped selling price: 20*2.2^(N-1) for the ball shown as N.
    return 20.0 * 2.2 ** (shown_level - 1)


def report_wealth(row):
    wealth = float(row["coins_after"])
    for pair in row["balls_by_level"].split():
        level, count = pair.split(":")
        wealth += ball_value(int(level)) * int(count)
    return wealth


class Profile:
    def __init__(self, data):
        progress = data["LevelProgress"]
        self.index = int(progress["Index"])
        self.bonus_index = int(progress["BonusIndex"])
        self.coins = sum(int(c["Value"]) for c in data.get("CurrencyDatas", []) if int(c["Type"]) == 0)
        items = [i for i in data.get("InventoryItems", []) if int(i["Level"]) >= 0]
        self.balls = [int(i["Level"]) for i in items if int(i["Type"]) == 0]
        self.gifts = sum(1 for i in items if int(i["Type"]) == 1)
        self.pending_gifts = int(data.get("BallGifts", {}).get("Count", 0))
        self.tutorials = set(data.get("CompletedTutorials", []))
        self.new_tiers = set(data.get("NewTierItems", []))
        self.met_bottles = set(data.get("MetBottles", []))

    def levels_done(self):
        # Index counts every level finished, bonus levels included (the report's level number is Index + 1).
        return self.index

    def wealth(self):
        # Inventory levels are zero-based: the ball shown as N is stored as N-1.
        return self.coins + sum(ball_value(level + 1) for level in self.balls)

    def first_level_balls(self):
        # Merges keep this total; the player never sells, so nothing else lowers it.
        return sum(2 ** level for level in self.balls) + self.gifts + self.pending_gifts

    def describe(self):
        return (f"level index {self.index}, bonus index {self.bonus_index}, coins {self.coins}, "
                f"balls {sorted(self.balls)}, gifts {self.gifts} on the board and {self.pending_gifts} pending")


def losses(before, after):
    """What a kill may never cost: progress, what was seen or finished, and balls."""
    problems = []
    if after.index < before.index or after.bonus_index < before.bonus_index:
        problems.append("progress went back")
    for name in ("tutorials", "new_tiers", "met_bottles"):
        lost = getattr(before, name) - getattr(after, name)
        if lost:
            problems.append(f"{name} lost {sorted(lost)}")
    if after.first_level_balls() < before.first_level_balls():
        gone, new = Counter(before.balls), Counter(after.balls)
        gone.subtract(after.balls)
        new.subtract(before.balls)
        # One of the two files is no whole action's profile: a ball is missing from the later one, or the
        # earlier one held one twice.
        problems.append(f"fewer balls: {before.first_level_balls()} first-level balls' worth before, "
                        f"{after.first_level_balls()} after (balls gone {sorted(gone.elements())}, new "
                        f"{sorted(new.elements())}; gifts on the board {before.gifts} -> {after.gifts}, pending "
                        f"{before.pending_gifts} -> {after.pending_gifts})")
    return problems


def fault(what, problems, before, after):
    return f"{what}: " + "; ".join(problems) + f"\n  before: {before.describe()}\n  after:  {after.describe()}"


def load_profile(binary, data_dir):
    result = subprocess.run([binary, "save", "show", "--data-dir", data_dir], capture_output=True, text=True,
                            timeout=60)
    if result.returncode != 0:
        raise RuntimeError(f"'save show' exit code {result.returncode}: {result.stderr.strip()}")
    return Profile(json.loads(result.stdout))


def reference_gains(binary, assets, seed, levels, scratch):
    """Largest wealth gain of one attempt per level number (cumulative maximum), from a run not killed."""
    data_dir = os.path.join(scratch, "reference")
    report = os.path.join(scratch, "reference.csv")
    cmd = [binary, "--headless", "--autoplay", str(levels), "--seed", str(seed), "--data-dir", data_dir,
           "--report", report]
    if assets:
        cmd += ["--assets-dir", assets]
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=3600)
    gains = {}
    previous = 0.0
    with open(report, newline="") as f:
        for row in csv.DictReader(f):
            wealth = report_wealth(row)
            level = int(row["level"])
            gains[level] = max(gains.get(level, 0.0), wealth - previous, 0.0)
            previous = wealth
    best = 0.0
    for level in sorted(gains):
        best = max(best, gains[level])
        gains[level] = best
    return gains, max(gains)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--binary", default="build/default/app/shatterlane")
    parser.add_argument("--assets-dir", default="")
    parser.add_argument("--fresh-after-level", type=int, default=100,
                        help="start a new profile once the profile has finished this many levels (0: never)")
    # A headless life of up to 1.5 s plays a dozen levels or more: the reference run must cover every level
    # a killed life can reach (past level 2,000 in 200 kills with --fresh-after-level 0).
    parser.add_argument("--reference-levels", type=int, default=400)
    parser.add_argument("--min-delay", type=float, default=0.05, help="shortest life before the kill, seconds")
    parser.add_argument("--max-delay", type=float, default=1.5, help="longest life before the kill, seconds")
    parser.add_argument("--look-every", type=float, default=0.02,
                        help="longest play between two looks at the profile of a paused life, seconds (0: no looks)")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    scratch = tempfile.mkdtemp(prefix="shatterlane-kill-")
    profiles = 1
    data_dir = os.path.join(scratch, "profile-1")
    failures = []
    try:
        print(f"reference run of {args.reference_levels} levels ...", flush=True)
        gains, last_level = reference_gains(args.binary, args.assets_dir, args.seed, args.reference_levels, scratch)
        previous = None
        kills = 0
        looks = 0
        while kills < args.kills:
            if previous is not None and 0 < args.fresh_after_level <= previous.levels_done():
                profiles += 1
                data_dir = os.path.join(scratch, f"profile-{profiles}")
                previous = None
                print(f"kill {kills}: profile {profiles} from the first level", flush=True)
            # Each life plays far more levels than it can reach before the kill.
            cmd = [args.binary, "--headless", "--autoplay", "100000", "--seed", str(rng.randrange(1, 2**31)),
                   "--data-dir", data_dir]
            if args.assets_dir:
                cmd += ["--assets-dir", args.assets_dir]
            life = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            kill_at = time.monotonic() + rng.uniform(args.min_delay, args.max_delay)
            seen = previous
            while (left := kill_at - time.monotonic()) > 0:
                if args.look_every <= 0:
                    time.sleep(left)
                    break
                time.sleep(min(left, rng.uniform(0.001, args.look_every)))
                if life.poll() is not None:
                    break
                life.send_signal(signal.SIGSTOP)
                try:
                    look = load_profile(args.binary, data_dir)
                except (RuntimeError, ValueError, KeyError, subprocess.TimeoutExpired) as error:
                    look = None
                    # A new profile's first life may not have written its file yet.
                    if seen is not None:
                        failures.append(f"life {kills + 1}: the profile does not load while it plays: {error}")
                finally:
                    life.send_signal(signal.SIGCONT)
                if look is None:
                    continue
                looks += 1
                if seen is not None and (problems := losses(seen, look)):
                    failures.append(fault(f"life {kills + 1}, look {looks}", problems, seen, look))
                seen = look
            exited = life.poll()
            if exited is None:
                life.send_signal(signal.SIGKILL)
                life.wait()
                kills += 1
            elif exited != 0:
                failures.append(f"life {kills + 1}: autoplay exited by itself with code {exited}")
            try:
                profile = load_profile(args.binary, data_dir)
            except (RuntimeError, ValueError, KeyError, subprocess.TimeoutExpired) as error:
                failures.append(f"kill {kills}: the profile does not load: {error}")
                break
            if seen is not None and seen is not previous and (problems := losses(seen, profile)):
                failures.append(fault(f"kill {kills}, after the last look", problems, seen, profile))
            if previous is not None:
                problems = losses(previous, profile)
                level = previous.levels_done() + 1
                finished = profile.levels_done() - previous.levels_done()
                if level + finished > last_level:
                    failures.append(f"kill {kills}: past the reference run's last level {last_level} before "
                                    f"{args.kills} kills: run again with a larger --reference-levels")
                    break
                allowed = sum(gains.get(lv, gains[last_level]) for lv in range(level, level + finished + 1))
                # The reference's gains are measured on whole attempts; a tenth on top covers the merges of
                # a board arranged in another order.
                allowed = allowed * 1.1 + 1
                grown = profile.wealth() - previous.wealth()
                if grown > allowed:
                    problems.append(f"wealth grew by {grown:.0f}, more than the {allowed:.0f} that "
                                    f"{finished + 1} attempt(s) from level {level} can pay")
                if problems:
                    failures.append(fault(f"kill {kills}", problems, previous, profile))
            previous = profile
            if kills % 20 == 0 and exited is None:
                print(f"kill {kills}: {profile.describe()}", flush=True)
        print(f"{kills} kills on {profiles} profile(s), {looks} looks while playing, {len(failures)} faults; "
              f"last profile: "
              f"{previous.describe() if previous else '-'}")
        for failure in failures:
            print("FAULT " + failure)
        return 1 if failures else 0
    finally:
        if args.keep:
            print(f"scratch folder kept: {scratch}")
        else:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
