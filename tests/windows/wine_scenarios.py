#!/usr/bin/env python3
"""quintavel_windows.exe under Wine, headless, with the test engine, plug-in and dwmapi
libraries beside it. One Wine prefix per run (made here, removed at the end), one Wine
start per scenario; every check reads the call log the test libraries write.

usage: wine_scenarios.py --windows-build DIR --screenshots DIR [--keep]
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

PERSONALIZE_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
IMMERSIVE_DARK_MODE = 20
WS_OVERLAPPEDWINDOW = 0x00CF0000
CS_VREDRAW, CS_HREDRAW = 0x1, 0x2

ARGUMENTS = ["สวัสดีครับ", "คำศัพท์ TOEIC", "--lesson=๓", ""]

PLUGINS = [
    ("QuintavelAudioPlayerPluginRegister", "AudioPlayerPlugin"),
    ("QuintavelTextToSpeechPluginRegister", "TextToSpeechPlugin"),
    ("QuintavelMediaLibrariesPluginRegister", "MediaLibrariesPlugin"),
    ("QuintavelVideoPlayerPluginRegister", "VideoPlayerPlugin"),
    ("QuintavelScreenBrightnessPluginRegister", "ScreenBrightnessPlugin"),
    ("QuintavelScreenInfoPluginRegister", "ScreenInfoPlugin"),
    ("QuintavelUrlOpenerPluginRegister", "UrlOpenerPlugin"),
    ("QuintavelWindowManagerPluginRegister", "WindowManagerPlugin"),
    ("QuintavelTaskbarPluginRegister", "TaskbarPlugin"),
    # registered after the nine: the clipboard and the credential store
    ("QuintavelClipboardPluginRegister", "ClipboardPlugin"),
    ("QuintavelSecretStorePluginRegister", "SecretStorePlugin"),
]

# light: the "AppsUseLightTheme" value in the prefix before the start (None: absent).
# dwm: the dark mode values the title bar attribute is set to, in order.
SCENARIOS = [
    dict(name="dark title bar at 96 dpi", dpi=96, light=0, exit=0,
         script="observe,screenshot,resize,fontchange,dpichanged,theme-light,close",
         window=[10, 10, 1280, 720], dwm=[1, 0]),
    dict(name="light title bar at 144 dpi", dpi=144, light=1, exit=0,
         script="observe,theme-dark,close", window=[15, 15, 1920, 1080], dwm=[0, 1]),
    # Started from another folder (a shortcut's working folder, say): the data paths are
    # still those beside the program.
    dict(name="started from another folder", dpi=96, light=0, exit=0, elsewhere=True,
         script="observe,close", window=[10, 10, 1280, 720], dwm=[1]),
    # Started from a console (cmd in a console window): the program attaches to it, reopens
    # its streams there (a windowed program starts with none) and the engine's log line
    # appears there. The other scenarios start it without one: no console is made.
    dict(name="started from a console", dpi=96, light=0, exit=0, console=True, arguments=[],
         script="observe,close", window=[10, 10, 1280, 720], dwm=[1]),
    # The app's entry operation fails (no settings, say): no frame, the window never shows,
    # and the engine's quit code is the program's.
    dict(name="app entry fails", dpi=96, light=0, exit=1, entry_fails=True,
         env={"QUINTAVEL_TEST_ENTRY": "fail"}, dwm=[1]),
    dict(name="engine cannot be created", dpi=96, light=None, exit=1,
         env={"QUINTAVEL_TEST_ENGINE": "fail"}, dwm=[]),
    dict(name="window cannot be created", dpi=96, light=0, exit=1,
         env={"QUINTAVEL_TEST_WINDOW": "fail"}, dwm=[]),
]

RUN_TIMEOUT = 600  # seconds; generous, the machine may be loaded


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def find_wine():
    for wine, server in (("/usr/lib/wine/wine64", "/usr/lib/wine/wineserver64"), ("wine64", "wineserver"), ("wine", "wineserver")):
        if shutil.which(wine) and shutil.which(server):
            return shutil.which(wine), shutil.which(server)
    sys.exit("wine_scenarios: Wine is not installed (scripts/setup installs it)")


class Display:
    """A private virtual X display, large enough for the window at 150 %."""

    def __enter__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "2560x1600x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            sys.exit("wine_scenarios: Xvfb did not start")
        self.name = ":" + number
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(timeout=30)


class Wine:
    def __init__(self, prefix, display):
        self.wine, self.server = find_wine()
        self.env = dict(os.environ, WINEPREFIX=prefix, DISPLAY=display, WINEDEBUG="-all", LC_ALL="C.UTF-8",
                        # the test dwmapi.dll beside the program, not Wine's own; no browser or
                        # .NET installers in a fresh prefix, no desktop menu entries
                        WINEDLLOVERRIDES="dwmapi=n;mscoree,mshtml,winemenubuilder.exe=")
        self.env.pop("WAYLAND_DISPLAY", None)

    def start(self):
        # The first start fills the prefix (tens of seconds); a persistent server keeps
        # the later starts short.
        os.makedirs(self.env["WINEPREFIX"], exist_ok=True)
        subprocess.run([self.server, "-p"], env=self.env, check=True, timeout=RUN_TIMEOUT)
        subprocess.run([self.wine, "wineboot", "-i"], env=self.env, check=True, timeout=RUN_TIMEOUT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        subprocess.run([self.server, "-k"], env=self.env, timeout=RUN_TIMEOUT)

    def set_light_theme(self, value):
        if value is None:
            command = ["reg", "delete", PERSONALIZE_KEY, "/v", "AppsUseLightTheme", "/f"]
        else:
            command = ["reg", "add", PERSONALIZE_KEY, "/v", "AppsUseLightTheme", "/t", "REG_DWORD", "/d", str(value), "/f"]
        result = subprocess.run([self.wine] + command, env=self.env, timeout=RUN_TIMEOUT,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if value is not None and result.returncode != 0:
            sys.exit("wine_scenarios: could not set AppsUseLightTheme in the prefix")


def read_log(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as log:
        return [json.loads(line) for line in log if line.strip()]


def take_screenshot(display, log_path, done_path, screenshot):
    """Waits for the engine's screenshot pause, saves the window, lets the script go on."""
    deadline = time.monotonic() + RUN_TIMEOUT
    while time.monotonic() < deadline:
        pause = [c for c in read_log(log_path) if c["call"] == "script.screenshot"]
        if pause:
            x, y, width, height = pause[0]["window"]
            os.makedirs(os.path.dirname(screenshot), exist_ok=True)
            subprocess.run(["import", "-display", display, "-window", "root",
                            "-crop", f"{width}x{height}+{x}+{y}", "+repage", screenshot],
                           timeout=RUN_TIMEOUT, check=False)
            break
        time.sleep(0.5)
    open(done_path, "w").close()


def run_scenario(wine, display, program_dir, work, scenario, screenshot):
    name = scenario["name"].replace(" ", "_")
    log_path = os.path.join(work, name + ".jsonl")
    done_path = os.path.join(work, name + ".screenshot-done")
    for stale in (log_path, done_path):
        if os.path.exists(stale):
            os.remove(stale)
    wine.set_light_theme(scenario["light"])
    env = dict(wine.env, QUINTAVEL_TEST_LOG=windows_path(log_path), QUINTAVEL_TEST_DPI=str(scenario["dpi"]),
               QUINTAVEL_TEST_SCRIPT=scenario.get("script", ""), QUINTAVEL_TEST_SCREENSHOT_DONE=windows_path(done_path),
               **scenario.get("env", {}))
    if scenario.get("elsewhere"):
        cwd = os.path.join(work, "elsewhere")
        os.makedirs(cwd, exist_ok=True)
    else:
        cwd = program_dir
    arguments = scenario.get("arguments", ARGUMENTS)
    program = [os.path.join(program_dir, "quintavel_windows.exe")] + arguments
    if scenario.get("console"):
        # cmd in a console window of its own; it does not wait for a windowed program of
        # its own accord. Without /b, so the program attaches to the console itself.
        program = ["wineconsole", "cmd", "/c", "start", "/wait", "quintavel_windows.exe"] + arguments
    output_path = os.path.join(work, name + ".out")
    with open(output_path, "wb") as output:
        process = subprocess.Popen([wine.wine] + program, cwd=cwd, env=env, stdout=output, stderr=subprocess.DEVNULL)
        if "screenshot" in scenario.get("script", ""):
            take_screenshot(display, log_path, done_path, screenshot)
        try:
            code = process.wait(timeout=RUN_TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            code = "timeout"
    with open(output_path, encoding="utf-8", errors="replace") as output:
        scenario["output"] = output.read()
    return code, read_log(log_path)


def check(scenario, code, log, program_dir):
    """The faults found in one scenario's run, as texts."""
    faults = []

    def expect(condition, text):
        if not condition:
            faults.append(text)

    def calls(name):
        return [c for c in log if c["call"] == name]

    def index(name, start=0):
        return next((i for i, c in enumerate(log) if i >= start and c["call"] == name), None)

    expect(code == scenario["exit"], f"exit code {code}, expected {scenario['exit']}")
    resources = calls("host.resources")
    expect(resources and resources[0].get("ProductName") == "quintavel_windows"
           and resources[0].get("InternalName") == "quintavel_windows"
           and resources[0].get("OriginalFilename") == "quintavel_windows.exe"
           and resources[0].get("FileVersion") == "1.0.3+1" and resources[0].get("ProductVersion") == "1.0.3+1"
           and resources[0].get("fileVersionNumber") == ["1", "0", "3", "1"] and resources[0].get("icon101"),
           f"version resource or icon 101: {resources}")
    # Per-monitor DPI awareness, with the older per-monitor setting for systems before 1607.
    manifest = resources[0].get("manifest", "") if resources else ""
    expect("<dpiAwareness" in manifest and ">PerMonitorV2</dpiAwareness>" in manifest
           and "<dpiAware" in manifest and ">true/pm</dpiAware>" in manifest, f"manifest: {manifest}")
    dwm = calls("dwm.setWindowAttribute")
    expect([c["attribute"] for c in dwm] == [IMMERSIVE_DARK_MODE] * len(dwm), f"dwm attributes: {dwm}")
    expect([c["value"] for c in dwm] == scenario["dwm"], f"dark mode values {[c['value'] for c in dwm]}, expected {scenario['dwm']}")

    if scenario.get("entry_fails"):
        expect(not any(c.get("visible") for c in log), "a window was shown for an app that did not start")
        expect(calls("app.entryFailed"), "the app's entry operation was not run")
        expect(not calls("frame.callbackReturned"), "the frame callback came for an app that did not start")
        expect(index("controller.destroy") is not None and index("engine.destroy") is not None,
               "the view controller and the engine were not destroyed")
        return faults
    if scenario["exit"] != 0:
        expect(not any(c.get("visible") for c in log), "a window was shown before the program gave up")
        expect(not calls("plugin.register") and not calls("frame.rendered"), "plug-ins registered or a frame rendered")
        if scenario.get("env", {}).get("QUINTAVEL_TEST_WINDOW"):
            expect(not calls("engine.create"), "an engine was created for a window that does not exist")
        else:
            expect(calls("engine.create") and calls("engine.create")[0]["failed"], "the engine was not asked to start")
            expect(not calls("controller.create"), "a view controller was created without an engine")
        return faults

    # Start-up: the data folder, the arguments as UTF-8, the plug-ins in order, all hidden.
    create = calls("engine.create")
    expect(create and create[0]["app"] == "data\\app.so" and create[0]["assets"] == "data\\assets"
           and create[0]["icu"] == "data\\icudtl.dat", f"data paths: {create}")
    arguments = scenario.get("arguments", ARGUMENTS)
    expect(create and create[0]["arguments"] == arguments, f"arguments {create and create[0]['arguments']}, expected {arguments}")
    console = bool(scenario.get("console"))
    expect(create and create[0]["console"] == console,
           "not attached to the console it was started from" if console else "a console was made without one")
    if console:
        expect(create and create[0]["lineInConsole"], "the engine's log line is not in the console")
        # The host reopened its streams on the console and said so before the engine existed.
        expect(create and create[0]["streamsOpen"], "the standard streams were not reopened on the console")
        resync = index("resyncOutputStreams")
        expect(resync is not None and resync < index("engine.create"), "the engine was created before the streams were resynchronised")
    expect(create and create[0]["apartment"] == "single-threaded",
           f"the engine found the COM apartment {create and create[0]['apartment']}, expected single-threaded")
    beside = windows_path(os.path.join(program_dir, "data", "app.so"))
    expect(create and create[0]["appResolved"].lower() == beside.lower(),
           f"the app library resolved to {create and create[0]['appResolved']}, expected {beside}")
    registered = [(c["function"], c["registrar"]) for c in calls("plugin.register")]
    expect(registered == PLUGINS, f"plug-ins registered {registered}")
    # The plug-ins are registered before the view is attached: no top-level window yet.
    expect(not any(c.get("topLevelKnown") for c in calls("plugin.register")),
           "a plug-in was told of a top-level window before the view was attached")
    shown = index("frame.callbackReturned")
    expect(shown is not None, "the first frame's callback never came")
    if shown is None:
        return faults
    expect(not any(c.get("visible") for c in log[:shown]), "a window was visible before the first frame")
    expect(log[shown]["visible"], "the window is not visible after the first frame")
    order = [index(n) for n in ("getDpiForMonitor", "engine.create", "controller.create", "plugin.register",
                                "view.getNativeWindow", "controller.attached", "engine.setNextFrameCallback",
                                "controller.forceRedraw", "frame.rendered")]
    expect(None not in order and order == sorted(order), f"start-up order {order}")

    # The window as the first frame finds it.
    first = calls("observe")[0] if calls("observe") else {}
    expect(first.get("window") == scenario["window"], f"window {first.get('window')}, expected {scenario['window']}")
    expect(first.get("child") == first.get("client") and first.get("childOfWindow"), f"child content {first}")
    expect(first.get("childStyle"), "the view, made as a window of its own, was not turned into a child window")
    expect(not first.get("childFramed") and first.get("childClient") == [0, 0] + first.get("child", [0, 0, 0, 0])[2:],
           f"the view kept a caption or a sizing border as a child: {first}")
    expect(first.get("childVisible"), "the view is not visible in the window")
    attached = calls("controller.attached")
    expect(attached and attached[0]["parentIsWindow"] and attached[0]["rootIsWindow"] and not attached[0]["visible"],
           f"the engine was not told of the attach once the view was a child of the hidden window: {attached}")
    expect(first.get("childFocused"), "the child content does not have the keyboard focus")
    controller = calls("controller.create")[0]
    expect([0, 0, controller["width"], controller["height"]] == first.get("client"),
           f"view controller of {controller['width']} x {controller['height']}, client area {first.get('client')}")
    expect(first.get("classStyle", 0) & (CS_HREDRAW | CS_VREDRAW) == (CS_HREDRAW | CS_VREDRAW)
           and first.get("classIcon") and first.get("classArrowCursor"), f"window class {first}")
    expect(first.get("style", 0) & WS_OVERLAPPEDWINDOW == WS_OVERLAPPEDWINDOW, f"window style {first.get('style')}")

    # Messages, where the script sends them.
    for observed in calls("observe")[1:]:
        expect(observed["child"] == observed["client"], f"child does not fill the client area after {observed['after']}: {observed}")
    resized = [c for c in calls("observe") if c["after"] == "resize"]
    if "resize" in scenario["script"]:
        # Asked for 1000 x 640: no narrower than the minimum the engine answers
        # WM_GETMINMAXINFO with (1024 x 600 logical with the frame around it).
        minimum = calls("controller.minMaxInfo")
        expect(minimum and minimum[-1]["minWidth"] > 1000, f"the engine gave no minimum size: {minimum}")
        if minimum:
            expected = [max(1000, minimum[-1]["minWidth"]), max(640, minimum[-1]["minHeight"])]
            expect(resized and resized[0]["window"][2:] == expected, f"resize: {resized}, expected {expected}")
    if "fontchange" in scenario["script"]:
        sent = index("script.fontchange")
        reload = index("engine.reloadSystemFonts")
        expect(sent is not None and reload is not None and reload > sent, "a font change did not reload the system fonts")
    else:
        expect(not calls("engine.reloadSystemFonts"), "system fonts reloaded without a font change")
    if "dpichanged" in scenario["script"]:
        moved = [c for c in calls("observe") if c["after"] == "dpichanged"]
        expect(moved and moved[0]["window"] == [100, 80, 1500, 850], f"DPI change: window {moved}")
    theme = index("script.theme-light") if "theme-light" in scenario["script"] else index("script.theme-dark")
    if theme is not None:
        flipped = [i for i, c in enumerate(log) if c["call"] == "dwm.setWindowAttribute"]
        expect(len(flipped) == 2 and flipped[0] < shown < theme < flipped[1], "the title bar was not set at creation and again on the colorization message")

    # Closing destroys the controller and the engine, and ends the program.
    close = index("script.close")
    destroyed = index("controller.destroy")
    expect(close is not None and destroyed is not None and destroyed > close, "closing did not destroy the view controller")
    expect(index("engine.destroy") is not None, "the engine was not destroyed")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--windows-build", required=True, help="the MinGW-w64 build folder")
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the Wine prefix and the logs")
    options = parser.parse_args()

    program = os.path.join(options.windows_build, "bin", "quintavel_windows.exe")
    libraries = os.path.join(options.windows_build, "wine-test")
    if not os.path.exists(program):
        sys.exit(f"wine_scenarios: {program} was not built")

    work = tempfile.mkdtemp(prefix="quintavel-wine-")
    program_dir = os.path.join(work, "program")
    os.makedirs(program_dir)
    shutil.copy(program, program_dir)
    for library in os.listdir(libraries):
        if library.endswith((".dll", ".exe")):
            shutil.copy(os.path.join(libraries, library), program_dir)

    failures = []
    started = time.monotonic()
    with Display() as display:
        wine = Wine(os.path.join(work, "prefix"), display.name)
        try:
            wine.start()
            print(f"wine prefix ready after {time.monotonic() - started:.0f} s", flush=True)
            screenshot = os.path.join(options.screenshots, "windows_host.png")
            if os.path.exists(screenshot):
                os.remove(screenshot)
            for scenario in SCENARIOS:
                code, log = run_scenario(wine, display.name, program_dir, work, scenario, screenshot)
                faults = check(scenario, code, log, program_dir)
                if "screenshot" in scenario.get("script", "") and not os.path.exists(screenshot):
                    faults.append("no screenshot of the window was saved")
                print(("ok    " if not faults else "FAIL  ") + scenario["name"], flush=True)
                for fault in faults:
                    print("      " + fault)
                if faults:
                    failures.append(scenario["name"])
                    print("      log:\n" + "\n".join("        " + json.dumps(c, ensure_ascii=False) for c in log))
            conversion = subprocess.run([wine.wine, "utf8_check.exe"], cwd=program_dir, env=wine.env, timeout=RUN_TIMEOUT,
                                        capture_output=True, text=True, encoding="utf-8", errors="replace")
            print(("ok    " if conversion.returncode == 0 else "FAIL  ") + "arguments converted to UTF-8")
            if conversion.returncode != 0:
                failures.append("arguments converted to UTF-8")
                print("      " + conversion.stdout.strip().replace("\n", "\n      "))
        finally:
            wine.stop()
            if options.keep:
                print("kept " + work)
            else:
                shutil.rmtree(work, ignore_errors=True)
    print(f"{len(failures)} failed in {time.monotonic() - started:.0f} s: {failures}" if failures
          else f"all passed in {time.monotonic() - started:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
