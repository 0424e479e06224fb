#!/usr/bin/env python3
"""Writes the German model sentences (resources/lang/de/translations.txt) and the generated
sections of the German dictionary (resources/lang/de/dictionary.txt).

Every form the engine builds for the model verb "yazmak" gets one section, named by its
gloss, in the order of the request walk and its eight (Passive, Voice) variants. Inside a
section each person has two lines: "sg1=yazarım" (the Turkish form, from

    tubiro-cli paradigm yazmak --format tsv

so the tool needs a built command-line program: --cli PATH, or the first
build*/cli/tubiro-cli of the source tree) and the German template written for "schreiben".

The German side is a small grammar of the German verb group: a finite element (a form of
the verb, of werden, sein, können, müssen, sollen, wollen, or the perfect auxiliary that the
verb chooses), the infinitive chain at the end of the clause (perfect, passive, future,
würde, modals, "in der Lage sein"), verb-second, verb-first and verb-final word order, and
the frames that carry the Turkish modifiers ("anscheinend" for -miş, "wenn" for -se,
"wenn es stimmt, dass" for the reported conditional).

German verbs change more than English ones: a separable particle stands apart from the
finite verb in a main clause (ich fange an) but not at the end of a subordinate clause
(wenn ich anfange) nor in the infinitive (anfangen, anzufangen, angefangen); a reflexive
pronoun follows the person (ich wasche mich); the perfect takes haben or sein. The
dictionary writes such verbs with marks: an|fangen, sich-waschen, sich-an|ziehen, gehen+,
an|kommen+, müde-werden+, erklärt-werden^. The templates therefore hold one theme word
for every place in which these verbs differ: main-clause forms (schreibe), subordinate-
clause forms (schreibe_, the trailing "_" keeps the default words apart and becomes a blank
that the program drops), the infinitive, the zu-infinitive, the participle and the
perfect auxiliary. This tool writes, from the entries of the [Dictionary] section:

  [Rules]      the forms of plain regular verbs in the pattern language;
  [Substitute] the lines that move a split particle, a word written apart or "sich"
               behind the subject and the adverbs, "sich" by person, "würde sein" to
               "wäre", and the modal perfect;
  [Irregular]  every form of each strong, mixed or irregular verb and of each entry with
               marks (the program finds an irregular line by the whole entry).

The [Dictionary] section itself is written by hand and kept as it is.

Usage: gen_translations_de.py [--cli PATH] [--check-only] [--verify] [--sample N] [--verbs ...]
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
OUT = ROOT / "resources/lang/de/translations.txt"
DICTIONARY = ROOT / "resources/lang/de/dictionary.txt"


# The core forms of a verb, filled by the irregular lines or by the rules; no template holds
# them. Order: infinitive, present ich du er wir ihr, imperative du, preterite ich/er du wir
# ihr, past participle.
CORE = ["inf", "p1", "p2", "p3", "p4", "p5", "imp", "t1", "t2", "t4", "t5", "pp"]

# The forms the templates hold, with the default word (the form of "schreiben") that stands
# for them. Main-clause forms carry a split particle, subordinate forms a joined one.
MAIN = {1: "schreibe", 2: "schreibst", 3: "schreibt", 4: "schreiben_", 5: "schreibt_",
        6: "schreiben_"}
MAIN_THEME = {1: "M1", 2: "M2", 3: "M3", 4: "M4", 5: "M5", 6: "M4"}
PRET = {1: "schrieb", 2: "schriebst", 3: "schrieb", 4: "schrieben", 5: "schriebt",
        6: "schrieben"}
PRET_THEME = {1: "N1", 2: "N2", 3: "N1", 4: "N4", 5: "N5", 6: "N4"}
SUB = {1: "schreibe_", 2: "schreibst_", 3: "schreibt__", 4: "schreiben__", 5: "schreibt___",
       6: "schreiben__"}
SUB_THEME = {1: "S1", 2: "S2", 3: "S3", 4: "S4", 5: "S5", 6: "S4"}
SUBPRET = {1: "schrieb_", 2: "schriebst_", 3: "schrieb_", 4: "schrieben_", 5: "schriebt_",
           6: "schrieben_"}
SUBPRET_THEME = {1: "SN1", 2: "SN2", 3: "SN1", 4: "SN4", 5: "SN5", 6: "SN4"}
AUX_HABEN = {
    "pres": {1: "habe", 2: "hast", 3: "hat", 4: "haben", 5: "habt", 6: "haben"},
    "pret": {1: "hatte", 2: "hattest", 3: "hatte", 4: "hatten", 5: "hattet", 6: "hatten"},
    "k2": {1: "hätte", 2: "hättest", 3: "hätte", 4: "hätten", 5: "hättet", 6: "hätten"},
}
AUX_THEME_LETTER = {"pres": "A", "pret": "B", "k2": "C"}
THEME_PERSON = {1: "1", 2: "2", 3: "3", 4: "4", 5: "5", 6: "4"}


def aux_theme(tense, person):
    letter = AUX_THEME_LETTER[tense]
    number = THEME_PERSON[person]
    if letter != "A" and number == "3":
        number = "1"
    return letter + number


DEFAULTS = {"Infinitiv": "schreiben", "Zu": "zu schreiben", "Partizip": "geschrieben",
            "Imperativ": "schreib"}
for _p in range(1, 7):
    DEFAULTS[MAIN_THEME[_p]] = MAIN[_p]
    DEFAULTS[PRET_THEME[_p]] = PRET[_p]
    DEFAULTS[SUB_THEME[_p]] = SUB[_p]
    DEFAULTS[SUBPRET_THEME[_p]] = SUBPRET[_p]
    for _t in AUX_HABEN:
        DEFAULTS[aux_theme(_t, _p)] = AUX_HABEN[_t][_p]
TEMPLATE_THEMES = (["Zu", "Infinitiv", "Partizip", "Imperativ", "M1", "M2", "M3", "M4", "M5",
                    "N1", "N2", "N4", "N5", "S1", "S2", "S3", "S4", "S5", "SN1", "SN2", "SN4",
                    "SN5"] + [l + n for l in "A" for n in "12345"] +
                   [l + n for l in "BC" for n in "1245"])
assert set(TEMPLATE_THEMES) == set(DEFAULTS)

# Fixed verbs of the verb group: present, preterite and Konjunktiv II by person (0 is "man").
FIXED = {
    "werden": {"pres": "werde wirst wird werden werdet werden",
               "pret": "wurde wurdest wurde wurden wurdet wurden",
               "k2": "würde würdest würde würden würdet würden", "inf": "werden",
               "pp": "worden"},
    "sein": {"pres": "bin bist ist sind seid sind", "pret": "war warst war waren wart waren",
             "k2": "wäre wärst wäre wären wärt wären", "inf": "sein", "pp": "gewesen"},
    "haben": {"pres": "habe hast hat haben habt haben",
              "pret": "hatte hattest hatte hatten hattet hatten",
              "k2": "hätte hättest hätte hätten hättet hätten", "inf": "haben", "pp": "gehabt"},
    "können": {"pres": "kann kannst kann können könnt können",
               "pret": "konnte konntest konnte konnten konntet konnten",
               "k2": "könnte könntest könnte könnten könntet könnten", "inf": "können",
               "pp": "können"},
    "müssen": {"pres": "muss musst muss müssen müsst müssen",
               "pret": "musste musstest musste mussten musstet mussten",
               "k2": "müsste müsstest müsste müssten müsstet müssten", "inf": "müssen",
               "pp": "müssen"},
    "sollen": {"pres": "soll sollst soll sollen sollt sollen",
               "pret": "sollte solltest sollte sollten solltet sollten",
               "k2": "sollte solltest sollte sollten solltet sollten", "inf": "sollen",
               "pp": "sollen"},
    "dürfen": {"pres": "darf darfst darf dürfen dürft dürfen",
               "pret": "durfte durftest durfte durften durftet durften",
               "k2": "dürfte dürftest dürfte dürften dürftet dürften", "inf": "dürfen",
               "pp": "dürfen"},
    "wollen": {"pres": "will willst will wollen wollt wollen",
               "pret": "wollte wolltest wollte wollten wolltet wollten",
               "k2": "wollte wolltest wollte wollten wolltet wollten", "inf": "wollen",
               "pp": "wollen"},
}


def fixed(verb, tense, person):
    return FIXED[verb][tense].split()[(person or 3) - 1]


SUBJECT = {0: "man", 1: "ich", 2: "du", 3: "er", 4: "wir", 5: "ihr", 6: "sie"}


class Model:
    """The words of the model verb as the templates write them."""

    def lex_finite(self, tense, person, sub):
        table = {("pres", False): MAIN, ("pret", False): PRET, ("pres", True): SUB,
                 ("pret", True): SUBPRET}[(tense, sub)]
        return table[person or 3]

    def aux(self, tense, person):
        return AUX_HABEN[tense][person or 3]

    inf = "schreiben"
    zu = "zu schreiben"
    pp = "geschrieben"
    imp = "schreib"


MODEL = Model()

# The operators of the verb group, from the main verb outwards. Each turns the element
# below it into a non-finite form at the end of the clause and becomes the new head.
OP_VERB = {"pass": "werden", "able": "können", "fut": "werden", "k2": "werden",
           "must": "müssen", "may": "dürfen", "shall": "sollen", "want": "wollen"}


class Group:
    """A verb group: the head that takes the finite form, the non-finite words that close
    the clause, and a zu-infinitive clause after it (dabei, zu schreiben)."""

    def __init__(self, ops, v):
        self.head, self.rest, self.tail, self.ersatz = "lex", [], None, False
        for op in ops:
            if op in ("lage", "dabei"):
                self.tail = self.zu(v)
                self.rest = ["in der Lage" if op == "lage" else "dabei"]
                self.head = "sein"
            elif op == "perf":
                if self.head == "lex":
                    self.rest.append(v.pp)
                    self.head = "aux"
                elif self.head == "werden" and self.rest and self.rest[-1] == v.pp:
                    self.rest.append("worden")
                    self.head = "sein"
                elif self.head == "sein":
                    self.rest.append("gewesen")
                else:
                    # Modal perfect with the infinitive in place of the participle:
                    # hätte schreiben sollen.
                    self.rest.append(FIXED[self.head]["inf"])
                    self.head, self.ersatz = "haben", True
            else:
                self.rest.append(self.nonfinite(v, "pp" if op == "pass" else "inf"))
                self.head = OP_VERB[op]

    def nonfinite(self, v, kind):
        if self.head == "lex":
            return v.pp if kind == "pp" else v.inf
        return FIXED[self.head][kind]

    def zu(self, v):
        """The group below as a zu-infinitive: zu schreiben, geschrieben zu werden."""
        if self.head == "lex":
            return [v.zu]
        return self.rest + ["zu", FIXED[self.head]["inf"]]

    def finite(self, v, tense, person, sub):
        if self.head == "lex":
            return v.lex_finite(tense, person, sub)
        if self.head == "aux":
            return v.aux(tense, person)
        return fixed(self.head, tense, person)

    def infinitive(self, v):
        return self.rest + [self.nonfinite(v, "inf")]

    def zu_infinitive(self, v):
        if self.tail:
            return self.rest + ["zu", FIXED[self.head]["inf"] + ","] + self.tail
        return self.zu(v)


def words_with_tail(words, tail):
    if not tail:
        return words
    return words[:-1] + [words[-1] + ","] + tail


def clause(order, subject, group, v, tense, person, neg, mid=()):
    """order: "main" (subject first), "inverted" (finite first: questions, after a fronted
    adverb), "sub" (verb last)."""
    fin = group.finite(v, tense, person, order == "sub")
    middle = list(mid) + (["nicht"] if neg else [])
    if order == "sub":
        if group.ersatz:
            words = [subject] + middle + [fin] + group.rest
        else:
            words = [subject] + middle + group.rest + [fin]
    elif order == "main":
        words = [subject, fin] + middle + group.rest
    else:
        words = [fin, subject] + middle + group.rest
    return words_with_tail([w for w in words if w], group.tail)


def sentence(words, end):
    text = " ".join(w for w in words if w)
    return text[0].upper() + text[1:] + end


# Aspects: operators, finite tense, adverb in the middle field.
ASPECT = {
    "praes": ([], "pres", []), "gerade": ([], "pres", ["gerade"]),
    "praet_gerade": ([], "pret", ["gerade"]), "frueher": ([], "pret", ["früher"]),
    "perf": (["perf"], "pres", []), "plusq": (["perf"], "pret", []),
    "k2": (["k2"], "k2", []), "k2perf": (["perf"], "k2", []),
    "fut": (["fut"], "pres", []), "wollte": (["want"], "pret", []),
    "muss": (["must"], "pres", []), "nec_past": (["shall", "perf"], "k2", []),
    "soll": (["shall"], "pres", []), "dabei": (["dabei"], "pres", ["gerade"]),
    "dabei_pret": (["dabei"], "pret", ["gerade"]),
}

# Ability on each aspect: können where German says it so, "in der Lage sein, zu ..." where a
# perfect of können would need a fixed "hätte"/"hatte" in front of a verb that may take sein.
ABLE = {
    "praes": (["able"], "pres", []), "gerade": (["able"], "pres", []),
    "praet_gerade": (["able"], "pret", []), "frueher": (["able"], "pret", ["früher"]),
    "perf": (["able"], "pret", []), "plusq": (["lage", "perf"], "pret", []),
    "k2": (["able"], "k2", []), "k2perf": (["lage", "perf"], "k2", []),
    "fut": (["able", "fut"], "pres", []), "wollte": (["able", "shall"], "pret", []),
    "muss": (["able", "must"], "pres", []), "nec_past": (["lage", "shall", "perf"], "k2", []),
    "soll": (["able", "shall"], "pres", []), "dabei": (["lage"], "pres", ["gerade"]),
    "dabei_pret": (["lage"], "pret", ["gerade"]),
}


def chain(aspect, able, passive, neg=False):
    """Operators, finite tense and middle-field adverbs of an aspect. "nicht müssen" is
    "need not"; what must not happen is "nicht dürfen". A passive is not "going to" happen
    by its own will: wollte becomes sollte."""
    ops, tense, mid = (ABLE if able else ASPECT)[aspect]
    ops = ["may" if op == "must" and neg else op for op in ops]
    if passive:
        ops = ["shall" if op == "want" else op for op in ops if op != "dabei"]
        ops = ["pass"] + ops
    return ops, tense, list(mid)


FINITE = {
    ("Past", 0): (("plain", "perf"), ("plain", "perf")),
    ("Past", 1): (("plain", "plusq"), ("plain", "plusq")),
    ("Past", 3): (("if", "perf"), ("if", "perf")),
    ("Past", 4): (("if", "plusq"), ("if", "plusq")),
    ("PastIndef", 0): (("apparently", "perf"), ("apparently", "perf")),
    ("PastIndef", 1): (("plain", "plusq"), ("plain", "plusq")),
    ("PastIndef", 2): (("apparently", "plusq"), ("apparently", "plusq")),
    ("PastIndef", 3): (("if", "perf"), ("if", "perf")),
    ("PastIndef", 4): (("if", "plusq"), ("if", "plusq")),
    ("PastIndef", 5): (("if_true", "perf"), ("if_true", "perf")),
    ("Aorist", 0): (("plain", "praes"), ("plain", "praes")),
    ("Aorist", 1): (("plain", "frueher"), ("plain", "frueher")),
    ("Aorist", 2): (("apparently", "praes"), ("apparently", "praes")),
    ("Aorist", 3): (("if", "praes"), ("if", "praes")),
    ("Aorist", 4): (("if", "frueher"), ("if", "frueher")),
    ("Aorist", 5): (("if_true", "praes"), ("if_true", "praes")),
    ("Pres", 0): (("plain", "gerade"), ("plain", "gerade")),
    ("Pres", 1): (("plain", "praet_gerade"), ("plain", "praet_gerade")),
    ("Pres", 2): (("apparently", "gerade"), ("apparently", "gerade")),
    ("Pres", 3): (("if", "gerade"), ("if", "gerade")),
    ("Pres", 4): (("if", "praet_gerade"), ("if", "praet_gerade")),
    ("Pres", 5): (("if_true", "gerade"), ("if_true", "gerade")),
    ("Future", 0): (("plain", "fut"), ("plain", "fut")),
    ("Future", 1): (("plain", "wollte"), ("plain", "wollte")),
    ("Future", 2): (("apparently", "fut"), ("apparently", "fut")),
    ("Future", 3): (("if", "fut"), ("if", "fut")),
    ("Future", 4): (("if", "wollte"), ("if", "wollte")),
    ("Future", 5): (("if_true", "fut"), ("if_true", "fut")),
    ("Cond", 0): (("if", "k2"), ("plain", "soll")),
    ("Cond", 1): (("if", "k2perf"), ("better", "k2perf")),
    ("Cond", 2): (("if_reported", "k2perf"), ("reported_better", "k2perf")),
    ("Opt", 1): (("if_only", "k2perf"), ("better", "k2perf")),
    ("Opt", 2): (("apparently", "soll"), ("apparently", "soll")),
    ("Nec", 0): (("plain", "muss"), ("plain", "muss")),
    ("Nec", 1): (("plain", "nec_past"), ("plain", "nec_past")),
    ("Nec", 2): (("apparently", "muss"), ("apparently", "muss")),
    ("Nec", 3): (("if", "muss"), ("if", "muss")),
    ("Nec", 4): (("if", "nec_past"), ("if", "nec_past")),
    ("Nec", 5): (("if_true", "muss"), ("if_true", "muss")),
    ("Mekte", 0): (("plain", "dabei"), ("plain", "dabei")),
    ("Mekte", 1): (("plain", "dabei_pret"), ("plain", "dabei_pret")),
    ("Mekte", 2): (("apparently", "dabei"), ("apparently", "dabei")),
    ("Mekte", 3): (("if", "dabei"), ("if", "dabei")),
    ("Mekte", 4): (("if", "dabei_pret"), ("if", "dabei_pret")),
    ("Mekte", 5): (("if_true", "dabei"), ("if_true", "dabei")),
}


def subject_of(person, passive):
    return "es" if passive and person == 3 else SUBJECT[person]


def framed(wrapper, question, subj, group, v, tense, person, neg, mid):
    def sub(extra_mid=()):
        return clause("sub", subj, group, v, tense, person, neg, list(extra_mid) + mid)

    if question:
        if wrapper == "plain":
            return sentence(clause("inverted", subj, group, v, tense, person, neg, mid), "?")
        if wrapper == "apparently":
            return sentence(["stimmt es, dass"] + sub(), "?")
        if wrapper == "if":
            return sentence(["und wenn"] + sub(), "?")
        if wrapper == "if_true":
            return sentence(["und wenn es stimmt, dass"] + sub(), "?")
        if wrapper == "better":
            return sentence(["wäre es besser gewesen, wenn"] + sub(), "?")
        if wrapper == "reported_better":
            return sentence(["heißt es, es wäre besser gewesen, wenn"] + sub(), "?")
        raise ValueError(wrapper)
    if wrapper == "plain":
        return sentence(clause("main", subj, group, v, tense, person, neg, mid), ".")
    if wrapper == "apparently":
        return sentence(["anscheinend"] + clause("inverted", subj, group, v, tense, person,
                                                 neg, mid), ".")
    if wrapper == "if":
        return sentence(["wenn"] + sub(), " ...")
    if wrapper == "if_true":
        return sentence(["wenn es stimmt, dass"] + sub(), " ...")
    if wrapper == "if_reported":
        words = sub()
        return sentence(["wenn", words[0] + ", wie es heißt,"] + words[1:], " ...")
    if wrapper == "if_only":
        return sentence(["wenn"] + sub(["doch", "nur"]), "!")
    raise ValueError(wrapper)


def finite_sentence(r, person, v):
    neg, able, passive, q = r["neg"], r["able"], r["passive"], r["question"]
    tense, m = r["tense"], r["modifier"]
    subj = subject_of(person, passive)
    if tense in ("Imp", "Sene"):
        if q or person in (1, 3, 4, 6):
            ops, t, mid = chain("soll", able, passive)
            order = "inverted" if q else "main"
            return sentence(clause(order, subj, Group(ops, v), v, t, person, neg, mid),
                            "?" if q else "!")
        return imperative(person, v, neg, able, passive, tense == "Sene")
    if tense == "Opt" and m == 0:
        ops, t, mid = chain("soll", able, passive)
        if q:
            return sentence(clause("inverted", subj, Group(ops, v), v, t, person, neg, mid),
                            "?")
        if person in (1, 4):
            ops, _, _ = chain("praes", able, passive)
            g = Group(ops, v)
            words = (["nicht"] if neg else []) + g.infinitive(v) if g.head != "lex" else \
                (["nicht"] if neg else []) + [v.inf]
            return sentence(["lass", "mich" if person == 1 else "uns"] +
                            words_with_tail(words, g.tail), ".")
        return sentence(clause("main", subj, Group(ops, v), v, t, person, neg, mid), ".")
    (sw, sa), (qw, qa) = FINITE[(tense, m)]
    wrapper, aspect = (qw, qa) if q else (sw, sa)
    ops, t, mid = chain(aspect, able, passive, neg)
    return framed(wrapper, q, subj, Group(ops, v), v, t, person, neg, mid)


def imperative(person, v, neg, able, passive, urging):
    plural = person == 5
    mid = ["doch"] if urging else []
    if not able and not passive:
        fin = v.lex_finite("pres", 5, False) if plural else v.imp
        return sentence([fin] + mid + (["nicht"] if neg else []), "!")
    if passive and not able:
        head = "werdet" if plural else "werde"
        return sentence([head] + mid + (["nicht"] if neg else []) + [v.pp], "!")
    g = Group(["pass", "lage"] if passive else ["lage"], v)
    head = "seid" if plural else "sei"
    words = [head] + mid + (["nicht"] if neg else []) + g.rest
    return sentence(words_with_tail(words, g.tail), "!")


def relative(head, pronoun, person, aspect, r, v):
    ops, t, mid = chain(aspect, r["able"], r["passive"])
    return head + " " + " ".join(clause("sub", pronoun, Group(ops, v), v, t, person, r["neg"],
                                        mid))


def participle(r, person, v):
    kind, passive = r["participle"], r["passive"]
    plural = person == 6
    if kind == "Miş_Part":
        if passive:
            return relative("(Dinge,)" if plural else "(etwas,)", "die" if plural else "das",
                            6 if plural else 3, "perf", r, v)
        return relative("(diejenigen,)" if plural else "(jemand,)", "die" if plural else "der",
                        6 if plural else 3, "perf", r, v)
    if kind == "Aorist_Part":
        if passive:
            return relative("(etwas,)", "das", 3, "praes", r, v)
        return relative("(jemand,)", "der", 3, "praes", r, v)
    if kind in ("Pres_Part", "Future_Pres"):
        aspect = "praes" if kind == "Pres_Part" else "fut"
        if passive:
            return relative("(die Dinge,)" if plural else "(das,)", "die" if plural else "das",
                            6 if plural else 3, aspect, r, v)
        return relative("(diejenigen,)" if plural else "(derjenige,)",
                        "die" if plural else "der", 6 if plural else 3, aspect, r, v)
    aspect = "perf" if kind == "Dik_Pers_Part" else "fut"
    if passive:
        ops, t, mid = chain("fut" if kind != "Dik_Pers_Part" else "praes", r["able"], True)
        if kind == "Dik_Pers_Part":
            t = "pret"
        return "(die Tatsache,) dass " + " ".join(
            clause("sub", subject_of(person, True), Group(ops, v), v, t, person, r["neg"],
                   mid))
    return relative("(das,)", "was " + SUBJECT[person], person, aspect, r, v)


def nominal(r, v):
    """The verbal noun: das Schreiben, das Nicht-Schreiben, das Geschrieben-Werden."""
    parts = [v.pp, "werden"] if r["passive"] else [v.inf]
    if r["able"]:
        parts.append("können")
    if r["neg"]:
        parts.insert(0, "nicht")
    return "-".join(w[:1].upper() + w[1:] for w in parts)


GERUND_SUB = {"Erek_Gerund": ("indem", "praes", ""), "Ip_Gerund": ("nachdem", "perf", " ..."),
              "Ince_Gerund": ("sobald", "praes", " ..."),
              "Mezden_Gerund": ("bevor", "praes", ""),
              "Dikçe_Gerund": ("je mehr", "praes", " ..."),
              "Meksizin_Gerund": ("ohne dass", "praes", ""),
              "Mekle_Gerund": ("dadurch, dass", "praes", "")}
GERUND_ZU = {"Meden_Gerund": "ohne", "Mektense_Gerund": "anstatt"}
KEN = {"PastIndef": ("jetzt, wo", "perf"), "Aorist": ("während", "praes"),
       "Pres": ("während", "gerade"), "Future": ("als", "wollte"), "Nec": ("obwohl", "soll_k2")}


def gerund(r, v):
    name, able, passive, neg = r["gerund"], r["able"], r["passive"], r["neg"]
    subj = "es" if passive else "man"
    if name in GERUND_ZU:
        ops, _, _ = chain("praes", able, passive)
        g = Group(ops, v)
        return GERUND_ZU[name] + " " + " ".join((["nicht"] if neg else []) + g.zu_infinitive(v))
    if name == "Esiye_Gerund":
        return "bis zum " + nominal(r, v)
    if name in GERUND_SUB:
        word, aspect, end = GERUND_SUB[name]
    else:
        word, aspect = KEN.get(r["tense"], ("während", "praes"))
        end = " ..."
    if aspect == "soll_k2":
        ops, t, mid = chain("soll", able, passive)
        t = "k2"
    else:
        ops, t, mid = chain(aspect, able, passive)
    if aspect == "wollte":
        mid = ["gerade"] + mid
    return word + " " + " ".join(clause("sub", subj, Group(ops, v), v, t, 0, neg, mid)) + end


def german(r, person, v=MODEL):
    """The model sentence of a request for one person (0 for forms without persons)."""
    if r["category"] == "finite":
        if r["tense"] == "Inf":
            ops, _, _ = chain("praes", r["able"], r["passive"])
            g = Group(ops, v)
            words = g.infinitive(v) if g.head != "lex" else [v.inf]
            return " ".join((["nicht"] if r["neg"] else []) + words_with_tail(words, g.tail))
        return finite_sentence(r, person, v)
    if r["category"] == "participle":
        return participle(r, person, v)
    if r["category"] == "noun":
        return "das " + nominal(r, v)
    return gerund(r, v)


def write_translations(sections, write=True):
    lines = ["; German model sentences, written by tools/gen_translations_de.py.", ""]
    for gloss, forms in sections:
        r = parse_gloss(gloss)
        lines.append(f"[{gloss}]")
        for person, form in forms:
            lines.append(f"{PERSONS[person - 1] if person else ''}={form}")
            lines.append("  " + german(r, person))
        lines.append("")
    if write:
        OUT.write_text("\n".join(lines), encoding="utf-8")
    return "\n".join(lines)


# ---- The German verb: core forms of strong, mixed and irregular verbs.

# infinitive, du, er, preterite, participle, imperative (when it is not the stem).
STRONG = """
backen bäckst bäckt backte gebacken
befehlen befiehlst befiehlt befahl befohlen befiehl
beginnen beginnst beginnt begann begonnen
beißen beißt beißt biss gebissen
bergen birgst birgt barg geborgen birg
betrügen betrügst betrügt betrog betrogen
biegen biegst biegt bog gebogen
bieten bietest bietet bot geboten
binden bindest bindet band gebunden
bitten bittest bittet bat gebeten
blasen bläst bläst blies geblasen
bleiben bleibst bleibt blieb geblieben
braten brätst brät briet gebraten
brechen brichst bricht brach gebrochen brich
brennen brennst brennt brannte gebrannt
bringen bringst bringt brachte gebracht
denken denkst denkt dachte gedacht
dringen dringst dringt drang gedrungen
dürfen darfst darf durfte gedurft
empfehlen empfiehlst empfiehlt empfahl empfohlen empfiehl
erlöschen erlischst erlischt erlosch erloschen
erschrecken erschrickst erschrickt erschrak erschrocken erschrick
essen isst isst aß gegessen iss
fahren fährst fährt fuhr gefahren
fallen fällst fällt fiel gefallen
fangen fängst fängt fing gefangen
fechten fichtst ficht focht gefochten ficht
finden findest findet fand gefunden
fliegen fliegst fliegt flog geflogen
fliehen fliehst flieht floh geflohen
fließen fließt fließt floss geflossen
fressen frisst frisst fraß gefressen friss
frieren frierst friert fror gefroren
gebären gebierst gebiert gebar geboren
geben gibst gibt gab gegeben gib
gedeihen gedeihst gedeiht gedieh gediehen
gehen gehst geht ging gegangen
gelingen gelingst gelingt gelang gelungen
gelten giltst gilt galt gegolten gilt
genießen genießt genießt genoss genossen
geschehen geschiehst geschieht geschah geschehen
gewinnen gewinnst gewinnt gewann gewonnen
gießen gießt gießt goss gegossen
gleichen gleichst gleicht glich geglichen
gleiten gleitest gleitet glitt geglitten
graben gräbst gräbt grub gegraben
greifen greifst greift griff gegriffen
halten hältst hält hielt gehalten
heben hebst hebt hob gehoben
heißen heißt heißt hieß geheißen
helfen hilfst hilft half geholfen hilf
kennen kennst kennt kannte gekannt
klingen klingst klingt klang geklungen
kneifen kneifst kneift kniff gekniffen
kommen kommst kommt kam gekommen
kriechen kriechst kriecht kroch gekrochen
laden lädst lädt lud geladen
lassen lässt lässt ließ gelassen
laufen läufst läuft lief gelaufen
leiden leidest leidet litt gelitten
leihen leihst leiht lieh geliehen
lesen liest liest las gelesen lies
liegen liegst liegt lag gelegen
lügen lügst lügt log gelogen
meiden meidest meidet mied gemieden
messen misst misst maß gemessen miss
mögen magst mag mochte gemocht
nehmen nimmst nimmt nahm genommen nimm
nennen nennst nennt nannte genannt
pfeifen pfeifst pfeift pfiff gepfiffen
preisen preist preist pries gepriesen
raten rätst rät riet geraten
reiben reibst reibt rieb gerieben
reißen reißt reißt riss gerissen
reiten reitest reitet ritt geritten
rennen rennst rennt rannte gerannt
riechen riechst riecht roch gerochen
ringen ringst ringt rang gerungen
rufen rufst ruft rief gerufen
saufen säufst säuft soff gesoffen
saugen saugst saugt sog gesogen
scheiden scheidest scheidet schied geschieden
scheinen scheinst scheint schien geschienen
schieben schiebst schiebt schob geschoben
schießen schießt schießt schoss geschossen
schlafen schläfst schläft schlief geschlafen
schlagen schlägst schlägt schlug geschlagen
schleichen schleichst schleicht schlich geschlichen
schleifen schleifst schleift schliff geschliffen
schließen schließt schließt schloss geschlossen
schmeißen schmeißt schmeißt schmiss geschmissen
schmelzen schmilzt schmilzt schmolz geschmolzen schmilz
schneiden schneidest schneidet schnitt geschnitten
schreiben schreibst schreibt schrieb geschrieben
schreiten schreitest schreitet schritt geschritten
schreien schreist schreit schrie geschrien
schweigen schweigst schweigt schwieg geschwiegen
schwellen schwillst schwillt schwoll geschwollen schwill
schwimmen schwimmst schwimmt schwamm geschwommen
schwinden schwindest schwindet schwand geschwunden
schwingen schwingst schwingt schwang geschwungen
schwören schwörst schwört schwor geschworen
sehen siehst sieht sah gesehen sieh
senden sendest sendet sandte gesandt
singen singst singt sang gesungen
sinken sinkst sinkt sank gesunken
sitzen sitzt sitzt saß gesessen
spinnen spinnst spinnt spann gesponnen
sprechen sprichst spricht sprach gesprochen sprich
springen springst springt sprang gesprungen
stechen stichst sticht stach gestochen stich
stehen stehst steht stand gestanden
stehlen stiehlst stiehlt stahl gestohlen stiehl
steigen steigst steigt stieg gestiegen
sterben stirbst stirbt starb gestorben stirb
stinken stinkst stinkt stank gestunken
stoßen stößt stößt stieß gestoßen
streichen streichst streicht strich gestrichen
streiten streitest streitet stritt gestritten
tragen trägst trägt trug getragen
treffen triffst trifft traf getroffen triff
treiben treibst treibt trieb getrieben
treten trittst tritt trat getreten tritt
trinken trinkst trinkt trank getrunken
verderben verdirbst verdirbt verdarb verdorben verdirb
vergessen vergisst vergisst vergaß vergessen vergiss
verlieren verlierst verliert verlor verloren
verschwinden verschwindest verschwindet verschwand verschwunden
wachsen wächst wächst wuchs gewachsen
waschen wäschst wäscht wusch gewaschen
weichen weichst weicht wich gewichen
weisen weist weist wies gewiesen
wenden wendest wendet wandte gewandt
werben wirbst wirbt warb geworben wirb
werfen wirfst wirft warf geworfen wirf
wiegen wiegst wiegt wog gewogen
winden windest windet wand gewunden
ziehen ziehst zieht zog gezogen
zeihen zeihst zeiht zieh geziehen
wägen wägst wägt wog gewogen
mahlen mahlst mahlt mahlte gemahlen
spalten spaltest spaltet spaltete gespalten
salzen salzt salzt salzte gesalzen
hauen haust haut haute gehauen
melken melkst melkt melkte gemolken
schelten schiltst schilt schalt gescholten schilt
quellen quillst quillt quoll gequollen quill
zwingen zwingst zwingt zwang gezwungen
"""

# Verbs whose every core form is irregular: inf p1 p2 p3 p4 p5 imp t1 t2 t4 t5 pp.
SPECIAL = """
sein bin bist ist sind seid sei war warst waren wart gewesen
haben habe hast hat haben habt hab hatte hattest hatten hattet gehabt
werden werde wirst wird werden werdet werde wurde wurdest wurden wurdet geworden
tun tue tust tut tun tut tu tat tatest taten tatet getan
wissen weiß weißt weiß wissen wisst wisse wusste wusstest wussten wusstet gewusst
können kann kannst kann können könnt könne konnte konntest konnten konntet gekonnt
müssen muss musst muss müssen müsst müsse musste musstest mussten musstet gemusst
wollen will willst will wollen wollt wolle wollte wolltest wollten wolltet gewollt
sollen soll sollst soll sollen sollt solle sollte solltest sollten solltet gesollt
dürfen darf darfst darf dürfen dürft dürfe durfte durftest durften durftet gedurft
mögen mag magst mag mögen mögt möge mochte mochtest mochten mochtet gemocht
"""

# Weak verbs that look as if they began with an unstressed prefix and take ge- all the same.
WEAK_WITH_GE = {"beten": "gebetet", "bellen": "gebellt", "erben": "geerbt",
                "ernten": "geerntet", "betteln": "gebettelt", "bessern": "gebessert",
                "beugen": "gebeugt", "bergen": "geborgen", "gerben": "gegerbt", "gähnen": "gegähnt"}

# Weak verbs that end like a strong one: bereiten is not be- + reiten.
WEAK_LOOKALIKES = {"bereiten", "verbreiten", "begleiten", "bewegen", "beweinen", "erweichen",
                   "verwenden"}

INSEPARABLE = ["miss", "emp", "ent", "ver", "zer", "be", "er", "ge", "über", "unter", "wider",
               "hinter", "wieder", "durch", "voll", "um"]


def strong_table():
    table = {}
    for line in STRONG.strip().splitlines():
        inf, p2, p3, pret, pp, *imp = line.split()
        stem = inf[:-2] if inf.endswith("en") else inf[:-1]
        imp = imp[0] if imp else (stem + "e" if stem[-1] in "dt" else stem)
        if pret.endswith("e"):
            t2, t4, t5 = pret + "st", pret + "n", pret + "t"
        else:
            t2 = pret + ("est" if pret[-1] in "dtsßz" else "st")
            t4 = pret + "en"
            t5 = pret + ("et" if pret[-1] in "dt" else "t")
        p5 = stem + ("et" if stem[-1] in "dt" else "t")
        table[inf] = [inf, inf[:-1], p2, p3, inf, p5, imp, pret, t2, t4, t5, pp]
    for line in SPECIAL.strip().splitlines():
        forms = line.split()
        table[forms[0]] = forms
    return table


STRONG_FORMS = strong_table()


def irregular_forms(base):
    """The core forms of a strong, mixed or irregular verb, also behind an unstressed
    prefix (verstehen, bekommen); None for a weak verb."""
    if base in STRONG_FORMS:
        return STRONG_FORMS[base]
    if base in WEAK_LOOKALIKES:
        return None
    for prefix in INSEPARABLE:
        root = base[len(prefix):]
        inner = irregular_forms(root) if base.startswith(prefix) and len(root) > 3 else None
        if inner:
            forms = [prefix + f for f in inner]
            pp = inner[11]
            forms[11] = prefix + (pp[2:] if pp.startswith("ge") and root in STRONG_FORMS else pp)
            return forms
    return None


# ---- The rules of the dictionary.

CONS = "{~aeiouäöülrhmn}"
PREFIX_CLASS = "{" + "/".join(INSEPARABLE) + "}"
CORE_RULES = {
    "p1": "*-e=l-n+e : *er-n+e : *-n",
    "p2": f"*e{{lr}}-n+st : *{{dt}}-en+est : *chn-en+est : *{CONS}{{mn}}-en+est : "
          "*{sßxz}-en+t : *-en+st : *-n+st",
    "p3": f"*e{{lr}}-n+t : *{{dt}}-en+et : *chn-en+et : *{CONS}{{mn}}-en+et : *-en+t : *-n+t",
    "p4": "*",
    "p5": "<p3>*",
    "imp": f"*-e=l-n+e : *er-n+e : *{{dt}}-en+e : *chn-en+e : *{CONS}{{mn}}-en+e : *-en : *-n",
    "t1": f"*e{{lr}}-n+te : *{{dt}}-en+ete : *chn-en+ete : *{CONS}{{mn}}-en+ete : *-en+te : "
          "*-n+te",
    "t2": "<t1>*+st",
    "t4": "<t1>*+n",
    "t5": "<t1>*+t",
    "pp": f"{PREFIX_CLASS}*{{dt}}-en+et : {PREFIX_CLASS}*chn-en+et : "
          f"{PREFIX_CLASS}*{CONS}{{mn}}-en+et : {PREFIX_CLASS}*e{{lr}}-n+t : "
          f"{PREFIX_CLASS}*-en+t : *ier-en+t : +ge=*e{{lr}}-n+t : +ge=*{{dt}}-en+et : "
          f"+ge=*chn-en+et : +ge=*{CONS}{{mn}}-en+et : +ge=*-en+t",
}
AUX_SEIN = {"pres": FIXED["sein"]["pres"].split(), "pret": FIXED["sein"]["pret"].split(),
            "k2": FIXED["sein"]["k2"].split()}


def parse_entry(entry):
    """The parts of a dictionary entry: "sich-an|ziehen" -> reflexive, words written apart
    from the verb ("müde-werden+"), particles written together with it ("an|fangen"), the
    verb, whether it takes sein ("+") or is a werden passive ("erklärt-werden^")."""
    token = entry.split("_")[0].split("<")[0]
    passive, sein = token.endswith("^"), token.endswith("+") or token.endswith("^")
    token = token.rstrip("^+")
    *front, last = token.split("-")
    *particles, verb = last.split("|")
    refl = bool(front) and front[0] == "sich"
    apart = front[1:] if refl else front
    return {"refl": refl, "apart": " ".join(apart), "particle": "".join(particles),
            "verb": verb, "sein": sein, "pass": passive}


def template_forms(e, core):
    """The forms the templates hold, from the verb's core forms and the entry's parts."""
    c = dict(zip(CORE, core))
    apart = e["apart"].replace(" ", "_")
    before = ("sich_" if e["refl"] else "") + (apart + "_" if apart else "")
    # Words that the clause moves carry MARK in the main-clause forms, so that the lines
    # that move them never touch the same word as a verb form of another entry (wir
    # schreiben nicht, but wir lassen schreiben°).
    split = ("_sich" if e["refl"] else "") + ("_" + apart + MARK if apart else "") + \
        ("_" + e["particle"] + MARK if e["particle"] else "")

    def join(x):
        return before + e["particle"] + x

    forms = {"Infinitiv": join(c["inf"]), "Imperativ": c["imp"] + split,
             "Zu": before + (e["particle"] + "zu" + c["inf"] if e["particle"]
                             else "zu_" + c["inf"]),
             # A werden passive keeps its participle alone: the perfect is the state
             # (es ist erklärt), and a passive template adds its own werden (es wird
             # erklärt, es ist erklärt worden).
             "Partizip": before + e["particle"] + c["pp"] if not e["pass"] else apart}
    for p, k in ((1, "p1"), (2, "p2"), (3, "p3"), (4, "p4"), (5, "p5")):
        forms[MAIN_THEME[p]] = c[k] + split
        forms[SUB_THEME[p]] = join(c[k])
    for p, k in ((1, "t1"), (2, "t2"), (4, "t4"), (5, "t5")):
        forms[PRET_THEME[p]] = c[k] + split
        forms[SUBPRET_THEME[p]] = join(c[k])
    for tense in ("pres", "pret", "k2"):
        for p in (1, 2, 3, 4, 5):
            forms[aux_theme(tense, p)] = AUX_SEIN[tense][p - 1] if e["sein"] else \
                AUX_HABEN[tense][p]
    return [forms[t] for t in TEMPLATE_THEMES]


def template_rules():
    """Rules of the template forms of a plain verb: its core forms, the perfect with haben."""
    rules = {"Infinitiv": "<inf>*", "Partizip": "<pp>*", "Imperativ": "<imp>*",
             "Zu": "<inf>+zu_*"}
    for p, k in ((1, "p1"), (2, "p2"), (3, "p3"), (4, "p4"), (5, "p5")):
        rules[MAIN_THEME[p]] = rules[SUB_THEME[p]] = f"<{k}>*"
    for p, k in ((1, "t1"), (2, "t2"), (4, "t4"), (5, "t5")):
        rules[PRET_THEME[p]] = rules[SUBPRET_THEME[p]] = f"<{k}>*"
    for tense in ("pres", "pret", "k2"):
        for p in (1, 2, 3, 4, 5):
            rules[aux_theme(tense, p)] = "-{~*}+" + AUX_HABEN[tense][p]
    return rules


def entries_of(dictionary_section):
    for line in dictionary_section.splitlines():
        line = line.split(";")[0].strip()
        if "=" not in line:
            continue
        key, value = line.split("=", 1)
        for e in value.split()[0].split(",") if value.split() else []:
            if e:
                yield key, e


# Words that may follow a finite verb before its particle or "sich" in the templates, in the
# order in which they stand there.
SUBJECTS = ["ich", "du", "er", "es", "wir", "ihr", "sie"]
ADVERBS = ["gerade", "früher", "doch"]


# A letter no German word holds (a word character for the program's whole-word test, since
# its code is above 0x80); the last substitution lines take it away again.
MARK = "°"

ARTICLES = {"ein", "eine", "einen", "einem", "der", "die", "das", "den", "dem", "seine",
            "in", "im", "ins", "am", "an", "auf", "aufs", "um", "unter", "zum", "zur", "zu"}


def substitutes(particles, phrases):
    # Every new text starts with a blank (the program drops the second one), so that the
    # program's "keep a leading capital" never capitalises the subject moved in front of a
    # noun: Treibst du Sport?
    lines = ['; "sich" has no place in the passive: ich wurde gewaschen.',
             '{passive}"sich" ""',
             "; A split particle goes to the end of the clause, behind the subject, the",
             "; adverbs and nicht: Fängst du nicht an?"]
    for p in sorted(particles):
        for w in SUBJECTS + ADVERBS + ["nicht"]:
            lines.append(f'"{p}{MARK} {w}" " {w} {p}{MARK}"')
    lines += ["; A word written apart from the verb stays behind the subject; an adjective or a",
              "; bare noun also behind the adverbs and nicht (Ich werde nicht müde), an object",
              "; with its article before them (Ich nehme einen Kredit nicht auf)."]
    for phrase in sorted(phrases - set(SUBJECTS + ADVERBS)):
        words = SUBJECTS if phrase.split()[0] in ARTICLES else SUBJECTS + ADVERBS + ["nicht"]
        for w in words:
            lines.append(f'"{phrase.lower()}{MARK} {w}" " {w} {phrase}{MARK}"')
    lines.append("; The moved words lose their mark.")
    for word in sorted(particles) + sorted(phrases):
        lines.append(f'"{word.lower()}{MARK}" "{word}"')
    lines += ["; sich follows the subject (Wäschst du dich?) and comes before nicht and the",
              "; adverbs in the verb-final clause and the infinitive (wenn ich mich nicht wasche)."]
    for w in SUBJECTS:
        lines.append(f'"sich {w}" " {w} sich"')
    for w in ["nicht", "nur"] + ADVERBS[::-1]:
        lines.append(f'"{w} sich" " sich {w}"')
    lines += ["; In a verb-final clause sich comes before the modal perfect: wenn ich mich",
              "; hätte waschen sollen."]
    for subject, aux in (("ich", "hätte"), ("du", "hättest"), ("er", "hätte"), ("es", "hätte"),
                         ("wir", "hätten"), ("ihr", "hättet"), ("sie", "hätten")):
        for conj in ("wenn", "dass"):
            lines.append(f'{{Nec}}"{conj} {subject} nicht {aux} sich" '
                         f'"{conj} {subject} sich nicht {aux}"')
            lines.append(f'{{Nec}}"{conj} {subject} {aux} sich" "{conj} {subject} sich {aux}"')
    lines.append("; The reflexive pronoun of the person.")
    for person, pronoun in (("sg1", "mich"), ("sg2", "dich"), ("pl1", "uns"), ("pl2", "euch")):
        lines.append(f'{{{person}}}"sich" "{pronoun}"')
    lines.append("; würde with sein and haben is wäre and hätte.")
    for aux, k2 in (("sein", FIXED["sein"]["k2"]), ("haben", FIXED["haben"]["k2"])):
        for wurde, form in zip(FIXED["werden"]["k2"].split()[:3] + ["würden", "würdet"],
                               k2.split()[:3] + [k2.split()[3], k2.split()[4]]):
            lines.append(f'"{wurde} nicht {aux}" "{form} nicht"')
            lines.append(f'"{wurde} {aux}" "{form}"')
            lines.append(f'"{aux} {wurde}" "{form}"')
    lines += ["; The perfect of a modal always takes haben, also for verbs with sein: ich",
              "; hätte gehen sollen. Necessitative templates hold no other perfect."]
    for sein_form, haben_form in zip(FIXED["sein"]["k2"].split()[:5],
                                     FIXED["haben"]["k2"].split()[:5]):
        lines.append(f'{{Nec}}"{sein_form}" "{haben_form}"')
    return list(dict.fromkeys(lines))


HEADER = """; German dictionary and inflection rules of the model sentences.
; Rules, Substitute and Irregular are written by tools/gen_translations_de.py from the tags
; of the Dictionary section, which is written by hand; run the tool after changing it.
;
; An entry is a German verb; "|" marks a separable particle, "-" joins words written apart
; from the verb, a final "+" asks for the perfect with sein, "^" marks a werden passive:
;   an|fangen        ich fange an, wenn ich anfange, anzufangen, angefangen
;   sich-waschen     ich wasche mich, wenn ich mich wasche
;   sich-an|ziehen   ich ziehe mich an
;   gehen+           ich bin gegangen
;   müde-werden+     ich werde nicht müde, ich bin müde geworden
;   erklärt-werden^  ich werde erklärt, ich bin erklärt worden
; Theme words: the core forms (inf p1 p2 p3 p4 p5 imp t1 t2 t4 t5 pp: infinitive, present
; ich du er wir ihr, imperative, preterite ich du wir ihr, participle), which no template
; holds, then the forms the templates hold. The rules derive them for a plain verb; every
; other entry has an irregular line that lists all of them.
"""


def dictionary_section(text):
    """The text after "[Dictionary]", which is written by hand."""
    at = ("\n" + text).find("\n[Dictionary]")
    if at < 0:
        sys.exit("dictionary.txt has no [Dictionary] section")
    return text[at + len("[Dictionary]"):]


def write_dictionary(text, data, write=True):
    """The dictionary text the tool writes; data is left holding it."""
    dictionary = dictionary_section(text)
    tokens = sorted({e.split("_")[0] for _, e in entries_of(dictionary)} | {"schreiben"})
    parsed = {t: parse_entry(t) for t in tokens}
    out = [HEADER, "[Rules]", "theme=" + " ".join(CORE + TEMPLATE_THEMES)]
    out += [f"default_{t}={DEFAULTS[t]}" for t in TEMPLATE_THEMES]
    out.append("; Regular verbs: -eln/-ern, stems in d/t and in a consonant with m or n take an e;")
    out.append("; unstressed prefixes and -ieren have no ge-.")
    out += [f"{t}={CORE_RULES[t]}" for t in CORE[1:]]
    rules = template_rules()
    out += [f"{t}={rules[t]}" for t in TEMPLATE_THEMES]
    particles = {e["particle"] for e in parsed.values()} - {""}
    phrases = {e["apart"] for e in parsed.values()} - {""}
    out += ["", "[Substitute]"] + substitutes(particles, phrases)
    out += ["", "[Irregular]"]
    data.load("\n".join(out) + "\n[Dictionary]\n")
    for token in tokens:
        e = parsed[token]
        verb = e["verb"]
        core = irregular_forms(verb)
        if core is None:
            core = data.expand_word(verb)[:len(CORE)]
            if verb in WEAK_WITH_GE:
                core[11] = WEAK_WITH_GE[verb]
            elif verb.endswith("ieren") and not any(v in verb[:-5] for v in "aeiouäöü"):
                # Only the foreign -ieren (studieren) drops ge-: geschmiert, geziert.
                core[11] = "ge" + verb[:-2] + "t"
        forms = [token] + core[1:] + template_forms(e, core)
        if forms != data.expand_word(token):
            out.append(" ".join(forms))
    out.append("")
    result = "\n".join(out) + "\n[Dictionary]" + dictionary
    data.load(result)
    if write:
        DICTIONARY.write_text(result, encoding="utf-8")
    return result


# Sentences the dictionary's data must build for verbs that need every part of it.
EXPECTED = [
    ("an|fangen", "Pres+Interrog", 2, "Fängst du gerade an?"),
    ("an|fangen", "Neg+Aorist", 1, "Ich fange nicht an."),
    ("an|fangen", "Aorist+Cond", 1, "Wenn ich anfange ..."),
    ("an|fangen", "Past", 4, "Wir haben angefangen."),
    ("an|fangen", "Meden_Gerund", 0, "ohne anzufangen"),
    ("an|fangen", "Imp", 2, "Fang an!"),
    ("sich-waschen", "Aorist+Interrog", 2, "Wäschst du dich?"),
    ("sich-waschen", "Neg+Aorist+Cond", 1, "Wenn ich mich nicht wasche ..."),
    ("sich-waschen", "Future", 4, "Wir werden uns waschen."),
    ("sich-waschen", "Passive+Aorist", 1, "Ich werde gewaschen."),
    ("sich-an|ziehen", "Neg+Pres+Interrog", 2, "Ziehst du dich gerade nicht an?"),
    ("sich-an|ziehen", "Past", 5, "Ihr habt euch angezogen."),
    ("gehen+", "Past", 1, "Ich bin gegangen."),
    ("gehen+", "Cond+Past", 3, "Wenn er gegangen wäre ..."),
    ("gehen+", "Nec+Past", 1, "Ich hätte gehen sollen."),
    ("an|kommen+", "PastIndef", 3, "Anscheinend ist er angekommen."),
    ("fahren+", "Aorist", 3, "Er fährt."),
    ("fahren+", "Aorist", 5, "Ihr fahrt."),
    ("sein+", "Cond", 1, "Wenn ich wäre ..."),
    ("sein+", "Aorist+Cond", 4, "Wenn wir sind ..."),
    ("sein+", "Past", 2, "Du bist gewesen."),
    ("haben", "Cond", 3, "Wenn er hätte ..."),
    ("werden+", "Past", 3, "Er ist geworden."),
    ("verstehen", "Neg+Past", 1, "Ich habe nicht verstanden."),
    ("arbeiten", "Aorist", 3, "Er arbeitet."),
    ("sammeln", "Aorist", 1, "Ich sammle."),
    ("sich-erinnern", "Aorist", 1, "Ich erinnere mich."),
    ("wissen", "Neg+Aorist", 1, "Ich weiß nicht."),
    ("erklären", "Neg+Aorist", 3, "Er erklärt nicht."),
    ("schreiben", "Neg+Aorist+Interrog", 4, "Schreiben wir nicht?"),
    ("kennen", "Aorist+Interrog", 4, "Kennen wir?"),
    ("öffnen", "Past", 2, "Du hast geöffnet."),
    ("studieren", "Past", 1, "Ich habe studiert."),
    ("sich-waschen", "Nec+Past+Cond", 1, "Wenn ich mich hätte waschen sollen ..."),
    ("sich-waschen", "Neg+Nec+Past+Cond", 4, "Wenn wir uns nicht hätten waschen sollen ..."),
    ("missverstehen", "Past", 1, "Ich habe missverstanden."),
    ("erklärt-werden^", "Past", 3, "Er ist erklärt."),
    ("erklärt-werden^", "Passive+Past", 3, "Es ist erklärt worden."),
    ("erklärt-werden^", "Passive+Pres", 1, "Ich werde gerade erklärt."),
    ("erklärt-werden^", "Aorist+Interrog", 2, "Wirst du erklärt?"),
    ("müde-werden+", "Neg+Aorist+Cond", 1, "Wenn ich nicht müde werde ..."),
    ("müde-werden+", "Neg+Aorist", 1, "Ich werde nicht müde."),
    ("Sport-treiben", "Aorist+Interrog", 2, "Treibst du Sport?"),
    ("einen-Kredit-auf|nehmen", "Neg+Aorist+Interrog", 3, "Nimmt er einen Kredit nicht auf?"),
]


def check(sections, data, dictionary):
    problems = []
    templates = {g: {p: german(parse_gloss(g), p) for p, _ in persons}
                 for g, persons in sections}
    for entry, gloss, person, want in EXPECTED:
        got = data.example(templates[gloss][person], entry, gloss, person)
        if got != want:
            problems.append(f"{entry} {gloss} {person}: {got!r} != {want!r}")
    # A substitution line must never fire on the words of a template itself (a particle
    # such as statt or zu is also a word of the frames).
    words = "|".join(" " + " ".join(re.sub(r"[,.?!]", " ", t).lower().split()) + " "
                     for g in templates.values() for t in g.values())
    for line in data.substitutes:
        old = line.split('"')[1] if line.count('"') >= 2 and not line.startswith("{") else ""
        if old and " " + old + " " in words:
            problems.append(f"substitution {line} fires on a template")
    for key, entry in entries_of(dictionary_section(dictionary)):
        forms = data.expand_entry(entry)
        if not all(forms):
            problems.append(f"{key}={entry}: a form is empty: {forms}")
    for gloss, persons in sections:
        for p, _ in persons:
            if "  " in german(parse_gloss(gloss), p) or "=" in german(parse_gloss(gloss), p):
                problems.append(f"{gloss} {p}: bad template")
    return problems


def verify(cli):
    """Builds both files in memory and compares them with the committed ones."""
    dictionary = DICTIONARY.read_text(encoding="utf-8")
    data = Rules(cli, "")
    fresh = write_dictionary(dictionary, data, write=False)
    sections = paradigm(cli, ken_optative=False)
    problems = check(sections, data, fresh)
    if fresh != dictionary:
        problems.append("dictionary.txt is not what the tool writes")
    if write_translations(sections, write=False) != OUT.read_text(encoding="utf-8"):
        problems.append("translations.txt is not what the tool writes")
    for p in problems[:60]:
        print(p)
    return 1 if problems else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli")
    ap.add_argument("--check-only", action="store_true")
    ap.add_argument("--sample", type=int, default=0,
                    help="print N sentences chosen at random (seeded) and stop")
    ap.add_argument("--verbs", nargs="*", help="print every sentence of these entries")
    ap.add_argument("--verify", action="store_true",
                    help="check that the committed files are what the tool writes; change nothing")
    args = ap.parse_args()
    cli = args.cli or find_cli()
    if args.verify:
        return verify(cli)
    data = Rules(cli, "")
    if not args.check_only:
        write_dictionary(DICTIONARY.read_text(encoding="utf-8"), data)
    sections = paradigm(cli, ken_optative=False)
    dictionary = DICTIONARY.read_text(encoding="utf-8")
    data.load(dictionary)
    if args.sample or args.verbs:
        rnd = random.Random(args.sample)
        entries = list(entries_of(dictionary_section(dictionary)))
        pool = [(g, p) for g, persons in sections for p, _ in persons]
        picks = [(g, p, rnd.choice(entries)) for g, p in rnd.sample(pool, args.sample)] \
            if args.sample else [(g, p, ("", e)) for e in args.verbs for g, persons in sections
                                 for p, _ in persons]
        for g, p, (key, entry) in picks:
            r = parse_gloss(g)
            built = data.example(german(r, p), entry, g, p)
            print(f"{key:14} {entry:18} {g:34} {PERSONS[p - 1] if p else '-':4} {built}")
        return 0
    problems = check(sections, data, dictionary)
    for p in problems[:60]:
        print(p)
    if problems:
        print(f"{len(problems)} problems", file=sys.stderr)
        return 1
    if not args.check_only:
        write_translations(sections)
    return 0


if __name__ == "__main__":
    sys.exit(main())
