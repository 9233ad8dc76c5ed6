"""Faults on the wire: the catalogue under a server error, the test content under a
hang, the submit under a reset. The app shows its neutral states, keeps running, and the
attempt, kept on this computer, is saved once the server answers."""
import json
import urllib.request

from quintavel_e2e import journey, start_signed_in

CATALOGUE = "/v2/test-and-quiz/test/test-title/Reading"
CONTENT = "/v2/test-and-quiz/test/reading-test/get-reading-test"
SAVE = "/v2/test-and-quiz/user/answer-and-score/save"


def fault(server, path, mode, times=1):
    request = urllib.request.Request(
        server.address + "/__control/fault", method="POST",
        data=json.dumps({"path": path, "mode": mode, "times": times}).encode(),
        headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=10) as reply:
        assert reply.status == 200


def body(server, app):
    start_signed_in(server, app)

    fault(server, CATALOGUE, "status:500")
    app.press("ข้อสอบ")
    app.press("Reading")
    app.find("Session Expire : Please Login", timeout=30)
    app.shot("catalogue-server-error")
    app.press("close")
    app.press("Reading")  # the server answers again
    app.press(contains="TOEIC Reading ชุดที่ 1", timeout=30)

    fault(server, CONTENT, "hang")
    app.press("เริ่มทำข้อสอบ", role="push button", timeout=30)
    app.press("ทำทีเดียว 100 ข้อ")
    app.find("submit", timeout=30)
    app.shot("content-hanging")
    app.press("close")  # leaving a page that still waits is safe
    app.press("ยกเลิก")

    app.press("เริ่มทำข้อสอบ", role="push button", timeout=30)
    app.press("ทำทีเดียว 100 ข้อ")
    app.press("by", timeout=60)
    # Twice: the first send and the outbox's next one are both cut off unanswered.
    fault(server, SAVE, "reset", times=2)
    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    app.find("บันทึกไว้ในเครื่องแล้ว จะส่งเมื่อเชื่อมต่อได้", timeout=60)
    app.shot("save-queued")
    app.press("ส่งตอนนี้")
    app.find("บันทึกคำตอบสำเร็จ", timeout=90)
    app.press("ดูเฉลยคำตอบ")
    app.press("close", timeout=30)
    if app.find_all("เลือกวิธีทำข้อสอบ"):
        app.press("ยกเลิก")
    app.press("ดูบันทึกคำตอบ", role="push button", timeout=30)
    app.find(contains=" คะแนน ", timeout=30)  # saved once the server answered
    assert len(app.find_all(contains=" คะแนน ", role="push button")) == 1, "the attempt is stored more than once"
    app.shot("saved-on-retry")


journey("faults", body)
