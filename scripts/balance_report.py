#!/usr/bin/env python3
"""Reads the per-game CSVs of scripts/balance: progress while games run, then
the summary table with its design warnings, then the plots (through gnuplot).

    balance_report.py progress|summary|plots OUT GAMES HOURS START [STYLE]
"""

import csv
import glob
import math
import os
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
TEXT_COLUMNS = {"costlyFrames"}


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


def summary(out, games, hours, start, style):
    data = {seed: rows for seed, rows in read_games(out).items() if len(rows) > 1}
    if not data:
        print("no game wrote any progress")
        sys.exit(1)
    wall = time.time() - start
    played = statistics.median(minutes_of(rows[-1]) / 60.0 for rows in data.values())
    lines = [f"{len(data)} {style} games, {played:.2f} game-hours each ({wall:.0f} s of wall time)", ""]
    lines.append("time to reach a level (game minutes): median [fastest - slowest]")
    times = [level_times(rows) for rows in data.values()]
    for mark in LEVEL_MARKS:
        text, missing = spread([t[mark] for t in times])
        note = f"   (not reached in {missing} of {len(data)})" if missing else ""
        lines.append(f"  level {mark:>2}: {text}{note}")
    lines.append("")
    lines.append("money earned per game minute, by hour: median [lowest - highest]")
    for hour in range(1, math.ceil(hours) + 1):
        rates = []
        for rows in data.values():
            # The last hour of a run that ends part way through an hour counts what it played.
            end = min(hour * 60, math.floor(minutes_of(rows[-1])))
            now, before = at_minute(rows, end), at_minute(rows, (hour - 1) * 60)
            span = end - (hour - 1) * 60
            rates.append(None if now is None or before is None or span <= 0
                         else (now["moneyEarned"] - before["moneyEarned"]) / span)
        text, _ = spread(rates)
        lines.append(f"  hour {hour}: {text}")
    lines.append("")
    text, missing = spread([first_minute(rows, lambda r: r["bossesBeaten"] >= 1) for rows in data.values()])
    lines.append(f"first boss beaten (game minutes): {text}" + (f"   (never in {missing})" if missing else ""))
    played_hours = [minutes_of(rows[-1]) / 60.0 for rows in data.values()]
    overs = [rows[-1]["gameOvers"] / h for rows, h in zip(data.values(), played_hours) if h > 0]
    lines.append(f"game overs per game-hour: {spread(overs)[0]}")
    met = [rows[-1]["bossesMet"] for rows in data.values()]
    beaten = [rows[-1]["bossesBeaten"] for rows in data.values()]
    lines.append(f"boss waves met / beaten per game: {statistics.median(met):.0f} / {statistics.median(beaten):.0f}")
    lines.append(f"final level: {spread([rows[-1]['level'] for rows in data.values()])[0]}")
    speeds = [s for s in (per_core_speed(rows) for rows in data.values()) if s]
    if speeds:
        lines.append(f"speed: {statistics.median(speeds):.0f}x real time per core (median over games)")
    warnings = stall_warnings(data) + hoard_warnings(data, hours) + game_over_loop_warnings(data, style)
    lines.append("")
    if warnings:
        lines.extend("warning: " + w for w in warnings)
    else:
        lines.append("no design warnings")
    print("\n".join(lines))


def plots(out, games, hours, start, style):
    data = [rows for rows in read_games(out).values() if len(rows) > 1]
    if not data:
        sys.exit("no game wrote any progress, so there is nothing to plot")
    longest = max(len(rows) for rows in data)
    series = os.path.join(out, "spread.dat")
    with open(series, "w") as f:
        f.write("# minute level_median level_min level_max money_median money_min money_max wave_median wave_min wave_max\n")
        for i in range(longest):
            rows = [r[i] for r in data if i < len(r)]
            cells = [f"{minutes_of(rows[0]):.2f}"]
            for key in ("level", "money", "wave"):
                values = [max(r[key], 1.0) if key == "money" else r[key] for r in rows]
                cells += [f"{statistics.median(values):g}", f"{min(values):g}", f"{max(values):g}"]
            f.write(" ".join(cells) + "\n")
    charts = (("level", 2, "player level", ""), ("money", 5, "money held", "set logscale y"),
              ("wave", 8, "wave", ""))
    for name, column, label, extra in charts:
        script = f"""
set terminal pngcairo size 1000,600 font 'DejaVu Sans,11'
set output '{os.path.join(out, name + '.png')}'
set title '{label} over game time: median and spread of {len(data)} {style} games'
set xlabel 'game minutes'
set ylabel '{label}'
set key left top
set grid
{extra}
plot '{series}' using 1:{column + 1}:{column + 2} with filledcurves lc rgb '#b0c4de' title 'lowest to highest', \\
     '' using 1:{column} with lines lw 2 lc rgb '#1f3a93' title 'median'
"""
        subprocess.run(["gnuplot"], input=script, text=True, check=True)


def main():
    mode, out, games, hours, start = sys.argv[1:6]
    style = sys.argv[6] if len(sys.argv) > 6 else "active"
    games, hours, start = int(games), float(hours), float(start)
    {"progress": lambda: progress(out, games, hours, start),
     "summary": lambda: summary(out, games, hours, start, style),
     "plots": lambda: plots(out, games, hours, start, style)}[mode]()


if __name__ == "__main__":
    main()
