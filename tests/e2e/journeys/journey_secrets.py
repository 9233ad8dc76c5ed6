"""Secret hygiene: a learner signs in with a session token the journey knows, under
payload keys it knows, takes part of a Reading test, submits it, reads the records and
a word's meaning, and restarts the program. Afterwards no log line of the app or of the
dev server, no file under the app's data folder or the learner's config, data and cache
folders, and no text shown on any screen holds the token or any of the keys.

On this machine there is no credential store, so the token lives in the app's memory
only; with one, its entry would be the only other place (the unit tests check that the
token goes there and nowhere else)."""
import json
import os
import secrets

from quintavel_e2e import BIN_DIR, journey, open_test, start_and_sign_in_again, start_signed_in

TOKEN = "e2e-session-" + secrets.token_hex(20)
TEST = "TOEIC Reading ชุดที่ 1"

shown_texts = []


def shot(app, label):
    app.shot(label)
    shown_texts.append((label, app.texts()))


def secrets_of(server):
    with open(server.settings, encoding="utf-8") as f:
        keys = json.load(f)["payloadKeys"]
    found = {"session token": TOKEN}
    found.update({"payload key " + name: value for name, value in keys.items()})
    return found


def files_under(folder):
    for root, dirs, files in os.walk(folder, followlinks=False):
        # The assets are a link into the source tree, not something the app wrote.
        dirs[:] = [d for d in dirs if not os.path.islink(os.path.join(root, d))]
        for name in files:
            path = os.path.join(root, name)
            if not os.path.islink(path):
                yield path


def leaks(path, wanted):
    with open(path, "rb") as f:
        content = f.read()
    return [what for what, value in wanted.items() if value.encode() in content]


def body(server, app):
    start_signed_in(server, app)
    shot(app, "signed-in")
    app.press("Profile")
    shot(app, "profile")
    app.press("Home")

    open_test(app, "Reading", TEST)
    app.press("ทำทีเดียว 100 ข้อ")
    app.press("start clock", timeout=30)
    app.press("เริ่มทำข้อสอบ", role="push button")
    app.find("pause clock")
    shot(app, "test-page")
    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    shot(app, "score")
    app.press("ดูเฉลยคำตอบ")
    app.press("close", timeout=30)
    if app.find_all("เลือกวิธีทำข้อสอบ"):
        app.press("ยกเลิก")
    app.press("ดูบันทึกคำตอบ", role="push button", timeout=30)
    app.find(contains=" คะแนน ", timeout=30)
    shot(app, "records")
    app.quit()

    # A second run: what the first one left on disk is read back, and signing in again
    # writes the store once more.
    start_and_sign_in_again(server, app)
    shot(app, "signed-in-again")
    app.quit()
    server.stop()

    wanted = secrets_of(server)
    found = []
    logs = [os.path.join(app.workdir, n) for n in os.listdir(app.workdir) if n.startswith("app-")]
    logs.append(os.path.join(app.workdir, "devserver.log"))
    assert len(logs) >= 3, "the logs of both runs and of the server are there"
    for path in logs:
        found += ["%s in log %s" % (what, os.path.basename(path)) for what in leaks(path, wanted)]
    folders = [os.path.join(app.workdir, d) for d in ("config", "local-share", "cache")]
    folders.append(os.path.join(BIN_DIR, "data"))
    stored = []
    for folder in folders:
        for path in files_under(folder):
            stored.append(path)
            found += ["%s in file %s" % (what, path) for what in leaks(path, wanted)]
    assert any(p.endswith("preferences.json") for p in stored), "the preferences store was not written: %s" % stored
    for label, texts in shown_texts:
        for what, value in wanted.items():
            if any(value in t for t in texts):
                found.append("%s shown on screen %s" % (what, label))
    # The token was the one in use: the app fetched the catalogue and saved a record with it.
    with open(os.path.join(app.workdir, "devserver.log"), encoding="utf-8") as f:
        requests = f.read()
    assert "answer-and-score/save -> 200" in requests, requests[-2000:]
    assert not found, "secrets leaked:\n  " + "\n  ".join(found)


journey("secrets", body, session_token=TOKEN, keep_log=True)
