"""A signed-in learner browses the Reading catalogue, opens a test's detail screen, its
records (none yet) and comes back; the Listening catalogue lists its tests too."""
from quintavel_e2e import journey, start_signed_in


def body(server, app):
    start_signed_in(server, app)

    app.press("ข้อสอบ")
    app.find("ข้อสอบโทอิค")
    app.shot("test-selection")

    app.press("Listening")
    app.find(contains="TOEIC Listening ชุดที่ 1")
    app.shot("listening-catalogue")
    app.press("close")

    app.press("Reading")
    app.find(contains="TOEIC Reading ชุดที่ 2")
    app.shot("reading-catalogue")
    app.press(contains="TOEIC Reading ชุดที่ 1")
    app.find("ข้อสอบชุดนี้เป็นข้อสอบแบบเดียวกับข้อสอบจริงปีปัจจุบัน")
    app.find("เริ่มทำข้อสอบ", role="push button", timeout=30)
    app.shot("reading-detail")

    app.press("ดูบันทึกคำตอบ")
    app.find("ยังไม่มีบันทึกคำตอบ")
    app.shot("records-empty")

    # The same screens on a small window.
    app.resize(1024, 600)
    app.shot("records-empty-1024x600")
    app.press("close")
    app.shot("reading-detail-1024x600")
    app.press("close")
    app.shot("reading-catalogue-1024x600")


journey("catalogue", body)
