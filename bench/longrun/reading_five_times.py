"""Long run: five full Reading tests in a row in one run of the real program, through
the journey driver. Every question of every page is answered, the test is submitted and
its score read; after each test the app's resident memory (VmRSS) is printed. The run
fails when the fifth figure is 10 % or more above the first.

    bench/run-longrun            (needs a build: scripts/build)
"""
import json
import os
import sys
import time

from quintavel_e2e import SOURCE_DIR, journey, open_test, start_signed_in

TEST = "TOEIC Reading ชุดที่ 1"
TESTS = 5
LIMIT = 0.10


def pages():
    """The choice texts to press, page by page (each section is one page)."""
    path = os.path.join(SOURCE_DIR, "devserver", "content", "reading", "ReadingTest01.json")
    with open(path, encoding="utf-8") as f:
        sections = json.load(f)["sections"]
    return [[q["choice"]["A"] for q in s["quizDetails"]] for s in sections]


def resident_kib(app):
    with open("/proc/%d/status" % app.process.pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def answer_page(app, choices):
    """Presses choice A of every question on the page, each on its own card even where
    two questions share a text."""
    for text in choices:
        for _ in range(60):
            free = [n for n in app.find_all(name=text) if n.description != "selected"]
            if free:
                action = free[0].queryAction()
                action.doAction(0)
                time.sleep(0.15)
                break
            if app.find_all(name=text):
                break  # every card with this text is answered already
            time.sleep(0.3)


def body(server, app):
    plan = pages()
    start_signed_in(server, app)
    figures = []
    for run in range(1, TESTS + 1):
        started = time.monotonic()
        open_test(app, "Reading", TEST)
        app.press("ทำทีเดียว 100 ข้อ")
        app.find("submit", timeout=60)
        for number, choices in enumerate(plan):
            answer_page(app, choices)
            if number + 1 < len(plan):
                app.press("next page")
        app.press("submit")
        app.find("คะแนนที่ได้", timeout=60)
        app.press("ดูเฉลยคำตอบ")
        app.press("close", timeout=60)
        if app.find_all("เลือกวิธีทำข้อสอบ"):
            app.press("ยกเลิก")
        app.press("close")      # the detail screen
        app.press("close")      # the catalogue
        time.sleep(2)           # the closed screens are let go
        figures.append(resident_kib(app))
        print("test %d: resident memory %.1f MiB (%.0f s)" % (run, figures[-1] / 1024, time.monotonic() - started),
              flush=True)
    growth = (figures[-1] - figures[0]) / figures[0]
    print("growth from the first test to the fifth: %+.1f %% (limit %d %%)" % (growth * 100, LIMIT * 100))
    with open("/proc/loadavg") as f:
        print("load average:", " ".join(f.read().split()[:3]))
    if growth >= LIMIT:
        sys.exit(1)


journey("longrun", body)
