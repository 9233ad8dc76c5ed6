"""A newcomer starts on an empty store, lands on Home, opens Profile and signs in with
the phone simulator, arriving on Home signed in."""
import threading

from quintavel_e2e import journey


def body(server, app):
    app.start()
    app.find("Quintavel โทอิค")
    for entry in ("ข้อสอบ", "Quiz", "คำศัพท์", "คำตอบที่บันทึกไว้"):
        app.find(entry)
    app.shot("home")

    app.press("Profile")
    app.find("กรุณาเข้าสู่ระบบก่อน")
    app.shot("profile-signed-out")

    app.press("เข้าสู่ระบบ")
    app.find(contains="Time remaining: ")
    app.shot("qr-code")

    result = {}
    phone = threading.Thread(target=lambda: result.update(done=server.phone_sign_in()))
    phone.start()
    phone.join(90)
    assert result["done"].returncode == 0, result["done"].stderr

    app.find("Quintavel โทอิค", timeout=30)
    app.gone(contains="Time remaining: ")
    app.shot("home-signed-in")

    app.press("Profile")
    app.gone("กรุณาเข้าสู่ระบบก่อน")
    app.shot("profile-signed-in")


journey("signin", body)
