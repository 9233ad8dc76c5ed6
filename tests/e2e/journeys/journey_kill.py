"""The real program killed (SIGKILL) at a random moment right after the learner chooses
an answer, three times over: after each restart the preferences file reads, its
snapshot holds every answer given before the kill (the last one too, or the one before
it when the kill came first), and the test offers to resume with those answers chosen.
The kill test of the unit suite does the same sixty times over on the store alone."""
import json
import os
import random
import signal
import time

from quintavel_e2e import SOURCE_DIR, journey, open_test, start_and_sign_in_again, start_signed_in

TEST = "TOEIC Reading ชุดที่ 1"
KILLS = 3


def first_page_choices():
    path = os.path.join(SOURCE_DIR, "devserver", "content", "reading", "ReadingTest01.json")
    with open(path, encoding="utf-8") as f:
        sections = json.load(f)["sections"]
    return [(q["title"], q["choice"]["B"]) for q in sections[0]["quizDetails"]]


def stored_snapshot(app):
    path = os.path.join(app.workdir, "config", "Quintavel", "preferences.json")
    with open(path, encoding="utf-8") as f:
        values = json.load(f)  # the store must read after any kill
    assert all(isinstance(v, str) for v in values.values()), values
    return json.loads(values["testCache"]) if "testCache" in values else None


def body(server, app):
    choices = first_page_choices()
    start_signed_in(server, app)
    answered = []
    for kill in range(KILLS):
        open_test(app, "Reading", TEST)
        if answered:
            app.press("ทำข้อสอบที่ค้างไว้")
            app.find("submit", timeout=30)
            for _, text in answered:
                node = app.find(text)
                assert node.description == "selected", "answer %r lost after kill %d" % (text, kill)
            app.shot("resumed-after-kill")
        else:
            app.press("ทำทีเดียว 100 ข้อ")
            app.find("submit", timeout=30)
        title, text = choices[kill]
        app.press(text)
        time.sleep(random.uniform(0.0, 0.3))
        os.kill(app.process.pid, signal.SIGKILL)
        app.process.wait(10)
        app.process = None
        app.root = None
        snapshot = stored_snapshot(app)
        titles = [a["title"] for a in (snapshot or {}).get("realTestUserAnswer") or []]
        before = [t for t, _ in answered]
        assert all(t in titles for t in before), "kill %d lost answers: %s of %s" % (kill, titles, before)
        if title in titles:  # the press landed before the kill
            answered.append((title, text))
        start_and_sign_in_again(server, app)
    assert answered, "no answer was kept through any kill"


journey("kill", body)
