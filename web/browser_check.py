"""Drives Debian's headless Chromium through its DevTools pipe for scripts/test-web.

Opens a page, gathers its console, waits for the game's state line (the JSON object that
--dump-state prints), and can take a screenshot of the page. The browser is started by this
script, talks over two pipes (no network port), and is ended by its own process id.
"""
import base64
import json
import os
import queue
import shutil
import subprocess
import threading
import time


def find_browser():
    for name in ("chromium-headless-shell", "chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    # Debian keeps the shell outside PATH on some releases.
    for path in ("/usr/lib/chromium/chromium-headless-shell", "/usr/lib/chromium/headless_shell"):
        if os.access(path, os.X_OK):
            return path
    raise SystemExit("no headless Chromium found (install chromium-headless-shell)")


class Browser:
    def __init__(self, profile, width, height, extra_args=()):
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        args = [
            find_browser(), "--remote-debugging-pipe", f"--user-data-dir={profile}",
            f"--window-size={width},{height}", "--no-first-run", "--no-default-browser-check",
            # No GPU here: WebGL runs on the software rasteriser, which Chromium now asks to be chosen.
            "--enable-unsafe-swiftshader", *extra_args, "about:blank",
        ]
        # Chromium's sandbox refuses to start as root; anyone else keeps it.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")

        def wire_pipes():
            # The DevTools pipe is file descriptors 3 (commands in) and 4 (answers out).
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        self.process = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=wire_pipes,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._next_id = 0
        self._answers = {}
        self._events = queue.Queue()
        self._lock = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        self.session = None

    def _read(self):
        pending = b""
        while True:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                with self._lock:
                    self._answers[None] = "closed"
                    self._lock.notify_all()
                return
            pending += chunk
            while b"\0" in pending:
                raw, pending = pending.split(b"\0", 1)
                message = json.loads(raw)
                if "id" in message:
                    with self._lock:
                        self._answers[message["id"]] = message
                        self._lock.notify_all()
                else:
                    self._events.put(message)

    def call(self, method, timeout=60, **params):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params}
        if self.session and not method.startswith("Target."):
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._answers:
                if None in self._answers:
                    raise RuntimeError("the browser closed")
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TimeoutError(f"no answer to {method}")
                self._lock.wait(left)
            answer = self._answers.pop(ident)
        if "error" in answer:
            raise RuntimeError(f"{method}: {answer['error']}")
        return answer.get("result", {})

    def open_page(self):
        self.target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=self.target, flatten=True)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Log.enable")

    def reopen_page(self):
        """Closes the tab and opens a new one, as a player closing the app and starting it again."""
        self.call("Target.closeTarget", targetId=self.target)
        self.session = None
        self.open_page()

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def evaluate(self, expression, wait=False):
        """The expression's value; with wait, the value its promise settles to."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=wait)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise RuntimeError(details.get("exception", {}).get("description", details.get("text", "exception")))
        return result.get("result", {}).get("value")

    def next_console_line(self, timeout):
        """(kind, text) of the next console line or page error, or None when the time is up."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            try:
                event = self._events.get(timeout=left)
            except queue.Empty:
                return None
            method, params = event.get("method"), event.get("params", {})
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(arg.get("value", arg.get("description", ""))) for arg in params.get("args", []))
                return params.get("type", "log"), text
            if method == "Runtime.exceptionThrown":
                details = params.get("exceptionDetails", {})
                return "error", details.get("exception", {}).get("description", details.get("text", "exception"))
            if method == "Log.entryAdded":
                entry = params.get("entry", {})
                if entry.get("level") == "error":
                    return "error", f"{entry.get('source')}: {entry.get('text')} {entry.get('url', '')}".strip()

    def game(self, function):
        """A JSON answer of the game's page automation (volley_state, volley_buttons)."""
        text = self.evaluate(f"typeof Module !== 'undefined' && Module.calledRun ? Module.ccall('{function}', "
                             "'string', [], []) : null")
        return json.loads(text) if text else None

    def button_on_page(self, ident):
        """Where the shown button is on the page, in CSS pixels, or None."""
        for button in self.game("volley_buttons") or []:
            if button["id"] == ident:
                rect = self.evaluate("(() => { const c = document.getElementById('canvas'); const r = "
                                     "c.getBoundingClientRect(); return [r.left, r.top, r.width / c.width, "
                                     "r.height / c.height]; })()")
                return rect[0] + button["x"] * rect[2], rect[1] + button["y"] * rect[3]
        return None

    # A person's click or tap holds for about a tenth of a second, over several frames.
    HOLD_SECONDS = 0.12

    def click(self, x, y):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", buttons=1, clickCount=1)
        time.sleep(self.HOLD_SECONDS)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left", buttons=0, clickCount=1)

    def tap(self, x, y):
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        time.sleep(self.HOLD_SECONDS)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def page_urls(self):
        """The addresses of the browser's open pages (tabs)."""
        return [target["url"] for target in self.call("Target.getTargets")["targetInfos"] if target["type"] == "page"]

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def play(browser, url, timeout):
    """Opens url and gathers the console until the state line shows. Returns (state, lines)."""
    # What the page before said after its state line is not this page's.
    while browser.next_console_line(0.2) is not None:
        pass
    browser.navigate(url)
    lines = []
    deadline = time.monotonic() + timeout
    while True:
        line = browser.next_console_line(deadline - time.monotonic())
        if line is None:
            raise TimeoutError(f"no state line from {url} within {timeout} s; console:\n" +
                               "\n".join(f"  [{kind}] {text}" for kind, text in lines))
        lines.append(line)
        kind, text = line
        if text.startswith("{"):
            try:
                return json.loads(text), lines
            except ValueError:
                pass
        # A run that failed prints no state line, only how it ended.
        if text.startswith("run ended with code") or text.startswith("ERROR: stopped"):
            raise RuntimeError(f"{url} ended without a state line; console:\n" +
                               "\n".join(f"  [{k}] {t}" for k, t in lines))


def wait_until(what, condition, timeout):
    """Polls condition() until it holds; a bound on a hung page, not a speed limit."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise TimeoutError(f"gave up waiting for {what} after {timeout} s")


def wait_for_storage(browser, timeout=30):
    """Waits until the page's last write to the browser's storage has finished."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if browser.evaluate("!(Module.volleyStorage && Module.volleyStorage.running)"):
            return
        time.sleep(0.1)
    raise TimeoutError("the page never finished saving to the browser's storage")
