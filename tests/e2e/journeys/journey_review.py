"""A signed-in learner saves two words and adds a TOEIC word list to review, opens
"ทบทวนคำศัพท์" and reviews by keyboard alone: space shows the answer, 1 and 3 grade,
Ctrl+Z takes the last grade back. Home's vocabulary entry then counts fewer cards to
review, the statistics tab counts today's reviews, and after the program starts again the
cards, the grades and the statistics are as they were. Also seen at 1024 x 600."""
import re
import time

from quintavel_e2e import journey, start_signed_in

LIST = "คำศัพท์ TOEIC: ในที่ทำงาน"


def due_on_home(app):
    """The count of cards to review that Home's "คำศัพท์" entry shows (0 when none)."""
    node = app.find("คำศัพท์", role="push button")
    match = re.fullmatch(r"ทบทวน (\d+) คำ", node.description or "")
    return int(match.group(1)) if match else 0


def wait_due_on_home(app, accept, timeout=20):
    deadline = time.time() + timeout
    while True:
        due = due_on_home(app)
        if accept(due) or time.time() > deadline:
            return due
        time.sleep(0.3)


def save_word(app, word):
    app.press(word)
    app.find(contains="part of speech : ", timeout=30)
    app.press("save")
    app.find("สำเร็จ", timeout=30)
    app.press("ปิด")
    app.gone("สำเร็จ")
    app.press("close")
    app.gone(contains="part of speech : ")


def open_review(app):
    app.press("คำศัพท์")
    app.press("ทบทวนคำศัพท์")
    app.find(contains="เหลือวันนี้ ", timeout=30)


def body(server, app):
    start_signed_in(server, app)
    app.resize(1280, 720)
    assert due_on_home(app) == 0, "a new learner has nothing to review"

    # Two saved words and a word list become cards.
    app.press("คำศัพท์")
    app.find("ทบทวนคำศัพท์")
    app.shot("vocab-area")
    app.press("TOEIC Vocab")
    app.press(LIST, timeout=30)
    app.find("agenda", timeout=30)
    save_word(app, "memo")
    save_word(app, "agenda")
    app.press("เพิ่มเข้าทบทวน")  # the list's words
    app.find(contains="เพิ่มเข้าทบทวนแล้ว ", timeout=30)
    app.shot("list-added")
    app.press("close")
    app.press("close")
    app.press("close")
    before = wait_due_on_home(app, lambda due: due == 20)
    assert before == 20, "Home counts today's twenty new cards, not %d" % before
    app.shot("home-due")

    # The review by keyboard alone: the saved words come first, in the order saved.
    open_review(app)
    app.find("memo", timeout=30)
    app.find("เหลือวันนี้ 20 คำ")
    app.find("แสดงคำตอบ")
    app.shot("review-card")
    app.key("space")
    app.find(contains="บันทึกภายใน", timeout=30)  # memo's meaning
    app.find("ลืม 1 นาที")
    app.find("จำได้ 10 นาที")
    app.shot("review-answer")
    app.key("1")
    app.find("agenda", timeout=10)
    app.gone("memo")
    app.key("Return")
    app.find(contains="วาระการประชุม", timeout=30)
    app.key("3")
    app.gone("agenda", timeout=10)  # the next card: a new one, or memo once its minute is up
    app.find("แสดงคำตอบ")
    app.shot("review-graded")
    app.key("ctrl+z")
    app.find("agenda", timeout=10)
    app.find("แสดงคำตอบ")
    app.shot("review-undone")
    app.key("space")
    app.find(contains="วาระการประชุม", timeout=30)
    app.key("4")
    app.gone("agenda", timeout=10)
    app.find("แสดงคำตอบ")
    app.check_keyboard("review")
    app.resize(1024, 600)
    app.shot("review-1024x600")
    app.resize(1280, 720)

    # Home counts two new cards fewer (memo, back in a minute, may count again).
    app.press("close")
    app.press("close")
    after = wait_due_on_home(app, lambda due: due in (18, 19))
    assert after in (18, 19), "Home still counts %d after two cards were learnt" % after
    app.shot("home-due-after")

    # Today's two grades in the statistics; the Good taken back is not counted.
    open_review(app)
    app.press("สถิติ")
    app.find("วันนี้ทบทวนแล้ว 2 ครั้ง", timeout=10)
    forecast = app.find("ถึงกำหนดต่อวัน").description
    app.shot("statistics")
    app.check_keyboard("statistics")
    app.resize(1024, 600)
    app.shot("statistics-1024x600")
    app.resize(1280, 720)

    # Started again, the same cards, grades and statistics.
    app.quit()
    app.start()
    app.find("Quintavel โทอิค", timeout=30)
    again = wait_due_on_home(app, lambda due: due in (18, 19))
    assert again in (18, 19), "after a restart Home counts %d" % again
    open_review(app)
    # memo, in learning, once its minute is up; the next new card before that.
    deadline = time.time() + 30
    while not (app.find_all("memo") or app.find_all("colleague")):
        assert time.time() < deadline, "the review shows neither memo nor the next new card"
        time.sleep(0.3)
    app.shot("review-after-restart")
    app.press("สถิติ")
    app.find("วันนี้ทบทวนแล้ว 2 ครั้ง", timeout=10)
    assert app.find("ถึงกำหนดต่อวัน").description == forecast, "the forecast changed over a restart"
    app.shot("statistics-after-restart")


journey("review", body)
