#!/usr/bin/env python3
"""Reads the per-game CSVs of scripts/balance: progress while games run, then
the summary table with its design findings and warnings, then the plots
(through gnuplot); or two finished runs side by side.

    balance_report.py progress|summary|plots OUT GAMES HOURS START [STYLE]
    balance_report.py compare DIR_A DIR_B OUT
"""

import csv
import glob
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

LEVEL_MARKS = (5, 10, 20, 30)
CORE_PRICES = ("priceBallNum", "priceBallDamage", "priceFireRate")
STALL_FACTOR = 3
HOARD_FACTOR = 10
LOOP_GAME_OVERS = 3


# Columns that hold words, not numbers (the costliest frames of each minute, for the soak).
TEXT_COLUMNS = {"costlyFrames", "savingFor"}

# What each style is to reach, median of the games: (what, target, how it is measured).
LEVEL_TARGETS = {"active": (30, 60), "casual": (20, 100)}
ACTIVE_GAME_OVERS_AT_30 = 10     # per game-hour, at level 30 and above
ACTIVE_BOSSES_BEATEN = 0.95      # share of boss waves whose boss was destroyed

INCOME_COLUMNS = (("fromWaveClear", "wave-clear bonus"), ("fromAdvertsAndQuests", "adverts and quests"),
                  ("fromBallHits", "ball hits"), ("fromLevelUp", "level-ups"), ("fromTaps", "taps"),
                  ("fromLaserHits", "laser hits"), ("fromOffline", "offline income"))
TRACK_NAMES = {"maxBallNum": "balls", "ballDamage": "ball damage", "tapDamage": "tap damage",
               "ballSpeed": "ball speed", "offline": "offline income", "fireRate": "fire rate"}


def read_row(row):
    if None in row.values() or None in row:
        raise ValueError("a row cut short")
    return {k: v if k in TEXT_COLUMNS else float(v) for k, v in row.items()}


def read_games(out):
    games = {}
    for path in sorted(glob.glob(os.path.join(out, "game-*.csv"))):
        seed = int(os.path.basename(path)[5:-4])
        with open(path, newline="") as f:
            rows = []
            for row in csv.DictReader(f):
                try:
                    rows.append(read_row(row))
                except (TypeError, ValueError):
                    break  # a row cut short by a game that is still writing
        games[seed] = rows
    return games


def minutes_of(row):
    return row["seconds"] / 60.0


def first_minute(rows, test):
    for row in rows:
        if test(row):
            return minutes_of(row)
    return None


def spread(values):
    """median [min - max] of the values that exist, and how many are missing."""
    present = [v for v in values if v is not None]
    missing = len(values) - len(present)
    if not present:
        return "never", missing
    text = f"{statistics.median(present):.1f} [{min(present):.1f} - {max(present):.1f}]"
    return text, missing


def at_minute(rows, minute):
    """The last row at or before `minute`, if the game got that far."""
    best = None
    for row in rows:
        if minutes_of(row) <= minute + 0.05:  # rows fall a frame or so after the minute
            best = row
    if not rows or minutes_of(rows[-1]) < minute - 1.5:
        return None
    return best


def progress(out, games, hours, start):
    data = read_games(out)
    minutes = sum(max(0, len(rows) - 1) for rows in data.values())
    done = sum(1 for rows in data.values() if rows and minutes_of(rows[-1]) >= hours * 60 - 1.5)
    wall = max(1e-9, time.time() - start)
    game_hours = minutes / 60.0
    speed = minutes * 60.0 / wall
    sys.stdout.write(f"\r  games done {done}/{games}, game-hours played {game_hours:.1f}, "
                     f"{speed:.0f}x real time over all games    ")
    sys.stdout.flush()


def level_times(rows):
    return {mark: first_minute(rows, lambda r, m=mark: r["level"] >= m) for mark in LEVEL_MARKS}


def per_core_speed(rows):
    # Every row but the first covers one game minute of 3600 frames.
    cpu = sum(r["frameMicros"] * 3600 for r in rows[1:]) / 1e6
    return (minutes_of(rows[-1]) * 60.0 / cpu) if cpu > 0 else None


def stall_warnings(data):
    warnings = []
    top = int(max((rows[-1]["level"] for rows in data.values() if rows), default=1))
    previous = None
    for level in range(2, top):
        spans = []
        for rows in data.values():
            reach = first_minute(rows, lambda r, l=level: r["level"] >= l)
            nxt = first_minute(rows, lambda r, l=level + 1: r["level"] >= l)
            if reach is not None and nxt is not None:
                spans.append(nxt - reach)
        if not spans:
            break
        span = statistics.median(spans)
        if previous and previous > 0 and span > STALL_FACTOR * previous:
            warnings.append(f"the curve stalls at level {level}: level {level} to {level + 1} takes "
                            f"{span:.1f} min, more than {STALL_FACTOR}x the {previous:.1f} min of the level before")
        previous = span
    return warnings


def hoard_warnings(data, hours):
    for hour in range(1, int(hours) + 1):
        ratios = []
        for rows in data.values():
            row = at_minute(rows, hour * 60)
            if row is None:
                continue
            dearest = max(row.get(p, 0) for p in CORE_PRICES)
            if dearest > 0:
                ratios.append(row["money"] / dearest)
        if ratios and statistics.median(ratios) > HOARD_FACTOR:
            return [f"money outruns prices: at hour {hour} the median game holds "
                    f"{statistics.median(ratios):.0f}x the dearest core upgrade"]
    return []


def hourly_game_overs(rows):
    """Game overs in each hour the game played, a last part-hour of 30 minutes or more included."""
    played = minutes_of(rows[-1])
    counts = []
    for hour in range(1, math.floor(played / 60 + 0.5) + 1):
        end = min(hour * 60, math.floor(played))
        now, before = at_minute(rows, end), at_minute(rows, (hour - 1) * 60)
        if now is not None and before is not None:
            counts.append(now["gameOvers"] - before["gameOvers"])
    return counts


def game_over_loop_warnings(data, style):
    looping = 0
    for rows in data.values():
        hourly = hourly_game_overs(rows)
        # Game over after game over, hour after hour: the player never gets ahead.
        if len(hourly) >= 2 and all(n >= LOOP_GAME_OVERS for n in hourly[-2:]):
            looping += 1
    if looping:
        who = f"{'an' if style[0] in 'aeiou' else 'a'} {style} player"
        return [f"{who} is game-overed in a loop: {looping} of {len(data)} games had {LOOP_GAME_OVERS} or more "
                f"game overs in each of their last two hours"]
    return []


def per_hour(rows, column, test=lambda row: True):
    """`column`'s rise per game-hour over the minutes whose start row passes `test`."""
    rise = minutes = 0.0
    for before, now in zip(rows, rows[1:]):
        if test(before):
            rise += now[column] - before[column]
            minutes += minutes_of(now) - minutes_of(before)
    return rise * 60.0 / minutes if minutes >= 1 else None


def boss_lines(data):
    last = [rows[-1] for rows in data.values()]
    med = lambda key: statistics.median(r.get(key, 0) for r in last)
    shares = [r["bossesBeaten"] / r["bossesMet"] for r in last if r["bossesMet"] > 0]
    share = f"{100 * statistics.median(shares):.1f} %" if shares else "none met"
    return [f"boss waves per game: met {med('bossesMet'):.0f}, boss destroyed {med('bossesBeaten'):.0f}, "
            f"bar emptied {med('bossBarsEmptied'):.0f}, boss lost {med('bossesLost'):.0f}; "
            f"beaten {share} (median share)"]


def game_over_lines(data):
    panels = [per_hour(rows, "gameOvers") for rows in data.values()]
    waves = [per_hour(rows, "failingWaves") for rows in data.values()]
    high = [per_hour(rows, "gameOvers", lambda r: r["level"] >= 30) for rows in data.values()]
    return [f"game overs per game-hour: {spread(panels)[0]} panels, {spread(waves)[0]} failing waves",
            f"game overs per game-hour at level 30 and above: {spread(high)[0]}" +
            (f"   (never there in {spread(high)[1]})" if spread(high)[1] else "")]


def income_shares(data):
    totals = {column: sum(rows[-1].get(column, 0) for rows in data.values()) for column, _ in INCOME_COLUMNS}
    whole = sum(totals.values())
    if whole <= 0:
        return []
    return sorted(((totals[column] / whole, name) for column, name in INCOME_COLUMNS), reverse=True)


def slowest_level(data):
    """The level whose step to the next takes the median game longest, that
    median, the median of all steps, and the track the games were saving for
    meanwhile."""
    top = int(statistics.median(rows[-1]["level"] for rows in data.values()))
    worst, all_spans = None, []
    for level in range(2, top + 1):
        spans, wanted = [], {}
        for rows in data.values():
            reach = first_minute(rows, lambda r, l=level: r["level"] >= l)
            if reach is None:
                continue
            nxt = first_minute(rows, lambda r, l=level + 1: r["level"] >= l)
            end = nxt if nxt is not None else minutes_of(rows[-1])
            spans.append(end - reach)
            for row in rows:
                if reach <= minutes_of(row) <= end and row.get("savingFor") not in (None, "", "0"):
                    wanted[row["savingFor"]] = wanted.get(row["savingFor"], 0) + 1
        if len(spans) * 2 < len(data):
            break
        span = statistics.median(spans)
        all_spans.append(span)
        if worst is None or span > worst[1]:
            worst = (level, span, max(wanted, key=wanted.get) if wanted else None)
    if worst is None:
        return None
    return worst + (statistics.median(all_spans),)


def finding_lines(data):
    lines = []
    shares = income_shares(data)
    if shares:
        lines.append("largest sources of income: " +
                     ", ".join(f"{name} {100 * share:.0f} %" for share, name in shares[:3]))
    worst = slowest_level(data)
    if worst:
        level, span, track, typical = worst
        saving = f"; the games were saving for {TRACK_NAMES.get(track, track)}" if track else ""
        if span > STALL_FACTOR * typical:
            fix = f", the track that would unstall it" if track else ""
            lines.append(f"the style stalls at level {level}: {span:.1f} game minutes to the next level, "
                         f"{span / max(typical, 1e-9):.0f}x a typical level's {typical:.1f}{saving}{fix}")
        else:
            lines.append(f"no stall: the slowest level, {level}, takes {span:.1f} game minutes against a typical "
                         f"{typical:.1f}{saving}")
    held = [rows[-1].get("secondsHeldBack", 0) / max(1e-9, rows[-1]["seconds"]) for rows in data.values()]
    lines.append(f"time the ball limit held shots back: {100 * statistics.median(held):.1f} %")
    return lines


def target_warnings(data, style):
    warnings = []
    if style in LEVEL_TARGETS:
        level, minutes = LEVEL_TARGETS[style]
        reached = [first_minute(rows, lambda r: r["level"] >= level) for rows in data.values()]
        times = sorted(t if t is not None else math.inf for t in reached)
        median = statistics.median(times)
        if median > minutes + 0.05:  # rows fall a frame or so after the minute
            said = "never" if math.isinf(median) else f"in {median:.1f} game minutes"
            warnings.append(f"target missed: {style} reaches level {level} {said} (median), "
                            f"not within {minutes}")
    if style == "active":
        high = [h for h in (per_hour(rows, "gameOvers", lambda r: r["level"] >= 30) for rows in data.values())
                if h is not None]
        if high and statistics.median(high) > ACTIVE_GAME_OVERS_AT_30:
            warnings.append(f"target missed: {statistics.median(high):.1f} game overs per hour at level 30 and "
                            f"above (median), more than {ACTIVE_GAME_OVERS_AT_30}")
        shares = [r["bossesBeaten"] / r["bossesMet"] for r in (rows[-1] for rows in data.values())
                  if r["bossesMet"] > 0]
        if shares and statistics.median(shares) < ACTIVE_BOSSES_BEATEN:
            warnings.append(f"target missed: {100 * statistics.median(shares):.1f} % of boss waves beaten "
                            f"(median), fewer than {100 * ACTIVE_BOSSES_BEATEN:.0f} %")
    return warnings


def figures(data, hours):
    """The summary's figures, label by label, for one run or two side by side."""
    played = statistics.median(minutes_of(rows[-1]) / 60.0 for rows in data.values())
    lines = [("game-hours each", f"{played:.2f}")]
    times = [level_times(rows) for rows in data.values()]
    for mark in LEVEL_MARKS:
        text, missing = spread([t[mark] for t in times])
        note = f"   (not reached in {missing} of {len(data)})" if missing else ""
        lines.append((f"  level {mark:>2}", text + note))
    for hour in range(1, math.ceil(hours) + 1):
        rates = []
        for rows in data.values():
            # The last hour of a run that ends part way through an hour counts what it played.
            end = min(hour * 60, math.floor(minutes_of(rows[-1])))
            now, before = at_minute(rows, end), at_minute(rows, (hour - 1) * 60)
            span = end - (hour - 1) * 60
            rates.append(None if now is None or before is None or span <= 0
                         else (now["moneyEarned"] - before["moneyEarned"]) / span)
        lines.append((f"  hour {hour}", spread(rates)[0]))
    text, missing = spread([first_minute(rows, lambda r: r["bossesBeaten"] >= 1) for rows in data.values()])
    lines.append(("first boss beaten (game minutes)", text + (f"   (never in {missing})" if missing else "")))
    for line in game_over_lines(data) + boss_lines(data):
        label, value = line.split(": ", 1)
        lines.append((label, value))
    lines.append(("final level", spread([rows[-1]["level"] for rows in data.values()])[0]))
    for share, name in income_shares(data):
        lines.append((f"  income from {name}", f"{100 * share:.1f} %"))
    return lines


def print_figures(lines):
    for label, value in lines:
        if label.startswith("  level ") and label.endswith(" 5"):
            print("time to reach a level (game minutes): median [fastest - slowest]")
        if label == "  hour 1":
            print("money earned per game minute, by hour: median [lowest - highest]")
        print(f"{label}: {value}")


def playing_games(out, hours=None):
    """The games that got going, each cut at `hours` game-hours: a game is given
    frames to spare for the time panels and adverts hold the clock, and plays
    on past the hours asked for when they hold it less."""
    games = {}
    for seed, rows in read_games(out).items():
        if hours is not None:
            rows = [row for row in rows if minutes_of(row) <= hours * 60 + 0.05]
        if len(rows) > 1:
            games[seed] = rows
    return games


def hours_of_run(folder):
    """The game-hours a run folder was asked to play, as its run.txt says."""
    found = re.search(r"([0-9.]+) game-hours", run_name(folder))
    return float(found.group(1)) if found else None


def summary(out, games, hours, start, style):
    data = playing_games(out, hours)
    if not data:
        print("no game wrote any progress")
        sys.exit(1)
    wall = time.time() - start
    print(f"{len(data)} {style} games ({wall:.0f} s of wall time)")
    print()
    print_figures(figures(data, hours))
    speeds = [s for s in (per_core_speed(rows) for rows in data.values()) if s]
    if speeds:
        print(f"speed: {statistics.median(speeds):.0f}x real time per core (median over games)")
    print()
    for line in finding_lines(data):
        print("finding: " + line)
    warnings = (target_warnings(data, style) + stall_warnings(data) + hoard_warnings(data, hours) +
                game_over_loop_warnings(data, style))
    print()
    if warnings:
        print("\n".join("warning: " + w for w in warnings))
    else:
        print("no design warnings")


def minute_series(data, key, window):
    """Per minute: the median over games of `key`, or of its rise over the last
    `window` minutes scaled to a rise per `window` when `window` is given."""
    longest = max(len(rows) for rows in data)
    series = []
    for i in range(longest):
        values = []
        for rows in data:
            if i >= len(rows):
                continue
            if window:
                j = max(0, i - window)
                span = minutes_of(rows[i]) - minutes_of(rows[j])
                values.append((rows[i][key] - rows[j][key]) / span if span > 0 else 0.0)
            else:
                values.append(rows[i][key])
        minute = minutes_of(next(rows[i] for rows in data if i < len(rows)))
        series.append((minute, statistics.median(values), min(values), max(values)))
    return series


# name, title, the series drawn (CSV column and its label), rise over minutes (0: the value itself),
# scale, y axis extra
CHARTS = (("level", "player level", (("level", "level"),), 0, 1, ""),
          ("money", "money earned per game minute (5-minute average)", (("moneyEarned", "money"),), 5, 1,
           "set logscale y"),
          ("gameovers", "game overs per game-hour (10-minute average)",
           (("gameOvers", "panels"), ("failingWaves", "failing waves")), 10, 60, ""),
          ("bosses", "boss waves so far", (("bossesBeaten", "boss destroyed"), ("bossesMet", "met")), 0, 1, ""),
          ("wave", "wave", (("wave", "wave"),), 0, 1, ""))

COLOURS = (("#1f3a93", "#b0c4de"), ("#c0392b", "#f5b7b1"), ("#117a65", "#a2d9ce"), ("#7d3c98", "#d7bde2"))


def draw(out, runs, title_note):
    """One PNG per chart, each run's median line and its spread for every
    series; `runs` is a list of (name, games)."""
    for name, label, series_list, window, scale, extra in CHARTS:
        plots = []
        for index, (run, data) in enumerate(runs):
            for number, (key, what) in enumerate(series_list):
                series = os.path.join(out, f"{name}-{index}-{number}.dat")
                with open(series, "w") as f:
                    for minute, median, low, high in minute_series(data, key, window):
                        cells = [median * scale, low * scale, high * scale]
                        if "logscale" in extra:
                            cells = [max(c, 1.0) for c in cells]
                        f.write(f"{minute:.2f} {cells[0]:g} {cells[1]:g} {cells[2]:g}\n")
                line, fill = COLOURS[(index * len(series_list) + number) % len(COLOURS)]
                title = run if len(series_list) == 1 else f"{run}, {what}"
                plots.append(f"'{series}' using 1:3:4 with filledcurves lc rgb '{fill}' fs transparent solid 0.4 "
                             f"title '{title}: lowest to highest'")
                plots.append(f"'{series}' using 1:2 with lines lw 2 lc rgb '{line}' title '{title}: median'")
        script = f"""
set terminal pngcairo size 1000,600 font 'DejaVu Sans,11'
set output '{os.path.join(out, name + '.png')}'
set title '{label} over game time: {title_note}'
set xlabel 'game minutes'
set ylabel '{label}'
set key left top
set grid
{extra}
plot {', '.join(plots)}
"""
        subprocess.run(["gnuplot"], input=script, text=True, check=True)


def plots(out, games, hours, start, style):
    data = list(playing_games(out, hours).values())
    if not data:
        sys.exit("no game wrote any progress, so there is nothing to plot")
    draw(out, [(style, data)], f"median and spread of {len(data)} {style} games")


def run_name(folder):
    """What a run folder says about itself: its style and content file."""
    try:
        with open(os.path.join(folder, "run.txt")) as f:
            return f.read().strip()
    except OSError:
        return os.path.basename(os.path.normpath(folder))


def compare(dir_a, dir_b, out):
    runs = []
    for folder in (dir_a, dir_b):
        data = playing_games(folder, hours_of_run(folder))
        if not data:
            sys.exit(f"{folder}: no game wrote any progress, so there is nothing to compare")
        runs.append((folder, data))
    asked = [h for h in (hours_of_run(dir_a), hours_of_run(dir_b)) if h]
    hours = max(asked) if asked else round(max(minutes_of(rows[-1]) / 60.0 for _, data in runs
                                               for rows in data.values()), 1)
    columns = [figures(data, hours) for _, data in runs]
    names = ["A: " + run_name(dir_a), "B: " + run_name(dir_b)]
    print(f"A = {dir_a} ({len(runs[0][1])} games), B = {dir_b} ({len(runs[1][1])} games)")
    print(f"  {names[0]}\n  {names[1]}\n")
    width = max(len(label) for lines in columns for label, _ in lines)
    values_a = dict(columns[0])
    values_b = dict(columns[1])
    labels = [label for label, _ in columns[0]] + [l for l, _ in columns[1] if l not in values_a]
    cell = max([len(v) for v in values_a.values()] + [len("A")])
    print(f"{'':<{width}}  {'A':<{cell}}  B")
    for label in labels:
        print(f"{label:<{width}}  {values_a.get(label, '-'):<{cell}}  {values_b.get(label, '-')}")
    if shutil.which("gnuplot"):
        os.makedirs(out, exist_ok=True)
        draw(out, [("A", list(runs[0][1].values())), ("B", list(runs[1][1].values()))],
             "A against B, medians and spreads")
        print(f"\nplots: " + " ".join(os.path.join(out, name + ".png") for name, *_ in CHARTS))
    else:
        print("\ngnuplot is missing, so no plots were drawn", file=sys.stderr)


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "compare":
        compare(*sys.argv[2:5])
        return
    mode, out, games, hours, start = sys.argv[1:6]
    style = sys.argv[6] if len(sys.argv) > 6 else "active"
    games, hours, start = int(games), float(hours), float(start)
    {"progress": lambda: progress(out, games, hours, start),
     "summary": lambda: summary(out, games, hours, start, style),
     "plots": lambda: plots(out, games, hours, start, style)}[mode]()


if __name__ == "__main__":
    main()
