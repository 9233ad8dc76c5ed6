"""A signed-in learner takes and submits a short Reading test and a Listening test,
marks a Reading question as a favourite in the review, then finds it under the saved
answers (Test, Reading, the test's group, the question), opens its answer sheet and
removes it there, and the question list no longer holds it. The Analytics tab then
shows the two attempts' scores, the score trend and the per-part screen. Every step is
seen at 1280 x 720 and at 1024 x 600."""
import json
import os

from quintavel_e2e import SOURCE_DIR, back_home, journey, open_test, start_signed_in

READING = "TOEIC Reading ชุดที่ 1"
LISTENING = "TOEIC Listening ชุดที่ 1"
SIZES = ((1280, 720), (1024, 600))


def first_right_choice():
    path = os.path.join(SOURCE_DIR, "devserver", "content", "reading", "ReadingTest01.json")
    with open(path, encoding="utf-8") as f:
        first = json.load(f)["sections"][0]["quizDetails"][0]
    return first["choice"][first["correctChoice"]]


def shots(app, label):
    """The step at both window sizes, ending at the larger one."""
    for width, height in reversed(SIZES):
        app.resize(width, height)
        app.shot("%s-%dx%d" % (label, width, height))


def keyboard(app, label):
    """Tab reaches every control a person can press on the screen."""
    app.check_keyboard(label)


def body(server, app):
    right = first_right_choice()
    start_signed_in(server, app)
    app.resize(1280, 720)

    # A short Reading test: one answer, submitted; its first question kept as a favourite.
    open_test(app, "Reading", READING)
    app.press("ทำทีเดียว 100 ข้อ")
    app.press(right, timeout=30)
    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    shots(app, "reading-score")
    app.press("ดูเฉลยคำตอบ")
    app.press("ดูเฉลยละเอียด", timeout=30)
    app.find("อธิบาย", timeout=30)
    star = app.find("favourite")
    grey = app.picture_of(star)
    app.press("favourite")
    # The star takes a favourite's colour once the server has kept it.
    app.wait_until(lambda: app.picture_of(star) != grey, "the star did not turn to a favourite's colour")
    shots(app, "reading-favourite")
    app.press_top("close")
    app.gone("อธิบาย")
    back_home(app)

    # A Listening test, submitted while the recording plays.
    open_test(app, "Listening", LISTENING)
    app.press("ทำทีเดียว 100 ข้อ")
    app.press("play", timeout=30)
    app.press_top("เริ่มทำข้อสอบ")
    app.find("pause", timeout=30)
    app.press("Choice C")
    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    shots(app, "listening-score")
    app.press("ดูเฉลยคำตอบ")
    app.find("ดูเฉลยละเอียด", timeout=30)
    back_home(app)

    # The saved answers: Test, Reading, the test's group, the question, its sheet.
    app.press("คำตอบที่บันทึกไว้")
    app.find("Quiz")
    shots(app, "saved-answers")
    keyboard(app, "saved-answers")
    app.press("Test")
    app.find("Listening")
    shots(app, "saved-answers-test")
    app.press("Reading")
    app.find(contains=READING, role="push button", timeout=30)
    shots(app, "saved-answers-groups")
    keyboard(app, "saved-answers-groups")
    app.press(contains=READING, role="push button")
    app.find("Question 1", role="push button", timeout=30)
    shots(app, "saved-answers-questions")
    keyboard(app, "saved-answers-questions")
    app.tab_to("Question 1")  # opened with the keyboard
    app.key("Return")
    app.find("อธิบาย", timeout=30)
    shots(app, "saved-answer-sheet")
    app.press_top("favourite")  # removes it, refreshes the list, closes the sheet
    app.gone("อธิบาย", timeout=30)
    app.gone("Question 1", timeout=30)
    app.find("ไม่มีคำตอบที่บันทึกไว้ในชุดนี้แล้ว", timeout=30)
    shots(app, "saved-answer-removed")
    app.press("กลับ")
    app.find("ยังไม่มีคำตอบที่บันทึกไว้ในหมวดนี้", timeout=30)
    shots(app, "saved-answers-groups-empty")
    back_home(app)

    # Analytics: the two attempts, the trend and the per-part figures.
    app.press("Analytics")
    app.find("Test Done", timeout=30)
    assert app.find_all("Test Done: 2"), "the dashboard does not count the two attempts"
    assert app.find_all(contains="/990"), "no total score"
    chart = app.find("score trend")
    summary = chart.description
    assert "Listening: 1 attempt" in summary and "Reading: 1 attempt" in summary, summary
    shots(app, "analytics")
    keyboard(app, "analytics")
    app.tab_to("score trend")  # scrolled into view, the latest attempt shown
    shots(app, "analytics-trend")
    app.press("ดูคะแนนแต่ละพาร์ท")
    app.find("คะแนนแต่ละพาร์ท")
    app.find("พาร์ท 7 ข้อ 47-100")
    shots(app, "analytics-each-part")
    keyboard(app, "analytics-each-part")
    app.press("close")
    app.find("Test Done", timeout=30)


journey("saved_answers_analytics", body)
