#!/usr/bin/env python3
"""Judges what scripts/soak left in OUT: the save after the kill, the restarted game, resident memory,
the live heap and the frame costs of both runs and their twins: soak_check.py OUT. Exits 1 naming
every failure."""

import csv
import json
import statistics
import sys

# The live heap holds flat once play has warmed up (the pools grown to the busiest field, the first
# bosses met): from a run's first game hour to its last row it may grow this much. A run shorter than
# three game hours is measured from its first third instead; the same bound holds, so a short run is
# judged no tighter than a long one, whose first hours still buy upgrades and fill pools.
HEAP_GROWTH_KB = 256
WARM_SECONDS = 3600

out = sys.argv[1]
failures = []

saved = json.load(open(f"{out}/saved.json"))
if saved["integrity"] != "ok":
    failures.append(f"the save file is damaged after the kill: {saved['integrity']}")
restart = json.loads(open(f"{out}/restart.json").read())
keys = {"MONEY": "money", "CURRENT_LEVEL": "level", "MAX_BALL_NUM": "maxBallNumLevel", "BALL_DAMAGE": "damageLevel",
        "TAP_DAMAGE": "tapDamageLevel", "BALL_SPEED": "ballSpeedLevel", "OFFLINE": "offlineLevel",
        "FIRE_RATE": "fireRateLevel"}
for key, field in keys.items():
    stored = saved["values"].get(key)
    if stored is not None and str(stored) != str(restart.get(field)):
        failures.append(f"the restarted game has {field} {restart.get(field)}, the save file {key} = {stored}")

def rows(name):
    try:
        with open(f"{out}/{name}.csv", newline="") as f:
            return [r for r in csv.DictReader(f) if r.get("worstFrameMicros")]
    except FileNotFoundError:
        return []

runs = {"first": rows("first"), "second": rows("second")}
twins = {"first": rows("first-twin"), "second": rows("second-twin")}
# The first rows of a run carry its warming up: the scene's building, the
# save file's first write, the first pictures of every text.
frames = [int(r["frameMicros"]) for run in runs.values() for r in run[2:]]
median = statistics.median(frames) if frames else 0
limit = 10 * median
cost_columns = {"rssKB", "heapKB", "frameMicros", "worstFrameMicros", "costlyFrames"}

def costly(row):
    return {int(frame): int(us) for frame, us in (item.split(":") for item in row.get("costlyFrames", "").split())}

# A minute plays thousands of frames, so each row names as many costliest
# frames as the game lists: the longest list is that number.
costs_listed = max((len(costly(r)) for run in [*runs.values(), *twins.values()] for r in run), default=0)

def same_play(a, b):
    return all(a[c] == b.get(c) for c in a if c not in cost_columns)

def heap_growth(run):
    """(first row measured, last row) of the live heap, or None where the run does not tell it."""
    told = [r for r in run if int(r.get("heapKB") or 0) > 0]
    if not told:
        return None
    warm = min(WARM_SECONDS, float(told[-1]["seconds"]) / 3)
    measured = [r for r in told if float(r["seconds"]) >= warm]
    return (measured[0], measured[-1]) if len(measured) >= 2 else None


heaps = []
for name, run in runs.items():
    growth = heap_growth(run)
    if growth is None:
        continue
    first, last = growth
    grown = int(last["heapKB"]) - int(first["heapKB"])
    heaps.append(f"{name} run {first['heapKB']} KB at game minute {float(first['seconds']) / 60:.0f}, "
                 f"{last['heapKB']} KB at minute {float(last['seconds']) / 60:.0f} ({grown:+d} KB)")
    if grown > HEAP_GROWTH_KB:
        failures.append(f"{name} run: the live heap grew {grown} KB, from {first['heapKB']} KB at game minute "
                        f"{float(first['seconds']) / 60:.0f} to {last['heapKB']} KB at game minute "
                        f"{float(last['seconds']) / 60:.0f} (at most {HEAP_GROWTH_KB} KB)")

worst = {"raw": 0, "judged": 0}
stalls = []
for name, run in runs.items():
    twin = twins[name]
    hour = [r for r in run if float(r["seconds"]) >= 3600]
    if hour:
        base = int(hour[0]["rssKB"])
        top = max(int(r["rssKB"]) for r in hour)
        if top > base * 1.10:
            failures.append(f"{name} run: memory grew from {base} KB at its first game-hour to {top} KB")
    failed = False
    for i in range(2, len(run)):
        r = run[i]
        own = costly(r)
        worst["raw"] = max(worst["raw"], int(r["worstFrameMicros"]))
        # The twin speaks for a minute only if it was seen playing the same one, start and end.
        again = costly(twin[i]) if i < len(twin) and same_play(run[i - 1], twin[i - 1]) and same_play(r, twin[i]) else None
        for frame, us in own.items():
            cost = us
            if again is not None:
                if frame in again:
                    cost = min(us, again[frame])
                elif len(again) == costs_listed:
                    cost = min(us, min(again.values()))  # the twin's frames not listed cost no more
                if us > limit >= cost:
                    stalls.append(f"{us}/{cost}")
            worst["judged"] = max(worst["judged"], cost)
            if cost > limit and not failed:
                failed = True
                failures.append(f"{name} run: a frame at game second {float(r['seconds']):.0f} cost {cost} us, "
                                f"more than 10x the median frame of {median:.0f} us")
        # Every frame of a full list cost too much: those left off cost no more than
        # the list's last, and at the lesser of the two they are fine only if the
        # twin's frames left off its list and those it listed are.
        crowded = len(own) == costs_listed and min(own.values()) > limit
        if crowded and again is not None and len(again) == costs_listed:
            crowded = min(again.values()) > limit or any(us > limit for frame, us in again.items() if frame not in own)
        if crowded and not failed:
            failed = True
            failures.append(f"{name} run: more than {costs_listed} frames in the minute to game second "
                            f"{float(r['seconds']):.0f} cost more than 10x the median frame")

played = sum(len(run) - 1 for run in runs.values())
rss = [int(r["rssKB"]) for run in runs.values() for r in run]
print(f"scripts/soak: {played} game minutes sampled; median frame {median:.0f} us of processor time, "
      f"worst {worst['judged']} us ({worst['raw']} us before the twin check; limit {limit:.0f} us); "
      f"resident memory {min(rss)}-{max(rss)} KB; restarted at level {restart.get('level')} with money {restart.get('money')}")
print(f"scripts/soak: live heap {'; '.join(heaps) if heaps else 'not told by this system'}; "
      f"at most {HEAP_GROWTH_KB} KB of growth")
if stalls:
    print(f"scripts/soak: {len(stalls)} frames over the limit cost far less when the twin played them, "
          f"so the machine, not the frame, took that time (us as billed/in the twin): {' '.join(stalls[:12])}")
if failures:
    for f in failures:
        print("scripts/soak: FAILED: " + f, file=sys.stderr)
    sys.exit(1)
print("scripts/soak: passed")
