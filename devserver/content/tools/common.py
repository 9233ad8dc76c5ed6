"""Word banks shared by the item makers: people, companies, places, times.

Every slot value is an (English, Thai) pair so that explanations and the Thai
versions of passages read naturally.
"""

import random

MEN = [
    ("Mr. Tanaka", "คุณทานากะ"), ("Mr. Patel", "คุณพาเทล"), ("Mr. Garcia", "คุณการ์เซีย"),
    ("Mr. Novak", "คุณโนวัค"), ("Mr. Chen", "คุณเฉิน"), ("Mr. Okafor", "คุณโอคาฟอร์"),
    ("Mr. Lindqvist", "คุณลินด์ควิสต์"), ("Mr. Brooks", "คุณบรูคส์"),
]
WOMEN = [
    ("Ms. Rivera", "คุณริเวรา"), ("Ms. Kim", "คุณคิม"), ("Ms. Dubois", "คุณดูบัวส์"),
    ("Ms. Wong", "คุณหว่อง"), ("Ms. Sato", "คุณซาโตะ"), ("Ms. Ferreira", "คุณเฟร์เรรา"),
    ("Ms. Hughes", "คุณฮิวส์"), ("Ms. Russo", "คุณรุสโซ"),
]
FIRST_MEN = [("David", "เดวิด"), ("Kenji", "เคนจิ"), ("Marco", "มาร์โก"), ("Samuel", "แซมมวล"),
             ("Arjun", "อาร์จุน"), ("Lucas", "ลูคัส")]
FIRST_WOMEN = [("Maria", "มาเรีย"), ("Hannah", "ฮันนาห์"), ("Julia", "จูเลีย"), ("Grace", "เกรซ"),
               ("Amira", "อามีรา"), ("Nadia", "นาเดีย")]

COMPANIES = [
    ("Brightline Logistics", "ไบรท์ไลน์ โลจิสติกส์"), ("Harbor View Hotel", "โรงแรมฮาร์เบอร์วิว"),
    ("Norwell Electronics", "นอร์เวลล์ อิเล็กทรอนิกส์"), ("Greenleaf Foods", "กรีนลีฟ ฟู้ดส์"),
    ("Summit Office Supply", "ซัมมิท ออฟฟิศ ซัพพลาย"), ("Crestwood Bank", "ธนาคารเครสต์วูด"),
    ("Alder Publishing", "สำนักพิมพ์อัลเดอร์"), ("Pinecrest Engineering", "ไพน์เครสต์ เอ็นจิเนียริ่ง"),
    ("Bluewave Travel", "บลูเวฟ ทราเวล"), ("Oakridge Furniture", "โอ๊คริดจ์ เฟอร์นิเจอร์"),
    ("Silverton Pharmacy", "ร้านขายยาซิลเวอร์ตัน"), ("Maple Street Bakery", "ร้านเบเกอรี่เมเปิลสตรีท"),
]
CITIES = [("Singapore", "สิงคโปร์"), ("Osaka", "โอซาก้า"), ("Chicago", "ชิคาโก"),
          ("Melbourne", "เมลเบิร์น"), ("Toronto", "โทรอนโต"), ("Lisbon", "ลิสบอน"),
          ("Seoul", "โซล"), ("Dublin", "ดับลิน")]
DAYS = [("Monday", "วันจันทร์"), ("Tuesday", "วันอังคาร"), ("Wednesday", "วันพุธ"),
        ("Thursday", "วันพฤหัสบดี"), ("Friday", "วันศุกร์")]
MONTHS = [("March", "มีนาคม"), ("April", "เมษายน"), ("May", "พฤษภาคม"), ("June", "มิถุนายน"),
          ("September", "กันยายน"), ("October", "ตุลาคม"), ("November", "พฤศจิกายน")]
TIMES = [("nine o'clock", "9 โมงเช้า", "9:00 A.M."), ("ten thirty", "10 โมงครึ่ง", "10:30 A.M."),
         ("eleven o'clock", "11 โมงเช้า", "11:00 A.M."), ("one o'clock", "บ่ายโมง", "1:00 P.M."),
         ("two thirty", "บ่ายสองโมงครึ่ง", "2:30 P.M."), ("four o'clock", "4 โมงเย็น", "4:00 P.M.")]
DEPARTMENTS = [("accounting", "ฝ่ายบัญชี"), ("marketing", "ฝ่ายการตลาด"),
               ("human resources", "ฝ่ายบุคคล"), ("customer service", "ฝ่ายบริการลูกค้า"),
               ("shipping", "ฝ่ายจัดส่ง"), ("product design", "ฝ่ายออกแบบผลิตภัณฑ์")]
DOCUMENTS = [("budget report", "รายงานงบประมาณ"), ("sales figures", "ตัวเลขยอดขาย"),
             ("project proposal", "ข้อเสนอโครงการ"), ("client contract", "สัญญากับลูกค้า"),
             ("training schedule", "ตารางการฝึกอบรม"), ("marketing plan", "แผนการตลาด")]
PRODUCTS = [("wireless headphones", "หูฟังไร้สาย"), ("office chairs", "เก้าอี้สำนักงาน"),
            ("coffee makers", "เครื่องชงกาแฟ"), ("laptop bags", "กระเป๋าแล็ปท็อป"),
            ("desk lamps", "โคมไฟตั้งโต๊ะ"), ("water bottles", "ขวดน้ำ"),
            ("printer cartridges", "ตลับหมึกเครื่องพิมพ์"), ("running shoes", "รองเท้าวิ่ง")]
EVENTS = [("staff meeting", "การประชุมพนักงาน"), ("training workshop", "การอบรมเชิงปฏิบัติการ"),
          ("product launch", "การเปิดตัวสินค้า"), ("client dinner", "งานเลี้ยงอาหารค่ำกับลูกค้า"),
          ("job interview", "การสัมภาษณ์งาน"), ("trade show", "งานแสดงสินค้า")]
ROOMS = ["A", "B", "C", "210", "305", "4B"]


class Picker:
    """Draws slot values without repeating one until the bank is used up."""

    def __init__(self, rng: random.Random):
        self.rng = rng
        self.pools = {}

    def take(self, name, bank):
        pool = self.pools.get(name)
        if not pool:
            pool = list(bank)
            self.rng.shuffle(pool)
            self.pools[name] = pool
        return pool.pop()


LETTERS = "ABCD"


def place_answer(rng, correct, wrong, count=4):
    """Shuffles the correct text among wrong ones; returns (choices, index 1-based)."""
    options = [correct] + list(wrong[: count - 1])
    rng.shuffle(options)
    return options, options.index(correct) + 1
