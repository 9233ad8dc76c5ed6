"""A signed-in learner takes a full Listening test with the recording playing, changes
the speed, answers, submits, and in the review opens an answer sheet whose clip plays
while the recording waits; marks the question as a favourite."""
import pyatspi

from quintavel_e2e import journey, open_test, start_signed_in


def body(server, app):
    start_signed_in(server, app)

    open_test(app, "Listening", "TOEIC Listening ชุดที่ 1")
    app.press("ทำทีเดียว 100 ข้อ")
    app.press("play", timeout=30)
    app.press("เริ่มทำข้อสอบ", role="push button")
    app.find("pause", timeout=30)  # the recording plays
    app.shot("recording-playing")

    app.press("speed")
    picker = app.find("picker")
    # Without a window manager the keyboard goes to the window under the pointer.
    ext = picker.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(ext.x + ext.width // 2, ext.y + 5, "abs")
    picker.queryComponent().grabFocus()
    app.key("Down")  # one step faster
    app.shot("speed-picker")
    app.press("ตกลง")
    app.find("pause")  # playing again after the speed change

    app.press("Choice C")
    app.shot("answered")
    app.press("submit")
    app.find("คะแนนที่ได้", timeout=30)
    app.shot("score")

    app.press("ดูเฉลยคำตอบ")
    app.press("ดูเฉลยละเอียด", timeout=30)
    app.find("favourite", timeout=30)
    app.press("play")  # the clip of the question
    app.find("pause")
    app.shot("answer-sheet")
    app.press("favourite")
    app.shot("favourite")


journey("listening", body)
