"""A signed-in learner submits a Reading test with two wrong answers, opens the mistake
notebook from Home and finds them listed by part, drills part 6, answers its question
right, sees the results and the review, and back in the notebook the question is gone
and one question counts as mastered, also after the program is started again. The
notebook is also walked with the keyboard and seen at 1024 x 600."""
import json
import os

from quintavel_e2e import SOURCE_DIR, back_home, journey, open_test, start_and_sign_in_again, start_signed_in

TEST = "TOEIC Reading ชุดที่ 1"


def choices_of(section, number):
    """(right choice text, a wrong choice text) of question `number` of `section`; the
    wrong one is a text no other question of its page offers."""
    questions = section["quizDetails"]
    question = next(q for q in questions if q["title"] == "Question %d" % number)
    others = {text for q in questions if q is not question for text in q["choice"].values()}
    right = question["choice"][question["correctChoice"]]
    wrong = next(text for letter, text in sorted(question["choice"].items())
                 if letter != question["correctChoice"] and text not in others and text != right)
    return right, wrong


def content():
    path = os.path.join(SOURCE_DIR, "devserver", "content", "reading", "ReadingTest01.json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)["sections"]


def body(server, app):
    sections = content()
    _, wrong_first = choices_of(sections[0], 1)
    right_31, wrong_31 = choices_of(sections[1], 31)
    start_signed_in(server, app)

    # A Reading test with question 1 (part 5) and question 31 (part 6) answered wrong.
    open_test(app, "Reading", TEST)
    app.press("ทำทีเดียว 100 ข้อ")
    app.find("start clock", timeout=30)
    app.press(wrong_first)
    app.press("next page")
    app.press(wrong_31)
    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    app.press("ดูเฉลยคำตอบ")
    app.find("ดูเฉลยละเอียด", timeout=30)
    back_home(app)
    app.shot("home-entry")

    # The notebook: the two mistakes by part, each with the learner's choice and the key.
    app.press("ข้อที่ตอบผิด")
    app.find("พาร์ท 5 · 1 ข้อ", timeout=60)
    app.find("พาร์ท 6 · 1 ข้อ")
    app.find("Question 31")
    app.find(contains=TEST)
    app.find(contains="เฉลย ")
    app.find("เก่งขึ้นแล้ว 0 ข้อ")
    app.shot("notebook")
    app.check_keyboard("notebook")

    # Drill part 6 on the test page frame: the passage's question, answered right.
    app.press("ฝึกข้อที่ผิด พาร์ท 6")
    app.find("start clock", timeout=30)
    app.find("Question 31")
    app.shot("drill")
    app.check_keyboard("drill")
    app.press(right_31)
    app.shot("drill-answered")
    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    app.shot("drill-score")
    app.press("ดูเฉลยคำตอบ")
    app.find("ดูเฉลยละเอียด", timeout=30)
    app.shot("drill-review")
    app.press("ดูเฉลยละเอียด")  # the answer sheet, as after any quiz
    app.find("อธิบาย", timeout=30)
    app.shot("drill-answer-sheet")
    app.key("Escape")
    app.gone("อธิบาย")
    assert not app.find_all("บันทึกคำตอบสำเร็จ"), "the drill reported a save"

    # Back in the notebook: question 31 is mastered and gone.
    app.press("close")
    app.find("เก่งขึ้นแล้ว 1 ข้อ", timeout=30)
    app.gone("พาร์ท 6 · 1 ข้อ")
    app.find("พาร์ท 5 · 1 ข้อ")
    app.shot("mastered")

    # The keyboard alone: Tab to the part's drill, Enter opens it, close goes back.
    app.tab_to("ฝึกข้อที่ผิด พาร์ท 5")
    app.key("Return")
    app.find("start clock", timeout=30)
    app.find("Question 1")
    app.shot("drill-by-keyboard")
    app.tab_to("close")
    app.key("Return")
    app.find("เก่งขึ้นแล้ว 1 ข้อ", timeout=30)

    # The mark is kept on this computer: after a restart the question stays mastered.
    app.quit()
    start_and_sign_in_again(server, app)
    app.press("ข้อที่ตอบผิด")
    app.find("เก่งขึ้นแล้ว 1 ข้อ", timeout=60)
    app.find("พาร์ท 5 · 1 ข้อ")
    assert not app.find_all("พาร์ท 6 · 1 ข้อ"), "the mastered question is back after a restart"
    app.resize(1024, 600)
    app.shot("notebook-after-restart-1024")


journey("mistakes", body)
