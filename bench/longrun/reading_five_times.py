"""Long run: five full Reading tests in a row in one run of the real program, through
the journey driver. Every question of every page is answered, the test is submitted and
its score read, the review is opened with one answer sheet and paged through to its end;
after each test the app's resident memory (VmRSS) and its peak so far (VmHWM) are
printed. The run fails when the fifth figure is 10 % or more above the first.

    bench/run-longrun            (needs a build: scripts/build)

QUINTAVEL_LONGRUN_TESTS=1 makes it one test: the memory benchmark's full test.
"""
import json
import os
import sys
import time

from quintavel_e2e import SOURCE_DIR, back_home, journey, open_test, start_signed_in

TEST = "TOEIC Reading ชุดที่ 1"
TESTS = int(os.environ.get("QUINTAVEL_LONGRUN_TESTS", "5"))
LIMIT = 0.10


def pages():
    """The choices of every question, page by page (each section is one page)."""
    path = os.path.join(SOURCE_DIR, "devserver", "content", "reading", "ReadingTest01.json")
    with open(path, encoding="utf-8") as f:
        sections = json.load(f)["sections"]
    return [[[q["choice"][letter] or letter for letter in "ABCD"] for q in s["quizDetails"]]
            for s in sections]


def choice_cards(app, questions):
    """The showing choice cards of the page's questions, in one walk of the tree: for each
    question, the buttons of the next list (in the page's order) whose buttons carry that
    question's four choices. A choice named like another control (choice A of question 1
    is "submit", as is the test bar's button) is told apart by its list."""
    lists = []
    for node in app.find_all(role="push button"):
        parent = node.parent
        if not lists or lists[-1][0] != parent:
            lists.append((parent, []))
        lists[-1][1].append(node)
    cards, at = [], 0
    for choices in questions:
        while at < len(lists) and [n.name for n in lists[at][1]] != choices:
            at += 1
        if at == len(lists):
            return None  # the page is not all there yet
        cards.append(lists[at][1])
        at += 1
    return cards


def answer_page(app, questions):
    """Presses choice A of every question on the page, then checks in one more walk that
    each question shows its answer; presses again what did not take."""
    for _ in range(20):
        cards = choice_cards(app, questions)
        if cards is None:
            time.sleep(0.5)
            continue
        pending = [buttons[0] for buttons in cards if buttons[0].description != "selected"]
        if not pending:
            return
        for button in pending:
            try:
                button.queryAction().doAction(0)
            except Exception:
                pass  # gone from the tree since the walk: the next walk finds what showed
            time.sleep(0.1)
        time.sleep(0.5)
    app.shot("failed-to-answer")
    raise AssertionError("the page's questions did not all take an answer: %r" % [q[0] for q in questions])


def resident_kib(app):
    with open("/proc/%d/status" % app.process.pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def review(app, pages):
    """The review of the submitted test: one answer sheet opened and closed, then every
    page of the review shown."""
    app.press("ดูเฉลยคำตอบ")
    app.find("close", timeout=60)
    app.press("ดูเฉลยละเอียด", timeout=60)
    app.find("อธิบาย", timeout=60)
    app.press_top("close")
    app.gone("อธิบาย")
    for _ in range(pages - 1):
        app.press("next page")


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
        review(app, len(plan))
        back_home(app)
        time.sleep(2)           # the closed screens are let go
        figures.append(resident_kib(app))
        print("test %d: resident memory %.1f MiB, peak so far %.1f MiB (%.0f s)"
              % (run, figures[-1] / 1024, app.peak_memory_kib() / 1024, time.monotonic() - started), flush=True)
    if len(figures) < 2:
        return
    growth = (figures[-1] - figures[0]) / figures[0]
    print("growth from the first test to the fifth: %+.1f %% (limit %d %%)" % (growth * 100, LIMIT * 100))
    with open("/proc/loadavg") as f:
        print("load average:", " ".join(f.read().split()[:3]))
    if growth >= LIMIT:
        sys.exit(1)


journey("longrun", body)
