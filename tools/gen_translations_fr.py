#!/usr/bin/env python3
"""Writes the French model sentences (resources/lang/fr/translations.txt) and the generated
sections of the French dictionary (resources/lang/fr/dictionary.txt).

Every form the engine builds for the model verb "yazmak" gets one section, named by its
gloss, in the order of the request walk and its eight (Passive, Voice) variants. Inside a
section each person has two lines: "sg1=yazarım" (the Turkish form, from

    tubiro-cli paradigm yazmak --format tsv

so the tool needs a built command-line program: --cli PATH, or the first
build*/cli/tubiro-cli of the source tree) and the French template written for "écrire".

The French side is a small grammar of the French verb group: a finite verb (the verb itself,
or pouvoir, devoir, aller, être, avoir), "ne ... pas" around it, the infinitive or the
participle after it, questions with "est-ce que", and the frames that carry the Turkish
modifiers ("apparemment" for -miş, "si" for -se, "s'il est vrai que" for the reported
conditional).

The program replaces whole words only, and French glues the little words before a verb to
it: j'écris but je lave, n'écris but ne lave, d'écrire but de laver, je m'habille but je me
lave. So the templates hold, for every place, one theme word that covers the verb form
together with the clitics before it ("j'écris", "n'écrivons", "d'écrire"), and the rules of
each theme word add those clitics with elision before a vowel or a mute h. The dictionary
tags a verb when its forms differ beyond its spelling: venir<ê> takes être in the compound
tenses (je suis venu, nous sommes venus), laver<se> is reflexive (je me lave, je me suis
lavé, lave-toi), hurler<h> begins with an aspirated h (je hurle). This tool writes:

  [Rules]      the core forms of regular verbs (-er, -ir of the second group, -re) and, for
               every tag, the rules of the theme words that the templates hold;
  [Substitute] the possessive and reflexive words of multi-word entries by person;
  [Irregular]  the core forms of every irregular verb the dictionary uses, and of every
               reflexive verb (its imperative "lave-toi" needs a hyphen, which the pattern
               language cannot insert).

The [Dictionary] section itself is written by hand and kept as it is.

Usage: gen_translations_fr.py [--cli PATH] [--check-only | --verify] [--sample N]
"""
import argparse
import random
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from rule_model import (  # noqa: E402  (the generators run as scripts)
    PERSONS, Rules, find_cli, paradigm, parse_gloss)

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "resources/lang/fr/translations.txt"
DICTIONARY = ROOT / "resources/lang/fr/dictionary.txt"

SUBJECT = {1: "je", 2: "tu", 3: "il", 4: "nous", 5: "vous", 6: "ils"}
REFLEXIVE = {0: "se", 1: "me", 2: "te", 3: "se", 4: "nous", 5: "vous", 6: "se"}
ELIDING = {"je": "j'", "ne": "n'", "de": "d'", "me": "m'", "te": "t'", "se": "s'",
           "que": "qu'", "si": "s'"}
VOWELS = "aeiouyhéèêâîôûœ"
TAGS = ["", "<ê>", "<se>", "<h>", "<p>", "<a>"]

# The core forms of a verb, filled by the irregular lines or by the rules; no template holds
# them. i and f (imparfait, futur) come from the stems ist and fst; impr2, impr5 and
# impr4 are the reflexive imperatives (lave-toi, lavez-vous, lavons-nous).
CORE = (["inf", "p1", "p2", "p3", "p4", "p5", "p6", "pp", "fst", "ist",
         "s1", "s2", "s3", "s4", "s5", "s6", "imp2", "imp5", "imp4", "ppr", "impr2", "impr5", "impr4"]
        + [f"i{k}" for k in range(1, 7)] + [f"f{k}" for k in range(1, 7)])
CORE_RULES = {
    "p1": "*-er+e : *-ir+is : *-re+s",
    "p2": "*-er+es : *-ir+is : *-re+s",
    "p3": "*-er+e : *-ir+it : *d-re : *-re+t",
    "p4": "*g-er+eons : *-cer+çons : *-er+ons : *-ir+issons : *-re+ons",
    "p5": "*-er+ez : *-ir+issez : *-re+ez",
    "p6": "*-er+ent : *-ir+issent : *-re+ent",
    "pp": "*-er+é : *-ir+i : *-re+u",
    "fst": "*r-e : *",
    "ist": "<p4>*-ons",
    "s1": "<p6>*-ent+e", "s2": "<p6>*-ent+es", "s3": "<p6>*-ent+e",
    "s4": "<ist>*g-e+ions : *-ç+cions : *+ions",
    "s5": "<ist>*g-e+iez : *-ç+ciez : *+iez",
    "s6": "<p6>*",
    "imp2": "<p2>*e-s : *",
    "imp5": "<p5>*",
    "imp4": "<p4>*",
    "ppr": "<ist>*+ant",
    "impr2": "<imp2>*", "impr5": "<imp5>*", "impr4": "<p4>*",
    "i1": "<ist>*+ais", "i2": "<ist>*+ais", "i3": "<ist>*+ait",
    "i4": "<ist>*g-e+ions : *-ç+cions : *+ions", "i5": "<ist>*g-e+iez : *-ç+ciez : *+iez",
    "i6": "<ist>*+aient",
    "f1": "<fst>*+ai", "f2": "<fst>*+as", "f3": "<fst>*+a", "f4": "<fst>*+ons",
    "f5": "<fst>*+ez", "f6": "<fst>*+ont",
}

# Forms of the verbs that the sentences use around the main verb.
FIXED = {
    "être": {"pres": "suis es est sommes êtes sont", "imp": "étais étais était étions étiez étaient",
             "fut": "serai seras sera serons serez seront", "subj": "sois sois soit soyons soyez soient",
             "cond": "serais serais serait serions seriez seraient", "pp": "été", "aux": "avoir",
             "ppr": "étant"},
    "avoir": {"pres": "ai as a avons avez ont", "imp": "avais avais avait avions aviez avaient",
              "fut": "aurai auras aura aurons aurez auront", "subj": "aie aies ait ayons ayez aient",
              "cond": "aurais aurais aurait aurions auriez auraient", "pp": "eu", "aux": "avoir",
              "ppr": "ayant"},
    "pouvoir": {"pres": "peux peux peut pouvons pouvez peuvent",
                "imp": "pouvais pouvais pouvait pouvions pouviez pouvaient",
                "fut": "pourrai pourras pourra pourrons pourrez pourront",
                "subj": "puisse puisses puisse puissions puissiez puissent",
                "cond": "pourrais pourrais pourrait pourrions pourriez pourraient", "pp": "pu",
                "aux": "avoir", "ppr": "pouvant"},
    "devoir": {"pres": "dois dois doit devons devez doivent",
               "imp": "devais devais devait devions deviez devaient",
               "fut": "devrai devras devra devrons devrez devront",
               "subj": "doive doives doive devions deviez doivent",
               "cond": "devrais devrais devrait devrions devriez devraient", "pp": "dû",
               "aux": "avoir", "ppr": "devant"},
    "aller": {"pres": "vais vas va allons allez vont",
              "imp": "allais allais allait allions alliez allaient",
              "fut": "irai iras ira irons irez iront", "subj": "aille ailles aille allions alliez aillent",
              "cond": "irais irais irait irions iriez iraient", "pp": "allé", "aux": "être",
              "ppr": "allant"},
    "arriver": {"pres": "arrive arrives arrive arrivons arrivez arrivent", "imp2": "arrive",
                "imp5": "arrivez", "subj": "arrive arrives arrive arrivions arriviez arrivent"},
}


def elides(word):
    return word[:1].lower() in VOWELS


def join_clitics(words):
    """Words with elision: "je ai" becomes "j'ai", "si il" becomes "s'il"."""
    out = []
    for w in words:
        if out and out[-1].lower() in ELIDING and elides(w) and \
                not (out[-1].lower() == "si" and not w.startswith("il")):
            prev = out.pop()
            w = prev[0] + ELIDING[prev.lower()][1:] + w
        out.append(w)
    return out


# ---------------------------------------------------------------------------------------------
# Theme words of the templates.

class Theme:
    """A theme word that a template holds: the core form src of the verb with the clitics
    before it (subject je, ne, de, the reflexive pronoun), a constant auxiliary, or the
    participle with agreement."""

    def __init__(self, name, kind, src=None, clitics=(), person=0, cap=False, tense=None):
        self.name, self.kind, self.src, self.clitics = name, kind, src, tuple(clitics)
        self.person, self.cap, self.tense = person, cap, tense
        self.default = None


THEMES = {}
ORDER = []


def theme(kind, src=None, clitics=(), person=0, cap=False, tense=None, sentence_end=False):
    key = (kind, src, tuple(clitics), person, cap, tense)
    if key in THEMES:
        return THEMES[key]
    t = Theme(f"t{len(ORDER)}", kind, src, clitics, person, cap, tense)
    THEMES[key] = t
    ORDER.append(t)
    return t


def reflexive_src(src):
    return {"imp2": "impr2", "imp5": "impr5", "p4imp": "impr4"}.get(src, src)


def theme_text(t, forms, tag):
    """The text of theme t for a verb with these core forms and this tag (what the rules
    compute; for écrire, the default word)."""
    if tag in ("<p>", "<a>"):
        # expliquer<p>: être expliqué, content<a>: être content, the participle or the
        # adjective agreeing with a plural subject.
        pp = forms["pp" if tag == "<p>" else "inf"]
        pps = pp if pp[-1] in "sx" else pp + "s"
        if t.kind == "comp":
            return aux_text(t, "") + "_été_" + (pps if t.person >= 4 else pp)
        # The passive of a passive entry is the entry itself: il est apprécié.
        if t.kind == "pp":
            return pp
        if t.kind in ("ppc", "pps"):
            return pps
        return theme_text(t, ETRE, "") + "_" + (pps if t.person >= 4 else pp)
    refl = tag == "<se>"
    if t.kind == "comp":
        pp = forms["pp"]
        if tag in ("<ê>", "<se>") and t.person >= 4 and pp[-1] not in "sx":
            pp += "s"
        return aux_text(t, tag) + "_" + pp
    if t.kind == "pps":
        pp = forms["pp"]
        return pp if pp[-1] in "sx" else pp + "s"
    if t.kind == "pp":
        return forms["pp"]
    src = t.src
    if refl and src in ("imp2", "imp5", "p4imp") and "ne" not in t.clitics:
        word = forms[reflexive_src(src)]
        words = list(t.clitics)
    else:
        word = forms["imp4" if src == "p4imp" else src]
        words = list(t.clitics)
        if refl:
            words.append(REFLEXIVE[t.person])
    if not words:
        text = word
    elif tag == "<h>" and word.startswith("h"):
        text = "_".join(words + [word])
    else:
        text = "_".join(join_clitics(words + [word])).replace("'_", "'")
    if "ne" in t.clitics:
        # pas right after the verb: je ne fais pas attention (faire_attention).
        text += "_pas"
    if t.cap:
        text = text[0].upper() + text[1:]
    return text


def aux_text(t, tag):
    """The auxiliary of a compound tense with the clitics before it and pas after it:
    j'ai, je suis (<ê>), je me suis (<se>), n'ai pas."""
    verb = "être" if tag in ("<ê>", "<se>") else "avoir"
    word = FIXED[verb][t.tense].split()[t.person - 1] if t.person else FIXED[verb][t.tense]
    words = list(t.clitics)
    if tag == "<se>":
        words.append(REFLEXIVE[t.person])
    text = "_".join(join_clitics(words + [word]))
    return text + ("_pas" if "ne" in t.clitics else "")


def theme_rule(t, tag):
    """The rule of theme t for entries with tag, in the pattern language."""
    if tag in ("<p>", "<a>"):
        src = "<pp>" if tag == "<p>" else "<inf>"
        if t.kind == "comp":
            aux = aux_text(t, "") + "_été"
            if t.person >= 4:
                return f"{src}+{aux}_=*{{sx}} : +{aux}_*+s"
            return f"{src}+{aux}_*"
        if t.kind == "pp":
            return f"{src}*"
        if t.kind in ("ppc", "pps"):
            return f"{src}*{{sx}} : *+s"
        etre = theme_text(t, ETRE, "")
        if t.person >= 4:
            return f"{src}+{etre}_=*{{sx}} : +{etre}_*+s"
        return f"{src}+{etre}_*"
    refl = tag == "<se>"
    if t.kind == "comp":
        aux = aux_text(t, tag)
        if tag in ("<ê>", "<se>") and t.person >= 4:
            return f"<pp>+{aux}_=*{{sx}} : +{aux}_*+s"
        return f"<pp>+{aux}_*"
    if t.kind == "pps":
        return "<pp>*{sx} : *+s"
    if t.kind == "pp":
        return "<pp>*"
    src = t.src
    words = list(t.clitics)
    if refl and src in ("imp2", "imp5", "p4imp") and "ne" not in t.clitics:
        src = reflexive_src(src)
    else:
        if refl:
            words.append(REFLEXIVE[t.person])
    if src == "p4imp":
        src = "imp4"
    head = "<" + src + ">"
    cap = CAPITALS if t.cap else None
    pas = "+_pas" if "ne" in t.clitics else ""
    if not words:
        return head + (cap if cap else "*")
    plain = "+" + "_".join(words) + "_"
    if cap:
        plain = "+" + plain[1].upper() + plain[2:]
    last = words[-1]
    if last in ELIDING and tag != "<h>":
        elided = "_".join(words[:-1] + [ELIDING[last]]).replace("'_", "'").replace("_'", "'")
        if len(words) > 1:
            elided = "_".join(words[:-1]) + "_" + ELIDING[last]
        if cap:
            elided = elided[0].upper() + elided[1:]
        return f"{head}+{elided}={{{VOWELS}}}*{pas} : {plain}*{pas}"
    return head + plain + "*" + pas


CAPITALS = " : ".join(f"-{c}+{c.upper()}*" for c in "abcdefghijklmnopqrstuvwxyzéèêâîôûœ")


def assign_defaults(write_forms):
    """Each theme's default word: its text for écrire, made unique with "_" (a word character
    for the program, shown as a blank that it then drops): trailing for themes that a word
    always follows, leading for the rest."""
    used = set()
    for t in ORDER:
        text = theme_text(t, write_forms, "")
        trailing = t.cap
        # The program finds the defaults without regard to ASCII case and keeps a capital
        # A to Z of the text, so a default is written in lower case unless it begins with
        # a capital such as É, which the theme's rule then writes itself.
        d = lower_ascii(text[0]) + text[1:]
        while d in used:
            if d.endswith("_pas") or "_pas_" in d:
                d = d.replace("_pas", "__pas", 1) if "_pas" in d else d
            elif trailing:
                d = d + "_"
            else:
                d = "_" + d
        used.add(d)
        t.default = d
    # The program replaces the theme words in this order, whole words only: a default that
    # holds another one after an apostrophe (n'écris holds écris) must come first.
    ORDER.sort(key=lambda t: "'" not in t.default)
    for i, a in enumerate(ORDER):
        for b in ORDER[i + 1:]:
            if re.search(r"(?<![\w])" + re.escape(a.default) + r"(?![\w])", b.default):
                raise SystemExit(f"default {a.default!r} is replaced inside {b.default!r}")


# ---------------------------------------------------------------------------------------------
# The grammar.

class Part:
    """A piece of a template: a literal word or a theme word."""

    def __init__(self, text=None, theme_=None):
        self.text, self.theme = text, theme_


def lit(*words):
    return [Part(w) for w in words]


def main_finite(tense, person, neg, je):
    """The main verb's finite form as a theme word: with the subject je glued to it when je
    stands right before it, or ne when negated."""
    clitics = []
    if je and not neg:
        clitics.append("je")
    if neg:
        clitics.append("ne")
    if tense == "pres":
        src = f"p{person}"
    elif tense == "imp":
        src = f"i{person}"
    elif tense == "fut":
        src = f"f{person}"
    elif tense == "subj":
        src = f"s{person}"
    else:
        raise ValueError(tense)
    return theme("form", src, clitics, person)


def fixed_form(verb, tense, person):
    forms = FIXED[verb][tense].split()
    return forms[person - 1] if person else forms[2]


def infinitive_chain(items, person, passive):
    """The infinitive after a finite auxiliary: ["pouvoir"]... then the verb, or "être" and
    the participle for the passive. Returns parts."""
    parts = []
    for item in items:
        parts += lit(item)
    if passive:
        parts += lit("être")
        parts.append(pp_part(person, True))
    else:
        parts.append(Part(theme_=theme("form", "inf", (), person)))
    return parts


def pp_part(person, passive):
    if passive:
        return Part(theme_=theme("pps" if person >= 4 else "pp"))
    raise ValueError("the active participle stands in the compound theme word")


# Aspects: how the verb group is built. simple tenses of the verb (pres, imp, fut, subj),
# compound tenses (pc, pqp), and the periphrases.
def verb_group(aspect, person, neg, able, passive, subject):
    """Subject and verb group as parts: the subject, ne, the finite verb, pas and the rest.
    subject is the subject pronoun (je, tu, il, on ...)."""
    head = [subject] if subject else []
    finite_fixed = None  # (verb, tense) of a fixed finite verb
    rest_items = []
    compound = aspect in ("pc", "pqp")
    simple = {"pres": "pres", "imp": "imp", "fut": "fut", "subj": "subj"}
    if aspect in ("proche", "proche_imp"):
        finite_fixed = ("aller", "pres" if aspect == "proche" else "imp")
    elif aspect in ("dev", "dev_cond"):
        finite_fixed = ("devoir", "pres" if aspect == "dev" else "cond")
    elif aspect in ("dev_pc_cond", "dev_pqp"):
        finite_fixed = ("avoir", "cond" if aspect == "dev_pc_cond" else "imp")
        rest_items = ["dû"]
    elif aspect in ("train", "train_imp"):
        finite_fixed = ("être", "pres" if aspect == "train" else "imp")
        rest_items = ["en", "train", "de"]
    if finite_fixed:
        if able:
            rest_items = rest_items + ["pouvoir"]
        return fixed_group(head, finite_fixed, rest_items, person, neg, passive)
    if able:
        tense = "pres" if aspect not in simple else simple[aspect]
        if compound:
            verb_tense = "pres" if aspect == "pc" else "imp"
            return fixed_group(head, ("avoir", verb_tense), ["pu"], person, neg, passive)
        return fixed_group(head, ("pouvoir", tense), [], person, neg, passive)
    if passive:
        if compound:
            return fixed_group(head, ("avoir", "pres" if aspect == "pc" else "imp"), ["été"],
                               person, neg, passive, participle_only=True)
        return fixed_group(head, ("être", simple[aspect]), [], person, neg, passive,
                           participle_only=True)
    je = subject == "je"
    if je:
        head = []
    if compound:
        tense = "pres" if aspect == "pc" else "imp"
        clitics = (["je"] if je and not neg else []) + (["ne"] if neg else [])
        if je and neg:
            head = ["je"]
        comp = Part(theme_=theme("comp", None, clitics, person, tense=tense))
        return [Part(w) for w in head] + [comp]
    if je and neg:
        head = ["je"]
    fin = Part(theme_=main_finite(simple[aspect], person, neg, je))
    return [Part(w) for w in head] + [fin]


def fixed_group(head, finite, items, person, neg, passive, participle_only=False):
    verb, tense = finite
    word = fixed_form(verb, tense, person)
    words = head + (["ne"] if neg else []) + [word]
    parts = lit(*join_clitics(words)) + (lit("pas") if neg else [])
    # "en train de" glues de to the word after it: d'écrire, d'être écrit, de pouvoir.
    if "de" in items:
        before, after = items[:items.index("de")], items[items.index("de") + 1:]
        parts += lit(*before)
        if after:
            return parts + lit("de", *after) + infinitive_chain([], person, passive)
        if passive:
            return parts + lit("d'être") + [pp_part(person, True)]
        return parts + [Part(theme_=theme("form", "inf", ("de",), person))]
    if participle_only:
        parts += lit(*items)
        parts.append(pp_part(person, True))
        return parts
    return parts + infinitive_chain(items, person, passive)


def lower_ascii(text):
    return "".join(c.lower() if "A" <= c <= "Z" else c for c in text)


USED_PARTS = []


def render(parts):
    """The template text: literals as they are, theme words by their default."""
    USED_PARTS.extend(parts)
    words = []
    for p in parts:
        words.append(p.text if p.theme is None else (p.theme.default or "?"))
    return " ".join(words)


def capitalise(text):
    return text[0].upper() + text[1:]


def wrap(wrapper, question, parts, subject):
    """A statement in the frame of a Turkish modifier; questions with est-ce que."""
    body = render(parts)
    if question:
        if wrapper in ("apparemment", "apparemment_si"):
            return "Est-il vrai " + que(body) + " ?"
        if wrapper == "si":
            return "Et " + si(body) + " ?"
        if wrapper == "si_vrai":
            return "Et s'il est vrai " + que(body) + " ?"
        return "Est-ce " + que(body) + " ?"
    if wrapper == "plain":
        return capitalise(body) + "."
    if wrapper == "habitude":
        return capitalise(body) + " (d'habitude)."
    if wrapper == "apparemment":
        return "Apparemment, " + body + "."
    if wrapper == "apparemment_si":
        return "Apparemment, " + si(body) + " ..."
    if wrapper == "si":
        return capitalise(si(body)) + " ..."
    if wrapper == "si_vrai":
        return "S'il est vrai " + que(body) + " ..."
    if wrapper == "si_seulement":
        return "Si seulement " + body + " !"
    raise ValueError(wrapper)


def que(body):
    return "qu'" + body if re.match(r"(il|ils|on)\b", body) else "que " + body


def si(body):
    return "s'" + body if re.match(r"(il|ils)\b", body) else "si " + body


FINITE = {
    ("Past", 0): (("plain", "pc"), ("plain", "pc")),
    ("Past", 1): (("plain", "pqp"), ("plain", "pqp")),
    ("Past", 3): (("si", "pc"), ("si", "pc")),
    ("Past", 4): (("si", "pqp"), ("si", "pqp")),
    ("PastIndef", 0): (("apparemment", "pc"), ("apparemment", "pc")),
    ("PastIndef", 1): (("plain", "pqp"), ("plain", "pqp")),
    ("PastIndef", 2): (("apparemment", "pqp"), ("apparemment", "pqp")),
    ("PastIndef", 3): (("si", "pc"), ("si", "pc")),
    ("PastIndef", 4): (("si", "pqp"), ("si", "pqp")),
    ("PastIndef", 5): (("si_vrai", "pc"), ("si_vrai", "pc")),
    ("Aorist", 0): (("habitude", "pres"), ("plain", "pres")),
    ("Aorist", 1): (("plain", "imp"), ("plain", "imp")),
    ("Aorist", 2): (("apparemment", "pres"), ("apparemment", "pres")),
    ("Aorist", 3): (("si", "pres"), ("si", "pres")),
    ("Aorist", 4): (("si", "imp"), ("si", "imp")),
    ("Aorist", 5): (("si_vrai", "pres"), ("si_vrai", "pres")),
    ("Pres", 0): (("plain", "pres"), ("plain", "pres")),
    ("Pres", 1): (("plain", "imp"), ("plain", "imp")),
    ("Pres", 2): (("apparemment", "pres"), ("apparemment", "pres")),
    ("Pres", 3): (("si", "pres"), ("si", "pres")),
    ("Pres", 4): (("si", "imp"), ("si", "imp")),
    ("Pres", 5): (("si_vrai", "pres"), ("si_vrai", "pres")),
    ("Future", 0): (("plain", "fut"), ("plain", "fut")),
    ("Future", 1): (("plain", "proche_imp"), ("plain", "proche_imp")),
    ("Future", 2): (("apparemment", "fut"), ("apparemment", "fut")),
    ("Future", 3): (("si", "proche"), ("si", "proche")),
    ("Future", 4): (("si", "proche_imp"), ("si", "proche_imp")),
    ("Future", 5): (("si_vrai", "fut"), ("si_vrai", "fut")),
    ("Cond", 0): (("si", "imp"), ("plain", "dev_cond")),
    ("Cond", 1): (("si", "pqp"), ("plain", "dev_pc_cond")),
    ("Cond", 2): (("apparemment_si", "pqp"), ("apparemment", "dev_pc_cond")),
    ("Opt", 0): (("opt", "subj"), ("plain", "dev")),
    ("Opt", 1): (("si_seulement", "pqp"), ("plain", "dev_pc_cond")),
    ("Opt", 2): (("apparemment", "dev_cond"), ("apparemment", "dev_cond")),
    ("Nec", 0): (("plain", "dev"), ("plain", "dev")),
    ("Nec", 1): (("plain", "dev_pc_cond"), ("plain", "dev_pc_cond")),
    ("Nec", 2): (("apparemment", "dev"), ("apparemment", "dev")),
    ("Nec", 3): (("si", "dev"), ("si", "dev")),
    ("Nec", 4): (("si", "dev_pqp"), ("si", "dev_pqp")),
    ("Nec", 5): (("si_vrai", "dev"), ("si_vrai", "dev")),
    ("Mekte", 0): (("plain", "train"), ("plain", "train")),
    ("Mekte", 1): (("plain", "train_imp"), ("plain", "train_imp")),
    ("Mekte", 2): (("apparemment", "train"), ("apparemment", "train")),
    ("Mekte", 3): (("si", "train"), ("si", "train")),
    ("Mekte", 4): (("si", "train_imp"), ("si", "train_imp")),
    ("Mekte", 5): (("si_vrai", "train"), ("si_vrai", "train")),
}


def finite_sentence(r, person):
    neg, able, passive, q = r["neg"], r["able"], r["passive"], r["question"]
    tense, m = r["tense"], r["modifier"]
    subj = SUBJECT[person]
    if tense in ("Imp", "Sene"):
        if q:
            return wrap("plain", True, verb_group("dev", person, neg, able, passive, subj), subj)
        return imperative(person, neg, able, passive, tense == "Sene")
    (sw, sa), (qw, qa) = FINITE[(tense, m)]
    wrapper, aspect = (qw, qa) if q else (sw, sa)
    if wrapper == "habitude" and (able or passive):
        wrapper = "plain"
    if wrapper == "opt":
        if person == 4 and not able and not passive:
            # yazalım: the imperative of nous, "Écrivons !"
            clitics = ["ne"] if neg else []
            t = theme("form", "p4imp", clitics, 4, cap=True)
            return render([Part(theme_=t)]) + " !"
        parts = verb_group("subj", person, neg, able, passive, subj)
        return capitalise(que(render(parts))) + " !"
    return wrap(wrapper, q, verb_group(aspect, person, neg, able, passive, subj), subj)


def imperative(person, neg, able, passive, urging):
    """Écris ! Qu'il écrive ! N'écrivez pas ! Allez, écris !"""
    if person in (3, 6):
        parts = verb_group("subj", person, neg, able, passive, SUBJECT[person])
        if able:
            parts = fixed_subj_arriver(person, neg, passive)
        return capitalise(que(render(parts))) + " !"
    src = "imp2" if person == 2 else "imp5"
    if able or passive:
        if able:
            word = FIXED["arriver"][src]
            words = join_clitics((["ne"] if neg else []) + [word])
            parts = lit(*words) + (lit("pas") if neg else []) + lit("à") + \
                infinitive_chain([], person, passive)
        else:
            word = {"imp2": "sois", "imp5": "soyez"}[src]
            words = (["ne"] if neg else []) + [word]
            parts = lit(*words) + (lit("pas") if neg else []) + [pp_part(person, True)]
        text = render(parts)
        text = text if urging else capitalise(text)
    else:
        if neg:
            t = theme("form", src, ("ne",), person, cap=not urging)
            text = render([Part(theme_=t)])
        else:
            t = theme("form", src, (), person, cap=not urging)
            text = render([Part(theme_=t)])
    return ("Allez, " + text if urging else text) + " !"


def fixed_subj_arriver(person, neg, passive):
    word = FIXED["arriver"]["subj"].split()[person - 1]
    words = [SUBJECT[person]] + (["ne"] if neg else []) + [word]
    return lit(*join_clitics(words)) + (lit("pas") if neg else []) + lit("à") + \
        infinitive_chain([], person, passive)


def nonfinite(r, person=0, de=False):
    """The infinitive group: écrire, ne pas écrire, pouvoir écrire, être écrit; with de
    before it when de is set (d'écrire, de ne pas écrire)."""
    neg, able, passive = r["neg"], r["able"], r["passive"]
    lead = (["de"] if de else []) + (["ne", "pas"] if neg else [])
    if able:
        return lit(*join_clitics(lead + ["pouvoir"])) + infinitive_chain([], person, passive)
    if passive:
        return lit(*join_clitics(lead + ["être"])) + [pp_part(person, True)]
    if de and not neg:
        return [Part(theme_=theme("form", "inf", ("de",), 0))]
    return lit(*lead) + [Part(theme_=theme("form", "inf", (), 0))]


def participle(r, person):
    kind, passive = r["participle"], r["passive"]
    plural = person == 6
    if kind in ("Miş_Part", "Pres_Part", "Future_Pres", "Aorist_Part"):
        aspect = {"Miş_Part": "pc", "Pres_Part": "pres", "Future_Pres": "fut",
                  "Aorist_Part": "pres"}[kind]
        if kind == "Aorist_Part":
            head = "(quelque chose)" if passive else "(quelqu'un)"
        elif passive:
            head = "(ceux)" if plural else "(ce)"
        else:
            head = "(ceux)" if plural else "(celui)"
        p = 6 if plural else 3
        group = verb_group(aspect, p, r["neg"], r["able"], passive, "qui")
        return head + " " + render(group)
    aspect = "pc" if kind == "Dik_Pers_Part" else "fut"
    subj = SUBJECT[person]
    group = verb_group(aspect, person, r["neg"], r["able"], passive, subj)
    return "(le fait) " + que(render(group))


GERUND_DE = {"Mezden_Gerund": "avant", "Mektense_Gerund": "au lieu", "Esiye_Gerund": "au point",
             "Mekle_Gerund": "par le fait"}
KEN = {"PastIndef": ("maintenant", "pc"), "Aorist": ("alors", "pres"),
       "Pres": ("pendant", "pres"), "Future": ("au moment où", "proche"),
       "Opt": ("alors", "dev_cond"), "Nec": ("alors", "dev")}


def gerund(r):
    name, able, passive, neg = r["gerund"], r["able"], r["passive"], r["neg"]
    if name in ("Meden_Gerund", "Meksizin_Gerund"):
        plain = dict(r, neg=False)
        return "sans " + render(nonfinite(plain))
    if name in GERUND_DE:
        return GERUND_DE[name] + " " + render(nonfinite(r, de=True))
    if name == "Erek_Gerund":
        if neg:
            return "sans " + render(nonfinite(dict(r, neg=False)))
        if able:
            return "en pouvant " + render(infinitive_chain([], 0, passive))
        if passive:
            return "en étant " + render([pp_part(0, True)])
        return "en " + render([Part(theme_=theme("form", "ppr", (), 0))])
    if name == "Ip_Gerund":
        if able:
            words = join_clitics((["n'"] if False else []) + (["ne"] if neg else []) + ["ayant"])
            return " ".join(words) + (" pas" if neg else "") + " pu " + \
                render(infinitive_chain([], 0, passive)) + ", ..."
        if passive:
            words = join_clitics((["ne"] if neg else []) + ["ayant"])
            return " ".join(words) + (" pas" if neg else "") + " été " + \
                render([pp_part(0, True)]) + ", ..."
        comp = theme("comp", None, ("ne",) if neg else (), 0, tense="ppr")
        return render([Part(theme_=comp)]) + ", ..."
    subj = "il" if passive else "on"
    if name in ("Ince_Gerund", "Dikçe_Gerund"):
        word = "quand" if name == "Ince_Gerund" else "chaque fois"
        group = verb_group("pres", 3, neg, able, passive, subj)
    else:
        word, aspect = KEN[r["tense"]]
        group = verb_group(aspect, 3, neg, able, passive, subj)
    body = render(group)
    if word in ("quand", "au moment où"):
        return word + " " + body + " ..."
    return word + " " + que(body) + " ..."


def french(r, person):
    """The template of a request for one person (0 for forms without persons)."""
    if r["category"] == "finite":
        if r["tense"] == "Inf":
            return render(nonfinite(r))
        return finite_sentence(r, person)
    if r["category"] == "participle":
        return participle(r, person)
    if r["category"] == "noun":
        return "le fait " + render(nonfinite(r, de=True))
    return gerund(r)


def build_templates(sections, rules):
    """Walks the grammar once (which registers the theme words), fixes the defaults, then
    renders every template."""
    for gloss, forms in sections:
        for person, _ in forms:
            french(parse_gloss(gloss), person)
    assign_defaults(core_forms("écrire"))
    templates, theme_words = {}, {}
    for gloss, forms in sections:
        for person, _ in forms:
            USED_PARTS.clear()
            templates[(gloss, person)] = french(parse_gloss(gloss), person)
            theme_words[(gloss, person)] = sum(p.theme is not None for p in USED_PARTS)
    check_literals(templates, theme_words, rules)
    return templates


def translations_text(sections, templates):
    lines = []
    for gloss, forms in sections:
        lines.append(f"[{gloss}]")
        for person, form in forms:
            lines.append(f"{PERSONS[person - 1] if person else ''}={form}")
            lines.append("  " + templates[(gloss, person)])
        lines.append("")
    return "\n".join(lines)


def check_literals(templates, theme_words, rules):
    """Replacing the defaults in the program's order must hit exactly the theme words: no
    literal word of a template may be taken for a default."""
    texts = rules.replace_words(templates.values(), [(t.default, "\x01") for t in ORDER])
    for (key, template), text in zip(templates.items(), texts):
        if text.count("\x01") != theme_words[key]:
            raise SystemExit(f"{template!r}: {text.count(chr(1))} replacements for "
                             f"{theme_words[key]} theme words")


# ---------------------------------------------------------------------------------------------
# Irregular verbs: infinitive, present (six persons), participle, future stem, then any
# other core form that the rules would get wrong, by name.

IRREGULAR = """
être suis es est sommes êtes sont été ser ist=ét s=sois,sois,soit,soyons,soyez,soient imp2=sois imp5=soyez imp4=soyons ppr=étant
avoir ai as a avons avez ont eu aur s=aie,aies,ait,ayons,ayez,aient imp2=aie imp5=ayez imp4=ayons ppr=ayant
aller vais vas va allons allez vont allé ir s=aille,ailles,aille,allions,alliez,aillent imp2=va
faire fais fais fait faisons faites font fait fer s=fasse,fasses,fasse,fassions,fassiez,fassent
dire dis dis dit disons dites disent dit dir
pouvoir peux peux peut pouvons pouvez peuvent pu pourr s=puisse,puisses,puisse,puissions,puissiez,puissent
vouloir veux veux veut voulons voulez veulent voulu voudr s=veuille,veuilles,veuille,voulions,vouliez,veuillent imp2=veuille imp5=veuillez imp4=veuillons
savoir sais sais sait savons savez savent su saur s=sache,saches,sache,sachions,sachiez,sachent imp2=sache imp5=sachez imp4=sachons ppr=sachant
devoir dois dois doit devons devez doivent dû devr
valoir vaux vaux vaut valons valez valent valu vaudr s=vaille,vailles,vaille,valions,valiez,vaillent
falloir faux faux faut fallons fallez faillent fallu faudr s=faille,failles,faille,fallions,falliez,faillent
pleuvoir pleus pleus pleut pleuvons pleuvez pleuvent plu pleuvr
venir viens viens vient venons venez viennent venu viendr
tenir tiens tiens tient tenons tenez tiennent tenu tiendr
prendre prends prends prend prenons prenez prennent pris prendr
mettre mets mets met mettons mettez mettent mis mettr
battre bats bats bat battons battez battent battu battr
voir vois vois voit voyons voyez voient vu verr
prévoir prévois prévois prévoit prévoyons prévoyez prévoient prévu prévoir
croire crois crois croit croyons croyez croient cru croir
boire bois bois boit buvons buvez boivent bu boir
lire lis lis lit lisons lisez lisent lu lir
élire élis élis élit élisons élisez élisent élu élir
écrire écris écris écrit écrivons écrivez écrivent écrit écrir
crire cris cris crit crivons crivez crivent crit crir
conduire conduis conduis conduit conduisons conduisez conduisent conduit conduir
uire uis uis uit uisons uisez uisent uit uir
nuire nuis nuis nuit nuisons nuisez nuisent nui nuir
connaître connais connais connaît connaissons connaissez connaissent connu connaîtr
aître ais ais aît aissons aissez aissent u aîtr
naître nais nais naît naissons naissez naissent né naîtr
plaire plais plais plaît plaisons plaisez plaisent plu plair
taire tais tais tait taisons taisez taisent tu tair
rire ris ris rit rions riez rient ri rir
suivre suis suis suit suivons suivez suivent suivi suivr
vivre vis vis vit vivons vivez vivent vécu vivr
ouvrir ouvre ouvres ouvre ouvrons ouvrez ouvrent ouvert ouvrir
vrir vre vres vre vrons vrez vrent vert vrir
frir fre fres fre frons frez frent fert frir
cueillir cueille cueilles cueille cueillons cueillez cueillent cueilli cueiller
partir pars pars part partons partez partent parti partir
sortir sors sors sort sortons sortez sortent sorti sortir
sentir sens sens sent sentons sentez sentent senti sentir
mentir mens mens ment mentons mentez mentent menti mentir
dormir dors dors dort dormons dormez dorment dormi dormir
servir sers sers sert servons servez servent servi servir
courir cours cours court courons courez courent couru courr
mourir meurs meurs meurt mourons mourez meurent mort mourr
fuir fuis fuis fuit fuyons fuyez fuient fui fuir
acquérir acquiers acquiers acquiert acquérons acquérez acquièrent acquis acquerr
conquérir conquiers conquiers conquiert conquérons conquérez conquièrent conquis conquerr
recevoir reçois reçois reçoit recevons recevez reçoivent reçu recevr
cevoir çois çois çoit cevons cevez çoivent çu cevr
asseoir assieds assieds assied asseyons asseyez asseyent assis assiér
craindre crains crains craint craignons craignez craignent craint craindr
indre ins ins int ignons ignez ignent int indr
mouvoir meus meus meut mouvons mouvez meuvent mu mouvr
émouvoir émeus émeus émeut émouvons émouvez émeuvent ému émouvr
promouvoir promeus promeus promeut promouvons promouvez promeuvent promu promouvr
accroître accrois accrois accroît accroissons accroissez accroissent accru accroîtr
suffire suffis suffis suffit suffisons suffisez suffisent suffi suffir
inclure inclus inclus inclut incluons incluez incluent inclus inclur
exclure exclus exclus exclut excluons excluez excluent exclu exclur
conclure conclus conclus conclut concluons concluez concluent conclu conclur
dissoudre dissous dissous dissout dissolvons dissolvez dissolvent dissous dissoudr
résoudre résous résous résout résolvons résolvez résolvent résolu résoudr
coudre couds couds coud cousons cousez cousent cousu coudr
moudre mouds mouds moud moulons moulez moulent moulu moudr
vaincre vaincs vaincs vainc vainquons vainquez vainquent vaincu vaincr
rompre romps romps rompt rompons rompez rompent rompu rompr
haïr hais hais hait haïssons haïssez haïssent haï haïr
bouillir bous bous bout bouillons bouillez bouillent bouilli bouillir
envoyer envoie envoies envoie envoyons envoyez envoient envoyé enverr
traire trais trais trait trayons trayez traient trait trair
clore clos clos clôt closons closez closent clos clor
interdire interdis interdis interdit interdisons interdisez interdisent interdit interdir
contredire contredis contredis contredit contredisons contredisez contredisent contredit contredir
prédire prédis prédis prédit prédisons prédisez prédisent prédit prédir
maudire maudis maudis maudit maudissons maudissez maudissent maudit maudir
"""

# Endings and words whose family shares the forms: prendre gives apprendre and comprendre,
# venir gives devenir and se souvenir, uire gives construire and traduire.
FAMILIES = ["venir", "tenir", "prendre", "mettre", "battre", "crire", "uire", "aître", "vrir",
            "frir", "cevoir", "indre", "faire", "voir", "partir", "sortir", "sentir", "dormir",
            "servir", "courir", "suivre", "vivre", "cueillir", "plaire", "dire", "lire", "tenir",
            "asseoir", "quérir", "traire", "soudre", "rire", "fuir", "envoyer", "vaincre", "rompre",
            "plaire", "mentir"]

# Bases whose other verbs of the same ending conjugate otherwise (répartir, prédire).
LIMITED = {"dire": ("re",), "lire": ("re",), "rire": ("sou",), "voir": ("re", "entre"),
           "faire": ("re", "dé", "satis", "contre", "sur"), "vivre": ("re", "sur"),
           "suivre": ("pour",), "fuir": ("en",), "partir": ("re",), "sortir": ("res",),
           "servir": ("des", "re"), "envoyer": ("r",)}

# -er verbs whose stem changes before a silent e: e becomes è, é becomes è, l and t double,
# y becomes i. (verb, stem before -e, whether the future keeps the change)
def stem_change(verb):
    """The changed stem of an -er verb before a silent ending, and whether the future takes
    it; None for a regular verb."""
    stem = verb[:-2]
    if verb.endswith(("oyer", "uyer")):
        return stem[:-1] + "i", True
    if verb.endswith("ayer"):
        return stem[:-1] + "i", True
    if verb in ("appeler", "rappeler", "épeler", "renouveler", "jeter", "rejeter", "projeter",
                "feuilleter", "étinceler", "ficeler", "niveler"):
        return stem + stem[-1], True
    m = re.match(r"(.*)é([^aeiouyéèêâîôûë]+)$", stem)
    if m:
        return m.group(1) + "è" + m.group(2), False
    m = re.match(r"(.*[^aeiouyéèêâîôûë])e([bcdfglmnprstv])$", stem)
    if m:
        return m.group(1) + "è" + m.group(2), True
    return None


def irregular_table():
    table = {}
    for line in IRREGULAR.strip().splitlines():
        words = line.split()
        forms = dict(zip(["inf", "p1", "p2", "p3", "p4", "p5", "p6", "pp", "fst"], words))
        for extra in words[9:]:
            name, _, value = extra.partition("=")
            if name == "s":
                for k, v in enumerate(value.split(","), 1):
                    forms[f"s{k}"] = v
            else:
                forms[name] = value
        table[words[0]] = forms
    return table


IRREGULAR_FORMS = irregular_table()


def given_forms(verb):
    """The forms an irregular line gives for verb (by itself or its family), or {}."""
    if verb in IRREGULAR_FORMS:
        return dict(IRREGULAR_FORMS[verb])
    for base in sorted(FAMILIES, key=len, reverse=True):
        if verb.endswith(base) and base in IRREGULAR_FORMS and verb != base:
            prefix = verb[:-len(base)]
            if base in LIMITED and prefix not in LIMITED[base]:
                continue
            return {k: prefix + v for k, v in IRREGULAR_FORMS[base].items()}
    change = stem_change(verb) if verb.endswith("er") else None
    if change:
        stem, future = change
        forms = {"inf": verb, "p1": stem + "e", "p2": stem + "es", "p3": stem + "e",
                 "p6": stem + "ent"}
        if future:
            forms["fst"] = stem + "er"
        return forms
    return {}


# ---------------------------------------------------------------------------------------------
# The core forms, expanded by the program from the irregular forms and the rules above.

CORE_FORMS = {}


def expand_core_forms(verbs, rules):
    """Fills CORE_FORMS for the verbs; rules is left holding their irregular lines."""
    lines = ["[Rules]", "theme=" + " ".join(CORE)]
    lines += [f"{name}={CORE_RULES[name]}" for name in CORE[1:]]
    lines.append("[Irregular]")
    for verb in verbs:
        given = given_forms(verb)
        if given:
            lines.append(" ".join([verb] + [given.get(t, "") for t in CORE[1:]]))
    rules.load("\n".join(lines) + "\n")
    for verb, forms in zip(verbs, rules.ask_many([("expand", v) for v in verbs])):
        CORE_FORMS[verb] = dict(zip(CORE, forms))


def core_forms(verb):
    """Every core form of a verb: its irregular forms, the rest by the rules."""
    return dict(CORE_FORMS[verb])


def full_core(verb, tag):
    forms = core_forms(verb)
    if tag == "<se>":
        # lave-toi, lavez-vous, lavons-nous: a hyphen, which no rule can insert.
        forms["impr2"] = forms["imp2"] + "-toi"
        forms["impr5"] = forms["imp5"] + "-vous"
        forms["impr4"] = forms["p4"] + "-nous"
    return forms


# ---------------------------------------------------------------------------------------------
# The dictionary file.

HEADER = """; French dictionary and inflection rules of the model sentences.
; The sections Rules, Substitute and Irregular are written by tools/gen_translations_fr.py;
; edit the tool, not these sections. The section Dictionary is written by hand.
;
; The templates are written for "yaz" = écrire. The first theme words are the core forms of
; a verb (infinitive, present, participle, future stem, imparfait stem, subjonctif,
; imperative, participe présent, imparfait, futur); the theme words t0, t1, ... are the
; words that the templates hold: a core form with the clitics glued before it (j'écris,
; n'écrivons, d'écrire), with the reflexive pronoun for laver<se>, the auxiliary of the
; compound tenses (j'ai, je suis for venir<ê>, je me suis for laver<se>) and the participle
; that agrees with être (nous sommes venus).
; Tags: <ê> verbs whose compound tenses take être; <se> reflexive verbs; <h> verbs that
; begin with an aspirated h (je hurle, not j'hurle); <p> the passive of a verb (expliquer<p>:
; je suis expliqué, nous sommes expliqués); <a> être with an adjective (content<a>: je suis
; content, nous sommes contents).
"""


def entries_of(dictionary_section):
    entries = []
    for line in dictionary_section.splitlines():
        line = line.split(";")[0].strip()
        if "=" in line:
            key, value = line.split("=", 1)
            entries += [(key, e) for e in value.split(" ")[0].split(",") if e]
    return entries


def word_and_tag(entry):
    s = entry
    while s.startswith("(") and ")" in s:
        s = s[s.index(")") + 1:]
    s = s.lstrip("_")
    word = s.split("_")[0]
    base, _, tag = word.partition("<")
    return base, ("<" + tag if tag else "")


def rules_text():
    themes = CORE + [t.name for t in ORDER]
    lines = ["theme=" + " ".join(themes)]
    for t in ORDER:
        lines.append(f"default_{t.name}={t.default}")
    for tag in TAGS:
        lines.append("")
        for name in CORE:
            lines.append(f"{name}{tag}={CORE_RULES.get(name, '*')}" if name != "inf" else
                         f"inf{tag}=*")
        for t in ORDER:
            lines.append(f"{t.name}{tag}={theme_rule(t, tag)}")
    return "\n".join(lines)


SUBSTITUTES = """; Possessive and reflexive words inside multi-word entries follow the person
; (faire_de_son_mieux: je fais de mon mieux).
{sg1}"son" "mon"
{sg2}"son" "ton"
{pl1}"son" "notre"
{pl2}"son" "votre"
{pl3}"son" "leur"
{sg1}"sa" "ma"
{sg2}"sa" "ta"
{pl1}"sa" "notre"
{pl2}"sa" "votre"
{pl3}"sa" "leur"
{sg1}"ses" "mes"
{sg2}"ses" "tes"
{pl1}"ses" "nos"
{pl2}"ses" "vos"
{pl3}"ses" "leurs"
{sg1}"soi" "moi"
{sg2}"soi" "toi"
{sg3}"soi" "lui"
{pl1}"soi" "nous"
{pl2}"soi" "vous"
{pl3}"soi" "eux"
; A reflexive infinitive inside an entry refers to the subject: aller_se_promener gives je
; vais me promener. The rules never write "se" for these persons, so only entries meet it.
{sg1}"se" "me"
{sg2}"se" "te"
{pl1}"se" "nous"
{pl2}"se" "vous"
"""


def dictionary_section(text):
    return text.split("\n[Dictionary]", 1)[1] if "\n[Dictionary]" in text else "\n"


def dictionary_words(text):
    """(base, tag) of every entry of the text's [Dictionary] section."""
    return sorted({word_and_tag(e) for _, e in entries_of(dictionary_section(text))})


def dictionary_text(text):
    section = dictionary_section(text)
    words = dictionary_words(text)
    irregular = []
    seen = set()
    for base, tag in words:
        if base in seen:
            continue
        if given_forms(base) or tag == "<se>" or any(
                b == base and t == "<se>" for b, t in words):
            refl = any(b == base and t == "<se>" for b, t in words)
            forms = full_core(base, "<se>" if refl else "")
            irregular.append(" ".join(forms[t] for t in CORE))
            seen.add(base)
    for verb in ("écrire",):
        if verb not in seen:
            forms = full_core(verb, "")
            irregular.append(" ".join(forms[t] for t in CORE))
    return (HEADER + "\n[Rules]\n" + rules_text() + "\n\n[Substitute]\n" + SUBSTITUTES +
            "\n[Irregular]\n" + "\n".join(irregular) + "\n\n[Dictionary]" + section)


# Sentences that the dictionary's data must give, as a teacher reads them.
EXPECTED = [
    ("Past", 1, "venir<ê>", "Je suis venu."),
    ("Past", 4, "venir<ê>", "Nous sommes venus."),
    ("Neg+Past", 1, "laver<se>", "Je ne me suis pas lavé."),
    ("Past", 6, "laver<se>", "Ils se sont lavés."),
    ("Past", 1, "habiller<se>", "Je me suis habillé."),
    ("Pres", 1, "aimer", "J'aime."),
    ("Neg+Pres", 2, "aimer", "Tu n'aimes pas."),
    ("Pres", 1, "hurler<h>", "Je hurle."),
    ("Pres", 4, "manger", "Nous mangeons."),
    ("Pres+Past", 4, "manger", "Nous mangions."),
    ("Future", 1, "aller<ê>", "J'irai."),
    ("Future", 3, "faire", "Il fera."),
    ("Imp", 2, "laver<se>", "Lave-toi !"),
    ("Neg+Imp", 2, "laver<se>", "Ne te lave pas !"),
    ("Imp", 2, "aller<ê>", "Va !"),
    ("Imp", 5, "faire", "Faites !"),
    ("Imp", 3, "prendre", "Qu'il prenne !"),
    ("Opt", 4, "aller<ê>", "Allons !"),
    ("Nec", 1, "habiller<se>", "Je dois m'habiller."),
    ("Mekte", 1, "écrire", "Je suis en train d'écrire."),
    ("Mekte", 2, "laver<se>", "Tu es en train de te laver."),
    ("Erek_Gerund", 0, "laver<se>", "en se lavant"),
    ("Erek_Gerund", 0, "avoir", "en ayant"),
    ("Ip_Gerund", 0, "venir<ê>", "étant venu, ..."),
    ("Pres+Interrog", 1, "être", "Est-ce que je suis ?"),
    ("Pres", 3, "être", "Il est."),
    ("Aorist", 1, "finir", "Je finis (d'habitude)."),
    ("Passive+Past", 6, "prendre", "Ils ont été pris."),
    ("Opt", 1, "être", "Que je sois !"),
    ("Pres", 1, "acheter", "J'achète."),
    ("Future", 1, "appeler", "J'appellerai."),
    ("Pres", 6, "essayer", "Ils essaient."),
    ("Pres", 1, "faire_de_son_mieux", "Je fais de mon mieux."),
    ("Pres", 4, "comprendre", "Nous comprenons."),
    ("Neg+Pres", 1, "faire_attention", "Je ne fais pas attention."),
    ("Neg+Past", 1, "faire_attention", "Je n'ai pas fait attention."),
    ("Pres", 4, "expliquer<p>", "Nous sommes expliqués."),
    ("Neg+Pres", 1, "expliquer<p>", "Je ne suis pas expliqué."),
    ("Past", 6, "expliquer<p>", "Ils ont été expliqués."),
    ("Neg+Imp", 5, "expliquer<p>", "Ne soyez pas expliqués !"),
    ("Opt", 4, "être", "Soyons !"),
    ("Neg+Future", 4, "content<a>", "Nous ne serons pas contents."),
    ("Pres", 1, "aller<ê>_se_promener", "Je vais me promener."),
    ("Neg+Past", 5, "aller<ê>_se_promener", "Vous n'êtes pas allés vous promener."),
    ("Past", 1, "content<a>", "J'ai été content."),
    ("Neg+Pres", 6, "heureux<a>", "Ils ne sont pas heureux."),
    ("Neg+Aorist", 3, "moquer<se>_de", "Il ne se moque pas de (d'habitude)."),
    ("Past", 3, "devenir<ê>", "Il est devenu."),
    ("Pres", 1, "asseoir<se>", "Je m'assieds."),
    ("Imp", 2, "asseoir<se>", "Assieds-toi !"),
]


def check(templates, data):
    problems = []
    for gloss, person, entry, want in EXPECTED:
        got = data.example(templates[(gloss, person)], entry, gloss, person)
        if got != want:
            problems.append(f"{entry} {gloss} {person}: {got!r} != {want!r}")
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli")
    ap.add_argument("--check-only", action="store_true")
    ap.add_argument("--verify", action="store_true",
                    help="fail when the committed files are not what the tool writes")
    ap.add_argument("--sample", type=int, default=0,
                    help="print N sentences chosen at random (seeded) and stop")
    ap.add_argument("--seed", type=int, default=0)
    args = ap.parse_args()
    global ETRE
    cli = args.cli or find_cli()
    data = Rules(cli, "")
    old_dictionary = DICTIONARY.read_text(encoding="utf-8")
    expand_core_forms(sorted({base for base, _ in dictionary_words(old_dictionary)} |
                             {"écrire", "être"}), data)
    ETRE = core_forms("être")
    sections = paradigm(cli)
    templates = build_templates(sections, data)
    dictionary = dictionary_text(old_dictionary)
    data.load(dictionary)
    if args.sample:
        rnd = random.Random(args.seed or args.sample)
        entries = entries_of(dictionary.split("\n[Dictionary]")[1])
        pool = [(g, p) for g, persons in sections for p, _ in persons]
        for g, p in rnd.sample(pool, args.sample):
            key, entry = rnd.choice(entries)
            built = data.example(templates[(g, p)], entry, g, p)
            print(f"{key:16} {g:34} {PERSONS[p - 1] if p else '-':4} {built}")
        return 0
    problems = check(templates, data)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} sentences differ", file=sys.stderr)
        return 1
    text = translations_text(sections, templates)
    if args.verify:
        if OUT.read_text(encoding="utf-8") != text or old_dictionary != dictionary:
            print("the French data is not what the tool writes: run it again", file=sys.stderr)
            return 1
    elif not args.check_only:
        OUT.write_text(text, encoding="utf-8")
        DICTIONARY.write_text(dictionary, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
