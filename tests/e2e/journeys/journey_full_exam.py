"""A signed-in learner sits a full exam: opens it from the section choice, reads its
rules, starts, answers Listening while the recording plays (no play, pause, seek or
speed), goes on to Reading, answers, submits with the count of unanswered questions,
sees the result out of 990 with the CEFR levels, opens the Reading review, finds the
exam in the history and both sections in the records screens. Seen at 1280 x 720 and
1024 x 600."""
import json
import os

from quintavel_e2e import SOURCE_DIR, back_home, journey, start_signed_in

LISTENING = "TOEIC Listening ชุดที่ 1"
READING = "TOEIC Reading ชุดที่ 1"


def reading_first_right():
    path = os.path.join(SOURCE_DIR, "devserver", "content", "reading", "ReadingTest01.json")
    with open(path, encoding="utf-8") as f:
        first = json.load(f)["sections"][0]["quizDetails"][0]
    return first["choice"][first["correctChoice"]]


def checked(node):
    return node.description == "selected"


def both_sizes(app, label):
    app.shot(label)
    app.resize(1024, 600)
    app.shot(label + "-1024x600")
    app.resize(1280, 720)


def records_of(app, section, title):
    """The records screen of one test, from Home."""
    app.press("ข้อสอบ")
    app.press(section)
    app.press(contains=title, timeout=30)
    app.press("ดูบันทึกคำตอบ", role="push button", timeout=30)
    app.find(contains=" คะแนน ", timeout=30)


def body(server, app):
    start_signed_in(server, app)
    app.resize(1280, 720)

    app.press("ข้อสอบ")
    app.press("สอบเสมือนจริง (Listening + Reading)")
    app.find("ยังไม่มีประวัติการสอบ", timeout=30)
    app.find(contains=LISTENING + " (Practice Test 1) + " + READING)
    both_sizes(app, "exam-list")
    app.check_keyboard("exam-list")

    app.press(contains=LISTENING + " (Practice Test 1) + ")
    app.find("เริ่มสอบ")
    both_sizes(app, "rules")
    app.check_keyboard("rules")
    app.press("เริ่มสอบ")

    # Listening: the recording plays at once and there is nothing to pace it with.
    app.find("ไปส่วน Reading", timeout=30)
    app.press("Choice C", timeout=30)  # question 1
    assert checked(app.find("Choice C")), "the Listening answer is not shown as chosen"
    for control in ("play", "pause", "speed"):
        assert not app.find_all(control), "the exam offers " + control
    both_sizes(app, "listening")

    app.press("ไปส่วน Reading")
    app.find(contains="ยังไม่ได้ตอบ 99 ข้อ")
    app.shot("to-reading")
    app.press("ยืนยัน")

    # Reading: the clock runs at once; no way back to Listening.
    app.find("ส่งข้อสอบ", timeout=30)
    assert not app.find_all("ไปส่วน Reading")
    assert not app.find_all("start clock") and not app.find_all("pause clock"), "the exam's clock can be paused"
    right = reading_first_right()
    app.press(right, timeout=30)
    assert checked(app.find(right)), "the Reading answer is not shown as chosen"
    both_sizes(app, "reading")

    app.press("ส่งข้อสอบ")
    app.find(contains="ยังไม่ได้ตอบ 99 ข้อ")
    app.shot("submit-confirmation")
    app.press("ยืนยัน")

    app.find(contains=" / 990", timeout=30)
    app.find(contains="ระดับ CEFR: ")
    deadline_saves = 0
    while len(app.find_all("บันทึกคำตอบสำเร็จ")) < 2:
        deadline_saves += 1
        assert deadline_saves < 100, "the two sections were not both saved"
        app.find("บันทึกคำตอบสำเร็จ", timeout=30)
    both_sizes(app, "result")
    app.check_keyboard("result")

    app.press("ดูเฉลย Reading")
    app.find("ดูเฉลยละเอียด", timeout=30)  # the review shows the answer sheets
    assert checked(app.find(right)), "the review lost the Reading answer"
    app.shot("reading-review")
    app.press_top("close")
    app.find(contains=" / 990")
    app.press_top("close")

    # The history lists the exam.
    app.find(contains="รวม ", timeout=30)
    assert not app.find_all("ยังไม่มีประวัติการสอบ")
    both_sizes(app, "history")
    back_home(app)

    # Both sections are ordinary records of their tests.
    records_of(app, "Reading", READING)
    app.shot("reading-records")
    back_home(app)
    records_of(app, "Listening", LISTENING)
    app.shot("listening-records")
    back_home(app)

    # The score trend tells the exam's two attempts from single tests.
    app.press("Analytics")
    summary = app.find("score trend", timeout=30).description
    assert "Listening: 1 attempt (1 in a full exam)" in summary, summary
    assert "Reading: 1 attempt (1 in a full exam)" in summary, summary
    app.tab_to("score trend")
    both_sizes(app, "analytics-trend")


journey("full_exam", body)
