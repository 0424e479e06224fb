"""The part of the program's rule machinery that every translation generator models alike:
reading the engine's paradigm of yazmak, gloss parsing, the pattern language of the
inflection rules and the feature sets of the substitution lines. Imported by tools/gen_translations_*.py; where one language's copy
behaves differently (the French and Dutch pattern matchers, French word characters), that
copy stays in its generator.
"""
import glob
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

PERSONS = ["sg1", "sg2", "sg3", "pl1", "pl2", "pl3"]
TENSES = ["Inf", "Past", "PastIndef", "Aorist", "Pres", "Future", "Cond", "Opt", "Nec",
          "Imp", "Sene", "Mekte"]
MODIFIERS = {(): 0, ("Past",): 1, ("PastIndef",): 2, ("Cond",): 3, ("Past", "Cond"): 4,
             ("PastIndef", "Cond"): 5}


def parse_gloss(gloss):
    pieces = gloss.split("+")
    r = {"passive": False, "neg": False, "able": False, "question": False}
    if pieces[0] == "Passive":
        r["passive"] = True
        pieces.pop(0)
    if pieces[0] in ("Neg", "Potential", "Impotential"):
        voice = pieces.pop(0)
        r["neg"] = voice in ("Neg", "Impotential")
        r["able"] = voice in ("Potential", "Impotential")
    head = pieces.pop(0)
    if head in TENSES:
        r["category"], r["tense"] = "finite", head
        if pieces and pieces[-1] == "Interrog":
            r["question"] = True
            pieces.pop()
        r["modifier"] = MODIFIERS[tuple(pieces)]
    elif head.endswith("_Part") or head == "Future_Pres":
        r["category"], r["participle"] = "participle", head
    elif head == "Me_VerbalNoun":
        r["category"] = "noun"
    else:
        r["category"], r["gerund"] = "gerund", head
        r["tense"] = pieces[0] if pieces else "Inf"
    return r


def match(out, inp, pat, mode):
    cut = inp.find("  /")
    if cut >= 0:
        inp = inp[:cut]
    if not pat:
        return out if not inp else ""
    c, rest = pat[0], pat[1:]
    if c == "*":
        r = match(out, inp, rest, mode)
        if not r and inp:
            r = match(out + inp[0], inp[1:], pat, mode)
        return r
    if c in "+-=/":
        return match(out, inp, rest, {"+": "i", "-": "d", "=": "k", "/": "e"}[c])
    if c == "$":
        if mode == "i":
            return match(out + out[-1:], inp, rest, mode)
        if mode == "d":
            if not out:
                return match(out, inp, rest, mode)
            return match(out, inp[1:], rest, mode) if inp[:1] == out[-1] else ""
        return ""
    if c == "{":
        if mode == "i" or not inp:
            return ""
        end = rest.find("}")
        cls, rest = (rest[:end], rest[end + 1:]) if end >= 0 else (rest, "")
        if "*" in cls:
            cls = cls.replace("*", "", 1)
            for k in range(1, len(inp) + 1):
                if not class_match(inp[k - 1], cls):
                    return ""
                r = step(out, inp, inp[:k], rest, mode)
                if r:
                    return r
            return ""
        n = class_match(inp, cls)
        return step(out, inp, inp[:n], rest, mode) if n else ""
    return step(out, inp, c, rest, mode)


def step(out, inp, x, rest, mode):
    if mode == "i":
        return match(out + x, inp, rest, mode)
    if not inp.startswith(x):
        return match(out + x, inp, rest, "i") if mode == "e" else ""
    if mode == "d":
        return match(out, inp[len(x):], rest, mode)
    return match(out + x, inp[len(x):], rest, "k")


def class_match(inp, cls):
    if not inp:
        return 0
    if "~" in cls:
        return 0 if inp[0] in cls else 1
    if "/" in cls:
        for piece in cls.split("/"):
            if piece and inp.startswith(piece):
                return len(piece)
        return 0
    return 1 if inp[0] in cls else 0


def apply_rule(word, rule):
    word = word.strip()
    while True:
        alt, _, rule = rule.partition(":")
        alt = alt.strip()
        if not alt:
            return ""
        r = match("", word, alt, "k")
        if r:
            return r


def is_word_char(c):
    return c.isalpha() or c == "_" or ord(c) >= 0x80


def features(r, person):
    tense = r.get("tense", "Inf") if r["category"] in ("finite", "gerund") else "Inf"
    f = "{" + tense + "}" + ("{" + PERSONS[person - 1] + "}" if person else "")
    return (f + ("{passive}" if r["passive"] else "")).lower()


def find_cli():
    found = sorted(glob.glob(str(ROOT / "build*/cli/tubiro-cli")))
    if not found:
        sys.exit("no build*/cli/tubiro-cli: build the command-line program or pass --cli")
    return found[0]


def paradigm(cli, ken_optative=True):
    """The engine's forms of yazmak: [(gloss, [(person number, form)])] in walk order;
    persons 1 to 6 for forms with persons, else person 0 alone. With ken_optative the
    -(y)ken gerund on the optative gets its own line (the German table has none)."""
    out = subprocess.run([cli, "paradigm", "yazmak", "--format", "tsv"], check=True,
                         capture_output=True, text=True).stdout.splitlines()
    rows = [line.split("\t") for line in out[1:]]
    sections, order = {}, []
    for gloss, person, form, _ in rows:
        if gloss not in sections:
            sections[gloss] = []
            order.append(gloss)
        sections[gloss].append((person, form))
    result = []
    for gloss in order:
        rows = sections[gloss]
        personal = {person: form for person, form in rows if person in PERSONS}
        if len(rows) >= 6 and len(personal) == 6:
            # The walk enters the -miş participle with person 0 before stepping through
            # the six persons; that extra row has no form.
            forms = [(PERSONS.index(p) + 1, f) for p, f in personal.items() if f]
        else:
            forms = [(0, rows[0][1])] if rows[0][1] else []
        if forms:
            result.append((gloss, forms))
        if ken_optative and gloss.endswith("Ken_Gerund+Future"):
            # The table shows the -(y)ken gerund on the optative as a line of its own, which
            # the engine leaves without a form; its model sentence stands alone there.
            result.append((gloss.replace("Future", "Opt"), [(0, "")]))
    return result
