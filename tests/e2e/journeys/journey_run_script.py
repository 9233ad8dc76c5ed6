"""A newcomer runs ./run.sh and nothing else: the app opens, Profile's sign-in shows a
code, and the dev server signs the demo learner in by itself. With --no-auto-sign-in the
code waits for the phone simulator, as the printed hint says."""
import os
import signal
import subprocess
import tempfile
import time

import pyatspi

from quintavel_e2e import BIN_DIR, SOURCE_DIR, App

DEMO = "Demo Learner"


def run_script(workdir, *arguments):
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["XDG_CONFIG_HOME"] = os.path.join(workdir, "config-%d" % time.time_ns())  # a newcomer's empty store
    env.pop("QUINTAVEL_SETTINGS", None)
    env.pop("QT_QPA_PLATFORM", None)
    output = open(os.path.join(workdir, "run-%d.txt" % time.time_ns()), "w+")
    process = subprocess.Popen([os.path.join(SOURCE_DIR, "run.sh")] + list(arguments), cwd=SOURCE_DIR, env=env,
                               stdout=output, stderr=subprocess.STDOUT, start_new_session=True)
    return process, output


def printed(output):
    output.flush()
    output.seek(0)
    return output.read()


def stop(app, process):
    """Closes the app as the learner would; the script then stops its dev server."""
    pid = app.root.get_process_id() if app.root is not None else None
    if pid:
        os.kill(pid, signal.SIGTERM)
    try:
        process.wait(60)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(10)
        raise AssertionError("run.sh did not end with the app")
    app.root = None
    # The next run is told from this one by its absence: the registry lets go of an app
    # once its bus connection has closed.
    app.wait_until(lambda: not listed_apps(), "the ended run stays in the accessibility registry")


def listed_apps():
    return [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "quintavel"]


def server_address(text):
    for line in text.splitlines():
        if line.startswith("Dev server: "):
            return line.split()[2]
    raise AssertionError("run.sh printed no dev server address:\n" + text)


def main():
    workdir = tempfile.mkdtemp(prefix="quintavel-e2e-")
    app = App("run_script", workdir, settings=None)

    process, output = run_script(workdir)
    try:
        app.attach(timeout=300)  # the script checks the packages and the build first
        hint = printed(output)
        assert "signs the demo learner" in hint and "--no-auto-sign-in" in hint, hint
        app.find("Quintavel โทอิค")
        app.press("Profile")
        app.press("เข้าสู่ระบบ")
        app.find(contains="Time remaining: ")
        app.shot("qr-code")
        # No second command: the dev server's phone joins the room.
        app.find("Quintavel โทอิค", timeout=60)
        app.gone(contains="Time remaining: ")
        app.press("Profile")
        app.find(contains=DEMO)
        app.shot("signed-in")
    finally:
        stop(app, process)

    process, output = run_script(workdir, "--no-auto-sign-in")
    try:
        app.attach(timeout=300)
        hint = printed(output)
        assert "quintavel-devserver phone" in hint, hint
        app.press("Profile")
        app.press("เข้าสู่ระบบ")
        app.find(contains="Time remaining: ")
        time.sleep(5)  # longer than the automatic sign-in's pause
        app.find(contains="Time remaining: ")
        app.shot("qr-code-waits")
        phone = subprocess.run([os.path.join(BIN_DIR, "quintavel-devserver"), "phone", "--server",
                                server_address(hint), "--user", "demo-learner-001", "--name", DEMO,
                                "--image", "http://127.0.0.1:1/none.png", "--wait", "20"],
                               capture_output=True, text=True, timeout=60)
        assert phone.returncode == 0, phone.stderr
        app.find("Quintavel โทอิค", timeout=60)
    finally:
        stop(app, process)
    print("journey run_script passed")


main()
