"""A Thai learner types with the Thai layout on: the X server's keyboard is switched to
Thai first (then US), and the physical keys, which now give Thai letters and "ๅ/-ภ" on the
digit row, still answer a test question (2 for B, A for A), turn the page, open the
keyboard shortcuts with "?", and show and grade a review card (space, then 3)."""
import json
import os

from quintavel_e2e import SOURCE_DIR, journey, open_test, start_signed_in

TEST = "TOEIC Reading ชุดที่ 1"
LIST = "คำศัพท์ TOEIC: ในที่ทำงาน"


def choices():
    """(the first question's A and B, the first question of page two's A)."""
    path = os.path.join(SOURCE_DIR, "devserver", "content", "reading", "ReadingTest01.json")
    with open(path, encoding="utf-8") as f:
        sections = json.load(f)["sections"]
    first = sections[0]["quizDetails"][0]["choice"]
    return first["A"], first["B"], sections[1]["quizDetails"][0]["choice"]["A"]


def selected(app, name):
    return app.find(name).description == "selected"


def body(server, app):
    a, b, page_two = choices()
    start_signed_in(server, app)
    app.use_layout("th,us")

    # A test page: the question with the focus takes the choice keys.
    open_test(app, "Reading", TEST)
    app.press("ทำทีเดียว 100 ข้อ")
    app.press("start clock", timeout=30)
    app.press("เริ่มทำข้อสอบ", role="push button")
    app.find("pause clock")
    app.tab_to(a)
    app.press_keys("2")  # "/" on the Thai layout
    app.wait_until(lambda: selected(app, b), "the 2 key (\"/\" on the Thai layout) did not answer B")
    app.press_keys("a")  # "ฟ"
    app.wait_until(lambda: selected(app, a), "the A key (\"ฟ\" on the Thai layout) did not answer A")
    app.shot("thai-answered")
    app.press_keys("shift+slash")  # "ฦ"
    app.find("แป้นพิมพ์ลัด")
    app.find(contains="ตอบ B ในข้อที่เลือกอยู่: ")
    app.shot("thai-shortcuts")
    app.press_keys("Escape")
    app.gone("แป้นพิมพ์ลัด")
    app.press_keys("Right")
    app.find(page_two)
    app.shot("thai-page-two")
    app.press("close")
    if app.find_all("เลือกวิธีทำข้อสอบ"):
        app.press("ยกเลิก")

    # A review card: space shows the answer, 3 ("-" on the Thai layout) grades it.
    while not app.find_all("ข้อสอบ"):
        app.press_top("close")
    app.press("คำศัพท์")
    app.press("TOEIC Vocab")
    app.press(LIST, timeout=30)
    app.press("เพิ่มเข้าทบทวน")
    app.find(contains="เพิ่มเข้าทบทวนแล้ว ", timeout=30)
    app.press("close")
    app.press("close")
    app.press("ทบทวนคำศัพท์")
    app.find("แสดงคำตอบ", timeout=30)
    app.press_keys("space")
    app.gone("แสดงคำตอบ")
    app.find(contains="จำได้ ")
    app.shot("thai-review-answer")
    app.press_keys("3")
    app.gone(contains="จำได้ ", timeout=10)  # graded: the next card shows its word only
    app.find("แสดงคำตอบ")
    app.shot("thai-review-graded")


journey("keyboard_thai", body)
