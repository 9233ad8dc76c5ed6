"""A learner who uses only the keyboard: on every screen and dialog of the main path, Tab
reaches every control that can be pressed, Enter or space presses the focused one, and
Escape closes dialogs and sheets; then the quiz area the same way. On three screens F1 opens
the keyboard shortcuts, and a key they list there does what they say. Only the phone's part
of the sign-in is not typed."""
import json
import os
from quintavel_e2e import SOURCE_DIR, journey, sign_in

TEST = "TOEIC Reading ชุดที่ 1"


# The keys as the shortcuts sheet shows them, as xdotool names them.
XDOTOOL_KEYS = {"ลูกศรซ้าย": "Left", "ลูกศรขวา": "Right", "ลูกศรขึ้น": "Up", "ลูกศรลง": "Down",
                "Esc": "Escape", "Enter": "Return", "Space": "space", "?": "question"}


def first_choice(letter="A"):
    """A choice of the test's first question."""
    path = os.path.join(SOURCE_DIR, "devserver", "content", "reading", "ReadingTest01.json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)["sections"][0]["quizDetails"][0]["choice"][letter]


def press_listed(app, action, label, sizes=()):
    """Opens the shortcuts with F1, finds `action` among them, closes them with Escape and
    presses the first key listed for it. `sizes`: further window sizes to picture the
    sheet at, back to 1280x720 after."""
    app.key("F1")
    app.find("แป้นพิมพ์ลัด")
    row = app.find(contains=action + ": ").name
    app.shot("shortcuts-" + label)
    for width, height in sizes:
        app.resize(width, height)
        app.find("แป้นพิมพ์ลัด")
        app.shot("shortcuts-%s-%dx%d" % (label, width, height))
    if sizes:
        app.resize(1280, 720)
    app.key("Escape")
    app.gone("แป้นพิมพ์ลัด")
    shown = row.split(": ", 1)[1].split(" หรือ ")[0]
    # xdotool types a capital letter with Shift; the sheet's "B" is the key, unshifted.
    app.key(XDOTOOL_KEYS.get(shown, shown.lower()))


def screen(app, label):
    """Checks the showing screen (or its open dialog) and saves its picture."""
    app.check_keyboard(label)
    app.shot(label)


def press_by_keyboard(app, name=None, contains=None, key="Return", backwards=False):
    app.tab_to(name=name, contains=contains, backwards=backwards)
    app.key(key)


def body(server, app):
    app.start()
    app.find("Quintavel โทอิค")
    screen(app, "home")
    press_by_keyboard(app, "Learn", key="space")
    app.gone("Quintavel โทอิค")
    screen(app, "learn")
    press_by_keyboard(app, "Profile", key="space")
    app.find("เข้าสู่ระบบ")
    screen(app, "profile-signed-out")
    sign_in(server, app, keyboard=True)
    # The profile lists every shortcut, those of screens not shown too.
    press_by_keyboard(app, "Profile", key="space")
    press_by_keyboard(app, "keyboard shortcuts")
    app.find(contains="ให้ระดับ ")
    screen(app, "profile-shortcuts")
    app.key("Escape")
    app.gone("แป้นพิมพ์ลัด")
    press_by_keyboard(app, "Home", key="space")
    app.find("Quintavel โทอิค")

    press_by_keyboard(app, "ข้อสอบ")
    app.find("ข้อสอบโทอิค")
    screen(app, "test-selection")
    press_by_keyboard(app, "Reading")
    app.find(contains=TEST, timeout=30)
    screen(app, "catalogue")
    press_by_keyboard(app, contains=TEST)
    app.find("เริ่มทำข้อสอบ", role="push button", timeout=30)
    screen(app, "detail")

    press_by_keyboard(app, "เริ่มทำข้อสอบ")
    app.find("เลือกวิธีทำข้อสอบ")
    screen(app, "method-dialog")
    press_listed(app, "ปิดหน้าต่างหรือแผ่นที่เปิดอยู่", "method-dialog")
    app.gone("เลือกวิธีทำข้อสอบ")
    press_by_keyboard(app, "เริ่มทำข้อสอบ")
    press_by_keyboard(app, "ทำทีเดียว 100 ข้อ")
    app.find("start clock", timeout=30)
    screen(app, "test-page")
    press_by_keyboard(app, first_choice(), key="space")
    assert app.focused().description == "selected", "space did not choose the focused answer"
    press_listed(app, "ตอบ B ในข้อที่เลือกอยู่", "test-page", sizes=[(1024, 600)])
    focused = app.focused()
    assert focused.name == first_choice("B") and focused.description == "selected", \
        "the listed key did not answer B"

    # Back from the answer to the top bar: a choice may be called "submit" too.
    press_by_keyboard(app, "submit", backwards=True)
    app.find("คะแนนที่ได้", timeout=30)
    screen(app, "score")
    press_by_keyboard(app, "ดูคะแนนแต่ละพาร์ท")
    app.find("พาร์ท 7 ข้อ 47-100")
    screen(app, "per-part")
    press_by_keyboard(app, "close")
    app.gone("พาร์ท 7 ข้อ 47-100")

    press_by_keyboard(app, "ดูเฉลยคำตอบ")
    app.find("ดูเฉลยละเอียด", timeout=30)
    screen(app, "review")
    press_by_keyboard(app, "ดูเฉลยละเอียด")
    app.find("อธิบาย", timeout=30)
    screen(app, "answer-sheet")
    press_by_keyboard(app, "vocabulary")
    app.find("words")
    screen(app, "answer-words")
    press_listed(app, "ปิดหน้าต่างหรือแผ่นที่เปิดอยู่", "answer-words")
    app.gone("words")
    app.key("Escape")
    app.gone("อธิบาย")
    press_by_keyboard(app, "close")
    if app.find_all("เลือกวิธีทำข้อสอบ"):
        app.key("Escape")
        app.gone("เลือกวิธีทำข้อสอบ")

    press_by_keyboard(app, "ดูบันทึกคำตอบ")
    app.find(contains=" คะแนน ", timeout=30)
    screen(app, "records")
    press_by_keyboard(app, contains=" คะแนน ")
    app.find("ดูบันทึก หรือลบบันทึก")
    screen(app, "record-dialog")
    press_by_keyboard(app, "ลบบันทึกคำตอบ")
    app.find("ยืนยันการลบบันทึก")
    screen(app, "delete-confirmation")
    app.key("Escape")  # its "ยกเลิก": the record stays
    app.gone("ยืนยันการลบบันทึก")
    app.find(contains=" คะแนน ")

    # The quiz area: the part chooser, a part's quizzes, the quiz dialog, the finished ones.
    while not app.find_all("ข้อสอบ"):
        press_by_keyboard(app, "close")
    press_by_keyboard(app, "Quiz")
    app.find("ควิซโทอิค")
    screen(app, "quiz-parts")
    press_by_keyboard(app, "Part 6")
    app.find(contains="Quiz 1 ", timeout=30)
    screen(app, "quiz-list")
    press_by_keyboard(app, contains="Quiz 2 ")
    app.find("ทำควิซ หรือดูเฉลย")
    screen(app, "quiz-dialog")
    app.key("Escape")
    app.gone("ทำควิซ หรือดูเฉลย")
    press_by_keyboard(app, "finished quizzes")
    app.find("ควิซที่ทำแล้ว")
    app.find("ยังไม่มีควิซที่ทำแล้วในพาร์ทนี้")
    screen(app, "quiz-finished-empty")
    press_by_keyboard(app, "close")
    app.find(contains="Quiz 3 ", timeout=30)


journey("keyboard", body)
