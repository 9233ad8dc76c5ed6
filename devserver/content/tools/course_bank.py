"""The two video courses: lessons, their videos and their documents."""

COURSES = [
    dict(file="grammar", screen="เรียนแกรมม่า", course="Free Grammar Course",
         title="Free Grammar Course — แกรมม่าพื้นฐานสำหรับ TOEIC",
         description="ทบทวนไวยากรณ์ที่ออกสอบบ่อยใน TOEIC ทีละเรื่อง พร้อมตัวอย่างและเอกสารประกอบ",
         color="#3949ab",
         lessons=[
             ("Present Simple vs Present Continuous", "ปัจจุบันกาลธรรมดา กับ ปัจจุบันกาลต่อเนื่อง",
              ["Present simple: habits and facts — She works in sales.",
               "Present continuous: actions now — She is working on a report.",
               "ใช้ always, usually, every day กับ present simple",
               "ใช้ now, at the moment, currently กับ present continuous"]),
             ("Past Simple and Present Perfect", "อดีตกาล กับ ปัจจุบันกาลสมบูรณ์",
              ["Past simple: finished time — We met the client yesterday.",
               "Present perfect: up to now — We have met the client twice.",
               "since + จุดเริ่มต้น, for + ระยะเวลา ใช้กับ present perfect",
               "yesterday, last week, in 2020 ใช้กับ past simple"]),
             ("Parts of Speech", "ชนิดของคำ: นาม กริยา คุณศัพท์ กริยาวิเศษณ์",
              ["Noun: decision, employee — หลัง a / the / his",
               "Adjective: careful, efficient — หน้าคำนาม หรือหลัง be",
               "Adverb: carefully, efficiently — ขยายกริยาหรือคุณศัพท์",
               "คำลงท้าย -tion, -ment, -ness มักเป็นคำนาม; -ly มักเป็น adverb"]),
             ("Prepositions of Time", "บุพบทบอกเวลา in / on / at / by / until",
              ["at 9 A.M., on Monday, in June",
               "by Friday = ไม่เกินวันศุกร์ (กำหนดเส้นตาย)",
               "until Friday = ต่อเนื่องไปจนถึงวันศุกร์",
               "during + คำนาม, while + ประโยค"]),
             ("Relative Clauses", "ประโยคขยายคำนาม who / which / whose / that",
              ["who = คน เป็นประธาน — the manager who hired me",
               "which = สิ่งของ — the report which you sent",
               "whose = ของใคร — the client whose order was late",
               "that ใช้แทน who / which ได้ใน defining clause"]),
             ("Conditionals", "ประโยคเงื่อนไข If",
              ["Type 1: If it rains, we will cancel the picnic.",
               "Type 2: If I had more time, I would join the course.",
               "Should you need help = If you should need help",
               "unless = if ... not"]),
         ]),
    dict(file="part5", screen="เรียนตะลุยโจทย์พาร์ท 5", course="TOEIC Learning Course",
         title="TOEIC Learning Course — ตะลุยโจทย์พาร์ท 5",
         description="เทคนิคทำข้อสอบ Incomplete Sentences ให้เร็วและแม่น พร้อมโจทย์ตัวอย่างทุกบท",
         color="#00897b",
         lessons=[
             ("Word Form Questions", "โจทย์ชนิดของคำ (word form)",
              ["ดูคำหน้าและหลังช่องว่างก่อนอ่านทั้งประโยค",
               "the ------- of the project → noun (completion)",
               "was ------- reviewed → adverb (carefully)",
               "ทำข้อแบบนี้ได้ในไม่เกิน 10 วินาที"]),
             ("Verb Tense Questions", "โจทย์ Tense และ Voice",
              ["หาคำบอกเวลา: yesterday, since, by the time, next week",
               "ประธานเป็นผู้ถูกกระทำ → passive (be + V3)",
               "By the time + present → will have + V3",
               "ตรวจ subject-verb agreement ทุกครั้ง"]),
             ("Pronoun Questions", "โจทย์สรรพนาม",
              ["หน้าคำนาม → his / her / its / their",
               "หลังกริยาหรือบุพบท → him / her / them",
               "by + -self = ทำด้วยตนเอง",
               "ระวัง its กับ it's"]),
             ("Prepositions vs Conjunctions", "บุพบท หรือ คำเชื่อม",
              ["because / although + ประโยค (S + V)",
               "because of / despite + คำนาม",
               "so that = เพื่อที่จะ, provided that = โดยมีเงื่อนไขว่า",
               "ดูว่าหลังช่องว่างมีกริยาแท้หรือไม่"]),
             ("Vocabulary Questions", "โจทย์คำศัพท์",
              ["จำคำที่ใช้คู่กัน (collocation): submit a request, meet a deadline",
               "be subject to change, be responsible for",
               "อ่านทั้งประโยคเพื่อหาความหมายที่เข้ากัน",
               "ถ้าไม่แน่ใจ ตัดตัวเลือกที่ผิดไวยากรณ์ก่อน"]),
             ("Time Strategy", "บริหารเวลาในพาร์ท 5",
              ["เป้าหมาย: 30 ข้อในไม่เกิน 10 นาที",
               "ข้อที่ไม่แน่ใจ เดาแล้วไปข้อต่อไป",
               "เก็บเวลาไว้ให้พาร์ท 7 ซึ่งยาวที่สุด",
               "ฝึกทำควิซจับเวลาทุกวัน"]),
         ]),
]


def write_all(man, write):
    for c in COURSES:
        lst = [{"id": f"{c['file']}-intro", "title": c["title"], "link": f"{c['file']}-intro"}]
        videos = {}
        for k, (en, th, notes) in enumerate(c["lessons"], start=1):
            link = f"{c['file']}-lesson-{k}"
            lst.append({"id": link, "title": f"{en} — {th}", "link": link})
            video = man.add_video(f"video/{c['file']}/lesson-{k}.mp4",
                                  {"title": f"Lesson {k}: {en}", "subtitle": th, "color": c["color"],
                                   "seconds": 12, "tone": 330 + 55 * k})
            doc = man.add_document(f"docs/{c['file']}/lesson-{k}.pdf",
                                   {"title": f"Lesson {k}: {en}", "subtitle": th, "lines": notes})
            videos[link] = [{"status": "success", "data": [{
                "vdoLink": video,
                "topDescription": f"บทที่ {k}: {th}",
                "PDFlink": doc,
                "bottomDescription": f"{en}. " + " · ".join(notes)}]}]
        write(f"courses/{c['file']}.json", {
            "screenTitle": c["screen"], "course": c["course"],
            "records": [{"title": c["title"], "description": c["description"], "list": lst}],
            "videos": videos})
