#!/usr/bin/env python3
"""Makes the dev server's media from the content manifest: speech with flite and
ffmpeg, pictures with ImageMagick (Prompt fonts, so Thai renders), lesson videos
with ffmpeg test patterns and a tone, lesson documents as PDF pages.

Only files whose recipe changed are rebuilt: each output keeps a stamp holding the
hash of its recipe. Nothing is downloaded."""

import argparse
import concurrent.futures as cf
import hashlib
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave

VERSION = "4"  # bump to rebuild everything after a change to the recipes below
RATE = 16000   # flite's voices speak at 16 kHz; silences are written at the same rate


def digest(obj):
    return hashlib.sha256((VERSION + json.dumps(obj, sort_keys=True, ensure_ascii=False)).encode()).hexdigest()


class Builder:
    def __init__(self, args):
        self.a = args
        self.out = os.path.abspath(args.out)
        # Shared by every build tree on the machine, so a second tree copies instead of making.
        self.cache = os.path.abspath(args.cache or os.path.join(self.out, ".cache"))
        self.stamps = os.path.join(self.out, ".stamps")
        os.makedirs(self.cache, exist_ok=True)
        self.font = os.path.join(args.fonts, "Prompt-Regular.ttf")
        self.bold = os.path.join(args.fonts, "Prompt-SemiBold.ttf")
        self.made = 0

    # ------------------------------------------------------------ bookkeeping
    def cached(self, rel, recipe):
        key = digest(recipe)
        return os.path.join(self.cache, "out", key[:2], key + os.path.splitext(rel)[1])

    def stamp(self, rel, recipe):
        path = os.path.join(self.stamps, rel + ".sha")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(digest(recipe))

    def fresh(self, rel, recipe):
        """True when the output is up to date, taking it from the shared cache when it is there."""
        stamp = os.path.join(self.stamps, rel + ".sha")
        target = os.path.join(self.out, rel)
        if os.path.exists(target) and os.path.exists(stamp):
            with open(stamp) as f:
                if f.read() == digest(recipe):
                    return True
        cached = self.cached(rel, recipe)
        if os.path.exists(cached):
            tmp = self.target(rel) + ".tmp"
            shutil.copyfile(cached, tmp)
            os.replace(tmp, target)
            self.stamp(rel, recipe)
            return True
        return False

    def done(self, rel, recipe):
        cached = self.cached(rel, recipe)
        os.makedirs(os.path.dirname(cached), exist_ok=True)
        tmp = f"{cached}.{os.getpid()}.tmp"
        shutil.copyfile(os.path.join(self.out, rel), tmp)
        os.replace(tmp, cached)
        self.stamp(rel, recipe)
        self.made += 1

    def target(self, rel):
        path = os.path.join(self.out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def run(self, cmd, **kw):
        r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)
        if r.returncode != 0:
            raise RuntimeError(f"{cmd[0]} failed ({r.returncode}): {r.stderr.decode(errors='replace')[-800:]}")
        return r

    # ------------------------------------------------------------------ audio
    def segment(self, text, voice):
        key = hashlib.sha256(f"{voice}\n{text}".encode()).hexdigest()[:24]
        path = os.path.join(self.cache, "seg", key + ".wav")
        if not os.path.exists(path):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            tmp = f"{path}.{os.getpid()}.tmp.wav"  # several build trees share the cache
            self.run([self.a.flite, "-voice", voice, "-t", text, "-o", tmp])
            os.replace(tmp, path)
        return path

    def audio(self, jobs):
        todo = {rel: parts for rel, parts in jobs.items() if not self.fresh(rel, parts)}
        segs = {(p["say"], p["voice"]) for parts in todo.values() for p in parts if "say" in p}
        with cf.ThreadPoolExecutor(self.a.jobs) as pool:
            list(pool.map(lambda s: self.segment(*s), sorted(segs)))
        with cf.ThreadPoolExecutor(self.a.jobs) as pool:
            list(pool.map(lambda item: self.one_audio(*item), sorted(todo.items())))

    def one_audio(self, rel, parts):
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "all.wav")
            with wave.open(wav, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                for p in parts:
                    if "pause" in p:
                        w.writeframes(b"\0\0" * int(RATE * p["pause"]))
                        continue
                    with wave.open(self.segment(p["say"], p["voice"])) as s:
                        if s.getframerate() != RATE or s.getnchannels() != 1 or s.getsampwidth() != 2:
                            raise RuntimeError(f"voice {p['voice']} does not speak 16 kHz mono")
                        w.writeframes(s.readframes(s.getnframes()))
            dst = self.target(rel)
            self.run([self.a.ffmpeg, "-nostdin", "-v", "error", "-y", "-i", wav, "-ac", "1", "-ar", "22050",
                      "-c:a", "libmp3lame", "-b:a", "40k", dst])
        self.done(rel, parts)

    # ----------------------------------------------------------------- images
    def convert(self, args):
        self.run([self.a.convert] + args)

    def text_block(self, tmp, name, text, width, size, bold=False, color="#263238", bg="white"):
        """A wrapped block of text as a picture (caption wraps at blanks)."""
        png = os.path.join(tmp, name + ".png")
        units = int(width / (0.5 * size))
        rows = [row for para in text.split("\n") for row in wrap(para, units)]
        # One label per row: ImageMagick miscomputes the size of some multi-line Thai labels.
        parts = []
        for row in rows:
            parts += ["label:" + im_text(row)] if row.strip() else \
                ["(", "-size", f"1x{size // 2}", f"xc:{bg}", ")", "+size"]
        self.convert(["-background", bg, "-fill", color, "-font", self.bold if bold else self.font,
                      "-pointsize", str(size)] + parts +
                     ["(", "-size", f"{width}x1", f"xc:{bg}", ")", "-gravity", "west", "-append", "+repage", png])
        return png

    def passage(self, rel, spec):
        width = 980
        with tempfile.TemporaryDirectory() as tmp:
            blocks = []
            title = spec["title"].upper() if spec["lang"] == "en" else spec["title"]
            blocks.append(self.text_block(tmp, "title", title, width, 26, True, "white", "#37474f"))
            head = "\n".join(f"{k}: {v}" if k else v for k, v in spec["header"])
            if head:
                blocks.append(self.text_block(tmp, "head", head, width, 24, True, "#37474f", "#eceff1"))
            blocks.append(self.text_block(tmp, "body", "\n\n".join(spec["body"]), width, 25))
            self.convert(blocks + ["-background", "white", "-gravity", "north", "-splice", "0x18", "-append", "+repage",
                                   "-bordercolor", "white", "-border", "28", "-bordercolor", "#90a4ae", "-border", "2",
                                   self.target(rel)])
        self.done(rel, spec)

    def cover(self, rel, spec, size):
        w, h = size
        color = spec["color"]
        lines = spec["lines"]
        args = ["-size", f"{w}x{h}", f"gradient:{color}-#1a237e", "-fill", "#ffffff22", "-draw",
                f"circle {w * 0.85},{h * 0.2} {w * 1.1},{h * 0.2}", "-draw", f"circle {w * 0.1},{h} {w * 0.35},{h}",
                "-fill", "white", "-gravity", "center", "-font", self.bold, "-pointsize", str(int(h / 9)),
                "-annotate", f"+0-{int(h / 10)}", im_text(lines[0])]
        if len(lines) > 1:
            args += ["-font", self.font, "-pointsize", str(int(h / 13)), "-annotate", f"+0+{int(h / 8)}", im_text(lines[1])]
        self.convert(args + [self.target(rel)])
        self.done(rel, spec)

    def scene(self, rel, spec):
        cmds = scene_drawing(spec["scene"], spec.get("seed", 0))
        draws = [arg for cmd in cmds for arg in ("-draw", cmd)]
        self.convert(["-size", "800x560", "xc:#dfe6ea"] + draws +
                     ["-bordercolor", "#455a64", "-border", "6", self.target(rel)])
        self.done(rel, spec)

    def images(self, jobs):
        def make(item):
            rel, spec = item
            if self.fresh(rel, spec):
                return
            kind = spec["kind"]
            if kind == "passage":
                self.passage(rel, spec)
            elif kind == "cover":
                self.cover(rel, spec, (800, 450))
            elif kind == "card":
                self.cover(rel, spec, (480, 320))
            elif kind == "scene":
                self.scene(rel, spec)
            else:
                raise RuntimeError(f"unknown picture kind {kind} for {rel}")
        with cf.ThreadPoolExecutor(self.a.jobs) as pool:
            list(pool.map(make, sorted(jobs.items())))

    # ----------------------------------------------------------------- videos
    def video(self, rel, spec):
        with tempfile.TemporaryDirectory() as tmp:
            card = os.path.join(tmp, "card.png")
            self.convert(["-size", "560x150", "xc:#000000a0", "-fill", "white", "-gravity", "center",
                          "-font", self.bold, "-pointsize", "30", "-annotate", "+0-28", im_text(spec["title"]),
                          "-font", self.font, "-pointsize", "24", "-annotate", "+0+30", im_text(spec["subtitle"]), card])
            secs = str(spec["seconds"])
            self.run([self.a.ffmpeg, "-nostdin", "-v", "error", "-y",
                      "-f", "lavfi", "-i", f"testsrc2=size=640x360:rate=25:duration={secs}",
                      "-f", "lavfi", "-i", f"sine=frequency={spec['tone']}:sample_rate=44100:duration={secs}",
                      "-i", card, "-filter_complex", "[0:v][2:v]overlay=(W-w)/2:(H-h)/2,format=yuv420p[v]",
                      "-map", "[v]", "-map", "1:a", "-c:v", "libx264", "-preset", "veryfast", "-crf", "32",
                      "-c:a", "aac", "-b:a", "48k", "-ac", "1", "-shortest", "-movflags", "+faststart",
                      self.target(rel)])
        self.done(rel, spec)

    # -------------------------------------------------------------- documents
    def document(self, rel, spec):
        with tempfile.TemporaryDirectory() as tmp:
            body = self.text_block(tmp, "body", "\n\n".join("•  " + line for line in spec["lines"]), 680, 22)
            head = self.text_block(tmp, "head", spec["title"] + "\n" + spec["subtitle"], 680, 28, True, "#1a237e")
            page = os.path.join(tmp, "page.jpg")
            self.convert([head, body, "-background", "white", "-gravity", "north", "-splice", "0x24", "-append", "+repage",
                          "-gravity", "north", "-extent", "680x1000", "-bordercolor", "white", "-border", "60",
                          "-quality", "85", page])
            with open(page, "rb") as f:
                jpeg = f.read()
            size = self.run([self.a.convert, page, "-format", "%w %h", "info:"]).stdout.decode().split()
            write_pdf(self.target(rel), jpeg, int(size[0]), int(size[1]))
        self.done(rel, spec)

    def sequential(self, jobs, make):
        with cf.ThreadPoolExecutor(self.a.jobs) as pool:
            list(pool.map(lambda item: None if self.fresh(*item) else make(*item), sorted(jobs.items())))


THAI_MARKS = set(range(0x0E31, 0x0E32)) | set(range(0x0E34, 0x0E3B)) | set(range(0x0E47, 0x0E4F))


def width_units(text):
    """Rough width in average characters: Thai vowel and tone marks take no room."""
    return sum(0 if ord(c) in THAI_MARKS else 1.2 if 0x0E00 <= ord(c) <= 0x0E7F else 1 for c in text)


def wrap(text, units):
    """Breaks a paragraph at blanks (ImageMagick's caption cannot break Thai, which has no blanks
    inside phrases); a phrase longer than a line is cut between base characters."""
    if not text:
        return [""]
    rows, row = [], ""
    for word in text.split(" "):
        while width_units(word) > units:
            cut, k = 0, 0
            for k, c in enumerate(word):
                if ord(c) not in THAI_MARKS:
                    cut += 1
                    if cut > units - width_units(row) - 1 and k > 0:
                        break
            head, word = word[:k], word[k:]
            rows.append((row + " " + head).strip() if row else head)
            row = ""
        candidate = (row + " " + word) if row else word
        if width_units(candidate) > units and row:
            rows.append(row)
            row = word
        else:
            row = candidate
    rows.append(row)
    return rows


def im_text(text):
    """Text for caption:/-annotate: ImageMagick expands % escapes and reads a leading @ as a file name."""
    text = text.replace("%", "%%")
    return " " + text if text.startswith("@") else text


def write_pdf(path, jpeg, w, h):
    """A one-page PDF showing a JPEG (ImageMagick's PDF writer is disabled by policy here)."""
    objs = [b"<< /Type /Catalog /Pages 2 0 R >>",
            b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {w} {h}] /Resources << /XObject << /Im0 4 0 R >> >> "
            f"/Contents 5 0 R >>".encode(),
            f"<< /Type /XObject /Subtype /Image /Width {w} /Height {h} /ColorSpace /DeviceRGB /BitsPerComponent 8 "
            f"/Filter /DCTDecode /Length {len(jpeg)} >>\nstream\n".encode() + jpeg + b"\nendstream"]
    content = f"q {w} 0 0 {h} 0 0 cm /Im0 Do Q".encode()
    objs.append(f"<< /Length {len(content)} >>\nstream\n".encode() + content + b"\nendstream")
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for k, body in enumerate(objs, start=1):
        offsets.append(len(out))
        out += f"{k} 0 obj\n".encode() + body + b"\nendobj\n"
    xref = len(out)
    out += f"xref\n0 {len(objs) + 1}\n0000000000 65535 f \n".encode()
    for off in offsets:
        out += f"{off:010d} 00000 n \n".encode()
    out += f"trailer\n<< /Size {len(objs) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n".encode()
    with open(path, "wb") as f:
        f.write(out)


# --------------------------------------------------------------------- scenes
# Flat illustrations for the photograph questions, drawn from a few shapes.
SKIN = ["#f1c27d", "#e0ac69", "#c68642", "#8d5524", "#ffdbac"]
SHIRTS = ["#1e88e5", "#e53935", "#43a047", "#8e24aa", "#fb8c00", "#00897b", "#5d4037", "#3949ab"]
FLOOR = 470


def rect(x0, y0, x1, y1, fill, r=0):
    return f"fill {fill} stroke none roundrectangle {x0},{y0} {x1},{y1} {r},{r}" if r else \
        f"fill {fill} stroke none rectangle {x0},{y0} {x1},{y1}"


def circle(cx, cy, r, fill):
    return f"fill {fill} stroke none circle {cx},{cy} {cx + r},{cy}"


def line(x0, y0, x1, y1, color, width=10):
    return f"fill none stroke {color} stroke-width {width} stroke-linecap round line {x0},{y0} {x1},{y1}"


def poly(points, fill):
    return f"fill {fill} stroke none polygon " + " ".join(f"{x},{y}" for x, y in points)


class Painter:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.cmds = []

    def add(self, *cmds):
        self.cmds.extend(cmds)

    def room(self, wall=None, floor="#b0a08a"):
        wall = wall or self.rng.choice(["#e8eef2", "#f3ead8", "#e3efe5", "#ece6f3"])
        self.add(rect(0, 0, 800, FLOOR, wall), rect(0, FLOOR, 800, 560, floor), line(0, FLOOR, 800, FLOOR, "#8d7b66", 4))

    def outdoors(self):
        self.add(rect(0, 0, 800, 380, "#bfe3f5"), rect(0, 380, 800, 560, "#9ccc65"),
                 circle(680, 80, 40, "#fff59d"))

    def window(self, x, y, w=160, h=120):
        self.add(rect(x, y, x + w, y + h, "#90caf9"), line(x + w / 2, y, x + w / 2, y + h, "white", 6),
                 line(x, y + h / 2, x + w, y + h / 2, "white", 6))

    def person(self, x, floor=FLOOR, shirt=None, sitting=False, seat=None, arms=None, pants="#37474f", hair=None):
        shirt = shirt or self.rng.choice(SHIRTS)
        skin = self.rng.choice(SKIN)
        hair = hair or self.rng.choice(["#3e2723", "#212121", "#6d4c41", "#fbc02d"])
        if sitting:
            seat = seat or floor - 110
            hip = seat
            self.add(line(x, hip, x + 55, hip, pants, 20), line(x + 55, hip, x + 55, floor - 4, pants, 18))
            top = hip - 115
        else:
            hip = floor - 95
            self.add(line(x - 12, hip, x - 14, floor - 4, pants, 20), line(x + 12, hip, x + 14, floor - 4, pants, 20))
            top = hip - 115
        self.add(rect(x - 30, top, x + 30, hip + 8, shirt, 14))
        head = top - 30
        self.add(circle(x, head, 26, skin), f"fill {hair} stroke none ellipse {x},{head - 12} 27,16 180,360")
        for ax, ay in arms or [(x - 38, hip - 10), (x + 38, hip - 10)]:
            sx = x - 26 if ax < x else x + 26
            self.add(line(sx, top + 14, ax, ay, shirt, 16), circle(ax, ay, 9, skin))
        return head

    def desk(self, x0, x1, top=FLOOR - 120, color="#8d6e63"):
        self.add(rect(x0, top, x1, top + 16, color), line(x0 + 14, top + 16, x0 + 14, FLOOR, color, 12),
                 line(x1 - 14, top + 16, x1 - 14, FLOOR, color, 12))
        return top

    def chair(self, x, seat=FLOOR - 110, color="#455a64", facing=1):
        back = x - 30 * facing
        self.add(rect(min(x - 30, x + 30), seat, max(x - 30, x + 30), seat + 12, color),
                 line(back, seat, back, seat - 90, color, 10), line(x, seat + 12, x, FLOOR - 10, color, 8),
                 line(x - 26, FLOOR - 6, x + 26, FLOOR - 6, color, 8))

    def laptop(self, x, top):
        self.add(poly([(x - 50, top), (x + 50, top), (x + 40, top - 8), (x - 40, top - 8)], "#b0bec5"),
                 poly([(x - 40, top - 8), (x - 30, top - 78), (x + 50, top - 78), (x + 40, top - 8)], "#37474f"),
                 poly([(x - 32, top - 14), (x - 24, top - 70), (x + 42, top - 70), (x + 34, top - 14)], "#81d4fa"))

    def papers(self, x, y, color="white"):
        self.add(rect(x, y - 6, x + 70, y, color), line(x, y - 6, x + 70, y - 6, "#90a4ae", 2))

    def box(self, x, y, w=90, h=70, color="#c8a165"):
        self.add(rect(x, y - h, x + w, y, color), line(x, y - h, x + w, y - h, "#a1887f", 4),
                 line(x + w / 2, y - h, x + w / 2, y - h + 22, "#8d6e63", 6))

    def plant(self, x, y, size=1.0):
        self.add(poly([(x - 26 * size, y - 50 * size), (x + 26 * size, y - 50 * size), (x + 18 * size, y),
                       (x - 18 * size, y)], "#d84315"),
                 circle(x, y - 80 * size, 34 * size, "#2e7d32"), circle(x - 24 * size, y - 64 * size, 22 * size, "#388e3c"),
                 circle(x + 24 * size, y - 66 * size, 22 * size, "#43a047"))

    def tree(self, x, ground):
        self.add(rect(x - 16, ground - 190, x + 16, ground, "#6d4c41"), circle(x, ground - 230, 80, "#2e7d32"),
                 circle(x - 60, ground - 190, 55, "#388e3c"), circle(x + 60, ground - 195, 55, "#43a047"))


def scene_drawing(name, seed):
    p = Painter(seed)
    r = p.rng
    if name == "desk_reading":
        p.room(); p.window(520, 90)
        top = p.desk(300, 620); p.chair(240)
        p.person(240, sitting=True, arms=[(330, top - 40), (345, top - 30)])
        p.add(rect(318, top - 70, 372, top - 20, "white"), line(326, top - 58, 364, top - 58, "#90a4ae", 3),
              line(326, top - 46, 364, top - 46, "#90a4ae", 3))
        p.papers(450, top); p.plant(580, top, 0.6)
    elif name == "laptop_typing":
        p.room(); p.window(80, 80)
        top = p.desk(320, 660); p.chair(270)
        p.laptop(420, top)
        p.person(270, sitting=True, arms=[(380, top - 12), (400, top - 8)])
        p.add(rect(560, top - 40, 590, top, "#ffffff"), rect(562, top - 36, 588, top - 24, "#6d4c41"))
    elif name == "meeting_table":
        p.room(); p.window(300, 60, 200, 110)
        p.add(rect(180, FLOOR - 130, 620, FLOOR - 110, "#795548"), line(220, FLOOR - 110, 220, FLOOR, "#5d4037", 12),
              line(580, FLOOR - 110, 580, FLOOR, "#5d4037", 12))
        for x in (150, 650):
            p.person(x, sitting=True, seat=FLOOR - 100, arms=[(x + (60 if x < 400 else -60), FLOOR - 140),
                                                            (x + (50 if x < 400 else -50), FLOOR - 150)])
        for x in (320, 480):
            p.person(x, floor=FLOOR - 40, sitting=True, seat=FLOOR - 140, arms=[(x - 30, FLOOR - 135), (x + 30, FLOOR - 135)])
        p.papers(260, FLOOR - 130); p.papers(460, FLOOR - 130)
    elif name == "warehouse_boxes":
        p.room("#cfd8dc", "#90a4ae")
        for sx in (60, 430):
            for k in range(4):
                y = FLOOR - k * 105
                p.add(rect(sx, y - 8, sx + 310, y, "#546e7a"))
                for bx in range(sx + 10, sx + 300, 100):
                    if k < 3 and r.random() < 0.9:
                        p.box(bx, y - 8, 88, 80)
            p.add(line(sx, FLOOR, sx, FLOOR - 330, "#455a64", 8), line(sx + 310, FLOOR, sx + 310, FLOOR - 330, "#455a64", 8))
    elif name == "bicycle_tree":
        p.outdoors(); p.tree(330, 430)
        for cx in (420, 560):
            p.add(f"fill none stroke #263238 stroke-width 8 circle {cx},440 {cx + 48},440")
        p.add(line(420, 440, 480, 370, "#d32f2f", 8), line(480, 370, 560, 440, "#d32f2f", 8),
              line(480, 370, 540, 370, "#d32f2f", 8), line(540, 370, 560, 440, "#d32f2f", 8),
              line(420, 440, 500, 440, "#d32f2f", 8), line(540, 370, 545, 345, "#263238", 8),
              line(475, 360, 495, 360, "#263238", 10))
        p.add(rect(0, 470, 800, 500, "#bcaaa4"))
    elif name == "ladder_painting":
        p.room("#fff3e0")
        p.add(rect(0, 0, 420, FLOOR, "#80cbc4"))
        p.add(line(450, FLOOR, 400, 150, "#9e9e9e", 10), line(540, FLOOR, 490, 150, "#9e9e9e", 10))
        for k in range(6):
            y = FLOOR - 50 - k * 52
            p.add(line(450 - k * 8.5 - 6, y, 540 - k * 8.5 - 6, y, "#9e9e9e", 8))
        p.person(485, floor=FLOOR - 155, shirt="#f5f5f5", arms=[(420, 190), (520, 280)])
        p.add(rect(405, 170, 425, 215, "#ffca28"), rect(380, 180, 420, 200, "#6d4c41"))
        p.add(rect(560, FLOOR - 40, 610, FLOOR, "#b0bec5"))
    elif name == "presentation":
        p.room("#eceff1")
        p.add(rect(80, 60, 520, 320, "white"), line(80, 60, 520, 60, "#607d8b", 6))
        for k, hgt in enumerate([80, 130, 110, 190]):
            p.add(rect(140 + k * 90, 290 - hgt, 200 + k * 90, 290, ["#42a5f5", "#66bb6a", "#ffa726", "#ef5350"][k]))
        p.person(610, arms=[(500, 200), (640, FLOOR - 130)])
        for x in (120, 260, 400):
            p.add(rect(x - 40, 480, x + 40, 560, "#37474f"), circle(x, 470, 28, r.choice(SKIN)))
    elif name == "watering_plants":
        p.room("#f1f8e9"); p.window(250, 60, 300, 150)
        p.add(rect(220, 230, 580, 246, "#8d6e63"))
        for x in (270, 380, 490):
            p.plant(x, 230, 0.7)
        p.person(660, arms=[(560, 210), (610, 250)])
        p.add(poly([(520, 205), (575, 205), (580, 250), (515, 250)], "#42a5f5"), line(520, 215, 480, 190, "#42a5f5", 8))
        for k in range(4):
            p.add(line(470 - k * 6, 192 + k * 2, 460 - k * 6, 205 + k * 6, "#29b6f6", 3))
    elif name == "shop_counter":
        p.room("#fffde7")
        for y in (120, 220):
            p.add(rect(40, y, 330, y + 10, "#8d6e63"))
            for x in range(50, 320, 45):
                p.add(rect(x, y - 50, x + 34, y, r.choice(SHIRTS)))
        p.add(rect(380, FLOOR - 140, 760, FLOOR, "#a1887f"), rect(600, FLOOR - 200, 700, FLOOR - 140, "#546e7a"),
              rect(610, FLOOR - 195, 690, FLOOR - 165, "#80deea"))
        p.person(560, floor=FLOOR - 140 + 95, shirt="#c62828", arms=[(520, FLOOR - 150), (600, FLOOR - 150)])
        p.person(300, arms=[(440, FLOOR - 160), (270, FLOOR - 110)])
        p.add(rect(440, FLOOR - 168, 480, FLOOR - 150, "#a5d6a7"))
    elif name == "bus_stop":
        p.outdoors()
        p.add(rect(0, 420, 800, 560, "#9e9e9e"), line(0, 430, 800, 430, "#eeeeee", 4))
        p.add(rect(120, 170, 430, 190, "#455a64"), line(130, 190, 130, 420, "#455a64", 8), line(420, 190, 420, 420, "#455a64", 8),
              rect(135, 200, 415, 330, "#b3e5fc"))
        p.add(line(560, 420, 560, 180, "#616161", 8), rect(525, 150, 595, 210, "#1565c0"))
        for x in (200, 300, 650):
            p.person(x, floor=420)
    elif name == "photocopier":
        p.room("#eceff1")
        p.add(rect(360, FLOOR - 220, 620, FLOOR, "#cfd8dc"), rect(360, FLOOR - 240, 620, FLOOR - 220, "#90a4ae"),
              rect(620, FLOOR - 160, 680, FLOOR - 150, "#b0bec5"), rect(520, FLOOR - 215, 600, FLOOR - 190, "#263238"),
              rect(400, FLOOR - 120, 580, FLOOR - 90, "#b0bec5"))
        p.person(280, arms=[(380, FLOOR - 240), (400, FLOOR - 228)])
        p.add(rect(370, FLOOR - 250, 430, FLOOR - 240, "white"))
    elif name == "empty_office":
        p.room(); p.window(90, 70); p.window(520, 70)
        for x0 in (60, 440):
            top = p.desk(x0, x0 + 300)
            p.chair(x0 + 150, seat=FLOOR - 90, color="#37474f")
            p.laptop(x0 + 80, top); p.papers(x0 + 190, top)
    elif name == "boats_dock":
        p.add(rect(0, 0, 800, 300, "#b3e5fc"), rect(0, 300, 800, 560, "#0277bd"))
        p.add(rect(0, 280, 800, 320, "#8d6e63"))
        for x in range(40, 800, 120):
            p.add(line(x, 300, x, 360, "#5d4037", 10))
        for bx, by, c in ((140, 420, "#ffffff"), (420, 460, "#ffca28"), (650, 410, "#ef5350")):
            p.add(poly([(bx - 90, by - 30), (bx + 90, by - 30), (bx + 60, by + 20), (bx - 60, by + 20)], c),
                  line(bx, by - 30, bx, by - 150, "#5d4037", 6), poly([(bx + 4, by - 145), (bx + 70, by - 45), (bx + 4, by - 45)], "#eceff1"),
                  line(bx - 70, by - 30, bx - 110, 320, "#bdbdbd", 3))
    elif name == "living_room":
        p.room("#efebe9", "#a1887f"); p.window(300, 60, 200, 130)
        p.add(rect(520, 120, 740, FLOOR, "#8d6e63"))
        for k in range(3):
            y = 200 + k * 90
            p.add(rect(520, y, 740, y + 8, "#5d4037"))
            for x in range(530, 730, 22):
                p.add(rect(x, y - 70 + r.randint(0, 15), x + 18, y, r.choice(SHIRTS)))
        p.add(rect(80, FLOOR - 110, 420, FLOOR - 30, "#5c6bc0", 20), rect(80, FLOOR - 190, 420, FLOOR - 100, "#3f51b5", 20),
              line(100, FLOOR - 30, 100, FLOOR, "#3e2723", 10), line(400, FLOOR - 30, 400, FLOOR, "#3e2723", 10))
        p.add(line(470, FLOOR, 470, FLOOR - 220, "#424242", 6), poly([(430, FLOOR - 220), (510, FLOOR - 220), (490, FLOOR - 280), (450, FLOOR - 280)], "#ffe082"))
    elif name == "handshake":
        p.room("#e8eaf6"); p.window(320, 70)
        p.person(300, arms=[(395, FLOOR - 160), (270, FLOOR - 110)], shirt="#37474f")
        p.person(500, arms=[(405, FLOOR - 160), (530, FLOOR - 110)], shirt="#5c6bc0")
        p.plant(700, FLOOR, 1.1)
    elif name == "carrying_box":
        p.room("#f5f5f5"); p.window(520, 80)
        p.person(330, arms=[(280, FLOOR - 150), (380, FLOOR - 150)])
        p.box(270, FLOOR - 110, 120, 90)
        p.box(600, FLOOR, 100, 80); p.box(610, FLOOR - 80, 80, 60)
    else:
        raise RuntimeError(f"unknown scene {name}")
    return p.cmds


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--manifest", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--fonts", required=True)
    ap.add_argument("--flite", default=shutil.which("flite") or "flite")
    ap.add_argument("--ffmpeg", default=shutil.which("ffmpeg") or "ffmpeg")
    ap.add_argument("--convert", default="/usr/bin/convert")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--cache", default=os.environ.get("QUINTAVEL_MEDIA_CACHE"),
                    help="folder of made files shared between build trees (default: inside --out)")
    ap.add_argument("--only", choices=["audio", "images", "videos", "documents"])
    args = ap.parse_args()
    with open(args.manifest, encoding="utf-8") as f:
        manifest = json.load(f)
    b = Builder(args)
    steps = [("images", b.images), ("videos", lambda j: b.sequential(j, b.video)),
             ("documents", lambda j: b.sequential(j, b.document)), ("audio", b.audio)]
    for name, step in steps:
        if args.only and args.only != name:
            continue
        step(manifest[name])
    print(f"devserver media: {b.made} files made in {b.out}")


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as e:
        print(f"devserver media: {e}", file=sys.stderr)
        sys.exit(1)
