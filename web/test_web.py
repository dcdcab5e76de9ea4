"""The browser build's test (run by scripts/test-web).

Serves build/web/ on 127.0.0.1, plays a seeded scripted game in headless Chromium, checks from
the console's state line that it played, compares that state with the desktop's headless run of
the same seed and script, keeps a screenshot of the field, then reloads to check that progress
survived and that a damaged browser store starts fresh.

Usage: test_web.py WEB_FOLDER DESKTOP_VOLLEY OUTPUT_FOLDER
"""
import json
import os
import subprocess
import sys
import tempfile
from urllib.parse import quote

import browser_check
import test_web_app

SEED = 1
FRAMES = 1200
SCRIPT = "first-minute.txt"
WIDTH, HEIGHT = 540, 960
# Both builds start their clocks here, so the times they save agree.
NOW = "12/23/2026 09:00:00"
# Fields that may differ between the two builds. None so far: both builds run the same float
# arithmetic in the same order (IEEE single and double precision), and the game draws no
# random numbers from the maths library; if one ever differs (the browser's C library rounds
# sin, cos or pow its own way), name it here with the reason.
MAY_DIFFER = {}

failures = []


def check(condition, what):
    print(("  ok    " if condition else "  FAIL  ") + what)
    if not condition:
        failures.append(what)


def serve(folder):
    here = os.path.dirname(os.path.abspath(__file__))
    server = subprocess.Popen([sys.executable, os.path.join(here, "serve.py"), folder, "0"],
                              stdout=subprocess.PIPE, text=True)
    address = server.stdout.readline().strip()
    if not address.startswith("http://127.0.0.1:"):
        server.kill()
        raise SystemExit("the page server did not start")
    return server, address


def desktop_state(volley, data, *options):
    run = subprocess.run([volley, "--headless", "--scene", "Game", "--window", f"{WIDTH}x{HEIGHT}", "--now", NOW,
                          "--dump-state",
                          "--data-dir", data, *options], capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        raise SystemExit(f"the desktop run failed ({run.returncode}):\n{run.stderr}")
    return json.loads(run.stdout.strip().splitlines()[-1])


def desktop_visits(volley, script):
    """The desktop's first game and its state on the next start, from one data folder."""
    with tempfile.TemporaryDirectory() as data:
        first = desktop_state(volley, data, "--seed", str(SEED), "--frames", str(FRAMES), "--input", script)
        return first, desktop_state(volley, data, "--seed", str(SEED), "--frames", "1")


def errors_in(lines):
    return [text for kind, text in lines if kind in ("error", "assert") or text.startswith("ERROR: ")]


def compare(web, desktop, what):
    keys = sorted(set(web) | set(desktop))
    differing = [key for key in keys if web.get(key) != desktop.get(key)]
    for key in differing:
        print(f"        {key}: browser {web.get(key)!r}, desktop {desktop.get(key)!r}"
              + (f" ({MAY_DIFFER[key]})" if key in MAY_DIFFER else ""))
    check(set(web) == set(desktop), "the browser's state line has the desktop's fields")
    check(all(key in MAY_DIFFER for key in differing),
          f"{what} ({len(keys) - len(differing)} of {len(keys)} fields equal)")


def main():
    web_folder, volley, output = sys.argv[1:4]
    os.makedirs(output, exist_ok=True)
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "inputs", SCRIPT)
    server, address = serve(web_folder)
    try:
        with tempfile.TemporaryDirectory() as profile:
            browser = browser_check.Browser(profile, WIDTH, HEIGHT)
            try:
                browser.open_page()
                run_in_browser(browser, address, volley, script, output)
            finally:
                browser.close()
    finally:
        server.terminate()
        server.wait()
    test_web_app.AppChecks(check, web_folder, volley, output, NOW).run()
    if failures:
        print(f"scripts/test-web: {len(failures)} check(s) failed")
        return 1
    print("scripts/test-web: all checks passed")
    return 0


def run_in_browser(browser, address, volley, script, output):
    print(f"A seeded game with {SCRIPT}, {FRAMES} frames, in headless Chromium:")
    url = f"{address}?scene=Game&seed={SEED}&frames={FRAMES}&input={SCRIPT}&now={quote(NOW)}"
    played, lines = browser_check.play(browser, url, timeout=600)
    check(not errors_in(lines), "nothing logged as an error" + "".join(f"\n        {e}" for e in errors_in(lines)))
    check(played.get("scene") == "Game" and played.get("frame") == FRAMES, f"it ran {FRAMES} frames of the game")
    check(float(played.get("money", "0")) > 0, f"money was earned ({played.get('money')})")
    check(played.get("waveNum", 0) >= 1 and played.get("destroyedBlocks", 0) > 0,
          f"waves came and blocks broke (wave {played.get('waveNum')}, {played.get('destroyedBlocks')} blocks)")
    screenshot = os.path.join(output, "game.png")
    browser.screenshot(screenshot)
    check(os.path.getsize(screenshot) > 20000, f"the field is on the page ({screenshot})")

    print("The desktop's headless run of the same seed and script:")
    desktop_first, desktop_next = desktop_visits(volley, script)
    compare(played, desktop_first, "the browser played the desktop's game")

    print("Progress after a reload, next to the desktop's next start on the same data folder:")
    browser_check.wait_for_storage(browser)
    reloaded, lines = browser_check.play(browser, f"{address}?scene=Game&seed={SEED}&frames=1&now={quote(NOW)}",
                                             timeout=300)
    check(reloaded.get("money") == played.get("money"), f"the money is kept ({reloaded.get('money')})")
    compare(reloaded, desktop_next, "the reloaded page starts where the desktop starts again")
    check(not errors_in(lines), "nothing logged as an error")

    print("A damaged browser store:")
    browser.evaluate("FS.writeFile('/volley-data/settings.db', 'not a database at all'); Module.volleyStorage = "
                     "{running: true}; FS.syncfs(false, () => { Module.volleyStorage.running = false; })")
    browser_check.wait_for_storage(browser)
    fresh, lines = browser_check.play(browser, f"{address}?scene=Game&frames=1", timeout=300)
    check(fresh.get("money") == "0", f"the game starts fresh (money {fresh.get('money')})")
    check(any("settings.db" in text for text in errors_in(lines)), "one error line says the store was set aside")
    browser_check.wait_for_storage(browser)
    kept = browser.evaluate("FS.readdir('/volley-data').filter(name => name.includes('corrupt')).length")
    check(bool(kept), "the damaged file is kept beside the fresh one")

    print("An input script given inline in the address:")
    # The store that started fresh above has had its first start: no tutorial now.
    inline = quote("30 click hud.upgrades;60 move 270 480")
    clicked, lines = browser_check.play(browser, f"{address}?scene=Game&frames=120&input={inline}", timeout=300)
    check("upgrades" in clicked.get("panels", []) and not errors_in(lines), "its clicks open the upgrade panel")

    print("A player's mouse and finger on the page:")
    browser.navigate(address)
    shows = lambda ident: lambda: browser.button_on_page(ident)
    play_button = browser_check.wait_until("the menu's PLAY button", shows("menu.play"), 300)
    audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    check(browser.evaluate(audio) != "running", "no sound before the player touches the page")
    tabs = len(browser.page_urls())
    browser.click(*browser.button_on_page("menu.settings"))
    browser.click(*browser_check.wait_until("the settings' privacy link", shows("settings.privacy"), 60))
    opened = browser_check.wait_until("a new tab", lambda: len(browser.page_urls()) > tabs, 30)
    check(opened, "a link opens in a new tab, the game's page stays")
    browser.click(*browser_check.wait_until("the settings' close button", shows("settings.close"), 60))
    play_button = browser_check.wait_until("the menu's PLAY button again", shows("menu.play"), 60)
    browser.click(*play_button)
    upgrades = browser_check.wait_until("the game's upgrades button", shows("hud.upgrades"), 120)
    check(browser.game("volley_state").get("scene") == "Game", "a mouse click on PLAY opens the game")
    check(browser.evaluate(audio) == "running", "sound runs once the player has touched the page")
    browser.tap(*upgrades)
    browser_check.wait_until("the upgrade panel", lambda: "upgrades" in browser.game("volley_state")["panels"], 60)
    check(True, "a finger's tap opens the upgrade panel")
    browser.evaluate("history.back()")
    closed = browser_check.wait_until("the upgrade panel closed by the back gesture",
                                      lambda: "upgrades" not in browser.game("volley_state")["panels"], 60)
    check(closed and browser.game("volley_state").get("scene") == "Game",
          "the back gesture closes the panel and the page stays")


if __name__ == "__main__":
    sys.exit(main())
