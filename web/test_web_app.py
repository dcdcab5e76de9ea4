"""The browser build as an installed phone app (run by test_web.py, in a browser profile of its own).

The page is installable (its manifest valid, no installability errors); after one online load the
service worker controls it; with the server gone and the network cut a reload still opens the menu
and plays a scripted game; a new build replaces the cache whole; at 390x844 with pixel ratio 3 the game
holds 58 fps or more over 1200 frames; no button sits under a notch; hiding the page saves at once; a
save code moves from the browser to the desktop and back with the same state, and damaged codes are
refused with nothing changed; the address's fps=1 reports while a player plays, and a bad address
option is said on the page.
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import browser_check

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
LEAST_PHONE_FPS = 58
# What a phone's notch and home indicator take, in CSS pixels.
NOTCH_TOP, HOME_BOTTOM = 47, 34
SCRIPT = "first-minute.txt"


class Server:
    """serve.py on one port, stopped and started again on the same one (the page's origin)."""

    def __init__(self, folder):
        self.port = 0
        self.process = None
        self.start(folder)

    def start(self, folder):
        here = os.path.dirname(os.path.abspath(__file__))
        self.process = subprocess.Popen([sys.executable, os.path.join(here, "serve.py"), folder, str(self.port)],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = self.process.stdout.readline().strip()
        if not address.startswith("http://127.0.0.1:"):
            self.process.kill()
            raise SystemExit("the page server did not start")
        self.port = int(address.rsplit(":", 1)[1].strip("/"))
        self.address = address

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait()
            self.process = None


def controlling_build(browser):
    """The build id of the service worker that controls the page, or None."""
    return browser.evaluate("""new Promise((resolve) => {
        const worker = navigator.serviceWorker && navigator.serviceWorker.controller;
        if (!worker) return resolve(null);
        navigator.serviceWorker.addEventListener('message', (event) => resolve(event.data.build), {once: true});
        worker.postMessage('build');
        setTimeout(() => resolve(null), 5000);
    })""", wait=True)


def cache_names(browser):
    return browser.evaluate("caches.keys()", wait=True)


def shown(browser, ident):
    return lambda: browser.button_on_page(ident)


def open_menu(browser, address, timeout=300):
    browser.navigate(address)
    return browser_check.wait_until("the menu's PLAY button", shown(browser, "menu.play"), timeout)


def click_button(browser, ident, timeout=60):
    browser.click(*browser_check.wait_until(f"the button {ident}", shown(browser, ident), timeout))


class AppChecks:
    def __init__(self, check, web_folder, volley, output, now):
        self.check = check
        self.web_folder = web_folder
        self.volley = volley
        self.output = output
        self.now = now

    def run(self):
        with tempfile.TemporaryDirectory() as work, tempfile.TemporaryDirectory() as profile:
            self.work = work
            self.server = Server(self.web_folder)
            browser = browser_check.Browser(profile, 540, 960)
            try:
                browser.open_page()
                browser.call("Network.enable")
                self.installable(browser)
                self.offline(browser)
                self.address_options(browser)
                self.hiding_saves(browser)
                self.save_codes(browser)
                self.phone_screen(browser)
                self.new_build(browser)
            finally:
                browser.close()
                self.server.stop()

    # --- installable, offline, replaced by a new build ---

    def installable(self, browser):
        print("Installable, and kept for offline play after one visit:")
        open_menu(browser, self.server.address)
        manifest = browser.call("Page.getAppManifest")
        self.check(manifest.get("url", "").endswith("/manifest.webmanifest") and not manifest.get("errors"),
                   f"the page links a manifest that parses ({manifest.get('errors')})")
        data = json.loads(manifest.get("data") or "{}")
        sizes = {(icon.get("sizes"), icon.get("purpose", "any")) for icon in data.get("icons", [])}
        self.check(data.get("name") == "Volley" and data.get("short_name") == "Volley"
                   and data.get("display") == "standalone" and data.get("orientation") == "portrait"
                   and re.fullmatch("#[0-9a-f]{6}", data.get("theme_color", ""))
                   and re.fullmatch("#[0-9a-f]{6}", data.get("background_color", "")),
                   "it names the game, standalone and portrait, with the game's colours")
        self.check({("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")} <= sizes,
                   f"icons of 192 and 512 pixels and a maskable one ({sorted(sizes)})")
        for icon in data.get("icons", []):
            with open(os.path.join(self.web_folder, icon["src"]), "rb") as file:
                png = file.read()
            width, height = int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")
            self.check(png[:8] == b"\x89PNG\r\n\x1a\n" and f"{width}x{height}" == icon["sizes"],
                       f"{icon['src']} is a {icon['sizes']} picture")
        browser_check.wait_until("the service worker", lambda: controlling_build(browser), 60)
        errors = browser.call("Page.getInstallabilityErrors").get("installabilityErrors")
        self.check(errors == [], f"the browser finds it installable (errors: {errors})")
        build = controlling_build(browser)
        self.check(bool(build), f"after one online load a service worker controls the page (build {build})")
        self.check(cache_names(browser) == [f"volley-{build}"], f"one cache, named after the build ({build})")
        self.build = build

    def offline(self, browser):
        print("With the server gone and the network cut:")
        self.server.stop()
        browser.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                     uploadThroughput=-1)
        try:
            self.check(bool(open_menu(browser, self.server.address, 120)), "a reload still opens the menu")
            played, lines = browser_check.play(browser, f"{self.server.address}?scene=Game&seed=1&frames=600"
                                                        f"&input={SCRIPT}", timeout=300)
            self.check(played.get("frame") == 600 and float(played.get("money", "0")) > 0,
                       f"and plays a scripted game (money {played.get('money')})")
        finally:
            browser.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                         uploadThroughput=-1)
            self.server.start(self.web_folder)

    def new_build(self, browser):
        print("A new build deployed:")
        next_folder = os.path.join(self.work, "next")
        shutil.copytree(self.web_folder, next_folder)
        page_file = os.path.join(next_folder, "index.html")
        with open(page_file) as file:
            page = file.read()
        with open(page_file, "w") as file:
            file.write(page.replace("<title>", '<meta name="build" content="next">\n<title>', 1))
        next_build = hashlib.sha256(self.build.encode() + b" next").hexdigest()[:16]
        worker = os.path.join(next_folder, "service-worker.js")
        with open(worker) as file:
            text = file.read()
        with open(worker, "w") as file:
            file.write(text.replace(self.build, next_build))
        self.server.stop()
        self.server.start(next_folder)
        marked = "!!document.querySelector('meta[name=build]')"
        # The old worker serves the old build whole while the new one fills its cache.
        open_menu(browser, self.server.address)
        self.check(not browser.evaluate(marked) and controlling_build(browser) == self.build,
                   "the page open meanwhile is the old build, whole")
        browser_check.wait_until("the new worker installed", lambda: browser.evaluate(
            "navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))", wait=True), 120)
        # Closed and started again, the app is the new build.
        for _ in range(10):
            browser.reopen_page()
            open_menu(browser, self.server.address)
            if controlling_build(browser) == next_build:
                break
            time.sleep(1)
        workers = browser.evaluate("navigator.serviceWorker.getRegistration().then((r) => JSON.stringify(r && "
                                   "[r.active && r.active.state, !!r.waiting, !!r.installing]))", wait=True)
        self.check(controlling_build(browser) == next_build and browser.evaluate(marked),
                   f"the next visit is the new build (served by {controlling_build(browser)}, workers {workers})")
        self.check(cache_names(browser) == [f"volley-{next_build}"], f"its cache replaced the old one "
                   f"({cache_names(browser)})")

    # --- the page ---

    def address_options(self, browser):
        print("The address's options:")
        status = "(() => { const loading = document.getElementById('loading'); " \
                 "return loading && !loading.classList.contains('gone') ? " \
                 "document.getElementById('status').textContent : ''; })()"
        browser.navigate(f"{self.server.address}?sceen=Game")
        said = browser_check.wait_until("the page's message", lambda: browser.evaluate(status), 60)
        self.check("unknown address option" in said and "sceen" in said, f"a bad option is said on the page ({said})")
        browser.navigate(f"{self.server.address}?window=big")
        said = browser_check.wait_until("the page's message", lambda: browser.evaluate(status), 120)
        self.check("--window" in said, f"a bad value too ({said})")
        while browser.next_console_line(0.2) is not None:
            pass
        browser.navigate(f"{self.server.address}?scene=Game&fps=1")
        rates = []
        deadline = time.monotonic() + 60
        while len(rates) < 2 and time.monotonic() < deadline:
            line = browser.next_console_line(deadline - time.monotonic())
            if line and line[1].startswith("fps "):
                rates.append((time.monotonic(), line[1]))
        gap = rates[1][0] - rates[0][0] if len(rates) == 2 else 0
        self.check(len(rates) == 2 and 3 < gap < 8, f"fps=1 reports every 5 s while a player plays "
                   f"({[text for _, text in rates]}, {gap:.1f} s apart)")

    def hiding_saves(self, browser):
        print("Hiding the page:")
        browser.navigate(f"{self.server.address}?scene=Game")
        browser_check.wait_until("money earned", lambda: float((browser.game("volley_state") or {})
                                                                .get("money", "0")) > 0, 120)
        time.sleep(2)
        # At the end of a frame whose money the store file does not hold yet
        # (it is written about once a second), the page is hidden; in the same
        # task, with no frame between, the file is read again.
        seen = browser.evaluate("""new Promise((resolve) => {
            const money = () => JSON.parse(Module.ccall('volley_state', 'string', [], [])).money;
            const holds = (amount) => new TextDecoder('latin1').decode(FS.readFile('/volley-data/settings.db'))
                .includes('MONEY' + amount);
            const step = () => {
                const now = money();
                if (holds(now)) return requestAnimationFrame(step);
                Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
                document.dispatchEvent(new Event('visibilitychange'));
                resolve({money: now, before: false, after: holds(now),
                         syncing: !!(Module.volleyStorage && Module.volleyStorage.running)});
            };
            requestAnimationFrame(step);
        })""", wait=True)
        self.check(not seen["before"] and seen["after"], f"the money of that moment is in the store file at once "
                   f"({seen['money']}; before {seen['before']}, after {seen['after']})")
        self.check(seen["syncing"], "and on its way to the browser's storage")
        time.sleep(1)
        state = browser.game("volley_state")
        self.check(state["timeScale"] == 0 and state["money"] == seen["money"], "the game is paused meanwhile")
        browser.evaluate("""Object.defineProperty(document, 'visibilityState', {value: 'visible', configurable: true});
            document.dispatchEvent(new Event('visibilitychange'))""")
        time.sleep(1)
        self.check(browser.game("volley_state")["timeScale"] == 1, "and plays on when shown again")
        browser_check.wait_for_storage(browser)
        reopened, _ = browser_check.play(browser, f"{self.server.address}?scene=Game&frames=1", timeout=300)
        self.check(float(reopened["money"]) >= float(seen["money"]),
                   f"reopened, every coin is there ({reopened['money']} from {seen['money']})")

    # --- save codes ---

    def browser_export(self, browser):
        open_menu(browser, self.server.address)
        click_button(browser, "menu.settings")
        click_button(browser, "settings.export")
        code = browser_check.wait_until("the shown code", lambda: browser.game("volley_state").get("saveCode"), 60)
        click_button(browser, "export.copy")
        # The game copies in its next frame, and the page's clipboard writes in its own time.
        copied = lambda: browser.evaluate("navigator.clipboard.readText()", wait=True) == code
        try:
            browser_check.wait_until("the code on the clipboard", copied, 20)
        except TimeoutError:
            pass
        self.check(copied(), "COPY puts the code on the page's clipboard")
        click_button(browser, "export.close")
        return code

    def browser_import(self, browser, code):
        browser.evaluate(f"navigator.clipboard.writeText({json.dumps(code)})", wait=True)
        open_menu(browser, self.server.address)
        click_button(browser, "menu.settings")
        click_button(browser, "settings.import")
        page = browser_check.wait_until("the import page", lambda: browser.game("volley_state").get("importPage")
                                        not in (None, "reading") and browser.game("volley_state"), 60)
        return page

    def desktop(self, data, *options):
        run = subprocess.run([self.volley, "--data-dir", data, *options], capture_output=True, text=True, timeout=300)
        return run

    def game_state_on_desktop(self, data):
        run = self.desktop(data, "--headless", "--scene", "Game", "--frames", "1", "--now", self.now, "--dump-state")
        return json.loads(run.stdout.strip().splitlines()[-1])

    def game_state_in_browser(self, browser):
        from urllib.parse import quote
        state, _ = browser_check.play(browser, f"{self.server.address}?scene=Game&frames=1&now={quote(self.now)}",
                                      timeout=300)
        browser_check.wait_for_storage(browser)
        return state

    KEPT = ("level", "money", "maxBallNumLevel", "damageLevel", "tapDamageLevel", "ballSpeedLevel", "offlineLevel",
            "fireRateLevel", "boosts", "quests", "ownedSkins", "activeBallId")

    def same_progress(self, one, other):
        return {key: one.get(key) for key in self.KEPT} == {key: other.get(key) for key in self.KEPT}

    def save_codes(self, browser):
        print("A save code from the browser to the desktop and back:")
        browser.call("Browser.grantPermissions", permissions=["clipboardReadWrite", "clipboardSanitizedWrite"],
                     origin=self.server.address.rstrip("/"))
        browser.call("Emulation.setFocusEmulationEnabled", enabled=True)
        # Progress worth moving: a scripted game in the browser first.
        browser_check.play(browser, f"{self.server.address}?scene=Game&seed=2&frames=1800", 300)
        browser_check.wait_for_storage(browser)
        code = self.browser_export(browser)
        in_browser = self.game_state_in_browser(browser)
        data = os.path.join(self.work, "desktop")
        code_file = os.path.join(self.work, "browser.code")
        with open(code_file, "w") as file:
            file.write(code + "\n")
        imported = self.desktop(data, "--import-save", code_file)
        self.check(imported.returncode == 0, f"the desktop imports the browser's code ({imported.stdout.strip()})")
        on_desktop = self.game_state_on_desktop(data)
        self.check(self.same_progress(on_desktop, in_browser),
                   f"with the same level, money, tracks, boosts, quests and skins (level {on_desktop.get('level')}, "
                   f"money {on_desktop.get('money')})")

        # The desktop plays on, and its code goes back to the browser.
        self.desktop(data, "--headless", "--scene", "Game", "--seed", "5", "--frames", "3000", "--now", self.now)
        back_file = os.path.join(self.work, "desktop.code")
        self.desktop(data, "--export-save", back_file)
        with open(back_file) as file:
            back = file.read().strip()
        desktop_after = self.game_state_on_desktop(data)
        page = self.browser_import(browser, back)
        self.check(page.get("importPage") == "holds" and f"LEVEL {desktop_after['level']}" in page["importMessage"],
                   f"the browser shows what the desktop's code holds ({page.get('importMessage')!r})")
        click_button(browser, "import.confirm")
        browser_check.wait_until("the menu again", shown(browser, "menu.play"), 60)
        browser_check.wait_for_storage(browser)
        back_in_browser = self.game_state_in_browser(browser)
        self.check(self.same_progress(back_in_browser, desktop_after) and back_in_browser != in_browser,
                   f"and plays on from it (level {back_in_browser.get('level')}, money {back_in_browser.get('money')})")

        print("Damaged codes:")
        before = self.browser_export(browser)
        for what, damaged, says in (("cut", back[: len(back) * 2 // 3], "cut short"),
                                    ("changed", back[:30] + ("A" if back[30] != "A" else "B") + back[31:], "damaged"),
                                    ("foreign", "my level 40 save", "not a Volley save code")):
            page = self.browser_import(browser, damaged)
            click_button(browser, "import.cancel")
            self.check(page.get("importPage") == "refused" and says in page.get("importMessage", ""),
                       f"a {what} code is refused: {page.get('importMessage')!r}")
        self.check(self.browser_export(browser) == before, "and nothing changed")

    # --- a phone's screen ---

    def phone_screen(self, browser):
        print("A phone's screen, 390x844 at pixel ratio 3:")
        browser.call("Emulation.setDeviceMetricsOverride", **PHONE)
        try:
            from urllib.parse import quote
            played, lines = browser_check.play(browser, f"{self.server.address}?scene=Game&seed=1&frames=1200"
                                                        f"&fps=1&now={quote(self.now)}", timeout=600)
            size = browser.evaluate("(() => { const c = document.getElementById('canvas'); "
                                    "return [c.width, c.height, c.getBoundingClientRect().width]; })()")
            line = next((text for _, text in lines if text.startswith("fps ")), "")
            print(f"        canvas {size[0]}x{size[1]} for {size[2]:.0f} CSS pixels across")
            self.check(size[0] > PHONE["width"] and size[0] / size[2] <= PHONE["deviceScaleFactor"],
                       f"the canvas is finer than the page's points, up to the cap ({size[0]}x{size[1]})")
            rate = float(line.split()[1]) if line else 0
            self.check(rate >= LEAST_PHONE_FPS, f"the game holds {LEAST_PHONE_FPS} fps or more ({line})")
            browser.screenshot(os.path.join(self.output, "phone.png"))
            self.notch(browser)
        finally:
            browser.call("Emulation.clearDeviceMetricsOverride")

    def notch(self, browser):
        browser.call("Emulation.setSafeAreaInsetsOverride", insets={"top": NOTCH_TOP, "bottom": HOME_BOTTOM})
        try:
            open_menu(browser, self.server.address)
            click_button(browser, "menu.play")
            browser_check.wait_until("the game's upgrades button", shown(browser, "hud.upgrades"), 120)
            box = browser.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect(); "
                                   "return [r.top, r.bottom]; })()")
            buttons = [browser.button_on_page(button["id"]) for button in browser.game("volley_buttons")]
            inside = all(NOTCH_TOP <= y <= PHONE["height"] - HOME_BOTTOM for _, y in buttons)
            self.check(box[0] >= NOTCH_TOP and box[1] <= PHONE["height"] - HOME_BOTTOM and inside,
                       f"the game keeps out of the notch and the home indicator (canvas {box[0]:.0f} to "
                       f"{box[1]:.0f}, {len(buttons)} buttons inside)")
            browser.screenshot(os.path.join(self.output, "notch.png"))
        finally:
            browser.call("Emulation.setSafeAreaInsetsOverride", insets={})
