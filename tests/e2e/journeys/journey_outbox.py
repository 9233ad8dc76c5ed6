"""A Reading test whose save loses its reply (the server stores it and drops the
connection): the result says calmly that the answers are kept on this computer, and the
outbox finds the record on the server and counts it once. A second test submitted while
the server is down waits on the Profile tab's list and arrives by itself once the server
is back, with no press."""
import json
import time
import urllib.request

from quintavel_e2e import back_home, journey, open_test, start_signed_in

TEST = "TOEIC Reading ชุดที่ 1"
SAVE = "/v2/test-and-quiz/user/answer-and-score/save"
QUEUED = "บันทึกไว้ในเครื่องแล้ว จะส่งเมื่อเชื่อมต่อได้"


def control(server, action, rule):
    request = urllib.request.Request(
        server.address + "/__control/" + action, method="POST", data=json.dumps(rule).encode(),
        headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=10) as reply:
        assert reply.status == 200


def take_test(app):
    """From Home: the test opened in one go, one answer given, up to its submit."""
    open_test(app, "Reading", TEST)
    app.press("ทำทีเดียว 100 ข้อ")
    app.press("by", timeout=60)


def records_shown(app):
    """From the result screen: the test's records, counted, and back on the detail page."""
    app.press("ดูเฉลยคำตอบ")
    app.press("close", timeout=30)
    if app.find_all("เลือกวิธีทำข้อสอบ"):
        app.press("ยกเลิก")
    app.press("ดูบันทึกคำตอบ", role="push button", timeout=30)
    app.find(contains=" คะแนน ", timeout=30)
    return len(app.find_all(contains=" คะแนน ", role="push button"))


def body(server, app):
    start_signed_in(server, app)
    app.resize(1280, 720)

    take_test(app)
    control(server, "fault", {"path": SAVE, "mode": "applied-reset", "times": 1})
    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    app.find(QUEUED, timeout=60)
    app.find("ส่งตอนนี้")
    app.shot("queued-1280x720")
    # Found on the server by the next try, a few seconds later: no press.
    app.find("บันทึกคำตอบสำเร็จ", timeout=60)
    app.gone(QUEUED)
    assert records_shown(app) == 1, "the attempt whose reply was lost is stored twice or not at all"
    app.shot("stored-once")
    back_home(app)

    # The server down for a while: the second attempt waits, and says so.
    take_test(app)
    control(server, "down", {"ms": 20000})
    down_since = time.time()
    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    app.find(QUEUED, timeout=60)
    app.resize(1024, 600)
    app.shot("queued-1024x600")
    app.press("ดูเฉลยคำตอบ")  # the result leads on to the review, which closes
    app.find("close", timeout=30)
    back_home(app)
    app.press("Profile")
    app.find("รอส่ง 1 รายการ", timeout=30)
    app.find(contains="คำตอบ Reading")
    app.shot("pending-1024x600")
    app.resize(1280, 720)
    app.shot("pending-1280x720")
    # Back up after 20 s; the outbox tries again by itself within its pauses.
    app.gone(contains="รอส่ง", timeout=120)
    assert time.time() - down_since >= 19, "sent while the server was down"
    app.shot("pending-empty")
    app.press("Home")
    open_test(app, "Reading", TEST)
    app.press("ยกเลิก")
    app.press("ดูบันทึกคำตอบ", role="push button", timeout=30)
    app.find(contains=" คะแนน ", timeout=30)
    assert len(app.find_all(contains=" คะแนน ", role="push button")) == 2, "the two attempts are not stored once each"
    app.shot("both-stored")


journey("outbox", body)
