"""Item banks of the Listening section: photographs, question-response items,
conversations and talks. Each maker returns plain dicts that generate_content.py
turns into records and speech."""

import random

from common import (MEN, WOMEN, FIRST_MEN, FIRST_WOMEN, COMPANIES, CITIES, DAYS, TIMES,
                    DEPARTMENTS, DOCUMENTS, PRODUCTS, EVENTS, ROOMS, place_answer)

# ---------------------------------------------------------------- photographs
# scene: the drawing the media build makes; right: statements true of the picture;
# wrong: believable statements that are not.
SCENES = [
    dict(scene="desk_reading", th="ผู้ชายนั่งอ่านเอกสารอยู่ที่โต๊ะทำงาน",
         right=["The man is reading a document at his desk.", "A man is seated at a desk."],
         wrong=["The man is putting on a jacket.", "The man is closing a window.",
                "The desk is being moved.", "The man is talking on the phone."]),
    dict(scene="laptop_typing", th="ผู้หญิงกำลังพิมพ์งานบนแล็ปท็อป",
         right=["The woman is typing on a laptop.", "A woman is using a computer."],
         wrong=["The woman is printing some pages.", "The woman is drinking from a cup.",
                "The laptop is being repaired.", "The woman is standing at a counter."]),
    dict(scene="meeting_table", th="กลุ่มคนนั่งล้อมโต๊ะประชุม",
         right=["Some people are seated around a table.", "A meeting is taking place."],
         wrong=["The chairs are stacked in a corner.", "The people are leaving the room.",
                "Someone is cleaning the table.", "They are looking out the window."]),
    dict(scene="warehouse_boxes", th="กล่องถูกวางซ้อนกันบนชั้นวางในโกดัง",
         right=["Boxes have been stacked on the shelves.", "Some cartons are arranged on shelving units."],
         wrong=["A worker is opening a box.", "The shelves are being painted.",
                "The boxes are being loaded onto a truck.", "The floor is covered with papers."]),
    dict(scene="bicycle_tree", th="จักรยานจอดพิงต้นไม้อยู่",
         right=["A bicycle has been parked next to a tree.", "A bike is leaning against a tree."],
         wrong=["A man is riding a bicycle.", "Leaves are being swept from the path.",
                "The tree is being cut down.", "A bicycle is being repaired."]),
    dict(scene="ladder_painting", th="ผู้ชายยืนบนบันไดและกำลังทาสีผนัง",
         right=["A man is standing on a ladder.", "A worker is painting a wall."],
         wrong=["A man is carrying a ladder.", "The ladder is lying on the floor.",
                "A man is hanging a picture.", "The wall is being torn down."]),
    dict(scene="presentation", th="ผู้หญิงกำลังนำเสนองานและชี้ไปที่แผนภูมิบนจอ",
         right=["A woman is giving a presentation.", "A woman is pointing at a chart."],
         wrong=["The audience is standing in line.", "The screen is being installed.",
                "A woman is turning off a projector.", "All of the chairs are empty."]),
    dict(scene="watering_plants", th="ผู้หญิงกำลังรดน้ำต้นไม้ในกระถาง",
         right=["A woman is watering some plants.", "Some potted plants are being watered."],
         wrong=["A woman is planting a tree.", "The plants are being carried outside.",
                "A woman is picking some flowers.", "The pots are being washed."]),
    dict(scene="shop_counter", th="ลูกค้ากำลังจ่ายเงินให้พนักงานที่เคาน์เตอร์",
         right=["A customer is paying at the counter.", "A cashier is serving a customer."],
         wrong=["The shop is closed for the day.", "A customer is trying on a hat.",
                "The cashier is stocking the shelves.", "Some bags are being unpacked."]),
    dict(scene="bus_stop", th="ผู้คนยืนรอรถประจำทางที่ป้ายรถเมล์",
         right=["Some people are waiting at a bus stop.", "Passengers are standing near a sign."],
         wrong=["The passengers are getting off a bus.", "A bus is being washed.",
                "The people are crossing the street.", "A sign is being put up."]),
    dict(scene="photocopier", th="ผู้ชายกำลังใช้เครื่องถ่ายเอกสาร",
         right=["A man is using a photocopier.", "A man is making some copies."],
         wrong=["A man is fixing a printer.", "A man is opening a drawer.",
                "Some paper is being thrown away.", "The machine is being unpacked."]),
    dict(scene="empty_office", th="สำนักงานว่างเปล่า เก้าอี้ถูกดันเข้าไปใต้โต๊ะ",
         right=["The chairs have been pushed under the desks.", "The office is unoccupied."],
         wrong=["Some workers are arranging the chairs.", "The desks are covered with boxes.",
                "A man is sitting at a desk.", "The lights are being replaced."]),
    dict(scene="boats_dock", th="เรือหลายลำจอดเทียบท่าอยู่ริมท่าเรือ",
         right=["Some boats are docked at a pier.", "Boats are floating near a dock."],
         wrong=["People are swimming in the water.", "A boat is being lifted out of the water.",
                "Some fishermen are pulling in a net.", "The pier is crowded with tourists."]),
    dict(scene="living_room", th="หนังสือถูกจัดเรียงไว้บนชั้น และมีโคมไฟวางอยู่ข้างโซฟา",
         right=["Books have been arranged on a shelf.", "A lamp has been placed beside a sofa."],
         wrong=["Someone is reading on the sofa.", "The shelf is being assembled.",
                "A lamp is being switched on.", "Cushions are piled on the floor."]),
    dict(scene="handshake", th="คนสองคนกำลังจับมือกัน",
         right=["Two people are shaking hands.", "Two colleagues are greeting each other."],
         wrong=["Two people are exchanging documents.", "Two people are putting on their coats.",
                "Two people are waving goodbye.", "The people are sitting across from each other."]),
    dict(scene="carrying_box", th="ผู้ชายกำลังยกกล่องเดินอยู่",
         right=["A man is carrying a box.", "A man is holding a package in both hands."],
         wrong=["A man is taping a box shut.", "A man is unloading a van.",
                "A man is sitting on a box.", "Some boxes are being stacked on a cart."]),
]


def photographs(rng, count, start):
    """Photograph items: statements A-D about one picture. Scenes are taken in one fixed
    order from `start`, so two tests never share a picture; a second pass over the bank
    uses the other right statement of each scene."""
    scenes = list(SCENES)
    random.Random(7).shuffle(scenes)
    items = []
    for k in range(start, start + count):
        s = scenes[k % len(scenes)]
        right = s["right"][(k // len(scenes)) % 2]
        wrong = list(s["wrong"])
        rng.shuffle(wrong)
        choices, idx = place_answer(rng, right, wrong)
        letter = "ABCD"[idx - 1]
        items.append(dict(
            scene=s["scene"], statements=choices, index=idx,
            script=[f"({l}) {t}" for l, t in zip("ABCD", choices)],
            explain_th=f"ภาพแสดง{s['th']} ข้อ ({letter}) บรรยายภาพได้ถูกต้อง ตัวเลือกอื่นกล่าวถึงสิ่งที่ไม่ปรากฏในภาพ",
            explain_en=f"({letter}) matches the picture; the other statements describe actions or things that are not shown."))
    return items


# ----------------------------------------------------------- question-response
def _qr_templates(p):
    """Question-response families. Each returns (question, right, [wrong, wrong], kind_th, kind_en)."""
    man, woman = p.take("men", MEN), p.take("women", WOMEN)
    ev, evt = p.take("events", EVENTS)
    doc, doct = p.take("docs", DOCUMENTS)
    day, dayt = p.take("days", DAYS)
    dept, deptt = p.take("depts", DEPARTMENTS)
    prod, prodt = p.take("products", PRODUCTS)
    city, cityt = p.take("cities", CITIES)
    time_en, time_th, _ = p.take("times", TIMES)
    room = p.take("rooms", ROOMS)
    return [
        (f"When does the {ev} start?", f"At {time_en}, I believe.",
         [f"In conference room {room}.", f"Yes, it was a great {ev.split()[-1]}."],
         "When ถามเวลา", "a When question asks for a time"),
        (f"Where should I put these {prod}?", "On the shelf by the front door.",
         ["About twenty of them.", f"They arrived last {day}."],
         "Where ถามสถานที่", "a Where question asks for a place"),
        (f"Who is in charge of the {doc}?", f"{woman[0]} from {dept}.",
         [f"By {day} afternoon.", "It's in the top drawer."],
         "Who ถามบุคคล", "a Who question asks for a person"),
        (f"Why was the {ev} postponed?", f"Because the speaker's flight from {city} was delayed.",
         [f"Yes, it was held in room {room}.", "I'll post it on the board."],
         "Why ถามเหตุผล", "a Why question asks for a reason"),
        (f"How did the {ev} go yesterday?", "Better than we expected.",
         ["By train, probably.", "On the third floor."],
         "How ถามความเป็นไปหรือความคิดเห็น", "How did ... go asks for an opinion of the result"),
        (f"Have you finished the {doc} yet?", f"I'll have it done by {day}.",
         [f"It's a {doc.split()[-1]} about {dept}.", "No, I haven't been there."],
         "คำถาม Yes/No ที่ตอบโดยอ้อมได้", "a yes-no question can be answered indirectly"),
        (f"Would you like to meet on {day} or later in the week?", f"{day} works best for me.",
         ["Yes, I met him last week.", "It's a weekly meeting."],
         "คำถามให้เลือก (or)", "a choice question expects one of the options"),
        (f"Why don't we order more {prod} for the office?", "That's a good idea.",
         ["Because they were sold out.", "I ordered the soup."],
         "Why don't we ... เป็นการชักชวน/เสนอแนะ", "Why don't we ... is a suggestion, not a request for a reason"),
        (f"The printer in the {dept} office isn't working again.", "I'll call the technician right away.",
         ["Twenty pages, please.", "He works in the office next door."],
         "ประโยคบอกเล่าที่แจ้งปัญหา", "a statement of a problem expects a response that deals with it"),
        (f"Could you send me the {doc} before the {ev}?", "Sure, I'll e-mail it to you now.",
         ["I sent it by courier.", f"The {ev} was very useful."],
         "คำขอร้อง Could you ...", "Could you ... is a request; the right response agrees to it"),
        (f"How long will the renovation of the lobby take?", "About three weeks.",
         ["It's on the ground floor.", "Yes, it looks much better."],
         "How long ถามระยะเวลา", "How long asks for a length of time"),
        (f"Isn't {man[0]} transferring to the {city} branch?", "Yes, he leaves next month.",
         [f"The branch opens at {time_en}.", "I transferred the money yesterday."],
         "คำถามปฏิเสธ (Isn't ...) ตอบเหมือนคำถามธรรมดา", "a negative question is answered like a plain yes-no question"),
        (f"How much does it cost to ship these {prod} overseas?", "Let me check the rate for you.",
         ["Two boxes, please.", "They were shipped last week."],
         "How much ถามราคา", "How much asks for a price"),
        (f"Which hotel are the visitors from {city} staying at?", "The one across from the station.",
         ["For three nights.", "They visited last year."],
         "Which ถามเพื่อให้ระบุสิ่งใดสิ่งหนึ่ง", "Which asks the listener to identify one thing"),
        (f"You've already reviewed the {doc}, haven't you?", "Not yet, I've been busy with clients.",
         ["It's been renewed until next year.", f"The view from {room} is nice."],
         "คำถามแบบ tag question", "a tag question asks for confirmation"),
        (f"Do you know where the {ev} will be held?", "In the main hall downstairs.",
         ["It'll be held next month.", "Yes, I'll hold it for you."],
         "คำถามแบบ Do you know where ... ถามสถานที่โดยอ้อม", "Do you know where ... is an indirect question about a place"),
        (f"What time does the {dept} office close today?", "Earlier than usual, at three.",
         ["It's close to the station.", "About an hour ago."],
         "What time ถามเวลา", "What time asks for a clock time"),
        (f"Should we take a taxi or the subway to the {ev}?", "The subway will be faster at this hour.",
         ["I'll take two, please.", "It starts at noon."],
         "คำถามให้เลือก (or)", "a choice question expects one of the options"),
        (f"I can't find the key to the supply room.", f"{woman[0]} has a spare one.",
         ["The room is on the left.", "Yes, it's a key issue."],
         "ประโยคบอกเล่าที่แจ้งปัญหา", "a statement of a problem expects a helpful response"),
        (f"Who will replace {man[0]} while he's on leave?", f"Someone from the {city} office.",
         ["He'll leave at five.", "On the top shelf."],
         "Who ถามบุคคล", "a Who question asks for a person"),
        (f"Why hasn't the shipment of {prod} arrived?", "There was a problem at the port.",
         ["By express mail.", "Yes, it's a large shipment."],
         "Why ถามเหตุผล", "a Why question asks for a reason"),
        (f"Would you mind reviewing my slides for the {ev}?", "Not at all. Send them over.",
         ["Yes, I reviewed the menu.", "They slid off the table."],
         "Would you mind ... เป็นคำขอร้อง ตอบ Not at all = ยินดี", "Would you mind ... is a request; Not at all accepts it"),
        (f"When will the new {prod} be in stock?", "We're expecting them next week.",
         ["In the storage room.", "Stock prices went up."],
         "When ถามเวลา", "a When question asks for a time"),
        (f"Where did you put the copies of the {doc}?", "They're on your desk.",
         ["Twenty copies.", "I put in a request."],
         "Where ถามสถานที่", "a Where question asks for a place"),
        (f"How often is the {ev} held?", "Once a year, in the spring.",
         ["About two hours.", "In the auditorium."],
         "How often ถามความถี่", "How often asks for frequency"),
        (f"Where can I find the new {dept} manager?", "Her office is at the end of the hall.",
         ["She started on Monday.", "I found it on the desk."],
         "Where ถามสถานที่", "a Where question asks for a place"),
    ]


def question_response(picker, rng, count):
    """Question-response items with three spoken answers."""
    items = []
    used = set()
    while len(items) < count:
        families = _qr_templates(picker)
        rng.shuffle(families)
        for q, right, wrong, kind_th, kind_en in families:
            if q in used or len(items) >= count:
                continue
            used.add(q)
            choices, idx = place_answer(rng, right, wrong, 3)
            letter = "ABC"[idx - 1]
            items.append(dict(
                question=q, responses=choices, index=idx,
                explain_th=f"โจทย์เป็น{kind_th} คำตอบที่เหมาะสมคือ ({letter}) \"{right}\" ตัวเลือกอื่นไม่ได้ตอบคำถามโดยตรง",
                explain_en=f"Note: {kind_en}. ({letter}) \"{right}\" is the only logical response."))
            break
    return items


# ------------------------------------------------------------- conversations
# Each maker returns lines [(speaker, text)], and three questions
# (question, right, wrong list, Thai explanation).

def _conv_meeting(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    doc, doct = p.take("docs", DOCUMENTS)
    day, dayt = p.take("days", DAYS)
    t_en, t_th, t_num = p.take("times", TIMES)
    room = p.take("rooms", ROOMS)
    lines = [
        ("M", f"Hi {w[0]}, do you have time to go over the {doc} with me this morning?"),
        ("W", f"I'm sorry, I'm meeting a client all morning. Could we do it at {t_en} instead?"),
        ("M", "That's fine. The director wants it finalized before the end of the day."),
        ("W", f"Okay. Why don't you reserve conference room {room}? It has a large screen."),
        ("M", "Good idea. I'll book it right now."),
    ]
    qs = [
        ("What does the man want to do?", f"Review a {doc}", ["Hire a new assistant", "Visit a client", "Repair a screen"],
         f"ผู้ชายขอให้ผู้หญิงช่วยตรวจดู{doct} (go over the {doc})"),
        ("Why is the woman unavailable in the morning?", "She is meeting a client",
         ["She is on vacation", "She is giving a presentation", "She is training new staff"],
         "ผู้หญิงบอกว่า I'm meeting a client all morning คือติดพบลูกค้าทั้งช่วงเช้า"),
        ("What will the man most likely do next?", "Reserve a room", ["Call the director", "Print some copies", "Set up a screen"],
         f"ผู้หญิงแนะนำให้จองห้อง {room} และผู้ชายตอบว่า I'll book it right now"),
    ]
    return lines, qs


def _conv_order(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    prod, prodt = p.take("products", PRODUCTS)
    comp, compt = p.take("companies", COMPANIES)
    day, dayt = p.take("days", DAYS)
    lines = [
        ("W", f"Hello, I'm calling from {comp}. We ordered forty {prod} from your store last week, but only thirty arrived."),
        ("M", "I'm very sorry about that. Let me check your order... Yes, the rest were left in our warehouse by mistake."),
        ("W", f"We need them for a staff event on {day}. Can they be delivered before then?"),
        ("M", "Absolutely. I'll send them by express courier today, and there will be no charge for shipping."),
    ]
    qs = [
        ("What problem does the woman mention?", "An order is incomplete",
         ["A product is damaged", "A bill is incorrect", "A store is closed"],
         f"ผู้หญิงบอกว่าสั่ง{prodt} 40 ชิ้น แต่ได้รับเพียง 30 ชิ้น แปลว่าสินค้ามาไม่ครบ"),
        (f"What is happening on {day}?", "A staff event", ["A store opening", "A product launch", "A warehouse inspection"],
         f"ผู้หญิงกล่าวว่า We need them for a staff event on {day}"),
        ("What does the man offer to do?", "Provide free shipping",
         ["Give a full refund", "Send a catalog", "Visit the woman's office"],
         "ผู้ชายบอกว่าจะส่งด่วนวันนี้โดย there will be no charge for shipping คือไม่คิดค่าส่ง"),
    ]
    return lines, qs


def _conv_travel(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    city, cityt = p.take("cities", CITIES)
    ev, evt = p.take("events", EVENTS)
    lines = [
        ("M", f"{w[0]}, have you booked your flight to {city} for the {ev} yet?"),
        ("W", "Not yet. The direct flights are all full, so I might have to change planes."),
        ("M", "Have you thought about taking the train? It's only four hours, and you can work on the way."),
        ("W", "That's true. I'll check the train schedule online this afternoon."),
    ]
    qs = [
        ("Where is the woman going?", f"To {city}", ["To the airport hotel", "To a branch office downtown", "To a train factory"],
         f"ผู้ชายถามว่าจองเที่ยวบินไป{cityt}แล้วหรือยัง"),
        ("What problem does the woman have?", "Direct flights are unavailable",
         ["Her passport has expired", "The event was canceled", "Her luggage is lost"],
         "ผู้หญิงบอกว่า The direct flights are all full เที่ยวบินตรงเต็มหมดแล้ว"),
        ("What does the man suggest?", "Taking a train", ["Renting a car", "Leaving a day early", "Joining the event online"],
         "ผู้ชายแนะนำว่า Have you thought about taking the train?"),
    ]
    return lines, qs


def _conv_it(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    dept, deptt = p.take("depts", DEPARTMENTS)
    lines = [
        ("W", f"Hi, this is {w[0]} in {dept}. My computer keeps shutting down whenever I open the accounting software."),
        ("M", "That sounds like the update we installed last night. A few other people have reported the same thing."),
        ("W", "I have to send invoices to clients by noon. Is there anything I can do?"),
        ("M", "You can use the laptop in the meeting room for now. I'll come by your desk in twenty minutes."),
    ]
    qs = [
        ("Who most likely is the man?", "A technical support worker", ["An accountant", "A sales manager", "A client"],
         "ผู้หญิงโทรแจ้งปัญหาคอมพิวเตอร์ และผู้ชายพูดถึง update ที่ติดตั้งไป จึงน่าจะเป็นเจ้าหน้าที่ไอที"),
        ("What does the woman need to do by noon?", "Send invoices", ["Attend a meeting", "Install software", "Call a supplier"],
         "ผู้หญิงบอกว่า I have to send invoices to clients by noon"),
        ("What does the man tell the woman to do?", "Use a different computer",
         ["Restart her computer", "Contact the software maker", "Work from home"],
         "ผู้ชายบอกให้ใช้แล็ปท็อปในห้องประชุมไปก่อน (use the laptop in the meeting room)"),
    ]
    return lines, qs


def _conv_restaurant(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    day, dayt = p.take("days", DAYS)
    lines = [
        ("M", f"Good afternoon. I'd like to reserve a table for twelve people on {day} evening for a retirement party."),
        ("W", "Let me see... Our main dining room is fully booked, but our private room upstairs is available."),
        ("M", "That would be even better. Do you offer a set menu for groups?"),
        ("W", "Yes, we do. I'll e-mail you our group menu so you can choose in advance."),
    ]
    qs = [
        ("Why is the man calling?", "To make a reservation", ["To order a cake", "To apply for a job", "To complain about a meal"],
         "ผู้ชายโทรมาเพื่อจองโต๊ะ (I'd like to reserve a table)"),
        ("What is the occasion?", "A retirement party", ["A birthday dinner", "A business lunch", "A wedding anniversary"],
         "ผู้ชายบอกว่าจัดงาน retirement party หรืองานเลี้ยงเกษียณ"),
        ("What will the woman send the man?", "A menu", ["A bill", "A map", "A receipt"],
         "ผู้หญิงบอกว่า I'll e-mail you our group menu"),
    ]
    return lines, qs


def _conv_hiring(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    dept, deptt = p.take("depts", DEPARTMENTS)
    lines = [
        ("W", f"{m[0]}, we've received over fifty applications for the {dept} assistant position."),
        ("M", "That's a lot more than we expected. Have you started choosing candidates for interviews?"),
        ("W", "I've picked eight so far. But I'd like you to look at their résumés before I contact them."),
        ("M", "Sure. Put them in the shared folder and I'll read them tonight."),
    ]
    qs = [
        ("What are the speakers discussing?", "Hiring a new employee", ["Planning a trip", "Moving to a new office", "Training volunteers"],
         f"ทั้งสองคุยกันเรื่องผู้สมัครตำแหน่งผู้ช่วย{deptt}"),
        ("What does the man say about the applications?", "There are more than expected",
         ["Many are incomplete", "They arrived late", "Most are from students"],
         "ผู้ชายบอกว่า That's a lot more than we expected"),
        ("What does the woman ask the man to do?", "Review some résumés", ["Call some candidates", "Write a job ad", "Lead the interviews"],
         "ผู้หญิงอยากให้ผู้ชายดูเรซูเม่ก่อน (look at their résumés)"),
    ]
    return lines, qs


def _conv_office_move(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    day, dayt = p.take("days", DAYS)
    lines = [
        ("M", "Did you hear that our team is moving to the fifth floor next month?"),
        ("W", "Yes, I'm glad. We'll finally have enough space for everyone, and there's a kitchen on that floor."),
        ("M", f"The facilities manager wants each of us to pack our own desks by {day}."),
        ("W", "Then I'd better get some boxes from the mailroom this afternoon."),
    ]
    qs = [
        ("What will happen next month?", "A team will change floors", ["A kitchen will close", "A manager will retire", "New staff will join"],
         "ผู้ชายบอกว่าทีมจะย้ายไปชั้น 5 เดือนหน้า"),
        ("Why is the woman pleased?", "There will be more space", ["She will get a promotion", "Her desk is near a window", "The move is canceled"],
         "ผู้หญิงบอกว่า We'll finally have enough space for everyone"),
        ("What will the woman probably do this afternoon?", "Get some boxes", ["Clean the kitchen", "Meet the manager", "Unpack her desk"],
         "ผู้หญิงบอกว่าจะไปเอากล่องจากห้องไปรษณีย์ (get some boxes from the mailroom)"),
    ]
    return lines, qs


def _conv_conference(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    city, cityt = p.take("cities", CITIES)
    lines = [
        ("W", f"Are you presenting at the marketing conference in {city} again this year?"),
        ("M", "I was planning to, but the registration deadline passed before I could submit my proposal."),
        ("W", "Actually, the organizers extended the deadline until Friday. I saw it on their website this morning."),
        ("M", "Really? Then I'll finish my proposal tonight and send it tomorrow."),
    ]
    qs = [
        ("What event are the speakers discussing?", "A conference", ["A sports competition", "A company picnic", "A job fair"],
         "ทั้งสองคุยกันเรื่อง marketing conference"),
        ("What does the woman tell the man?", "A deadline has been extended",
         ["A website is down", "A speaker has canceled", "A venue has changed"],
         "ผู้หญิงบอกว่า the organizers extended the deadline until Friday"),
        ("What will the man do tonight?", "Complete a proposal", ["Book a hotel", "Check a website", "Call the organizers"],
         "ผู้ชายบอกว่า I'll finish my proposal tonight"),
    ]
    return lines, qs


def _conv_repair(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    day, dayt = p.take("days", DAYS)
    lines = [
        ("W", "Hello, I'm calling about the air conditioner in our office. It's making a loud noise and the room is getting warm."),
        ("M", f"I'm sorry to hear that. Our technicians are fully booked today, but someone can come on {day} morning."),
        ("W", "That's too late. We have clients visiting tomorrow."),
        ("M", "In that case, I can lend you two portable fans until the repair is done. I'll have them delivered this afternoon."),
    ]
    qs = [
        ("What problem does the woman report?", "A machine is noisy", ["A window is broken", "A delivery is late", "A light is flickering"],
         "ผู้หญิงบอกว่าเครื่องปรับอากาศมีเสียงดัง (making a loud noise)"),
        ("Why is the woman concerned?", "Clients are coming soon", ["Her office is closing", "The repair is expensive", "A technician was rude"],
         "ผู้หญิงบอกว่า We have clients visiting tomorrow"),
        ("What does the man offer to do?", "Lend some equipment", ["Give a discount", "Send a new air conditioner", "Call another company"],
         "ผู้ชายเสนอให้ยืมพัดลมสองตัว (lend you two portable fans)"),
    ]
    return lines, qs


def _conv_printing(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    ev, evt = p.take("events", EVENTS)
    lines = [
        ("M", f"Hi, I'd like to print two hundred brochures for our {ev} next week."),
        ("W", "Certainly. Would you like them on regular paper or on our thicker, glossy paper?"),
        ("M", "The glossy paper, please. Can they be ready by Thursday?"),
        ("W", "Yes. If you upload the design to our website today, we'll have them ready on Wednesday afternoon."),
    ]
    qs = [
        ("Where does the woman most likely work?", "At a print shop", ["At a paper factory", "At a travel agency", "At an event hall"],
         "ผู้ชายขอพิมพ์โบรชัวร์ ผู้หญิงจึงทำงานที่ร้านพิมพ์"),
        ("What does the man choose?", "Glossy paper", ["Regular paper", "A larger size", "Express delivery"],
         "ผู้ชายตอบว่า The glossy paper, please"),
        ("What is the man asked to do today?", "Upload a design", ["Pay a deposit", "Pick up a sample", "Sign a form"],
         "ผู้หญิงบอกว่า If you upload the design to our website today"),
    ]
    return lines, qs


def _conv_budget(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    dept, deptt = p.take("depts", DEPARTMENTS)
    lines = [
        ("W", f"{m[0]}, I just got the numbers from {dept}. We spent more on travel this quarter than we planned."),
        ("M", "That's because of the trade show in Singapore. The flights were much more expensive than last year."),
        ("W", "We should hold more meetings online next quarter to save money."),
        ("M", "Agreed. I'll mention it at the managers' meeting on Monday."),
    ]
    qs = [
        ("What are the speakers mainly discussing?", "Travel costs", ["A new office", "Staff salaries", "A product design"],
         "ผู้หญิงบอกว่าค่าเดินทางไตรมาสนี้สูงกว่าแผน"),
        ("According to the man, why did spending increase?", "Flights were expensive", ["More staff were hired", "A hotel raised prices", "A show was canceled"],
         "ผู้ชายบอกว่าเที่ยวบินแพงกว่าปีที่แล้วมาก"),
        ("What does the woman suggest?", "Holding meetings online", ["Canceling the trade show", "Hiring a travel agent", "Reducing office hours"],
         "ผู้หญิงเสนอว่า We should hold more meetings online"),
    ]
    return lines, qs


def _conv_delivery(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    prod, prodt = p.take("products", PRODUCTS)
    lines = [
        ("M", f"Excuse me, I'm here to deliver a box of {prod} for Ms. Lopez in the design department."),
        ("W", "She's in a meeting right now, but I can sign for it."),
        ("M", "Great. Please print your name here and sign below it."),
        ("W", "Sure. Oh, and could you leave the box by the elevator? I'll ask someone to bring it upstairs."),
    ]
    qs = [
        ("Who most likely is the man?", "A delivery person", ["A designer", "A receptionist", "A security guard"],
         "ผู้ชายบอกว่ามาส่งกล่องสินค้า (I'm here to deliver)"),
        ("What does the woman offer to do?", "Sign for a package", ["Call Ms. Lopez", "Carry the box upstairs", "Open the box"],
         "ผู้หญิงบอกว่า I can sign for it"),
        ("Where does the woman ask the man to leave the box?", "By the elevator", ["At the front desk", "In a meeting room", "Outside the building"],
         "ผู้หญิงขอให้วางไว้ข้างลิฟต์ (by the elevator)"),
    ]
    return lines, qs


def _conv_feedback(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    lines = [
        ("W", "Have you read the customer comments about our new mobile app?"),
        ("M", "Yes. Most people like the design, but many say it's hard to find the search button."),
        ("W", "Then let's make the button bigger and move it to the top of the screen."),
        ("M", "Good idea. I'll ask the developers if they can update it before the end of the month."),
    ]
    qs = [
        ("What are the speakers discussing?", "A mobile application", ["A printed catalog", "A store layout", "A television advertisement"],
         "ทั้งสองคุยเรื่องความเห็นลูกค้าเกี่ยวกับแอปมือถือ"),
        ("What do customers complain about?", "A button is hard to find", ["The app is expensive", "The app is slow", "The colors are too dark"],
         "ลูกค้าบอกว่าหาปุ่มค้นหายาก"),
        ("What will the man do next?", "Talk to some developers", ["Write a survey", "Test a new phone", "Call some customers"],
         "ผู้ชายบอกว่า I'll ask the developers"),
    ]
    return lines, qs


CONVERSATIONS = [_conv_meeting, _conv_order, _conv_travel, _conv_it, _conv_restaurant,
                 _conv_hiring, _conv_office_move, _conv_conference, _conv_repair, _conv_printing,
                 _conv_budget, _conv_delivery, _conv_feedback]


# ---------------------------------------------------------------------- talks
def _talk_tour(p):
    comp, compt = p.take("companies", COMPANIES)
    lines = [f"Welcome to {comp}, and thank you for joining today's factory tour.",
             "We'll begin in the design studio, where our products are first sketched and tested.",
             "Please note that photography is not allowed inside the production area.",
             "At the end of the tour, each of you will receive a discount coupon for our online store."]
    qs = [("Who most likely are the listeners?", "Visitors on a tour", ["New employees", "Store managers", "Product designers"],
           "ผู้พูดกล่าวต้อนรับและขอบคุณที่มาร่วม factory tour ผู้ฟังจึงเป็นผู้มาเยี่ยมชม"),
          ("What are listeners asked not to do?", "Take photographs", ["Touch the products", "Eat in the studio", "Leave the group"],
           "ผู้พูดบอกว่า photography is not allowed inside the production area"),
          ("What will listeners receive at the end?", "A discount coupon", ["A free sample", "A printed map", "A company brochure"],
           "ผู้พูดบอกว่า each of you will receive a discount coupon")]
    return lines, qs


def _talk_voicemail(p):
    w, m = p.take("women", WOMEN), p.take("fm", FIRST_MEN)
    day, dayt = p.take("days", DAYS)
    t_en, t_th, t_num = p.take("times", TIMES)
    lines = [f"Hello {m[0]}, this is {w[0]} from Dr. Lee's dental office.",
             f"I'm calling to remind you of your appointment on {day} at {t_en}.",
             "Unfortunately, Dr. Lee will be at a conference that day, so we'd like to move your appointment to the following week.",
             "Please call us back at five five five, two one nine zero to choose a new time."]
    qs = [("Where does the speaker work?", "At a dental office", ["At a hotel", "At a pharmacy", "At a travel agency"],
           "ผู้พูดบอกว่าโทรมาจาก Dr. Lee's dental office คลินิกทันตกรรม"),
          ("Why does the appointment need to be changed?", "A doctor will be away",
           ["The office is being renovated", "A payment is missing", "The listener requested it"],
           "ผู้พูดบอกว่าทันตแพทย์จะไปประชุมวันนั้น (will be at a conference)"),
          ("What is the listener asked to do?", "Call the office back", ["Arrive early", "Send a form", "Visit a website"],
           "ผู้พูดขอให้โทรกลับ (Please call us back)")]
    return lines, qs


def _talk_announcement(p):
    dept, deptt = p.take("depts", DEPARTMENTS)
    day, dayt = p.take("days", DAYS)
    lines = ["Good morning, everyone. Before we start, I have a quick announcement.",
             f"The parking garage will be closed on {day} while the lights are being replaced.",
             "On that day, staff may park in the public lot on Pine Street, and the company will pay the fee.",
             "Just keep your receipt and give it to the front desk by the end of the week."]
    qs = [("What is the announcement mainly about?", "A parking garage closure",
           ["A new company policy on travel", "A change in office hours", "A staff lunch"],
           f"ผู้พูดแจ้งว่าลานจอดรถจะปิดใน{dayt}"),
          ("Why will the garage be closed?", "Lights will be replaced", ["The floor will be painted", "A car show will be held", "A gate is broken"],
           "ผู้พูดบอกว่า while the lights are being replaced"),
          ("What should listeners give to the front desk?", "A parking receipt", ["A signed form", "A security badge", "A car key"],
           "ผู้พูดบอกว่า keep your receipt and give it to the front desk")]
    return lines, qs


def _talk_radio(p):
    city, cityt = p.take("cities", CITIES)
    lines = [f"You're listening to City Radio in {city}. Now for the traffic report.",
             "The Harbor Bridge is closed in both directions because of road repairs.",
             "Drivers heading downtown should use the West Tunnel instead, which may add about fifteen minutes to your trip.",
             "Stay tuned, because after the news we'll be talking to the organizer of this weekend's food festival."]
    qs = [("What is the report mainly about?", "Traffic conditions", ["Weather conditions", "A sports event", "Local elections"],
           "ผู้พูดบอกว่า Now for the traffic report รายงานสภาพการจราจร"),
          ("What are drivers advised to do?", "Use a tunnel", ["Take a train", "Leave work early", "Park outside the city"],
           "ผู้พูดแนะนำว่า should use the West Tunnel instead"),
          ("What will listeners hear after the news?", "An interview with an organizer",
           ["A weather update", "A music program", "A business report"],
           "ผู้พูดบอกว่าจะคุยกับผู้จัดงาน food festival (talking to the organizer)")]
    return lines, qs


def _talk_training(p):
    w = p.take("women", WOMEN)
    lines = [f"Hello, and welcome to this afternoon's training session. I'm {w[0]} from customer service.",
             "Today I'll show you how to use our new system for tracking customer complaints.",
             "You'll notice that every complaint now receives a reference number automatically.",
             "First, please open the manual on your desk to page twelve."]
    qs = [("What is the purpose of the session?", "To introduce a new system", ["To welcome new clients", "To review sales figures", "To explain a refund policy"],
           "ผู้พูดบอกว่าจะสอนวิธีใช้ระบบใหม่ (how to use our new system)"),
          ("What happens automatically?", "A reference number is assigned",
           ["An e-mail is sent to a manager", "A refund is issued", "A report is printed"],
           "ผู้พูดบอกว่า every complaint now receives a reference number automatically"),
          ("What are listeners asked to do first?", "Open a manual", ["Log in to a computer", "Introduce themselves", "Fill out a survey"],
           "ผู้พูดบอกว่า please open the manual on your desk")]
    return lines, qs


def _talk_award(p):
    m = p.take("men", MEN)
    comp, compt = p.take("companies", COMPANIES)
    lines = ["Thank you all for coming to tonight's awards dinner.",
             f"Our Employee of the Year award goes to {m[0]}, who has worked at {comp} for twelve years.",
             "This year he led the project that cut our delivery times in half.",
             "Please join me in welcoming him to the stage to say a few words."]
    qs = [("What is the purpose of the event?", "To present an award", ["To open a new branch", "To announce a merger", "To welcome new staff"],
           "ผู้พูดกล่าวถึงงาน awards dinner และประกาศรางวัลพนักงานดีเด่น"),
          (f"What did {m[0]} do this year?", "He shortened delivery times",
           ["He designed a new product", "He opened an overseas office", "He hired a new team"],
           "ผู้พูดบอกว่า he led the project that cut our delivery times in half"),
          (f"What will {m[0]} most likely do next?", "Give a speech", ["Serve dinner", "Show a video", "Leave the event"],
           "ผู้พูดเชิญขึ้นเวทีเพื่อกล่าวสั้นๆ (to say a few words)")]
    return lines, qs


def _talk_store(p):
    prod, prodt = p.take("products", PRODUCTS)
    lines = ["Attention, shoppers. Our summer sale starts today and runs through Sunday.",
             f"All {prod} are thirty percent off, and members of our rewards program will receive an extra gift.",
             "If you are not yet a member, you can sign up at any checkout counter in just two minutes.",
             "Thank you for shopping with us."]
    qs = [("Where is the announcement being made?", "In a store", ["At a train station", "In a factory", "At a bank"],
           "ผู้พูดเรียกผู้ฟังว่า shoppers และพูดถึงการลดราคา จึงเป็นในร้านค้า"),
          ("What is offered to members of the rewards program?", "An extra gift", ["Free delivery", "A longer warranty", "A parking pass"],
           "ผู้พูดบอกว่า members ... will receive an extra gift"),
          ("According to the speaker, what can be done at the checkout counter?", "Join a program",
           ["Return a product", "Pick up an order", "Pay a bill"],
           "ผู้พูดบอกว่าสมัครสมาชิกได้ที่เคาน์เตอร์ชำระเงิน (sign up at any checkout counter)")]
    return lines, qs


def _talk_museum(p):
    city, cityt = p.take("cities", CITIES)
    lines = [f"Welcome to the {city} Museum of Modern Art. My name is Elena, and I'll be your guide today.",
             "Our tour will last about one hour and will end in the sculpture garden.",
             "Please remember that food and drinks are not allowed in the galleries.",
             "If you'd like to visit the gift shop afterward, show your ticket for ten percent off."]
    qs = [("Who is the speaker?", "A tour guide", ["An artist", "A shop clerk", "A museum director"],
           "ผู้พูดแนะนำตัวว่า I'll be your guide today"),
          ("Where will the tour end?", "In a garden", ["In a gift shop", "At the entrance", "In a cafe"],
           "ทัวร์จะจบที่ sculpture garden"),
          ("How can listeners get a discount?", "By showing a ticket", ["By joining a membership", "By paying in cash", "By taking a survey"],
           "แสดงตั๋วเพื่อรับส่วนลดร้อยละสิบ")]
    return lines, qs


def _talk_meeting_update(p):
    comp, compt = p.take("companies", COMPANIES)
    lines = ["Good afternoon, team. I have some good news about our sales this quarter.",
             f"Thanks to our new online store, {comp} sold twenty percent more than last quarter.",
             "However, our customers are waiting too long for deliveries, so we'll be hiring three more warehouse staff.",
             "I'd like each of you to send me your ideas for improving delivery times by Friday."]
    qs = [("What is the good news?", "Sales have increased", ["A new store opened", "Costs went down", "A prize was won"],
           "ยอดขายเพิ่มขึ้นร้อยละยี่สิบ"),
          ("What problem does the speaker mention?", "Deliveries are slow", ["The website crashed", "Prices are too high", "A product was recalled"],
           "ลูกค้ารอสินค้านานเกินไป (waiting too long for deliveries)"),
          ("What are the listeners asked to do?", "Submit suggestions", ["Work overtime", "Visit the warehouse", "Call customers"],
           "ขอให้ส่งไอเดียปรับปรุงเวลาจัดส่งภายในวันศุกร์")]
    return lines, qs


def _talk_flight(p):
    city, cityt = p.take("cities", CITIES)
    lines = [f"Good evening, passengers. This is your captain speaking. We are now about forty minutes from {city}.",
             "Because of strong winds, we expect a few bumps as we begin our descent.",
             "Please return to your seats and make sure your seat belts are fastened.",
             "Connecting passengers can find their gate information on the screens in the arrival hall."]
    qs = [("Who is the speaker?", "A pilot", ["A flight attendant", "A travel agent", "A gate agent"],
           "ผู้พูดบอกว่า This is your captain speaking"),
          ("What does the speaker say about the weather?", "It is windy", ["It is snowing", "It is foggy", "It is very hot"],
           "ผู้พูดพูดถึง strong winds"),
          ("Where can connecting passengers find gate information?", "On screens in the arrival hall",
           ["At the check-in counter", "In the in-flight magazine", "From the captain"],
           "ข้อมูลประตูอยู่บนจอในโถงผู้โดยสารขาเข้า")]
    return lines, qs


TALKS = [_talk_tour, _talk_voicemail, _talk_announcement, _talk_radio, _talk_training,
         _talk_award, _talk_store, _talk_museum, _talk_meeting_update, _talk_flight]


def sets(makers, picker, rng, count):
    """Question sets of three from the makers, in a shuffled but non-repeating order."""
    out = []
    order = []
    while len(out) < count:
        if not order:
            order = list(makers)
            rng.shuffle(order)
        lines, qs = order.pop()(picker)
        built = []
        for q, right, wrong, th in qs:
            w = list(wrong)
            rng.shuffle(w)
            choices, idx = place_answer(rng, right, w)
            built.append(dict(question=q, choices=choices, index=idx, explain_th=th,
                              explain_en=f"The correct answer is ({'ABCD'[idx - 1]}) {right}."))
        out.append(dict(lines=lines, questions=built))
    return out
