"""A newcomer starts on an empty store, lands on Home, opens Profile and signs in with
the phone simulator, arriving on Home signed in."""
from quintavel_e2e import journey, sign_in


def body(server, app):
    app.start()
    app.find("Quintavel โทอิค")
    for entry in ("ข้อสอบ", "Quiz", "คำศัพท์", "คำตอบที่บันทึกไว้"):
        app.find(entry)
    app.shot("home")

    app.press("Profile")
    app.find("กรุณาเข้าสู่ระบบก่อน")
    app.shot("profile-signed-out")

    sign_in(server, app)
    app.shot("home-signed-in")

    app.press("Profile")
    app.gone("กรุณาเข้าสู่ระบบก่อน")
    app.find(contains="Somchai Learner")
    app.shot("profile-signed-in")


journey("signin", body)
