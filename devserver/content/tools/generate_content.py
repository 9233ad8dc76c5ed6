#!/usr/bin/env python3
"""Writes the demo content JSON (tests, quizzes, vocabulary, courses) and the media
manifest from the banks beside this file. Deterministic: the same banks give the
same files. Run from anywhere: python3 devserver/content/tools/generate_content.py"""

import json
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from common import Picker, LETTERS  # noqa: E402
import listening_bank as lb  # noqa: E402
import reading_bank_sentences as rs  # noqa: E402
import reading_bank_passages as rp  # noqa: E402
import vocab_bank as vb  # noqa: E402
import course_bank as cb  # noqa: E402

CONTENT = os.path.dirname(HERE)  # where the files are written; --out changes it
M = "{media}"

NARRATOR, MAN, WOMAN, MAN2 = "kal16", "rms", "slt", "awb"
PAUSE_AFTER_QUESTION = 4.0

LISTENING_TESTS = [("ListeningTest01", "Listening Test 1", "ชุดที่ 1"),
                   ("ListeningTest02", "Listening Test 2", "ชุดที่ 2")]
READING_TESTS = [("ReadingTest01", "Reading Test 1", "ชุดที่ 1"),
                 ("ReadingTest02", "Reading Test 2", "ชุดที่ 2")]
QUIZZES_PER_PART = 3

DIRECTIONS = {
    1: "Part 1. Directions: For each question in this part, you will hear four statements about a picture "
       "in your test book. Select the one statement that best describes what you see in the picture.",
    2: "Part 2. Directions: You will hear a question or statement and three responses. "
       "Select the best response to the question or statement.",
    3: "Part 3. Directions: You will hear some conversations between two or more people. "
       "You will be asked to answer three questions about what the speakers say in each conversation.",
    4: "Part 4. Directions: You will hear some talks given by a single speaker. "
       "You will be asked to answer three questions about what the speaker says in each talk.",
}


class Manifest:
    """Everything the media build has to make, keyed by path under the media root."""

    def __init__(self):
        self.audio, self.images, self.videos, self.documents = {}, {}, {}, {}

    def add_audio(self, path, parts):
        self.audio[path] = parts
        return f"{M}/{path}"

    def add_image(self, path, spec):
        self.images[path] = spec
        return f"{M}/{path}"

    def add_video(self, path, spec):
        self.videos[path] = spec
        return f"{M}/{path}"

    def add_document(self, path, spec):
        self.documents[path] = spec
        return f"{M}/{path}"

    def as_json(self):
        return {"audio": self.audio, "images": self.images, "videos": self.videos, "documents": self.documents}


def say(text, voice=NARRATOR):
    return {"say": text, "voice": voice}


def pause(seconds):
    return {"pause": seconds}


def nl(*lines):
    """Joins lines with the two-character sequence backslash-n that the app turns into line breaks."""
    return "\\n".join(lines)


def question_record(content_id, number, **fields):
    rec = {
        "quizContentID": content_id, "title": f"Question {number}", "imgURL": "nil", "questionAudio": "nil",
        "correctChoice": "A", "correctChoiceIndex": 1, "answerScript": "nil",
        "choice": {"A": "Choice A", "B": "Choice B", "C": "Choice C", "D": "Choice D"},
        "quizQuestion": "nil", "questionDescription": "nil",
        "imgURL1": "nil", "imgURL2": "nil", "imgURL3": "nil",
        "thaiImgURL1": "nil", "thaiImgURL2": "nil", "thaiImgURL3": "nil",
        "quesionNumber": str(number), "quizFromTestAudio": "nil",
    }
    rec.update(fields)
    return rec


def section_record(content_id, name, direction, questions, audio="nil"):
    return {"quizContentID": content_id, "didFinished": False, "score": 0, "quizName": name,
            "audioLink": audio, "quizDirection": direction, "audioLinkNoDirection": audio,
            "quizDetails": questions}


# ------------------------------------------------------------------ Listening
class ListeningBuilder:
    """Turns bank items into question records and speech, numbering from `first`."""

    def __init__(self, manifest, content_id, rng):
        self.man, self.cid, self.rng = manifest, content_id, rng
        self.records = []   # Questions-shaped dicts (converted to the wire shape by the caller)
        self.spoken = {}    # question number -> speech parts of its own clip

    def clip_path(self, name):
        return f"audio/{self.cid}/{name}.mp3"

    def photographs(self, items, first):
        for k, it in enumerate(items):
            n = first + k
            speech = [say(f"Number {n}. Look at the picture marked number {n} in your test book.")]
            voice = WOMAN if n % 2 else MAN
            for letter, text in zip(LETTERS, it["statements"]):
                speech += [say(f"{letter}. {text}", voice), pause(0.6)]
            self.spoken[n] = speech
            img = self.man.add_image(f"images/{self.cid}/photo-q{n:03d}.png", {"kind": "scene", "scene": it["scene"], "seed": n})
            audio = self.man.add_audio(self.clip_path(f"q{n:03d}"), speech)
            letter = LETTERS[it["index"] - 1]
            self.records.append(question_record(
                self.cid, n, imgURL=img, questionAudio=audio, correctChoice=letter, correctChoiceIndex=it["index"],
                answerScript=nl(*it["script"], "", f"เฉลย ({letter})", it["explain_th"], "", it["explain_en"])))

    def question_response(self, items, first):
        for k, it in enumerate(items):
            n = first + k
            asker, answerer = (WOMAN, MAN) if n % 2 else (MAN, WOMAN)
            speech = [say(f"Number {n}."), pause(0.4), say(it["question"], asker), pause(0.6)]
            for letter, text in zip(LETTERS, it["responses"]):
                speech += [say(f"{letter}. {text}", answerer), pause(0.5)]
            self.spoken[n] = speech
            audio = self.man.add_audio(self.clip_path(f"q{n:03d}"), speech)
            letter = LETTERS[it["index"] - 1]
            script = [it["question"]] + [f"({l}) {t}" for l, t in zip(LETTERS, it["responses"])]
            self.records.append(question_record(
                self.cid, n, questionAudio=audio, correctChoice=letter, correctChoiceIndex=it["index"],
                quizQuestion="Mark your answer on your answer sheet.",
                answerScript=nl(*script, "", f"เฉลย ({letter})", it["explain_th"], "", it["explain_en"])))

    def question_sets(self, sets, first, kind):
        """Conversations (kind 3) or talks (kind 4), three questions each."""
        n = first
        for s in sets:
            nums = [n, n + 1, n + 2]
            if kind == 3:
                intro = f"Questions {nums[0]} through {nums[2]} refer to the following conversation."
                voices = {"M": MAN, "W": WOMAN}
                lines = [(voices[sp], txt) for sp, txt in s["lines"]]
                shown = [f"{'Man' if sp == 'M' else 'Woman'}: {txt}" for sp, txt in s["lines"]]
            else:
                intro = f"Questions {nums[0]} through {nums[2]} refer to the following talk."
                voice = MAN2 if (n // 3) % 2 else WOMAN
                lines = [(voice, txt) for txt in s["lines"]]
                shown = list(s["lines"])
            speech = [say(intro), pause(0.6)]
            for voice, txt in lines:
                speech += [say(txt, voice), pause(0.4)]
            for q, num in zip(s["questions"], nums):
                speech += [pause(0.8), say(f"Number {num}. {q['question']}")]
            audio = self.man.add_audio(self.clip_path(f"q{nums[0]:03d}-{nums[2]:03d}"), speech)
            for num in nums:
                self.spoken[num] = speech if num == nums[0] else []
            for q, num in zip(s["questions"], nums):
                letter = LETTERS[q["index"] - 1]
                self.records.append(question_record(
                    self.cid, num, questionAudio=audio, quizFromTestAudio=audio, correctChoice=letter,
                    correctChoiceIndex=q["index"], quizQuestion=q["question"],
                    choice=dict(zip(LETTERS, q["choices"])),
                    answerScript=nl(*shown, "", f"เฉลย ({letter}) {q['choices'][q['index'] - 1]}", q["explain_th"], "",
                                    q["explain_en"])))
            n += 3

    def speech_of(self, numbers, pause_between=PAUSE_AFTER_QUESTION):
        out = []
        for num in numbers:
            if self.spoken.get(num):
                out += self.spoken[num] + [pause(pause_between)]
        return out


def listening_wire(rec):
    """The Listening payload shape of one question."""
    return {"questionContentID": rec["quizContentID"], "title": rec["title"], "imgURL": rec["imgURL"],
            "questionText": rec["quizQuestion"], "correctChoice": rec["correctChoice"],
            "correctChoiceIndex": rec["correctChoiceIndex"], "answerScript": rec["answerScript"],
            "questionAudio": rec["questionAudio"], "quizFromTestAudio": rec["quizFromTestAudio"],
            "choice": rec["choice"], "questionNumber": int(rec["title"].split()[-1])}


def cover(man, cid, heading, sub, color):
    return man.add_image(f"images/covers/{cid}.png", {"kind": "cover", "lines": [heading, sub], "color": color})


def build_listening_test(man, cid, name, th_name, index, seed):
    rng = random.Random(seed)
    picker = Picker(rng)
    b = ListeningBuilder(man, cid, rng)
    b.photographs(lb.photographs(rng, 6, 6 * (index - 1)), 1)
    b.question_response(lb.question_response(picker, rng, 25), 7)
    b.question_sets(lb.sets(lb.CONVERSATIONS, picker, rng, 13), 32, 3)
    b.question_sets(lb.sets(lb.TALKS, picker, rng, 10), 71, 4)

    # Quiz-from-test clips: a section of four or more questions plays one clip.
    for lo, hi in [(1, 6), (7, 12), (13, 18), (19, 25), (26, 31)]:
        audio = man.add_audio(f"audio/{cid}/q{lo:03d}-{hi:03d}.mp3", b.speech_of(range(lo, hi + 1)))
        for rec in b.records[lo - 1:hi]:
            rec["quizFromTestAudio"] = audio

    recording = [say(f"TOEIC Listening practice test, {name.split()[-1]}."), pause(1.0)]
    for part, (lo, hi) in zip((1, 2, 3, 4), [(1, 6), (7, 31), (32, 70), (71, 100)]):
        recording += [say(DIRECTIONS[part]), pause(1.5)] + b.speech_of(range(lo, hi + 1))
    recording += [say("This is the end of the Listening test.")]
    sound = man.add_audio(f"audio/{cid}/full.mp3", recording)

    title = {"title": f"TOEIC {name}", "imageLink": cover(man, cid, f"TOEIC {name}", f"ข้อสอบ Listening {th_name}", "#3949ab"),
             "rcOrLCID": "Listening", "soundLink": sound, "index": index,
             "displayTitle": f"TOEIC Listening {th_name} (Practice Test {index})", "pdfLink": None}
    assert len(b.records) == 100
    return {"title": title, "recording": recording, "questions": [listening_wire(r) for r in b.records]}


# -------------------------------------------------------------------- Reading
def explain(letter, text, th, en):
    assert any("\u0e00" <= c <= "\u0e7f" for c in th), f"explanation without Thai: {th}"
    return nl(f"เฉลย ({letter}) {text}", th, "", f"Explanation: {en}")


KIND_TH = {"E-mail": "อีเมล", "Notice": "ประกาศ", "Letter": "จดหมาย", "Memo": "บันทึกภายใน",
           "Advertisement": "โฆษณา", "Article": "บทความ", "Text message chain": "ข้อความสนทนา",
           "Web page": "หน้าเว็บไซต์", "Invoice": "ใบแจ้งหนี้", "Schedule": "ตารางเวลา",
           "Customer review": "รีวิวจากลูกค้า", "Job advertisement": "ประกาศรับสมัครงาน", "Flyer": "ใบปลิว",
           "Registration form": "แบบฟอร์มลงทะเบียน", "Catalog page": "หน้าแคตตาล็อก", "Order form": "ใบสั่งซื้อ"}


def passage_pictures(man, cid, stem, passages):
    """Renders English and Thai pictures of up to three passages; returns the image fields."""
    fields = {}
    for k, ps in enumerate(passages[:3], start=1):
        en = {"kind": "passage", "lang": "en", "title": ps["kind"], "header": ps["header"], "body": ps["body"]}
        th = {"kind": "passage", "lang": "th", "title": f"{KIND_TH.get(ps['kind'], ps['kind'])} (ฉบับแปลไทย)", "header": ps["header_th"], "body": ps["body_th"]}
        fields[f"imgURL{k}"] = man.add_image(f"images/{cid}/{stem}-{k}.png", en)
        fields[f"thaiImgURL{k}"] = man.add_image(f"images/{cid}/{stem}-{k}-th.png", th)
    return fields


def build_sentences(cid, items, first):
    recs = []
    for k, it in enumerate(items):
        n = first + k
        letter = LETTERS[it["index"] - 1]
        recs.append(question_record(
            cid, n, quizQuestion=it["sentence"], choice=dict(zip(LETTERS, it["choices"])),
            correctChoice=letter, correctChoiceIndex=it["index"],
            questionDescription=("Directions: A word or phrase is missing in each of the sentences below. "
                                 "Select the best answer to complete the sentence." if k == 0 else "nil"),
            answerScript=nl(f"คำแปล: {it['translation']}", "", explain(letter, it["choices"][it["index"] - 1],
                                                                        it["explain_th"], it["explain_en"]))))
    return recs


def build_completion(man, cid, rng, ps, first):
    nums = list(range(first, first + 4))
    body = []
    for para in ps["body"]:
        for k, num in enumerate(nums, start=1):
            para = para.replace(f"[[{k}]]", f"-- ({num}) --")
        body.append(para)
    shown = dict(ps, body=body)
    pics = passage_pictures(man, cid, f"passage-q{first:03d}", [shown])
    recs = []
    for k, (choices, th) in enumerate(ps["blanks"]):
        n = nums[k]
        right = choices[0]
        opts = list(choices)
        rng.shuffle(opts)
        idx = opts.index(right) + 1
        letter = LETTERS[idx - 1]
        fields = pics if k == 0 else {}
        recs.append(question_record(
            cid, n, quizQuestion=f"Choose the best answer to fill in blank ({n}).",
            choice=dict(zip(LETTERS, opts)), correctChoice=letter, correctChoiceIndex=idx,
            questionDescription=(f"Questions {nums[0]}-{nums[-1]} refer to the following {ps['kind'].lower()}."
                                 if k == 0 else "nil"),
            answerScript=explain(letter, right, th, f"({letter}) \"{right}\" fits blank ({n}) in grammar and meaning."),
            **fields))
    return recs


def build_comprehension(man, cid, rng, ps, first, count):
    passages = ps.get("passages", [ps])
    qs = ps["questions"][:count]
    nums = list(range(first, first + len(qs)))
    pics = passage_pictures(man, cid, f"passage-q{first:03d}", passages)
    kinds = " and ".join(p["kind"].lower() for p in passages) if len(passages) > 1 else ps["kind"].lower()
    what = "texts" if len(passages) > 1 else kinds
    recs = []
    for k, (q, right, wrong, th) in enumerate(qs):
        n = nums[k]
        w = list(wrong)
        rng.shuffle(w)
        opts = [right] + w[:3]
        rng.shuffle(opts)
        idx = opts.index(right) + 1
        letter = LETTERS[idx - 1]
        fields = pics if k == 0 else {}
        recs.append(question_record(
            cid, n, quizQuestion=q, choice=dict(zip(LETTERS, opts)), correctChoice=letter, correctChoiceIndex=idx,
            questionDescription=(f"Questions {nums[0]}-{nums[-1]} refer to the following {what}." if k == 0 else "nil"),
            answerScript=explain(letter, right, th, f"({letter}) \"{right}\" is supported by the passage."),
            **fields))
    return recs


SINGLE_SIZES = [2, 2, 2, 3, 3, 4, 4, 4, 5]


def build_reading_test(man, cid, name, th_name, index, seed):
    rng = random.Random(seed)
    picker = Picker(rng)
    sections = []
    offset = 0 if index == 1 else 30
    sections.append(section_record(cid, "Part 5", "Incomplete sentences",
                                   build_sentences(cid, rs.sentence_items(rng, 30, offset), 1)))
    completions = list(rp.COMPLETIONS)
    rng.shuffle(completions)
    for k in range(4):
        first = 31 + 4 * k
        sections.append(section_record(cid, "Part 6", "Text completion",
                                       build_completion(man, cid, rng, completions[k % len(completions)](picker), first)))
    singles = list(rp.SINGLES)
    rng.shuffle(singles)
    # The five-question slot goes to a passage that has five questions.
    five = next(s for s in singles if len(s(Picker(random.Random(0)))["questions"]) >= 5)
    singles.remove(five)
    first = 47
    for size in SINGLE_SIZES:
        maker = five if size == 5 else singles.pop()
        sections.append(section_record(cid, "Part 7", "Single passage",
                                       build_comprehension(man, cid, rng, maker(picker), first, size)))
        first += size
    multi = [(m, "Double passages") for m in rp.DOUBLES] + [(m, "Multiple passages") for m in rp.TRIPLES]
    for maker, label in multi:
        sections.append(section_record(cid, "Part 7", label, build_comprehension(man, cid, rng, maker(picker), first, 5)))
        first += 5
    assert first == 101, first
    title = {"title": f"TOEIC {name}", "imageLink": cover(man, cid, f"TOEIC {name}", f"ข้อสอบ Reading {th_name}", "#00897b"),
             "rcOrLCID": "Reading", "soundLink": "nil", "index": index,
             "displayTitle": f"TOEIC Reading {th_name} (Practice Test {index})", "pdfLink": None}
    return {"title": title, "sections": sections}


# -------------------------------------------------------------------- Quizzes
PART_NAMES = {1: ("Photographs", "รูปภาพ"), 2: ("Question-Response", "ถาม-ตอบ"),
              3: ("Conversations", "บทสนทนา"), 4: ("Talks", "บทพูดสั้น"),
              5: ("Incomplete Sentences", "เติมประโยค"), 6: ("Text Completion", "เติมข้อความ"),
              7: ("Reading Comprehension", "อ่านจับใจความ")}


def quiz_title(part, number, qid, count):
    en, th = PART_NAMES[part]
    path = "addNew" if part <= 4 else "addNewReading"
    return {"quizNumber": number, "testSection": f"{th} ({en}) · {count} ข้อ", "quizContestID": qid,
            "quizLink": f"{{testLinkBase}}/{path}/{qid}", "Part": f"Part{part}",
            "description": f"Part {part}: {en} — {count} questions"}


def build_listening_quiz(man, part, number, seed):
    qid = f"LCPart{part}Quiz{number:02d}"
    rng = random.Random(seed)
    picker = Picker(rng)
    b = ListeningBuilder(man, qid, rng)
    if part == 1:
        b.photographs(lb.photographs(rng, 6, 12 + 6 * (number - 1)), 1)
    elif part == 2:
        b.question_response(lb.question_response(picker, rng, 8), 1)
    else:
        b.question_sets(lb.sets(lb.CONVERSATIONS if part == 3 else lb.TALKS, picker, rng, 2), 1, part)
    count = len(b.records)
    audio = man.add_audio(f"audio/{qid}/quiz.mp3", b.speech_of(range(1, count + 1), 3.0))
    for rec in b.records:
        if rec["quizFromTestAudio"] == "nil":
            rec["quizFromTestAudio"] = audio
    name = f"Quiz {number}"
    sec = section_record(qid, name, DIRECTIONS[part].split(". ", 1)[1] if part in DIRECTIONS else "", b.records, audio)
    return qid, quiz_title(part, number, qid, count), [sec]


def build_reading_quiz(man, part, number, seed):
    qid = f"RCPart{part}Quiz{number:02d}"
    rng = random.Random(seed)
    picker = Picker(rng)
    if part == 5:
        recs = build_sentences(qid, rs.sentence_items(rng, 10, 60 + 10 * (number - 1)), 1)
        direction = "Incomplete sentences"
    elif part == 6:
        makers = list(rp.COMPLETIONS)
        recs = build_completion(man, qid, rng, makers[(number * 2 + 1) % len(makers)](picker), 1)
        direction = "Text completion"
    else:
        makers = list(rp.SINGLES)
        ps = makers[(number * 4) % len(makers)](picker)
        recs = build_comprehension(man, qid, rng, ps, 1, len(ps["questions"]))
        direction = "Reading comprehension"
    sec = section_record(qid, f"Quiz {number}", direction, recs)
    return qid, quiz_title(part, number, qid, len(recs)), [sec]


# ---------------------------------------------------------------------- write
def write(rel, data):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    global CONTENT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        CONTENT = os.path.abspath(sys.argv[2])
    elif len(sys.argv) != 1:
        sys.exit("usage: generate_content.py [--out DIR]")
    man = Manifest()
    for index, (cid, name, th) in enumerate(LISTENING_TESTS, start=1):
        write(f"listening/{cid}.json", build_listening_test(man, cid, name, th, index, 100 + index))
    for index, (cid, name, th) in enumerate(READING_TESTS, start=1):
        write(f"reading/{cid}.json", build_reading_test(man, cid, name, th, index, 200 + index))
    for part in range(1, 8):
        titles, quizzes = [], {}
        for number in range(1, QUIZZES_PER_PART + 1):
            build = build_listening_quiz if part <= 4 else build_reading_quiz
            qid, title, sections = build(man, part, number, 1000 * part + number)
            titles.append(title)
            quizzes[qid] = sections
        write(f"quizzes/Part{part}.json", {"titles": titles, "quizzes": quizzes})
    vb.write_all(man, write)
    cb.write_all(man, write)
    write("media/manifest.json", man.as_json())


if __name__ == "__main__":
    main()
