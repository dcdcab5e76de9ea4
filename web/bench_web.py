"""The browser's frame rate against the desktop's, for scripts/bench.

Plays the same seeded scripted game in headless Chromium and in a desktop window, both at
540x960 with the frame-rate limit off, in turns (desktop, browser, desktop, ...) so a busy
machine slows both alike, and prints one line per round and a last line
"browser FPS desktop FPS" with the medians.

Usage: bench_web.py WEB_FOLDER DESKTOP_VOLLEY [ROUNDS]
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

import browser_check
import test_web

WIDTH, HEIGHT = 540, 960
SEED = 1
FRAMES = 1200
SCRIPT = "first-minute.txt"
# Unthrottled animation frames: the page draws as fast as the browser can, as
# --uncapped does on the desktop. With no GPU, headless Chromium composites the
# page in software and reads the canvas back every frame (three quarters of the
# page's main thread), but it shows every frame the game draws, as the desktop
# does. ANGLE's SwiftShader as the compositor saves that read, yet showed only
# about one game frame in four, so its rate counted frames nobody sees.
UNCAPPED = ("--disable-frame-rate-limit", "--disable-gpu-vsync")
RATE = re.compile(r"^fps ([0-9.]+) over ([0-9]+) frames$")


def rate_in(lines):
    for line in lines:
        found = RATE.match(line.strip())
        if found and int(found.group(2)) >= FRAMES - 1:
            return float(found.group(1))
    raise SystemExit("no frame rate in:\n" + "\n".join(lines))


def desktop_rate(volley, script):
    # A run that ends in a screenshot steps 1/60 s a frame, as the page's scripted run does, so both
    # play the same game; the picture is taken after the last frame the rate counts.
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([volley, "--scene", "Game", "--seed", str(SEED), "--frames", str(FRAMES), "--input", script,
                              "--window", f"{WIDTH}x{HEIGHT}", "--uncapped", "--report-fps", "--data-dir", data,
                              "--screenshot", os.path.join(data, "last.png")],
                             capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        raise SystemExit(f"the desktop run failed ({run.returncode}):\n{run.stderr}")
    return rate_in(run.stdout.splitlines())


def browser_rate(web_folder):
    server, address = test_web.serve(web_folder)
    try:
        with tempfile.TemporaryDirectory() as profile:
            browser = browser_check.Browser(profile, WIDTH, HEIGHT, UNCAPPED)
            try:
                browser.open_page()
                url = f"{address}?scene=Game&seed={SEED}&frames={FRAMES}&input={SCRIPT}&fps=1"
                _, lines = browser_check.play(browser, url, timeout=600)
            finally:
                browser.close()
    finally:
        server.terminate()
        server.wait()
    return rate_in([text for _, text in lines])


def main():
    web_folder, volley = sys.argv[1:3]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "inputs", SCRIPT)
    browsers, desktops = [], []
    for round_number in range(rounds):
        desktops.append(desktop_rate(volley, script))
        browsers.append(browser_rate(web_folder))
        print(f"browser {WIDTH}x{HEIGHT}, round {round_number + 1}: browser {browsers[-1]:.0f} fps, desktop {desktops[-1]:.0f} fps, "
              f"load {os.getloadavg()[0]:.1f}", flush=True)
    print(f"browser {statistics.median(browsers):.1f} desktop {statistics.median(desktops):.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
