"""A signed-in learner in the quiz area: takes a quiz of a Reading part and of a Listening
part (its recording playing), submits it, sees it leave the part's list, finds it among the
finished quizzes with its number right, reads the recorded answers and deletes the record,
after which the quiz is offered again; the second time, the finished quizzes and the deletion
with the keyboard alone (the part chooser and the list are in the keyboard journey)."""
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


def take_review_delete(app, part, quiz_id, right, listening, by_keyboard=False):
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

    if by_keyboard:
        delete_by_keyboard(app, tag)
    else:
        app.press("finished quizzes", timeout=30)
        app.press(contains="Quiz 01")
        app.press("ลบบันทึก", role="push button")
        app.find("ต้องการลบบันทึกใช่หรือไม่")
        app.shot(tag + "-delete-confirmation")
        app.press("ลบบันทึก", role="push button")
    app.find(contains="Quiz 1 ", timeout=30)  # offered again
    app.shot(tag + "-quiz-back")
    app.press("close")


def press_key(app, name=None, contains=None):
    app.tab_to(name=name, contains=contains)
    app.key("Return")


def delete_by_keyboard(app, tag):
    """The finished quizzes, the record dialog and the delete confirmation with the keyboard
    alone: Tab reaches every control, Enter presses, Escape closes the dialogs."""
    def screen(label):
        app.check_keyboard(label)
        app.shot(label)

    press_key(app, "finished quizzes")
    app.find("ควิซที่ทำแล้ว")
    app.find("Quiz 01 จำนวนข้อถูก 1", timeout=30)
    screen(tag + "-keyboard-finished")
    press_key(app, contains="Quiz 01")
    app.find("ทำควิซ หรือดูเฉลย")
    screen(tag + "-keyboard-record-dialog")
    app.key("Escape")
    app.gone("ทำควิซ หรือดูเฉลย")
    press_key(app, contains="Quiz 01")
    app.find("ทำควิซ หรือดูเฉลย")
    press_key(app, "ลบบันทึก")
    app.find("ต้องการลบบันทึกใช่หรือไม่")
    screen(tag + "-delete-confirmation")
    app.key("Escape")  # its "ยกเลิก": the record stays
    app.gone("ต้องการลบบันทึกใช่หรือไม่")
    app.find("Quiz 01 จำนวนข้อถูก 1")
    press_key(app, contains="Quiz 01")
    app.find("ทำควิซ หรือดูเฉลย")
    press_key(app, "ลบบันทึก")
    app.find("ต้องการลบบันทึกใช่หรือไม่")
    press_key(app, "ลบบันทึก")


def body(server, app):
    start_signed_in(server, app)
    app.press("Quiz")
    app.find("ควิซโทอิค")
    app.shot("parts")
    take_review_delete(app, 5, "RCPart5Quiz01", first_answer(5, "RCPart5Quiz01"), listening=False)
    take_review_delete(app, 3, "LCPart3Quiz01", first_answer(3, "LCPart3Quiz01"), listening=True, by_keyboard=True)


journey("quiz", body)
