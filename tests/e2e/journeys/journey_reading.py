"""A signed-in learner takes a full Reading test: starts the clock, answers on two pages,
closes mid-way, quits the program, starts it again and resumes with the answers in place
and less time left, submits, reads the score and the time line, finds the record, views
its answers and deletes it."""
import json
import os

from quintavel_e2e import SOURCE_DIR, journey, open_test, start_and_sign_in_again, start_signed_in

TEST = "TOEIC Reading ชุดที่ 1"


def first_questions():
    """(question 1's right choice, the first question of page two's choice A)."""
    path = os.path.join(SOURCE_DIR, "devserver", "content", "reading", "ReadingTest01.json")
    with open(path, encoding="utf-8") as f:
        sections = json.load(f)["sections"]
    first = sections[0]["quizDetails"][0]
    second = sections[1]["quizDetails"][0]
    return first["choice"][first["correctChoice"]], second["choice"]["A"]


def checked(node):
    return node.description == "selected"


def body(server, app):
    right, page_two = first_questions()
    start_signed_in(server, app)

    open_test(app, "Reading", TEST)
    app.shot("method-dialog")
    app.press("ทำทีเดียว 100 ข้อ")
    app.press("start clock", timeout=30)
    app.shot("start-dialog")
    app.press("เริ่มทำข้อสอบ", role="push button")
    app.find("pause clock")
    choice = app.press(right)
    assert checked(choice), "the chosen answer is not shown as chosen"
    app.shot("page-one-answered")
    app.press("next page")
    app.press(page_two)
    app.shot("page-two-answered")

    app.press("close")
    app.find("เลือกวิธีทำข้อสอบ")  # the method dialog is there again on return
    app.press("ยกเลิก")
    app.quit()

    start_and_sign_in_again(server, app, shot="session-expired")
    open_test(app, "Reading", TEST)
    app.press("ทำข้อสอบที่ค้างไว้")
    app.find("start clock", timeout=30)
    assert checked(app.find(right)), "the resumed test lost the first answer"
    assert not app.find_all(contains="01:15:00"), "the resumed clock starts from the full time"
    app.shot("resumed")
    app.press("next page")
    assert checked(app.find(page_two)), "the resumed test lost the second answer"

    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    app.shot("score")  # the saved attempt shows in the records below

    app.press("ดูเฉลยคำตอบ")
    app.find("submit", timeout=30)
    app.find("ดูเฉลยละเอียด")  # the answer sheets are open to the learner in the review
    app.shot("review")
    app.press("close")
    if app.find_all("เลือกวิธีทำข้อสอบ"):
        app.press("ยกเลิก")
    app.press("ดูบันทึกคำตอบ", role="push button", timeout=30)
    app.find(contains=" คะแนน ", timeout=30)
    app.shot("records")

    # The record: its answers again, then deleted after the confirmation.
    app.press(contains=" คะแนน ")
    app.find("ดูบันทึก หรือลบบันทึก")
    app.shot("record-dialog")
    app.press("ดูบันทึกคำตอบ")
    app.find("ดูเฉลยละเอียด", timeout=30)
    assert checked(app.find(right)), "the record's answers are not shown"
    # A record is no attempt: its clock is the neutral one, not the resumed test's.
    app.find("01:15:00")
    app.shot("record-answers")
    app.press("close")
    app.press(contains=" คะแนน ", timeout=30)
    app.press("ลบบันทึกคำตอบ")
    app.find("ยืนยันการลบบันทึก")
    confirm, cancel = (app.find(name).queryComponent().getExtents(0) for name in ("ยืนยัน", "ยกเลิก"))
    assert confirm.x < cancel.x, "the confirmation offers ยกเลิก before ยืนยัน"
    app.press("ยืนยัน")
    # Deleted and read again, the records close onto the test's detail screen.
    app.gone("ยืนยันการลบบันทึก", timeout=30)
    app.find("เริ่มทำข้อสอบ", role="push button", timeout=30)
    app.press("ดูบันทึกคำตอบ", role="push button")
    app.find("ยังไม่มีบันทึกคำตอบ", timeout=30)
    app.shot("record-deleted")


journey("reading", body)
