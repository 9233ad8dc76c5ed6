"""A signed-in learner takes a Listening test section by section: splits it into quizzes,
takes the first section with its own clip playing, submits, and on closing finds the
section gone from the grid; under the flag it shows with its score, its answers open,
and its record is deleted, which leads back to the test's detail page. Then one Reading
section with its countdown of 40 seconds a question."""
import json
import os

from quintavel_e2e import SOURCE_DIR, back_home, journey, open_test, start_signed_in

LISTENING = "TOEIC Listening ชุดที่ 1"
READING = "TOEIC Reading ชุดที่ 1"
FIRST = "Question 1 - Question 6"


def first_right_choice():
    path = os.path.join(SOURCE_DIR, "devserver", "content", "listening", "ListeningTest01.json")
    with open(path, encoding="utf-8") as f:
        question = json.load(f)["questions"][0]
    return question["choice"][question["correctChoice"]]


def second_reading_section():
    """The key of the Reading test's second section and its number of questions."""
    path = os.path.join(SOURCE_DIR, "devserver", "content", "reading", "ReadingTest01.json")
    with open(path, encoding="utf-8") as f:
        questions = json.load(f)["sections"][1]["quizDetails"]
    return "%s - %s" % (questions[0]["title"], questions[-1]["title"]), len(questions)


def clock_text(seconds):
    return "%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


def counting_down(app, start, timeout=30):
    """Waits until the clock shows less than `start` seconds."""
    import re
    import time
    deadline = time.time() + timeout
    while time.time() < deadline:
        for text in app.texts():
            m = re.fullmatch(r"(\d\d):(\d\d):(\d\d)", text)
            if m and int(m[1]) * 3600 + int(m[2]) * 60 + int(m[3]) < start:
                return
        time.sleep(0.3)
    raise AssertionError("the clock does not count down from %s" % clock_text(start))


def body(server, app):
    right = first_right_choice()
    start_signed_in(server, app)

    open_test(app, "Listening", LISTENING)
    app.press("แบ่งทำแบบควิซ")
    app.find("Quiz " + FIRST, timeout=30)
    app.shot("sections")
    app.check_keyboard("sections")

    app.press("Quiz " + FIRST)
    app.find("ทำควิซ หรือดูเฉลย")
    app.check_keyboard("section-dialog")
    app.shot("section-dialog")
    app.press("ทำควิซ")
    app.press("play", timeout=30)
    app.press("เริ่มทำข้อสอบ", role="push button")
    app.find("pause", timeout=30)  # the section's own clip plays
    app.shot("section-clip-playing")
    app.press(right)
    app.shot("section-answered")
    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    app.find("บันทึกคำตอบสำเร็จ", timeout=30)
    app.shot("section-score")

    app.press("ดูเฉลยคำตอบ")
    app.find("ดูเฉลยละเอียด", timeout=30)
    app.press("close")
    app.find("Quiz Question 7 - Question 12", timeout=30)
    app.gone("Quiz " + FIRST, timeout=30)  # the finished section has left the grid
    app.shot("section-left-grid")

    app.press("finished quizzes")
    card = app.find("Score 1 " + FIRST, timeout=30)
    assert card is not None
    app.shot("finished-sections")
    app.check_keyboard("finished-sections")

    app.press("Score 1 " + FIRST)
    app.press("ดูเฉลย")
    app.find("ดูเฉลยละเอียด", timeout=30)
    app.shot("finished-section-answers")
    app.press("close")
    app.find("Score 1 " + FIRST, timeout=30)

    app.press("Score 1 " + FIRST)
    app.press("ลบบันทึก", role="push button")
    app.find("ต้องการลบบันทึกใช่หรือไม่")
    app.shot("delete-confirmation")
    app.press("ลบบันทึก", role="push button")
    app.find("เริ่มทำข้อสอบ", role="push button", timeout=30)  # the test's detail page
    app.gone("Score 1 " + FIRST)
    app.shot("back-on-detail")

    key, questions = second_reading_section()
    back_home(app)
    open_test(app, "Reading", READING)
    app.press("แบ่งทำแบบควิซ")
    app.find("Quiz " + key, timeout=30)
    app.resize(1024, 600)
    app.shot("reading-sections-1024")
    app.press("Quiz " + key)
    app.press("ทำควิซ")
    app.find(clock_text(40 * questions), timeout=30)
    app.press("start clock")
    app.press("เริ่มทำข้อสอบ", role="push button")
    app.find("pause clock")
    counting_down(app, 40 * questions)
    app.shot("reading-section-countdown")


journey("quiz_from_test", body)
