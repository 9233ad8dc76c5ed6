"""Drives the real programs the way an assistive technology does.

The dev server, the host and the app run as separate processes; the app is found
through the accessibility tree (AT-SPI), controls are pressed by their accessible
names, and every screen a journey passes is saved as a screenshot.
"""
import json
import os
import re
import secrets
import shutil
import string
import subprocess
import sys
import tempfile
import time

import pyatspi

from x_display import Display

BIN_DIR = os.environ["QUINTAVEL_BIN_DIR"]
SOURCE_DIR = os.environ["QUINTAVEL_SOURCE_DIR"]
SCREENSHOT_DIR = os.path.join(os.path.dirname(BIN_DIR), "screenshots")
# Waits are this many times longer (a benchmark run under nice on a busy machine).
PATIENCE = float(os.environ.get("QUINTAVEL_E2E_PATIENCE", "1"))


def visible_window(pid):
    """The X window id of the process's visible window, or None while it has none."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout.split()
    return ids[0] if ids else None


def _key(length, alphabet):
    return "".join(secrets.choice(alphabet) for _ in range(length))


def write_settings(path, address):
    alnum = string.ascii_letters + string.digits
    printable = alnum + "!#$%&()*+,-./:;<=>?@[]^_{|}~"
    settings = {
        "contentServerAddress": address,
        "webSiteAddress": address,
        "testLinkBase": "https://admin.quintavel.example/admin",
        "articleSiteAddress": "https://article.quintavel.example",
        "chatLinks": {
            "accessDialog": "https://chat.quintavel.example/a",
            "meaningFailure": "https://chat.quintavel.example/b",
            "settingsContact": "https://chat.quintavel.example/c",
        },
        "translatorAddress": "https://translate.quintavel.example/",
        "termsPage": "https://www.quintavel.example/terms",
        "privacyPage": "https://www.quintavel.example/privacy",
        "courseCataloguePage": "https://www.quintavel.example/course",
        "vocabPdfPage": "https://www.quintavel.example/vocab-pdf",
        "payloadKeys": {
            "testTitle": _key(24, printable),
            "listening": _key(32, alnum),
            "reading": _key(32, alnum),
            "quizTitle": _key(32, alnum),
            "finishedQuiz": _key(32, alnum),
        },
    }
    if os.path.exists(path):  # keep the keys the server was started with
        with open(path, encoding="utf-8") as f:
            settings["payloadKeys"] = json.load(f)["payloadKeys"]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(settings, f, indent=2)


class DevServer:
    """The local content server, web site API and sign-in rooms, on a free port."""

    def __init__(self, workdir, faults=(), session_token=None, keep_log=False):
        self.settings = os.path.join(workdir, "settings.json")
        write_settings(self.settings, "http://127.0.0.1:1")
        data = os.path.join(workdir, "server-data")
        os.makedirs(data, exist_ok=True)
        args = [os.path.join(BIN_DIR, "quintavel-devserver"), "--port", "0", "--data", data,
                "--settings", self.settings]
        media = os.path.join(os.path.dirname(BIN_DIR), "devserver-media")
        if os.path.isdir(media):
            args += ["--media", media]
        for fault in faults:
            args += ["--fault", fault]
        if session_token:
            args += ["--session-token", session_token]
        # Its line per request, in devserver.log when kept.
        self.log = open(os.path.join(workdir, "devserver.log"), "w") if keep_log else None
        self.process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=self.log, text=True)
        first = self.process.stdout.readline()
        port = "".join(ch for ch in first if ch.isdigit())
        if not port:
            raise RuntimeError("dev server did not start: %r" % first)
        self.address = "http://127.0.0.1:%s" % port
        write_settings(self.settings, self.address)

    def phone_sign_in(self, user="e2e-learner-0001", name="Somchai Learner",
                      image="https://img.quintavel.example/u.png"):
        return subprocess.run(
            [os.path.join(BIN_DIR, "quintavel-devserver"), "phone", "--server", self.address,
             "--user", user, "--name", name, "--image", image, "--wait", str(int(20 * PATIENCE))],
            capture_output=True, text=True, timeout=60 * PATIENCE)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        if self.log:
            self.log.close()


class App:
    """The host program with the app, found in the accessibility tree."""

    def __init__(self, journey, workdir, settings):
        self.journey = journey
        self.step = 0
        self.workdir = workdir
        self.settings = settings
        self.process = None
        self.log = None
        self.root = None
        self.display = None
        self._window = None  # (process id, its visible X window)
        os.makedirs(SCREENSHOT_DIR, exist_ok=True)

    def start(self, command=None, cwd=None):
        """Starts the build's program with the settings in the environment, or `command`
        (a program and its arguments, such as an installed one with --settings) from
        the folder `cwd`."""
        env = dict(os.environ)
        if command is None:
            env["QUINTAVEL_SETTINGS"] = self.settings
        else:
            env.pop("QUINTAVEL_SETTINGS", None)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["XDG_CONFIG_HOME"] = os.path.join(self.workdir, "config")  # the learner's own store
        env["XDG_DATA_HOME"] = os.path.join(self.workdir, "local-share")
        env["XDG_CACHE_HOME"] = os.path.join(self.workdir, "cache")
        env.pop("QT_QPA_PLATFORM", None)
        self.log = open(os.path.join(self.workdir, "app-%d.log" % time.time_ns()), "w")
        self.process = subprocess.Popen(command or [os.path.join(BIN_DIR, "quintavel")], env=env, cwd=cwd,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        return self.attach()

    def attach(self, timeout=30):
        """Finds the app in the accessibility tree (started here or by another program).
        A program started here is told by its process id: the registry may still list
        the run that has just quit, and its stale tree would be searched in vain."""
        deadline = time.time() + timeout * PATIENCE
        while time.time() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "quintavel" and self._started_here(app):
                    self.root = app
                    return self
            if self.process is not None and self.process.poll() is not None:
                raise AssertionError("the app exited with %s before it appeared:\n%s"
                                     % (self.process.returncode, self.log_tail()))
            time.sleep(0.3)
        raise AssertionError("the app did not appear in the accessibility tree:\n" + self.log_tail())

    def _started_here(self, app):
        if self.process is None:
            return True
        try:
            return app.get_process_id() == self.process.pid
        except Exception:
            return False

    def log_tail(self, lines=40):
        """The last lines the app printed in this run, for a failure's report."""
        if self.log is None:
            return ""
        self.log.flush()
        with open(self.log.name, errors="replace") as f:
            return "".join(f.readlines()[-lines:])

    def peak_memory_kib(self):
        """The process's high-water mark of resident memory so far (VmHWM), in KiB."""
        with open("/proc/%d/status" % self.process.pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def quit(self):
        if self.process:
            record = os.environ.get("QUINTAVEL_E2E_PEAK_RSS")
            if record:  # the memory benchmark collects one figure per run of the app
                with open(record, "a") as f:
                    f.write("%d\n" % self.peak_memory_kib())
            self.process.terminate()
            self.process.wait(10)
            self.process = None
            self.root = None

    # -- finding -------------------------------------------------------------------
    @staticmethod
    def _children(node):
        try:
            return [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            return []

    @staticmethod
    def _showing(node):
        try:
            return node.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            return False

    def _walk(self, top):
        """The showing nodes from `top` down, in tree order. What is not showing hides its
        whole subtree (a screen beneath the one on top, a page off the pager), so the walk
        does not go into it: every node asked about is a round trip to the app."""
        stack = [(top, 0)]
        while stack:
            node, depth = stack.pop()
            if node is None or depth > 60 or not self._showing(node):
                continue
            yield node
            stack.extend((child, depth + 1) for child in reversed(self._children(node)))

    def find_all(self, name=None, role=None, contains=None):
        found = []
        for node in self._walk(self.root):
            try:
                n = node.name or ""
                if name is not None and n != name:
                    continue
                if contains is not None and contains not in n:
                    continue
                if role is not None and node.getRoleName() != role:
                    continue
            except Exception:
                continue
            found.append(node)
        return found

    # A walk is quick, so a state on the screen for a moment (a message shown for a few
    # seconds) is seen even by a journey sharing the machine with another.
    POLL = 0.1

    def find(self, name=None, role=None, contains=None, timeout=20):
        return self._find_all_soon(name, role, contains, timeout)[0]

    def _find_all_soon(self, name, role, contains, timeout):
        deadline = time.time() + timeout * PATIENCE
        while True:
            found = self.find_all(name=name, role=role, contains=contains)
            if found:
                return found
            if time.time() > deadline:
                self.shot("failed-to-find")
                raise AssertionError("nothing showing named %r (role %r, containing %r)" % (name, role, contains))
            time.sleep(self.POLL)

    def wait_until(self, condition, failure, timeout=20):
        """Waits for `condition()` to hold of what shows; fails with `failure` when it does
        not within `timeout` seconds."""
        deadline = time.time() + timeout * PATIENCE
        while not condition():
            if time.time() > deadline:
                self.shot("failed-to-wait")
                raise AssertionError(failure)
            time.sleep(self.POLL)

    def gone(self, name=None, contains=None, timeout=20):
        deadline = time.time() + timeout
        while self.find_all(name=name, contains=contains):
            if time.time() > deadline:
                raise AssertionError("still showing: %r %r" % (name, contains))
            time.sleep(self.POLL)

    def press(self, name=None, role=None, contains=None, timeout=20, settle=True):
        """Presses the first showing control of that name. Without `settle`, waits only for
        the press to land, not for the screen to stand still: what shows while it moves (a
        spinner's loading line) is the next step's to see."""
        node = self.find(name=name, role=role, contains=contains, timeout=timeout)
        self._do(node, ("press", "click", "activate", "toggle"), settle)
        return node

    def press_top(self, name):
        """Presses the topmost showing control of that name: a screen or sheet opened over
        another leaves the controls beneath it in the tree, earlier in its order."""
        self._do(self._find_all_soon(name, None, None, 20)[-1], ("press", "click", "activate"))

    def _do(self, node, kinds, settle=True):
        """Runs the node's first action of one of those kinds and waits for what it does to
        be on the screen."""
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for i, action_name in enumerate(names):
            if action_name.lower() in kinds:
                action.doAction(i)
                self._landed(node, settle)
                return
        raise AssertionError("%r cannot be pressed (actions: %s)" % (node.name, names))

    def _landed(self, node, settle):
        """A button pressed through its action goes down and clicks as it comes up a moment
        later; what the click starts (a screen sliding in, a dialog fading in, a page
        turning) has ended once the screen stands still."""
        deadline = time.time() + 5 * PATIENCE
        while self._has(node, pyatspi.STATE_PRESSED) and time.time() < deadline:
            time.sleep(0.02)
        if settle:
            self.still_screen()

    def _screen(self):
        if self.display is None:
            self.display = Display()
        return self.display

    def still_screen(self):
        self._screen().still(2 * PATIENCE)

    def picture_of(self, node):
        """The pixels of a showing control, as bytes to compare."""
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return self._screen().pixels((box.x, box.y, box.width, box.height))

    def texts(self):
        return [n.name for n in self._walk(self.root) if n.name]

    def resize(self, width, height):
        """Sets the window to `width` x `height` at the screen's corner."""
        ids = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid)],
                             capture_output=True, text=True).stdout.split()
        for wid in ids:
            subprocess.run(["xdotool", "windowsize", wid, str(width), str(height)], capture_output=True)
            subprocess.run(["xdotool", "windowmove", wid, "0", "0"], capture_output=True)
        deadline = time.time() + 5 * PATIENCE
        while self._window_size() != (width, height) and time.time() < deadline:
            time.sleep(0.02)
        self.still_screen()  # the relayout

    def _window_size(self):
        try:
            box = self.root[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return box.width, box.height
        except Exception:
            return None

    def unnamed_controls(self):
        """Showing controls a person can press that carry no accessible name."""
        unnamed = []
        for node in self._walk(self.root):
            try:
                action = node.queryAction()
                names = [action.getName(i).lower() for i in range(action.nActions)]
            except Exception:
                continue
            if any(n in ("press", "click", "activate", "toggle") for n in names) and not (node.name or "").strip():
                unnamed.append("%s at %s" % (node.getRoleName(), self._path(node)))
        return unnamed

    @staticmethod
    def _path(node):
        parts = []
        while node is not None and len(parts) < 6:
            parts.append(node.getRoleName() + ("(%s)" % node.name if node.name else ""))
            node = node.parent
        return " < ".join(parts)

    # -- keyboard ------------------------------------------------------------------
    def key(self, *keys, settle=True):
        """Types keys on the display's keyboard into the app's window, as a person would;
        with `settle`, waits for what they do to show and the screen to stand still."""
        display = self._screen()
        before = display.pixels() if settle else None
        display.type(self._app_window(), keys)
        if settle:
            display.still(2 * PATIENCE, before=before, change_within=0.5 * PATIENCE)

    def press_keys(self, *keys, settle=True):
        """As key(), with the physical keys named by their US caps ("a", "2", "shift+slash"):
        what a learner's fingers press, whatever layout is on."""
        display = self._screen()
        before = display.pixels() if settle else None
        display.type_physical(self._app_window(), keys)
        if settle:
            display.still(2 * PATIENCE, before=before, change_within=0.5 * PATIENCE)

    def use_layout(self, layouts):
        """Switches the X server's keyboard to `layouts` ("th,us": Thai first, then US) and
        checks with the server's own keymap that the A key gives Thai's "ฟ" first."""
        self._screen()  # a client of the server, so it does not reset when setxkbmap leaves
        subprocess.run(["setxkbmap", "-layout", layouts], check=True)
        keymap = subprocess.run(["xkbcomp", "-w0", os.environ["DISPLAY"], "-"], capture_output=True,
                                text=True, check=True).stdout
        a_key = re.search(r"key <AC01> \{[^}]*\}", keymap)
        assert a_key and re.search(r"symbols\[Group1\]= \[\s*Thai_fofan", a_key.group(0)), \
            "setxkbmap did not put the Thai layout first: %s" % (a_key.group(0) if a_key else keymap[:200])

    def click(self, node):
        """Clicks the middle of a showing control with the mouse, as a person would, and waits
        for what it does to show and the screen to stand still."""
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        display = self._screen()
        before = display.pixels()
        display.click(box.x + box.width // 2, box.y + box.height // 2)
        display.still(2 * PATIENCE, before=before, change_within=0.5 * PATIENCE)

    def _app_window(self):
        pid = self.process.pid
        if self._window is None or self._window[0] != pid or self._window[1] is None:
            self._window = (pid, visible_window(pid))
        return self._window[1]

    @staticmethod
    def _has(node, state):
        try:
            return node.getState().contains(state)
        except Exception:
            return False

    @staticmethod
    def _pressable(node):
        try:
            action = node.queryAction()
            return any(action.getName(i).lower() in ("press", "click", "activate", "toggle")
                       for i in range(action.nActions))
        except Exception:
            return False

    def scope(self):
        """The open dialog on top, else the whole window: the keyboard keeps to a dialog."""
        dialogs = [n for n in self._walk(self.root) if n.getRoleName() == "dialog"]
        return dialogs[-1] if dialogs else self.root

    def _focusables(self):
        return [n for n in self._walk(self.scope()) if self._has(n, pyatspi.STATE_FOCUSABLE)]

    def _focused_among(self, candidates):
        return next((n for n in candidates if self._has(n, pyatspi.STATE_FOCUSED)), None)

    def focused(self):
        return self._focused_among(self._focusables())

    def tab_cycle(self, limit=400):
        """Presses Tab until the focus comes round again; the controls it passed, in order."""
        candidates = self._focusables()
        passed = []
        now = self._focused_among(candidates)
        for _ in range(limit):
            now = self._tab(candidates, now)
            if now is None:
                continue
            if passed and now == passed[0]:
                break
            if now not in passed:
                passed.append(now)
        return passed

    def _tab(self, candidates, before, backwards=False):
        """Presses Tab (or Shift+Tab) and waits for the focus to leave `before`; the control
        among `candidates` it is on then, or None. It may also stay (a screen with one
        control): after a second it is taken to have."""
        self.key("shift+Tab" if backwards else "Tab", settle=False)
        deadline = time.time() + 1 * PATIENCE
        while True:
            now = self._focused_among(candidates)
            if now != before or time.time() > deadline:
                return now
            time.sleep(0.01)

    def check_keyboard(self, label):
        """Every control a person can press on the showing screen (or its open dialog) takes
        the keyboard focus with Tab."""
        passed = self.tab_cycle()

        def reached(node):
            # The items of a list are reached through the list: Tab stops on the list,
            # the arrow keys move between its items.
            if node in passed:
                return True
            return node.getRoleName() in ("list item", "table cell", "tree item") and node.parent in passed

        missing = [self._path(n) for n in self._walk(self.scope())
                   if self._has(n, pyatspi.STATE_SENSITIVE)
                   and self._pressable(n) and not reached(n)]
        assert not missing, "%s: controls Tab never reaches:\n  %s" % (label, "\n  ".join(missing))
        return passed

    def tab_to(self, name=None, contains=None, limit=400, backwards=False):
        """Moves the focus with Tab (or Shift+Tab) to the control named `name` (or
        containing `contains`); the first such control the focus meets."""
        candidates = self._focusables()
        now = self._focused_among(candidates)
        for _ in range(limit):
            n = (now.name or "") if now is not None else ""
            if now is not None and (n == name if name is not None else contains in n):
                return now
            now = self._tab(candidates, now, backwards)
        self.shot("failed-tab-to")
        raise AssertionError("Tab never reached %r %r" % (name, contains))

    # -- evidence ------------------------------------------------------------------
    def shot(self, label):
        # Every screen a journey passes is also checked for controls without a name.
        unnamed = [] if label.startswith("failed") else self.unnamed_controls()
        assert not unnamed, "%s: pressable controls without an accessible name:\n  %s" % (
            label, "\n  ".join(unnamed))
        self.step += 1
        path = os.path.join(SCREENSHOT_DIR, "%s-%02d-%s.png" % (self.journey, self.step, label))
        self.still_screen()
        xwd = subprocess.run(["xwd", "-root", "-silent"], capture_output=True)
        crop = []
        try:  # the window alone, as the learner sees it
            ext = self.root[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            crop = ["-crop", "%dx%d+%d+%d" % (ext.width, ext.height, ext.x, ext.y), "+repage"]
        except Exception:
            pass
        subprocess.run(["/usr/bin/convert", "xwd:-"] + crop + ["png:" + path], input=xwd.stdout)
        return path


def sign_in(server, app, name="Somchai Learner", keyboard=False):
    """From anywhere a sign-in button shows: the code appears, the phone simulator joins
    its room, and the learner lands on Home signed in. With `keyboard`, the button is
    reached with Tab and pressed with Enter."""
    import threading
    if keyboard:
        app.tab_to("เข้าสู่ระบบ")
        app.key("Return")
    else:
        app.press("เข้าสู่ระบบ")
    app.find(contains="Time remaining: ")
    app.shot("qr-code")
    result = {}
    phone = threading.Thread(target=lambda: result.update(done=server.phone_sign_in(name=name)))
    phone.start()
    phone.join(90 * PATIENCE)
    assert "done" in result, "the phone simulator did not finish"
    assert result["done"].returncode == 0, result["done"].stderr
    app.find("Quintavel โทอิค", timeout=30)
    app.gone(contains="Time remaining: ")


def start_signed_in(server, app):
    """Starts the app on a fresh store and signs in from the Profile tab."""
    app.start()
    app.press("Profile")
    sign_in(server, app)


def start_and_sign_in_again(server, app, shot=None):
    """Starts the app again on the store an earlier run left. Without a credential store
    on the machine the session lasted that run: the Reading catalogue says it expired and
    offers the sign-in, and the learner signs in again (`shot`: a screenshot of the
    expired session first)."""
    app.start()
    app.press("ข้อสอบ")
    app.press("Reading")
    app.find("Session Expire : Please Login", timeout=30)
    if shot:
        app.shot(shot)
    sign_in(server, app)


def open_test(app, section, title):
    """From Home: the test catalogue of `section` ("Reading" or "Listening"), the test whose
    card holds `title`, and "เริ่มทำข้อสอบ" on its detail screen, up to the method dialog."""
    app.press("ข้อสอบ")
    app.press(section)
    app.press(contains=title)
    app.press("เริ่มทำข้อสอบ", role="push button", timeout=30)
    app.find("เลือกวิธีทำข้อสอบ")


def back_home(app, limit=12):
    """Closes screens (and a test's method dialog, by its "ยกเลิก") until Home shows its
    menu, so no screen of what was done stays open."""
    for _ in range(limit):
        if app.find_all("ข้อสอบ"):
            return
        if app.find_all("เลือกวิธีทำข้อสอบ"):
            app.press("ยกเลิก")
        else:
            app.press_top("close")
    app.shot("failed-to-reach-home")
    raise AssertionError("closing the screens did not lead back to Home")


def journey(name, body, faults=(), **server_options):
    """Runs one journey with a fresh dev server and a fresh preferences store."""
    workdir = tempfile.mkdtemp(prefix="quintavel-e2e-")
    server = DevServer(workdir, faults=faults, **server_options)
    app = App(name, workdir, server.settings)
    try:
        body(server, app)
        print("journey %s passed" % name)
    except BaseException:
        if app.log is not None:
            print("the app's last lines:\n" + app.log_tail(), file=sys.stderr)
        raise
    finally:
        app.quit()
        server.stop()
        if os.environ.get("QUINTAVEL_KEEP_E2E") is None:
            shutil.rmtree(workdir, ignore_errors=True)
        else:
            print("kept", workdir, file=sys.stderr)
