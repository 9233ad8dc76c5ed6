"""The Profile and Learn tabs on the real programs: the learner signs in, shows and copies
their id, opens the options and signs out; then opens the grammar course, plays a
lesson (its position advances), pauses, goes full screen and back, closes it; and opens
an e-book page, which reaches the browser with its address unchanged. Every step is
shot at 1280 x 720 and at 1024 x 600."""
import os
import stat
import time

from quintavel_e2e import journey, start_signed_in

ANSWER_SHEET = ("https://article.quintavel.example/%E0%B9%81%E0%B8%88%E0%B8%81%E0%B8%81%E0%B8%A3%E0%B8%B0"
                "%E0%B8%94%E0%B8%B2%E0%B8%A9%E0%B8%84%E0%B8%B3%E0%B8%95%E0%B8%AD%E0%B8%9A-%E0%B9%82%E0%B8%97"
                "%E0%B8%AD%E0%B8%84-toeic-answer-sheet/")


def browser_recorder(workdir):
    """A stand-in for the system browser: it writes each address it is given to a file."""
    opened = os.path.join(workdir, "opened.txt")
    script = os.path.join(workdir, "browser.sh")
    with open(script, "w") as f:
        f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % opened)
    os.chmod(script, os.stat(script).st_mode | stat.S_IEXEC)
    os.environ["BROWSER"] = script
    return opened


def opened_addresses(path, want, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if os.path.exists(path):
            with open(path) as f:
                lines = f.read().split()
            if len(lines) >= want:
                return lines
        time.sleep(0.3)
    raise AssertionError("the browser was not asked to open anything")


def shots(app, label):
    """The step at both window sizes; the journey goes on at 1280 x 720."""
    app.resize(1024, 600)
    app.shot(label + "-1024x600")
    app.resize(1280, 720)
    app.shot(label + "-1280x720")


def seek_position(app):
    return app.find("seek").queryValue().currentValue


def body(server, app):
    opened = browser_recorder(app.workdir)
    start_signed_in(server, app)
    app.resize(1280, 720)

    # Profile: the learner, their id, the copy.
    app.press("Profile")
    app.find(contains="Somchai Learner")
    app.check_keyboard("profile")
    shots(app, "profile")
    app.tab_to("Show ID")
    app.key("Return")
    app.find("My ID")
    app.find("e2e-learner-0001")
    app.check_keyboard("id-dialog")
    shots(app, "id-dialog")
    app.press("คัดลอก")
    app.find("Copied to Clipboard")
    app.gone("My ID")
    shots(app, "id-copied")

    # The options, and sign-out onto Home.
    app.press("Options")
    for entry in ("Setting", "แชทกับเรา", "สอนใช้งาน", "Term of Use", "Privacy Policy", "ลบ Account", "Logout"):
        app.find(entry)
    app.check_keyboard("options")
    shots(app, "options")
    # The deletion dialog by keyboard: Enter opens it, Escape cancels it.
    app.tab_to("ลบ Account")
    app.key("Return")
    app.find("ต้องการลบ Account")
    app.check_keyboard("delete-account-dialog")
    shots(app, "delete-account-dialog")
    app.key("Escape")
    app.gone("ต้องการลบ Account")
    app.find("Logout")
    app.press("Logout")
    app.find("Quintavel โทอิค")
    shots(app, "signed-out-home")
    app.press("Profile")
    app.find("กรุณาเข้าสู่ระบบก่อน")
    shots(app, "profile-signed-out")

    # A grammar lesson: it plays, pauses, goes full screen and back, and closes.
    app.press("Learn")
    app.press("คลาสเรียนแกรมม่า")
    app.find(contains="ep 1 ")
    app.check_keyboard("course")
    shots(app, "course")
    app.press(contains="ep 1 ", settle=False)  # the lesson's loading line shows while it loads
    app.find("ดาวน์โหลดคอร์สเรียน")
    app.shot("course-loading")
    app.find("ดูคลิปผ่านเว็บ", timeout=30)
    app.find("คำอธิบาย")
    app.shot("lesson-opened")
    start = seek_position(app)
    deadline = time.time() + 30
    while seek_position(app) < start + 1000 and time.time() < deadline:
        time.sleep(0.3)
    assert seek_position(app) >= start + 1000, \
        "the lesson video did not advance (at %d ms)" % seek_position(app)
    shots(app, "lesson-playing")
    app.press("pause")
    app.find("play")
    held = seek_position(app)
    time.sleep(1.5)
    assert abs(seek_position(app) - held) < 300, "the video went on after pause"
    shots(app, "lesson-paused")
    app.check_keyboard("lesson")
    app.press("full screen")
    app.find("exit full screen")
    app.shot("lesson-full-screen")
    app.key("Escape")
    app.find("full screen")
    app.gone("exit full screen")
    shots(app, "lesson-back")
    app.press("close")
    app.gone("ดูคลิปผ่านเว็บ")
    app.find(contains="ep 1 ")
    app.press("close")

    # An e-book page reaches the browser with its percent-encoded path unchanged.
    app.press("E-book")
    app.find("Toeic Getting Started")
    app.check_keyboard("ebook")
    shots(app, "ebook")
    app.press("แจกกระดาษคำตอบ Toeic")
    assert opened_addresses(opened, 1) == [ANSWER_SHEET]
    app.shot("ebook-opened")


journey("learn_profile", body)
