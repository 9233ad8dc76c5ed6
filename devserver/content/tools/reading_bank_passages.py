"""Passages of the Reading section: text completion (blanks [[1]] to [[4]] in the
body) and reading comprehension (single, double and triple passages).

A passage: kind (shown on the picture), header [(label, value)], body [paragraphs],
header_th, body_th (the Thai version, blanks filled in), and either blanks
[(choices with the right one first, Thai explanation)] or questions
[(question, right, [wrong x3], Thai explanation)]."""

from common import (MEN, WOMEN, FIRST_MEN, FIRST_WOMEN, COMPANIES, CITIES, DAYS, MONTHS,
                    DEPARTMENTS, PRODUCTS, EVENTS)


# ------------------------------------------------------------ text completion
def c_email_schedule(p):
    m, w = p.take("men", MEN), p.take("women", WOMEN)
    comp, compt = p.take("companies", COMPANIES)
    day, dayt = p.take("days", DAYS)
    return dict(
        kind="E-mail",
        header=[("To", "All staff"), ("From", f"{w[0]}, Office Manager"), ("Subject", "Elevator maintenance")],
        header_th=[("ถึง", "พนักงานทุกคน"), ("จาก", f"{w[1]} ผู้จัดการสำนักงาน"), ("เรื่อง", "การซ่อมบำรุงลิฟต์")],
        body=[f"Please note that both elevators in our building will be out of service on {day} from 8 A.M. to noon. "
              "A technician will [[1]] the annual safety inspection during that time.",
              "Staff who need to move heavy items between floors should do so [[2]] Wednesday. [[3]]",
              f"We apologize for the inconvenience and thank you for your [[4]]. — {comp}"],
        body_th=[f"โปรดทราบว่าลิฟต์ทั้งสองตัวในอาคารของเราจะงดให้บริการใน{dayt} ตั้งแต่ 8.00 น. ถึงเที่ยง "
                 "ช่างเทคนิคจะดำเนินการตรวจสอบความปลอดภัยประจำปีในช่วงเวลาดังกล่าว",
                 "พนักงานที่ต้องขนย้ายของหนักระหว่างชั้นควรทำก่อนวันพุธ ระหว่างนั้นบันไดทุกจุดยังคงเปิดใช้งานตามปกติ",
                 f"เราขออภัยในความไม่สะดวกและขอขอบคุณสำหรับความร่วมมือ — {compt}"],
        blanks=[(["conduct", "conducts", "conducted", "conducting"], "หลัง will ต้องใช้กริยารูปพื้นฐาน conduct"),
                (["before", "since", "among", "within"], "before Wednesday แปลว่าก่อนวันพุธ เหมาะกับการขนย้ายก่อนลิฟต์ปิด"),
                (["The stairways will remain open as usual.", "The inspection was completed last year.",
                  "New elevators are very expensive.", "Please submit your timesheet by Friday."],
                 "ประโยคที่เหมาะสมต้องต่อเนื่องกับเรื่องการเดินทางระหว่างชั้นในช่วงลิฟต์ปิด"),
                (["cooperation", "cooperate", "cooperative", "cooperatively"], "หลัง your ต้องใช้คำนาม cooperation")])


def c_notice_hours(p):
    comp, compt = p.take("companies", COMPANIES)
    month, montht = p.take("months", MONTHS)
    return dict(
        kind="Notice",
        header=[("", f"{comp} — Customers")], header_th=[("", f"{compt} — ถึงลูกค้า")],
        body=[f"Beginning in {month}, our store will [[1]] its opening hours. We will open at 8 A.M. instead of 9 A.M. on weekdays.",
              "This change is a [[2]] to the many requests we received in our customer survey. [[3]]",
              "Weekend hours will stay the same. We look forward to [[4]] you earlier in the day!"],
        body_th=[f"ตั้งแต่เดือน{montht}เป็นต้นไป ร้านของเราจะขยายเวลาเปิดทำการ โดยจะเปิด 8.00 น. แทน 9.00 น. ในวันธรรมดา",
                 "การเปลี่ยนแปลงนี้เป็นการตอบสนองต่อคำขอจำนวนมากที่ได้รับจากแบบสำรวจลูกค้า หลายท่านต้องการแวะซื้อของก่อนไปทำงาน",
                 "เวลาทำการวันเสาร์-อาทิตย์ยังคงเดิม เราหวังว่าจะได้ต้อนรับท่านเร็วขึ้นในแต่ละวัน!"],
        blanks=[(["extend", "extent", "extensive", "extension"], "หลัง will ต้องใช้กริยา extend (ขยาย)"),
                (["response", "respond", "responsive", "responded"], "หลัง a ต้องใช้คำนาม response"),
                (["Many of you asked to shop before work.", "The survey will be sent next year.",
                  "Our prices will increase slightly.", "The store is located downtown."],
                 "ประโยคนี้ขยายความว่าลูกค้าร้องขออะไร จึงต่อเนื่องกับประโยคก่อนหน้า"),
                (["welcoming", "welcome", "welcomed", "be welcomed"], "หลัง look forward to ต้องใช้ V-ing")])


def c_letter_job(p):
    m, w = p.take("men", MEN), p.take("women", WOMEN)
    comp, compt = p.take("companies", COMPANIES)
    dept, deptt = p.take("depts", DEPARTMENTS)
    return dict(
        kind="Letter",
        header=[("", f"Dear {m[0]},")], header_th=[("", f"เรียน {m[1]}")],
        body=[f"Thank you for your interest in the {dept} coordinator position at {comp}. "
              "We were very [[1]] by your application and would like to invite you for an interview.",
              "The interview will last about one hour and will be held at our main office. [[2]]",
              "Please [[3]] the date and time that suit you best by replying to this letter. "
              f"If you have any questions, feel free to contact me [[4]]. — {w[0]}, Human Resources"],
        body_th=[f"ขอบคุณที่ท่านสนใจตำแหน่งผู้ประสานงาน{deptt}ที่{compt} "
                 "เราประทับใจใบสมัครของท่านมาก และขอเชิญท่านมาสัมภาษณ์",
                 "การสัมภาษณ์จะใช้เวลาประมาณหนึ่งชั่วโมงที่สำนักงานใหญ่ กรุณานำสำเนาใบรับรองต่างๆ มาด้วย",
                 f"โปรดแจ้งวันและเวลาที่สะดวกที่สุดโดยตอบกลับจดหมายฉบับนี้ หากมีคำถามใดๆ ติดต่อดิฉันได้โดยตรง — {w[1]} ฝ่ายบุคคล"],
        blanks=[(["impressed", "impressive", "impression", "impress"], "be impressed by แปลว่าประทับใจใน ใช้ past participle"),
                (["Please bring copies of your certificates.", "We hired a new coordinator last week.",
                  "Our office is closed on weekends.", "Thank you for attending the interview."],
                 "ประโยคนี้ให้ข้อมูลเพิ่มเติมสำหรับการสัมภาษณ์ที่กำลังจะเกิดขึ้น"),
                (["indicate", "indicates", "indicating", "indication"], "หลัง Please ต้องใช้กริยารูปพื้นฐาน indicate"),
                (["directly", "direct", "direction", "directed"], "ขยายกริยา contact จึงใช้ adverb directly")])


def c_memo_policy(p):
    w = p.take("women", WOMEN)
    month, montht = p.take("months", MONTHS)
    return dict(
        kind="Memo",
        header=[("To", "All employees"), ("From", f"{w[0]}, Finance Director"), ("Re", "Travel reimbursement")],
        header_th=[("ถึง", "พนักงานทุกคน"), ("จาก", f"{w[1]} ผู้อำนวยการฝ่ายการเงิน"), ("เรื่อง", "การเบิกค่าเดินทาง")],
        body=[f"Starting {month} 1, all requests for travel reimbursement must be submitted [[1]] through the new online system.",
              "Paper forms will no longer be [[2]]. [[3]]",
              "Receipts should be scanned and attached to each request. Requests without receipts will be returned [[4]] processing."],
        body_th=[f"ตั้งแต่วันที่ 1 {montht} คำขอเบิกค่าเดินทางทั้งหมดต้องยื่นผ่านระบบออนไลน์ใหม่เท่านั้น",
                 "จะไม่รับแบบฟอร์มกระดาษอีกต่อไป คู่มือการใช้ระบบได้ส่งไปทางอีเมลแล้ว",
                 "ควรสแกนใบเสร็จและแนบไปกับคำขอทุกครั้ง คำขอที่ไม่มีใบเสร็จจะถูกส่งคืนโดยไม่ดำเนินการ"],
        blanks=[(["only", "once", "ever", "alone"], "submitted only through ... แปลว่ายื่นได้ทางเดียวเท่านั้น"),
                (["accepted", "accepting", "acceptance", "accept"], "be accepted เป็น passive (ถูกรับ)"),
                (["A guide to the system has been sent by e-mail.", "The finance team will move next month.",
                  "Travel to Europe has become cheaper.", "Please book hotels in advance."],
                 "ประโยคนี้เชื่อมกับการเปลี่ยนมาใช้ระบบออนไลน์ โดยบอกว่ามีคู่มือส่งให้แล้ว"),
                (["without", "despite", "beyond", "unless"], "without processing แปลว่าโดยไม่ได้ดำเนินการ")])


def c_ad_product(p):
    comp, compt = p.take("companies", COMPANIES)
    prod, prodt = p.take("products", PRODUCTS)
    return dict(
        kind="Advertisement",
        header=[("", f"{comp}")], header_th=[("", compt)],
        body=[f"Looking for high-quality {prod} at a fair price? Visit {comp} this month and take advantage of our [[1]] sale.",
              f"All {prod} are 25 percent off, and every purchase comes with a two-year [[2]].",
              "[[3]] Orders placed online before Friday will be delivered free of charge.",
              "Don't miss this chance — the sale ends on the 30th, and quantities are [[4]]."],
        body_th=[f"กำลังมองหา{prodt}คุณภาพดีในราคาที่เหมาะสมอยู่หรือไม่ แวะมาที่{compt}เดือนนี้แล้วรับประโยชน์จากการลดราคาครบรอบปีของเรา",
                 f"{prodt}ทุกชิ้นลด 25 เปอร์เซ็นต์ และทุกการซื้อรับประกันสองปี",
                 "ไม่ได้อยู่ใกล้ร้านใช่ไหม ไม่มีปัญหา คำสั่งซื้อทางออนไลน์ก่อนวันศุกร์จัดส่งฟรี",
                 "อย่าพลาดโอกาสนี้ การลดราคาสิ้นสุดวันที่ 30 และสินค้ามีจำนวนจำกัด"],
        blanks=[(["anniversary", "annual report", "annually", "anniversaries"], "หน้าคำนาม sale ต้องเป็นคำนามทำหน้าที่ขยาย anniversary sale"),
                (["warranty", "warrant", "warranted", "warranting"], "หลัง a two-year ต้องใช้คำนาม warranty (การรับประกัน)"),
                (["Not near one of our stores? No problem.", "Our stores are closed on Sundays.",
                  "Prices will rise next year.", "We are hiring sales staff."],
                 "ประโยคนี้นำไปสู่การสั่งซื้อออนไลน์ในประโยคถัดไป"),
                (["limited", "limiting", "limit", "limitless"], "quantities are limited แปลว่าสินค้ามีจำนวนจำกัด")])


def c_article_opening(p):
    comp, compt = p.take("companies", COMPANIES)
    city, cityt = p.take("cities", CITIES)
    m = p.take("men", MEN)
    return dict(
        kind="Article",
        header=[("", "Business News")], header_th=[("", "ข่าวธุรกิจ")],
        body=[f"{comp} opened its newest branch in {city} last week. The opening was [[1]] by more than two hundred guests.",
              f"According to {m[0]}, the company's president, the new branch will create about fifty jobs. [[2]]",
              f"The company chose {city} [[3]] of its growing population and excellent transport links.",
              "A second branch in the region is [[4]] to open next spring."],
        body_th=[f"{compt}เปิดสาขาใหม่ล่าสุดที่{cityt}เมื่อสัปดาห์ที่แล้ว มีแขกกว่าสองร้อยคนเข้าร่วมงานเปิด",
                 f"{m[1]} ประธานบริษัทกล่าวว่าสาขาใหม่จะสร้างงานประมาณห้าสิบตำแหน่ง ส่วนใหญ่จะจ้างคนในพื้นที่",
                 f"บริษัทเลือก{cityt}เพราะจำนวนประชากรที่เพิ่มขึ้นและระบบคมนาคมที่ดีเยี่ยม",
                 "สาขาที่สองในภูมิภาคนี้มีกำหนดเปิดในฤดูใบไม้ผลิหน้า"],
        blanks=[(["attended", "attending", "attends", "attendance"], "was attended by เป็น passive (มีผู้เข้าร่วม)"),
                (["Most of these positions will be filled locally.", "The president plans to retire soon.",
                  "The branch was closed for repairs.", "Tickets are available online."],
                 "ประโยคนี้ขยายความเรื่องตำแหน่งงานที่จะเกิดขึ้น"),
                (["because", "although", "in spite", "so that"], "because of + คำนาม ใช้บอกเหตุผล"),
                (["scheduled", "schedule", "scheduling", "schedules"], "be scheduled to แปลว่ามีกำหนดจะ")])


COMPLETIONS = [c_email_schedule, c_notice_hours, c_letter_job, c_memo_policy, c_ad_product, c_article_opening]


# ------------------------------------------------------- single passages (7)
def s_text_chain(p):
    m, w = p.take("fm", FIRST_MEN), p.take("fw", FIRST_WOMEN)
    return dict(
        kind="Text message chain",
        header=[], header_th=[],
        body=[f"{w[0]} (9:12 A.M.): Hi {m[0]}, I'm stuck in traffic. I'll be about twenty minutes late for the client meeting.",
              f"{m[0]} (9:14 A.M.): No problem. I'll start with the product demonstration.",
              f"{w[0]} (9:15 A.M.): Thanks. The price list is in the blue folder on my desk.",
              f"{m[0]} (9:16 A.M.): Got it. I'll print a few copies."],
        body_th=[f"{w[1]} (9.12 น.): สวัสดี{m[1]} ฉันติดรถอยู่ จะไปประชุมกับลูกค้าสายประมาณยี่สิบนาที",
                 f"{m[1]} (9.14 น.): ไม่เป็นไร ผมจะเริ่มด้วยการสาธิตสินค้าก่อน",
                 f"{w[1]} (9.15 น.): ขอบคุณ รายการราคาอยู่ในแฟ้มสีน้ำเงินบนโต๊ะฉัน",
                 f"{m[1]} (9.16 น.): ได้เลย ผมจะพิมพ์ไว้สักสองสามชุด"],
        questions=[(f"Why did {w[0]} send the message?", "To say she will be late",
                    ["To cancel a meeting", "To ask for a ride", "To change a price"],
                    "เธอส่งข้อความบอกว่าจะไปสายประมาณยี่สิบนาที"),
                   (f"At 9:16 A.M., what does {m[0]} mean when he writes, \"Got it\"?", "He understands where a document is",
                    ["He has received a payment", "He has finished a demonstration", "He has found a parking space"],
                    "Got it ในบริบทนี้หมายถึงเข้าใจแล้วว่าเอกสารอยู่ที่ไหน"),
                   (f"What will {m[0]} most likely do next?", "Print a price list",
                    ["Call the client", "Drive to the office", "Move a meeting"],
                    "เขาบอกว่า I'll print a few copies"),
                   ("What will happen first at the meeting?", "A product demonstration",
                    ["A price discussion", "A contract signing", "A lunch break"],
                    "เขาบอกว่าจะเริ่มด้วย the product demonstration")])


def s_notice_library(p):
    month, montht = p.take("months", MONTHS)
    return dict(
        kind="Notice",
        header=[("", "Riverside Public Library")], header_th=[("", "ห้องสมุดประชาชนริเวอร์ไซด์")],
        body=[f"From {month} 3 to {month} 17, the second floor of the library will be closed for the installation of new carpets and lighting.",
              "During this time, the children's section will be moved to the community room on the first floor.",
              "Study rooms can still be reserved online, but only those on the third floor will be available.",
              "Returned books may be left in the drop box at the main entrance at any time."],
        body_th=[f"ตั้งแต่วันที่ 3 ถึง 17 {montht} ชั้นสองของห้องสมุดจะปิดเพื่อติดตั้งพรมและไฟใหม่",
                 "ระหว่างนี้ มุมหนังสือเด็กจะย้ายไปที่ห้องอเนกประสงค์ชั้นหนึ่ง",
                 "ยังจองห้องอ่านหนังสือออนไลน์ได้ แต่จะใช้ได้เฉพาะห้องที่ชั้นสามเท่านั้น",
                 "สามารถคืนหนังสือไว้ในตู้รับคืนที่ทางเข้าหลักได้ตลอดเวลา"],
        questions=[("What is the purpose of the notice?", "To announce a temporary closure",
                    ["To advertise a new book", "To request donations", "To introduce a new librarian"],
                    "ประกาศแจ้งว่าชั้นสองจะปิดชั่วคราว"),
                   ("Where will the children's section be located?", "In the community room",
                    ["On the third floor", "At the main entrance", "In a study room"],
                    "มุมหนังสือเด็กย้ายไปที่ community room ชั้นหนึ่ง"),
                   ("What is true about the study rooms?", "Some of them can still be reserved",
                    ["They are being renovated", "They must be booked in person", "They are closed on weekends"],
                    "ยังจองได้ แต่เฉพาะชั้นสาม"),
                   ("What is NOT mentioned as part of the work?", "Painting the walls",
                    ["Installing new lighting", "Laying new carpets", "Closing the second floor"],
                    "ประกาศพูดถึงพรมและไฟ แต่ไม่ได้พูดถึงการทาสี")])


def s_email_order(p):
    m, w = p.take("men", MEN), p.take("women", WOMEN)
    comp, compt = p.take("companies", COMPANIES)
    prod, prodt = p.take("products", PRODUCTS)
    return dict(
        kind="E-mail",
        header=[("To", f"{m[0]}"), ("From", f"customerservice@{comp.split()[0].lower()}.com"), ("Subject", "Order #48213")],
        header_th=[("ถึง", m[1]), ("จาก", f"ฝ่ายบริการลูกค้า {compt}"), ("เรื่อง", "คำสั่งซื้อหมายเลข 48213")],
        body=[f"Dear {m[0]},",
              f"Thank you for ordering from {comp}. Unfortunately, the {prod} you ordered are temporarily out of stock.",
              "We expect to receive a new shipment within ten days. You may wait for the new shipment, or we can refund your payment in full.",
              f"As an apology, we have added a 10 percent discount code to your account for your next purchase. — {w[0]}, Customer Service"],
        body_th=[f"เรียน{m[1]}",
                 f"ขอบคุณที่สั่งซื้อสินค้าจาก{compt} ขออภัยที่{prodt}ที่ท่านสั่งหมดสต็อกชั่วคราว",
                 "เราคาดว่าจะได้รับสินค้าล็อตใหม่ภายในสิบวัน ท่านสามารถรอสินค้าล็อตใหม่ หรือให้เราคืนเงินเต็มจำนวนก็ได้",
                 f"เพื่อเป็นการขออภัย เราได้เพิ่มรหัสส่วนลด 10 เปอร์เซ็นต์ในบัญชีของท่านสำหรับการซื้อครั้งถัดไป — {w[1]} ฝ่ายบริการลูกค้า"],
        questions=[("Why was the e-mail sent?", "To explain a delay with an order",
                    ["To confirm a delivery", "To advertise a product", "To request a payment"],
                    "อีเมลแจ้งว่าสินค้าหมดสต็อกชั่วคราว คำสั่งซื้อจึงล่าช้า"),
                   (f"What is {m[0]} offered?", "A choice between waiting and a refund",
                    ["A different product", "Free express shipping", "A visit from a technician"],
                    "อีเมลให้เลือกรอสินค้าหรือรับเงินคืนเต็มจำนวน"),
                   ("What has been added to the customer's account?", "A discount code",
                    ["Bonus points", "A gift card", "A free sample"],
                    "เพิ่มรหัสส่วนลด 10 เปอร์เซ็นต์ (discount code)"),
                   ("When is the new shipment expected?", "Within ten days",
                    ["Tomorrow", "In three months", "By the end of the year"],
                    "อีเมลบอกว่า within ten days")])


def s_ad_apartment(p):
    city, cityt = p.take("cities", CITIES)
    return dict(
        kind="Advertisement",
        header=[("", "For Rent — Office Space")], header_th=[("", "ให้เช่า — พื้นที่สำนักงาน")],
        body=[f"Bright, fully furnished office space available in central {city}, a five-minute walk from the Central Station.",
              "The space includes three private offices, a meeting room for up to ten people, and a shared kitchen.",
              "Rent includes electricity, high-speed Internet, and weekly cleaning. Parking is available for an extra monthly fee.",
              "Minimum lease: one year. To arrange a viewing, call Lakeside Properties at 555-0147."],
        body_th=[f"ให้เช่าพื้นที่สำนักงานสว่าง พร้อมเฟอร์นิเจอร์ครบ ใจกลาง{cityt} เดินห้านาทีถึงสถานีกลาง",
                 "ประกอบด้วยห้องทำงานส่วนตัวสามห้อง ห้องประชุมจุได้สิบคน และห้องครัวส่วนกลาง",
                 "ค่าเช่ารวมค่าไฟ อินเทอร์เน็ตความเร็วสูง และทำความสะอาดทุกสัปดาห์ มีที่จอดรถโดยเสียค่าบริการเพิ่มรายเดือน",
                 "สัญญาเช่าขั้นต่ำหนึ่งปี นัดชมสถานที่โทร Lakeside Properties 555-0147"],
        questions=[("What is being advertised?", "An office space", ["A hotel room", "A parking garage", "A furniture store"],
                    "โฆษณาพื้นที่สำนักงานให้เช่า"),
                   ("What is NOT included in the rent?", "Parking", ["Electricity", "Internet service", "Cleaning"],
                    "ที่จอดรถต้องเสียค่าบริการเพิ่ม (extra monthly fee)"),
                   ("What is indicated about the location?", "It is close to a station",
                    ["It is outside the city", "It has a view of a lake", "It is above a restaurant"],
                    "อยู่ห่างสถานีกลางเดินห้านาที"),
                   ("How can a viewing be arranged?", "By telephone", ["By e-mail", "Online", "In person at the station"],
                    "โทรไปที่ 555-0147")])


def s_memo_survey(p):
    w = p.take("women", WOMEN)
    day, dayt = p.take("days", DAYS)
    return dict(
        kind="Memo",
        header=[("To", "All staff"), ("From", f"{w[0]}, Human Resources"), ("Subject", "Employee survey")],
        header_th=[("ถึง", "พนักงานทุกคน"), ("จาก", f"{w[1]} ฝ่ายบุคคล"), ("เรื่อง", "แบบสำรวจพนักงาน")],
        body=[f"This year's employee satisfaction survey is now open and will close on {day}, the 21st.",
              "The survey takes about fifteen minutes to complete, and all answers are anonymous.",
              "Last year's results led to several improvements, including flexible working hours and a new bicycle parking area.",
              "Everyone who completes the survey will be entered into a drawing for one of five gift cards."],
        body_th=[f"แบบสำรวจความพึงพอใจของพนักงานประจำปีนี้เปิดแล้ว และจะปิดใน{dayt}ที่ 21",
                 "ใช้เวลาทำประมาณสิบห้านาที และคำตอบทั้งหมดไม่เปิดเผยชื่อ",
                 "ผลสำรวจปีที่แล้วนำไปสู่การปรับปรุงหลายอย่าง รวมถึงเวลาทำงานที่ยืดหยุ่นและที่จอดจักรยานแห่งใหม่",
                 "ทุกคนที่ทำแบบสำรวจจะได้ร่วมจับรางวัลบัตรของขวัญห้าใบ"],
        questions=[("What is the memo about?", "A staff survey", ["A new parking rule", "A training course", "A holiday schedule"],
                    "บันทึกแจ้งเรื่องแบบสำรวจความพึงพอใจของพนักงาน"),
                   ("What is mentioned about the survey?", "Responses are anonymous",
                    ["It must be completed on paper", "It takes an hour", "It is only for managers"],
                    "ข้อความระบุว่า all answers are anonymous คำตอบทั้งหมดไม่เปิดเผยชื่อ"),
                   ("What change resulted from last year's survey?", "Flexible working hours",
                    ["A longer lunch break", "A new cafeteria", "Higher salaries"],
                    "ผลปีที่แล้วนำไปสู่ flexible working hours"),
                   ("What will some participants receive?", "Gift cards", ["Extra vacation days", "Bicycles", "Free lunches"],
                    "ผู้ทำแบบสำรวจจะได้ลุ้นรับบัตรของขวัญ")])


def s_article_cafe(p):
    w = p.take("women", WOMEN)
    city, cityt = p.take("cities", CITIES)
    return dict(
        kind="Article",
        header=[("", f"{city} Daily — Local Business")], header_th=[("", f"{cityt} เดลี่ — ธุรกิจท้องถิ่น")],
        body=[f"When {w[0]} opened a small bakery on Harbor Street six years ago, she sold only bread and coffee.",
              "Today, Maple Street Bakery employs twenty people and supplies cakes to more than thirty restaurants in the city.",
              "Its success is largely due to its use of local ingredients and its popular baking classes, which are held every Saturday morning.",
              "Next month, the bakery will move to a larger building on Queen Street, where it will add a seating area for fifty customers.",
              f"\"We wanted a place where people can sit and relax,\" {w[0]} said."],
        body_th=[f"เมื่อ{w[1]}เปิดร้านเบเกอรี่เล็กๆ บนถนนฮาร์เบอร์เมื่อหกปีก่อน เธอขายเพียงขนมปังและกาแฟ",
                 "ปัจจุบันร้านเมเปิลสตรีทเบเกอรี่มีพนักงานยี่สิบคน และส่งเค้กให้ร้านอาหารกว่าสามสิบแห่งในเมือง",
                 "ความสำเร็จส่วนใหญ่มาจากการใช้วัตถุดิบท้องถิ่น และคลาสสอนทำขนมที่ได้รับความนิยมทุกเช้าวันเสาร์",
                 "เดือนหน้าร้านจะย้ายไปอาคารที่ใหญ่ขึ้นบนถนนควีน และจะเพิ่มที่นั่งสำหรับลูกค้าห้าสิบคน",
                 f"\"เราอยากได้ที่ที่ผู้คนนั่งพักผ่อนได้\" {w[1]} กล่าว"],
        questions=[("What is the article mainly about?", "The growth of a business",
                    ["A new cooking school", "A restaurant review", "A street festival"],
                    "บทความเล่าถึงการเติบโตของร้านเบเกอรี่"),
                   ("What did the bakery sell when it first opened?", "Bread and coffee",
                    ["Cakes only", "Sandwiches", "Baking equipment"],
                    "ตอนเปิดขายเพียง bread and coffee"),
                   ("According to the article, why is the bakery successful?", "It uses local ingredients",
                    ["It has low prices", "It is open all night", "It advertises on television"],
                    "ความสำเร็จมาจาก use of local ingredients และคลาสทำขนม"),
                   ("What will the new location have?", "A seating area", ["A parking lot", "A second kitchen", "A flower shop"],
                    "จะเพิ่ม seating area สำหรับห้าสิบคน"),
                   ("When are the baking classes held?", "On Saturday mornings",
                    ["Every evening", "On weekdays", "Once a month"],
                    "คลาสจัดทุกเช้าวันเสาร์")])


def s_letter_membership(p):
    m, w = p.take("men", MEN), p.take("women", WOMEN)
    month, montht = p.take("months", MONTHS)
    return dict(
        kind="Letter",
        header=[("", f"Dear {m[0]},")], header_th=[("", f"เรียน {m[1]}")],
        body=[f"Your annual membership at Fitwell Sports Club will expire on {month} 30.",
              "To thank you for being a member for three years, we are pleased to offer you a renewal at 20 percent off the regular price.",
              "Renewing members will also receive two free sessions with a personal trainer.",
              f"You can renew at the front desk or on our website. We hope to see you again soon. — {w[0]}, Membership Manager"],
        body_th=[f"สมาชิกภาพรายปีของท่านที่ฟิตเวลล์ สปอร์ตคลับจะหมดอายุในวันที่ 30 {montht}",
                 "เพื่อขอบคุณที่เป็นสมาชิกมาสามปี เรายินดีเสนอการต่ออายุในราคาลด 20 เปอร์เซ็นต์จากราคาปกติ",
                 "สมาชิกที่ต่ออายุจะได้รับการฝึกกับเทรนเนอร์ส่วนตัวฟรีสองครั้ง",
                 f"ต่ออายุได้ที่เคาน์เตอร์ด้านหน้าหรือทางเว็บไซต์ หวังว่าจะได้พบท่านอีกเร็วๆ นี้ — {w[1]} ผู้จัดการฝ่ายสมาชิก"],
        questions=[("Why was the letter written?", "To encourage a renewal", ["To welcome a new member", "To announce a price increase", "To confirm a cancellation"],
                    "จดหมายแจ้งว่าสมาชิกภาพใกล้หมดอายุและเสนอส่วนลดให้ต่ออายุ"),
                   (f"How long has {m[0]} been a member?", "Three years", ["One year", "Two years", "Five years"],
                    "จดหมายขอบคุณที่เป็นสมาชิกมาสามปี (for being a member for three years)"),
                   ("What is offered to renewing members?", "Free training sessions",
                    ["A free T-shirt", "A locker", "A parking space"],
                    "สมาชิกที่ต่ออายุได้ฝึกกับเทรนเนอร์ส่วนตัวฟรีสองครั้ง (two free sessions with a personal trainer)"),
                   ("How can the membership be renewed?", "Online or at the front desk",
                    ["By mail only", "By telephone only", "At any partner club"],
                    "ต่ออายุได้ที่เคาน์เตอร์หรือทางเว็บไซต์ (renew at the front desk or on our website)")])


def s_web_course(p):
    return dict(
        kind="Web page",
        header=[("", "www.brightlearning.com/courses")], header_th=[("", "www.brightlearning.com/courses")],
        body=["Business Writing for Professionals — Online Course",
              "Learn how to write clear e-mails, reports and proposals in just six weeks.",
              "Each week includes a short video lesson, a writing task and personal feedback from an experienced instructor.",
              "The course costs $180. Companies that register five or more employees receive a 15 percent discount.",
              "New classes start on the first Monday of every month."],
        body_th=["การเขียนเชิงธุรกิจสำหรับมืออาชีพ — หลักสูตรออนไลน์",
                 "เรียนรู้การเขียนอีเมล รายงาน และข้อเสนอที่ชัดเจนภายในหกสัปดาห์",
                 "แต่ละสัปดาห์มีบทเรียนวิดีโอสั้น งานเขียน และคำแนะนำเฉพาะบุคคลจากผู้สอนที่มีประสบการณ์",
                 "ค่าเรียน 180 ดอลลาร์ บริษัทที่ลงทะเบียนพนักงานตั้งแต่ห้าคนขึ้นไปได้รับส่วนลด 15 เปอร์เซ็นต์",
                 "ชั้นเรียนใหม่เริ่มทุกวันจันทร์แรกของเดือน"],
        questions=[("What is the course about?", "Writing business documents", ["Public speaking", "Accounting software", "Job interviews"],
                    "หลักสูตรสอนการเขียนอีเมล รายงาน และข้อเสนอ"),
                   ("What is included each week?", "Feedback from an instructor", ["A group meeting", "A printed textbook", "A final exam"],
                    "ทุกสัปดาห์มีคำแนะนำเฉพาะบุคคลจากผู้สอน (personal feedback from an experienced instructor)"),
                   ("How can a company receive a discount?", "By registering several employees",
                    ["By paying in advance", "By referring a friend", "By taking two courses"],
                    "ลงทะเบียนตั้งแต่ห้าคนได้ส่วนลด 15 เปอร์เซ็นต์"),
                   ("When do new classes begin?", "On the first Monday of each month",
                    ["Every Friday", "Twice a year", "At the end of each month"],
                    "เริ่มทุกวันจันทร์แรกของเดือน")])


def s_invoice(p):
    comp, compt = p.take("companies", COMPANIES)
    m = p.take("men", MEN)
    return dict(
        kind="Invoice",
        header=[("", "Summit Office Supply — Invoice #7731"), ("Customer", f"{comp}, attn. {m[0]}")],
        header_th=[("", "ซัมมิท ออฟฟิศ ซัพพลาย — ใบแจ้งหนี้ #7731"), ("ลูกค้า", f"{compt} เรียน {m[1]}")],
        body=["Printer paper, 20 boxes ........ $240.00",
              "Ink cartridges, 12 ........ $336.00",
              "Desk organizers, 6 ........ $90.00",
              "Delivery ........ FREE (orders over $500)",
              "Total due: $666.00 — Payment is due within 30 days. A 2 percent discount applies to payments received within 10 days."],
        body_th=["กระดาษเครื่องพิมพ์ 20 กล่อง ........ 240.00 ดอลลาร์",
                 "ตลับหมึก 12 ชิ้น ........ 336.00 ดอลลาร์",
                 "ที่จัดระเบียบโต๊ะ 6 ชิ้น ........ 90.00 ดอลลาร์",
                 "ค่าจัดส่ง ........ ฟรี (คำสั่งซื้อเกิน 500 ดอลลาร์)",
                 "ยอดชำระ 666.00 ดอลลาร์ — ชำระภายใน 30 วัน หากชำระภายใน 10 วันได้ส่วนลด 2 เปอร์เซ็นต์"],
        questions=[("Why was delivery free?", "The order was over a certain amount",
                    ["The customer is a new client", "The items were picked up", "A coupon was used"],
                    "ส่งฟรีสำหรับคำสั่งซื้อเกิน 500 ดอลลาร์"),
                   ("What was the most expensive item on the invoice?", "Ink cartridges", ["Printer paper", "Desk organizers", "Delivery"],
                    "ตลับหมึก 336 ดอลลาร์ แพงที่สุด"),
                   ("How can the customer receive a discount?", "By paying within 10 days",
                    ["By ordering more paper", "By paying in cash", "By returning the boxes"],
                    "ชำระภายใน 10 วันได้ส่วนลด 2 เปอร์เซ็นต์"),
                   ("How many desk organizers were ordered?", "Six", ["Twelve", "Twenty", "Ten"],
                    "ใบแจ้งหนี้ระบุ Desk organizers, 6 คือสั่งหกชิ้น")])


SINGLES = [s_text_chain, s_notice_library, s_email_order, s_ad_apartment, s_memo_survey,
           s_article_cafe, s_letter_membership, s_web_course, s_invoice]


# -------------------------------------------------- multiple passages (5 q)
def d_conference(p):
    w, m = p.take("women", WOMEN), p.take("men", MEN)
    city, cityt = p.take("cities", CITIES)
    return dict(
        kind="Schedule and e-mail",
        passages=[
            dict(kind="Schedule", header=[("", f"Regional Retail Conference — {city}")],
                 header_th=[("", f"การประชุมค้าปลีกระดับภูมิภาค — {cityt}")],
                 body=["9:00 A.M.  Opening remarks — Hall A",
                       "10:00 A.M.  Trends in online shopping — Hall A",
                       "11:30 A.M.  Designing better store layouts — Room 3",
                       "1:00 P.M.  Lunch — Garden Terrace",
                       "2:30 P.M.  Managing seasonal staff — Room 5"],
                 body_th=["9.00 น. กล่าวเปิดงาน — ฮอลล์ A", "10.00 น. แนวโน้มการช้อปปิงออนไลน์ — ฮอลล์ A",
                          "11.30 น. การออกแบบผังร้านที่ดีขึ้น — ห้อง 3", "13.00 น. อาหารกลางวัน — การ์เดนเทอร์เรซ",
                          "14.30 น. การบริหารพนักงานชั่วคราวตามฤดูกาล — ห้อง 5"]),
            dict(kind="E-mail", header=[("To", m[0]), ("From", w[0]), ("Subject", "Conference change")],
                 header_th=[("ถึง", m[1]), ("จาก", w[1]), ("เรื่อง", "การเปลี่ยนแปลงในงานประชุม")],
                 body=[f"Hi {m[0].split()[-1]}, the speaker for the store layout session has a late flight, "
                       "so her talk will be moved to 4:00 P.M. in the same room.",
                       "Could you update the schedule on the conference website and let the registration desk know? Thanks!"],
                 body_th=["ผู้บรรยายหัวข้อผังร้านได้เที่ยวบินล่าช้า การบรรยายจึงย้ายไป 16.00 น. ที่ห้องเดิม",
                          "ช่วยปรับตารางบนเว็บไซต์งานประชุมและแจ้งโต๊ะลงทะเบียนด้วยนะคะ ขอบคุณค่ะ"])],
        questions=[("What is the purpose of the e-mail?", "To report a schedule change",
                    ["To register for a conference", "To book a flight", "To invite a speaker"],
                    "อีเมลแจ้งว่าการบรรยายถูกเลื่อนเวลา"),
                   ("Which session has been moved?", "Designing better store layouts",
                    ["Trends in online shopping", "Managing seasonal staff", "Opening remarks"],
                    "ผู้บรรยายหัวข้อ store layout ได้เที่ยวบินล่าช้า"),
                   ("Where will the moved session take place?", "In Room 3", ["In Hall A", "In Room 5", "On the Garden Terrace"],
                    "ย้ายเวลาแต่ใช้ห้องเดิม (same room) คือห้อง 3 ตามตาราง"),
                   (f"What is {m[0]} asked to do?", "Update a website", ["Meet a speaker at the airport", "Order lunch", "Print name tags"],
                    "ขอให้ update the schedule on the conference website"),
                   ("What will happen at 1:00 P.M.?", "Lunch will be served", ["A speaker will arrive", "Registration will close", "A session will start in Room 5"],
                    "ตารางระบุ 1:00 P.M. Lunch")])


def d_hotel(p):
    m = p.take("men", MEN)
    city, cityt = p.take("cities", CITIES)
    return dict(
        kind="Web page and review",
        passages=[
            dict(kind="Web page", header=[("", f"Harbor View Hotel — {city}")], header_th=[("", f"โรงแรมฮาร์เบอร์วิว — {cityt}")],
                 body=["Standard room: $120 per night", "Deluxe room (sea view): $165 per night",
                       "All rooms include free Wi-Fi and breakfast.",
                       "Airport shuttle: $15 per person, every hour from 6 A.M. to 10 P.M."],
                 body_th=["ห้องสแตนดาร์ด: 120 ดอลลาร์ต่อคืน", "ห้องดีลักซ์ (วิวทะเล): 165 ดอลลาร์ต่อคืน",
                          "ทุกห้องมี Wi-Fi ฟรีและอาหารเช้า", "รถรับส่งสนามบิน: 15 ดอลลาร์ต่อคน ทุกชั่วโมง 6.00-22.00 น."]),
            dict(kind="Customer review", header=[("", f"Review by {m[0]}")], header_th=[("", f"รีวิวโดย{m[1]}")],
                 body=["I stayed two nights in a room with a wonderful view of the sea. The staff were friendly, and breakfast was excellent.",
                       "My only complaint is that my flight landed at 11 P.M., so I had to take a taxi from the airport."],
                 body_th=["ผมพักสองคืนในห้องที่มองเห็นวิวทะเลสวยงาม พนักงานเป็นมิตรและอาหารเช้ายอดเยี่ยม",
                          "ข้อติเดียวคือเที่ยวบินผมลงตอน 23.00 น. จึงต้องนั่งแท็กซี่จากสนามบิน"])],
        questions=[("What is included in every room?", "Breakfast", ["Airport transfers", "A sea view", "Parking"],
                    "ทุกห้องรวม free Wi-Fi and breakfast"),
                   (f"How much did {m[0]} most likely pay per night?", "$165", ["$120", "$15", "$135"],
                    "เขาพักห้องวิวทะเล ซึ่งคือห้องดีลักซ์ 165 ดอลลาร์"),
                   (f"Why did {m[0]} take a taxi?", "The shuttle was not running", ["The shuttle was full", "He missed the shuttle", "The taxi was free"],
                    "เครื่องลงตอน 23.00 น. แต่รถรับส่งให้บริการถึง 22.00 น. เท่านั้น"),
                   (f"What does {m[0]} say about the staff?", "They were friendly", ["They were busy", "They spoke several languages", "They were new"],
                    "รีวิวกล่าวว่าพนักงานเป็นมิตร (The staff were friendly)"),
                   ("How often does the shuttle run?", "Every hour", ["Every thirty minutes", "Twice a day", "Only at night"],
                    "รถรับส่งวิ่งทุกชั่วโมง (every hour from 6 A.M. to 10 P.M.)")])


def t_job(p):
    w, m = p.take("women", WOMEN), p.take("men", MEN)
    comp, compt = p.take("companies", COMPANIES)
    return dict(
        kind="Job advertisement, e-mail and schedule",
        passages=[
            dict(kind="Job advertisement", header=[("", f"{comp} — Sales Coordinator")], header_th=[("", f"{compt} — ผู้ประสานงานฝ่ายขาย")],
                 body=["We are looking for a sales coordinator to support our growing team.",
                       "Requirements: two years of sales experience and excellent computer skills. Knowledge of Japanese is a plus.",
                       "Send a résumé and cover letter to jobs@" + comp.split()[0].lower() + ".com by May 15."],
                 body_th=["เรากำลังมองหาผู้ประสานงานฝ่ายขายเพื่อสนับสนุนทีมที่กำลังเติบโต",
                          "คุณสมบัติ: ประสบการณ์ด้านการขายสองปี และทักษะคอมพิวเตอร์ดีเยี่ยม หากรู้ภาษาญี่ปุ่นจะได้รับการพิจารณาเป็นพิเศษ",
                          "ส่งเรซูเม่และจดหมายสมัครงานภายในวันที่ 15 พฤษภาคม"]),
            dict(kind="E-mail", header=[("To", w[0]), ("From", m[0]), ("Subject", "Interview")],
                 header_th=[("ถึง", w[1]), ("จาก", m[1]), ("เรื่อง", "การสัมภาษณ์")],
                 body=["Thank you for applying. Your experience working in our Osaka office for three years is exactly what we need.",
                       "Could you come for an interview next week? Please choose a time from the attached schedule."],
                 body_th=["ขอบคุณที่สมัครงาน ประสบการณ์ทำงานที่สำนักงานโอซาก้าของเราสามปีคือสิ่งที่เราต้องการพอดี",
                          "สะดวกมาสัมภาษณ์สัปดาห์หน้าไหมครับ กรุณาเลือกเวลาจากตารางที่แนบมา"]),
            dict(kind="Schedule", header=[("", "Interview times")], header_th=[("", "เวลาสัมภาษณ์")],
                 body=["Tuesday 10:00 A.M. — taken", "Tuesday 2:00 P.M. — available", "Thursday 9:30 A.M. — taken",
                       "Thursday 3:00 P.M. — available"],
                 body_th=["วันอังคาร 10.00 น. — มีผู้จองแล้ว", "วันอังคาร 14.00 น. — ว่าง", "วันพฤหัสบดี 9.30 น. — มีผู้จองแล้ว",
                          "วันพฤหัสบดี 15.00 น. — ว่าง"])],
        questions=[("What is NOT listed as a requirement?", "A university degree", ["Sales experience", "Computer skills", "Two years of experience"],
                    "โฆษณาไม่ได้กล่าวถึงวุฒิปริญญา"),
                   (f"What is suggested about {w[0]}?", "She has worked for the company before",
                    ["She speaks only English", "She has no sales experience", "She lives in Osaka now"],
                    f"อีเมลบอกว่าเธอเคยทำงานที่สำนักงานโอซาก้าของบริษัท (our Osaka office)"),
                   (f"Why is {w[0]} likely to be a strong candidate?", "She probably knows Japanese",
                    ["She applied early", "She is a manager", "She knows the interviewer"],
                    "เคยทำงานที่โอซาก้าสามปี จึงน่าจะรู้ภาษาญี่ปุ่น ซึ่งเป็นคุณสมบัติพิเศษ"),
                   (f"When could {w[0]} be interviewed on Thursday?", "At 3:00 P.M.", ["At 9:30 A.M.", "At 10:00 A.M.", "At 2:00 P.M."],
                    "วันพฤหัสบดีที่ว่างคือ 15.00 น."),
                   ("By when must applications be sent?", "May 15", ["Next Tuesday", "May 1", "The end of the month"],
                    "ส่งใบสมัครภายใน May 15")])


def t_event(p):
    w = p.take("women", WOMEN)
    m = p.take("fm", FIRST_MEN)
    return dict(
        kind="Flyer, form and e-mail",
        passages=[
            dict(kind="Flyer", header=[("", "Greenfield Community Clean-Up Day")], header_th=[("", "วันทำความสะอาดชุมชนกรีนฟิลด์")],
                 body=["Saturday, April 12, 8 A.M. to 1 P.M. Meet at Greenfield Park.",
                       "Gloves and bags will be provided. Volunteers will receive a free lunch and a T-shirt.",
                       "Groups of ten or more should register in advance."],
                 body_th=["วันเสาร์ที่ 12 เมษายน 8.00-13.00 น. พบกันที่สวนกรีนฟิลด์",
                          "มีถุงมือและถุงขยะให้ อาสาสมัครจะได้รับอาหารกลางวันฟรีและเสื้อยืด",
                          "กลุ่มตั้งแต่สิบคนขึ้นไปควรลงทะเบียนล่วงหน้า"]),
            dict(kind="Registration form", header=[("", "Group registration")], header_th=[("", "แบบลงทะเบียนกลุ่ม")],
                 body=["Group name: Norwell Electronics volunteers", "Contact: " + w[0], "Number of people: 14",
                       "Notes: Three members will arrive at 10 A.M."],
                 body_th=["ชื่อกลุ่ม: อาสาสมัครนอร์เวลล์ อิเล็กทรอนิกส์", "ผู้ติดต่อ: " + w[1], "จำนวนคน: 14",
                          "หมายเหตุ: สมาชิกสามคนจะมาถึง 10.00 น."]),
            dict(kind="E-mail", header=[("To", w[0]), ("From", f"{m[0]}, Event Organizer"), ("Subject", "Thank you")],
                 header_th=[("ถึง", w[1]), ("จาก", f"{m[1]} ผู้จัดงาน"), ("เรื่อง", "ขอบคุณ")],
                 body=["Thank you for registering your group. Because so many people signed up, we will also clean the riverside path.",
                       "I'd like your group to work there. Please bring your own water bottles, as there are no shops nearby."],
                 body_th=["ขอบคุณที่ลงทะเบียนกลุ่มของคุณ เนื่องจากมีผู้สมัครจำนวนมาก เราจะทำความสะอาดทางเดินริมแม่น้ำด้วย",
                          "อยากให้กลุ่มของคุณไปทำที่นั่น กรุณานำขวดน้ำมาเอง เพราะแถวนั้นไม่มีร้านค้า"])],
        questions=[("What will volunteers receive?", "A T-shirt", ["A certificate", "A pair of shoes", "A cash payment"],
                    "อาสาสมัครได้ free lunch and a T-shirt"),
                   (f"Why did {w[0]} fill out a form?", "Her group has more than ten people",
                    ["She wants to lead the event", "She needs gloves", "She will arrive late"],
                    "กลุ่มตั้งแต่สิบคนต้องลงทะเบียนล่วงหน้า และกลุ่มของเธอมี 14 คน"),
                   ("How many volunteers from the group will arrive at 8 A.M.?", "Eleven", ["Fourteen", "Three", "Ten"],
                    "ทั้งหมด 14 คน มาสาย 3 คน จึงมาตอน 8 โมง 11 คน"),
                   ("Where will the group work?", "Along a riverside path", ["In Greenfield Park", "In a shop", "At an office"],
                    "ผู้จัดอยากให้กลุ่มไปทำที่ riverside path"),
                   ("What are the volunteers asked to bring?", "Water bottles", ["Gloves", "Bags", "Lunch"],
                    "อีเมลขอให้นำขวดน้ำมาเอง (Please bring your own water bottles)")])


def t_purchase(p):
    m = p.take("men", MEN)
    prod, prodt = p.take("products", PRODUCTS)
    return dict(
        kind="Catalog, order and e-mail",
        passages=[
            dict(kind="Catalog page", header=[("", "Oakridge Furniture — Office Collection")], header_th=[("", "โอ๊คริดจ์ เฟอร์นิเจอร์ — คอลเลกชันสำนักงาน")],
                 body=["Model A10 standing desk — $420 — available in white and gray",
                       "Model C22 ergonomic chair — $260 — available in black only",
                       "Model S5 storage cabinet — $180 — available in white, gray and oak",
                       "Free assembly on orders over $1,000."],
                 body_th=["โต๊ะยืนทำงานรุ่น A10 — 420 ดอลลาร์ — มีสีขาวและเทา", "เก้าอี้เพื่อสุขภาพรุ่น C22 — 260 ดอลลาร์ — มีเฉพาะสีดำ",
                          "ตู้เก็บของรุ่น S5 — 180 ดอลลาร์ — มีสีขาว เทา และสีไม้โอ๊ค", "ประกอบฟรีสำหรับคำสั่งซื้อเกิน 1,000 ดอลลาร์"]),
            dict(kind="Order form", header=[("", f"Order — {m[0]}")], header_th=[("", f"ใบสั่งซื้อ — {m[1]}")],
                 body=["2 x Model A10 (gray)", "2 x Model C22 (gray)", "1 x Model S5 (oak)"],
                 body_th=["รุ่น A10 (สีเทา) 2 ตัว", "รุ่น C22 (สีเทา) 2 ตัว", "รุ่น S5 (สีโอ๊ค) 1 ตัว"]),
            dict(kind="E-mail", header=[("To", m[0]), ("From", "Oakridge Furniture"), ("Subject", "Your order")],
                 header_th=[("ถึง", m[1]), ("จาก", "โอ๊คริดจ์ เฟอร์นิเจอร์"), ("เรื่อง", "คำสั่งซื้อของท่าน")],
                 body=["Thank you for your order. Unfortunately, one of the items you requested is not available in the color you chose.",
                       "We have sent it in the only color we offer. If you are not satisfied, you may exchange it within 30 days."],
                 body_th=["ขอบคุณสำหรับคำสั่งซื้อ ขออภัยที่สินค้าชิ้นหนึ่งไม่มีสีที่ท่านเลือก",
                          "เราจึงจัดส่งในสีเดียวที่มี หากไม่พอใจสามารถเปลี่ยนได้ภายใน 30 วัน"])],
        questions=[("Which item was sent in a different color?", "The chairs", ["The desks", "The cabinet", "All of the items"],
                    "เก้าอี้ C22 มีเฉพาะสีดำ แต่สั่งสีเทา"),
                   ("What color were the chairs most likely sent in?", "Black", ["Gray", "White", "Oak"],
                    "แคตตาล็อกระบุว่ารุ่น C22 มีเฉพาะสีดำ (available in black only)"),
                   (f"Will {m[0]} receive free assembly?", "Yes, because the order is over $1,000",
                    ["No, because he ordered fewer than five items", "No, because assembly is never free", "Yes, because he is a member"],
                    "2x420 + 2x260 + 180 = 1,540 ดอลลาร์ เกิน 1,000 จึงประกอบฟรี"),
                   ("How many desks were ordered?", "Two", ["One", "Four", "Five"],
                    "ใบสั่งซื้อระบุ 2 x Model A10 คือโต๊ะสองตัว"),
                   ("What can the customer do if he is not satisfied?", "Exchange an item", ["Get free shipping", "Cancel the whole order", "Choose a gift"],
                    "อีเมลบอกว่าเปลี่ยนสินค้าได้ภายใน 30 วัน (you may exchange it within 30 days)")])


DOUBLES = [d_conference, d_hotel]
TRIPLES = [t_job, t_event, t_purchase]
