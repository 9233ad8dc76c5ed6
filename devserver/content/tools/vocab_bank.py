"""Vocabulary catalogues and the dictionary, read from vocab_words.txt."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
M = "{media}"

# Longest symbols first: a small IPA-to-respelling table good enough to guide a reader.
RESPELL = [
    ("ɔːr", "or"), ("ɑːr", "ar"), ("ɪr", "eer"), ("er", "air"), ("ʊr", "oor"), ("aɪr", "ire"),
    ("tʃ", "ch"), ("dʒ", "j"), ("t̬", "t"), ("eɪ", "ay"), ("aɪ", "eye"), ("ɔɪ", "oy"), ("aʊ", "ow"),
    ("oʊ", "oh"), ("iː", "ee"), ("uː", "oo"), ("ɑː", "ah"), ("ɔː", "aw"), ("ɝː", "ur"), ("ɜː", "ur"),
    ("ʃ", "sh"), ("ʒ", "zh"), ("θ", "th"), ("ð", "th"), ("ŋ", "ng"), ("j", "y"), ("ɡ", "g"),
    ("i", "ee"), ("ɪ", "i"), ("e", "e"), ("æ", "a"), ("ɑ", "ah"), ("ɒ", "o"), ("ɔ", "aw"), ("ʊ", "uu"),
    ("u", "oo"), ("ʌ", "uh"), ("ə", "uh"), ("ɚ", "er"), ("ɹ", "r"),
]


def respell(ipa):
    """/əˈdʒen.də/ -> uh-JEN-duh: syllables from the dots and stress marks, the stressed one in capitals."""
    words = []
    for word in ipa.split(" "):
        sylls = word.replace("ˈ", ".ˈ").replace("ˌ", ".ˌ").split(".")
        out = []
        for syl in sylls:
            if not syl:
                continue
            primary = syl.startswith("ˈ")
            syl = syl.lstrip("ˈˌ")
            text, k = "", 0
            while k < len(syl):
                for sym, rep in RESPELL:
                    if syl.startswith(sym, k):
                        text += rep
                        k += len(sym)
                        break
                else:
                    text += syl[k]
                    k += 1
            out.append(text.upper() if primary else text)
        words.append("-".join(out))
    return " ".join(words)


def read_lists():
    lists, words = [], {}
    current = None
    with open(os.path.join(HERE, "vocab_words.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("@"):
                name, title = line[1:].split("|")
                current = (name, title, [])
                lists.append(current)
                continue
            word, pos, th, ipa, syn, example = line.split("|")
            current[2].append(word)
            words[word.lower()] = {"entry": word, "pronunciation": respell(ipa), "pos": pos, "translation": th,
                                   "synonym": syn, "ipa": f"/{ipa.replace('.', '')}/", "example": example}
    return lists, words


def card(man, name, title, color):
    return man.add_image(f"images/vocab/{name}.png", {"kind": "card", "lines": [title], "color": color})


def write_all(man, write):
    lists, words = read_lists()
    toeic = [l for l in lists if l[0].startswith("toeic")]
    oxford = [l for l in lists if l[0].startswith("oxford")]
    everything = [w for _, _, ws in toeic for w in ws]
    toeic.append(("toeic-all", "คำศัพท์ TOEIC รวมทุกคำ", list(dict.fromkeys(everything))))
    colors = ["#3949ab", "#00897b", "#f4511e", "#8e24aa", "#6d4c41", "#039be5", "#c0ca33", "#546e7a"]
    for file, group in (("toeic", toeic), ("oxford", oxford)):
        catalogue = [{"image": card(man, name, title, colors[k % len(colors)]), "name": name, "title": title}
                     for k, (name, title, _) in enumerate(group)]
        write(f"vocab/{file}.json", {"catalogue": catalogue, "lists": {name: ws for name, _, ws in group}})
    meanings = {}
    for key, m in words.items():
        meanings[key] = [m]
    write("vocab/meanings.json", meanings)
