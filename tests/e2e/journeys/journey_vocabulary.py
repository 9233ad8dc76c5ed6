"""A signed-in learner opens the vocabulary area, a TOEIC word list and a word's meaning,
saves the word, drills the list in the vocabulary quiz (with the mouse, then with the
keys), and finds the word among the saved words, where deleting it takes it off the list.
The quiz is also seen on a small 1024 x 600 window."""
from quintavel_e2e import journey, start_signed_in


def body(server, app):
    start_signed_in(server, app)
    app.resize(1280, 720)

    app.press("คำศัพท์")
    app.find("คำศัพท์จากข้อสอบ")
    app.find("Oxford Vocab")
    app.shot("vocab-area")
    app.check_keyboard("vocabulary area")

    app.press("TOEIC Vocab")
    app.find("คำศัพท์ TOEIC Premium", timeout=30)
    app.shot("toeic-catalogue")
    app.press("คำศัพท์ TOEIC: ในที่ทำงาน")
    app.find("agenda", timeout=30)
    app.find("PDF")
    app.shot("word-list")

    app.press("memo")
    app.find(contains="part of speech : ", timeout=30)
    app.shot("meaning")
    app.press("save")
    app.find("สำเร็จ", timeout=30)
    app.shot("word-saved")
    app.press("ปิด")
    app.gone("สำเร็จ")
    app.press("close")
    app.gone(contains="part of speech : ")
    app.find("agenda")

    app.press("Quiz")
    app.find("Submit", timeout=30)
    app.find(contains="ตัวเลือก 3: ", timeout=30)  # the meanings have arrived
    app.shot("quiz")
    app.check_keyboard("quiz")
    app.press(contains="ตัวเลือก 2")
    app.shot("quiz-picked")
    app.press("Submit")
    app.find("translate")
    app.gone("Submit")
    app.shot("quiz-submitted")
    app.press("translate")
    app.shot("quiz-headwords")
    app.resize(1024, 600)
    app.shot("quiz-headwords-1024x600")
    app.check_keyboard("quiz after submission")
    app.press("next")
    app.find("Submit")
    app.find(contains="ตัวเลือก 3: ", timeout=30)
    app.shot("quiz-next-1024x600")

    # The keys: a number picks, Enter submits, the right arrow goes on.
    app.key("1")
    app.key("Return")
    app.find("translate")
    app.shot("quiz-keys-submitted-1024x600")
    app.key("Right")
    app.find("Submit")
    app.resize(1280, 720)
    app.shot("quiz-keys-next")

    app.press("close")
    app.find("agenda")
    app.press("close")
    app.find("คำศัพท์ TOEIC Premium")
    app.press("close")
    app.press("Your Vocab")
    app.find("คำศัพท์ที่บันทึกไว้")
    app.find("memo", timeout=30)
    app.shot("saved-words")
    app.press("memo")
    app.find(contains="part of speech : ", timeout=30)
    app.shot("saved-word-meaning")
    app.press("delete")
    app.find("สำเร็จ", timeout=30)
    app.shot("word-deleted")
    app.press("ปิด")
    app.gone(contains="part of speech : ", timeout=30)
    app.find("คำศัพท์ที่บันทึกไว้")
    app.find("ไม่มีคำศัพท์", timeout=30)
    app.gone("memo")
    app.shot("saved-words-after-delete")


journey("vocabulary", body)
