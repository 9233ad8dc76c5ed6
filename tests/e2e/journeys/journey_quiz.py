"""A signed-in learner in the quiz area: takes a quiz of a Reading part and of a Listening
part (its recording playing), submits it, sees it leave the part's list, finds it among the
finished quizzes with its number right, reads the recorded answers and deletes the record,
after which the quiz is offered again. Then the same screens with the keyboard alone."""
import json
import os

from quintavel_e2e import SOURCE_DIR, journey, start_signed_in


def first_answer(part, quiz_id):
    """The text of the right choice of the quiz's first question."""
    path = os.path.join(SOURCE_DIR, "devserver", "content", "quizzes", "Part%d.json" % part)
    with open(path, encoding="utf-8") as f:
        question = json.load(f)["quizzes"][quiz_id][0]["quizDetails"][0]
    return question["choice"][question["correctChoice"]]


def checked(node):
    return node.description == "selected"


def take_review_delete(app, part, quiz_id, right, listening):
    tag = "part%d" % part
    app.press("Part %d" % part)
    app.find(contains="Quiz 1 ", timeout=30)
    app.shot(tag + "-list")
    if not listening:
        app.resize(1024, 600)
        app.shot(tag + "-list-1024x600")
        app.resize(1280, 720)

    app.press(contains="Quiz 1 ")
    app.find("ทำควิซ หรือดูเฉลย")
    app.shot(tag + "-quiz-dialog")
    app.press("ทำควิซ")
    if listening:
        app.press("play", timeout=30)
        app.press("เริ่มทำข้อสอบ", role="push button")
        app.find("pause", timeout=30)  # the quiz's recording plays
    else:
        app.find("start clock", timeout=30)
        app.find(contains="06:40")  # 40 seconds for each of the ten questions
    choice = app.press(right)
    assert checked(choice), "the chosen answer is not shown as chosen"
    app.shot(tag + "-quiz-answered")

    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    app.find("บันทึกคำตอบสำเร็จ", timeout=30)
    app.shot(tag + "-score")
    app.press("ดูเฉลยคำตอบ")
    app.find("ดูเฉลยละเอียด", timeout=30)
    app.press("close")
    app.find(contains="Quiz 2 ", timeout=30)
    app.gone(contains="Quiz 1 ", timeout=30)  # finished, it has left the list
    app.shot(tag + "-list-without-quiz")

    app.press("finished quizzes")
    app.find("ควิซที่ทำแล้ว")
    app.find("Quiz 01 จำนวนข้อถูก 1", timeout=30)
    app.shot(tag + "-finished")
    app.press(contains="Quiz 01")
    app.find("ทำควิซ หรือดูเฉลย")
    app.shot(tag + "-record-dialog")
    app.press("ดูบันทึกคำตอบ")
    app.find("ดูเฉลยละเอียด", timeout=30)
    assert checked(app.find(right)), "the recorded answer is not shown"
    app.shot(tag + "-recorded-answers")
    app.press("close")

    app.press("finished quizzes", timeout=30)
    app.press(contains="Quiz 01")
    app.press("ลบบันทึก", role="push button")
    app.find("ต้องการลบบันทึกใช่หรือไม่")
    app.shot(tag + "-delete-confirmation")
    app.press("ลบบันทึก", role="push button")
    app.find(contains="Quiz 1 ", timeout=30)  # offered again
    app.shot(tag + "-quiz-back")
    app.press("close")


def keyboard(app):
    """Tab reaches every control of the quiz screens, Enter presses, Escape closes dialogs."""
    def screen(label):
        app.check_keyboard(label)
        app.shot(label)

    def press(name=None, contains=None):
        app.tab_to(name=name, contains=contains)
        app.key("Return")

    screen("keyboard-parts")
    press("Part 6")
    app.find(contains="Quiz 1 ", timeout=30)
    screen("keyboard-list")
    press(contains="Quiz 2 ")
    app.find("ทำควิซ หรือดูเฉลย")
    screen("keyboard-quiz-dialog")
    app.key("Escape")
    app.gone("ทำควิซ หรือดูเฉลย")
    press("finished quizzes")
    app.find("ควิซที่ทำแล้ว")
    app.find("ยังไม่มีควิซที่ทำแล้วในพาร์ทนี้")
    screen("keyboard-finished-empty")
    press("close")
    app.find(contains="Quiz 3 ", timeout=30)


def body(server, app):
    start_signed_in(server, app)
    app.press("Quiz")
    app.find("ควิซโทอิค")
    app.shot("parts")
    take_review_delete(app, 5, "RCPart5Quiz01", first_answer(5, "RCPart5Quiz01"), listening=False)
    take_review_delete(app, 3, "LCPart3Quiz01", first_answer(3, "LCPart3Quiz01"), listening=True)
    keyboard(app)


journey("quiz", body)
