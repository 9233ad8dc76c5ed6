"""A signed-in learner takes a Reading test at once, submits it, sees the score and the
per-part cards, reviews the first question's answer sheet, marks it a favourite, opens
the words of the answer, a word's Thai meanings, hears the word and saves it. The answer
sheet and the meaning screen are also seen on a small 1024 x 600 window."""
from quintavel_e2e import journey, open_test, start_signed_in


def resize(app, width, height):
    app.resize(width, height)


def body(server, app):
    start_signed_in(server, app)
    resize(app, 1280, 720)

    open_test(app, "Reading", "TOEIC Reading ชุดที่ 1")
    app.press("ทำทีเดียว 100 ข้อ")
    app.press("submit", timeout=30)
    app.find("คะแนนที่ได้")
    app.find("ไม่ได้กดจับเวลา")
    app.shot("score")

    app.press("ดูคะแนนแต่ละพาร์ท")
    app.find("พาร์ท 7 ข้อ 47-100")
    app.shot("per-part")
    app.press("close")

    app.press("ดูเฉลยคำตอบ")
    app.press("ดูเฉลยละเอียด", timeout=30)
    app.find("อธิบาย", timeout=30)
    app.shot("answer-sheet")
    app.press("favourite")
    app.press("vocabulary")
    app.find("words")
    app.shot("answer-words")

    app.click(app.find("expense", role="list item"))
    app.find(contains="part of speech : ", timeout=30)
    app.shot("meaning")
    app.press("speak")
    app.press("save")
    app.find("สำเร็จ", timeout=30)
    app.shot("word-saved")
    app.press("ปิด")
    app.gone("สำเร็จ")

    resize(app, 1024, 600)
    app.shot("meaning-1024x600")
    app.press_top("close")
    app.gone(contains="part of speech : ")
    app.shot("answer-words-1024x600")
    app.press_top("close")
    app.gone("words")
    app.find("อธิบาย")
    app.shot("answer-sheet-1024x600")
    app.press_top("close")
    app.gone("อธิบาย")
    app.find("ดูเฉลยละเอียด")
    app.shot("review-1024x600")


def listening_body(server, app):
    """The Listening side: the recording starts, the test is submitted, and the answer
    sheet's clip plays in place of the recording, until the sheet closes."""
    start_signed_in(server, app)
    resize(app, 1280, 720)

    open_test(app, "Listening", "TOEIC Listening ชุดที่ 1")
    app.press("ทำทีเดียว 100 ข้อ")
    app.press("play", timeout=30)
    app.press_top("เริ่มทำข้อสอบ")
    app.find("pause", timeout=30)  # the recording plays
    app.press("submit")
    app.find("คะแนนที่ได้")
    app.gone("ไม่ได้กดจับเวลา", timeout=1)  # no time line after Listening
    app.shot("listening-score")
    app.press("ดูเฉลยคำตอบ")
    app.press("ดูเฉลยละเอียด", timeout=30)
    app.find("อธิบาย", timeout=30)
    app.press_top("play")
    app.find("pause", timeout=30)  # the clip reports that it plays
    # ... and the recording, paused for it, shows play on the page's bar.
    assert len(app.find_all(name="pause")) == 1, "the recording and the clip both show pause"
    app.shot("listening-answer-sheet-playing")
    resize(app, 1024, 600)
    app.shot("listening-answer-sheet-1024x600")
    app.press_top("close")
    app.gone("อธิบาย")
    app.find("pause")  # the recording plays on once the sheet has closed
    app.shot("listening-review-1024x600")


journey("answer_review", body)
journey("answer_review_listening", listening_body)
