#!/usr/bin/env python3
"""Writes the golden paradigm files under tests/data/paradigms/ from a table of Turkish
grammar typed in here: suffixes in the usual grammar notation (-DI, -(y)AcAk, -mIş), the
personal endings, the copulas, and per verb the stems that do not follow from a rule
(gid-, ed-, di-, the aorist vowel, the passive). It never runs the conjugation engine.

Notation of a suffix: A is a/e, I is ı/i/u/ü by the last vowel, D is d/t by the last
sound, (y) is y after a vowel and nothing after a consonant; everything else is literal.

Usage: tools/paradigm_golden.py [--check] [DIR]
  writes the files into DIR (default tests/data/paradigms), or with --check only reports
  the files that differ from what it would write.
"""

import os
import sys

VOWELS = "aeıioöuü"
FRONT = "eiöü"
VOICELESS = "çfhkpsşt"

# Verbs: infinitive -> stem, the stem before a vowel (final t softens: git -> gid-, et ->
# ed-), the stem before a buffered vowel (de -> di-yecek), the simple aorist, the passive
# stem and its aorist.
VERBS = {
    "yapmak": dict(stem="yap", aorist="yapar", passive="yapıl", passive_aorist="yapılır"),
    "gelmek": dict(stem="gel", aorist="gelir", passive="gelin", passive_aorist="gelinir"),
    "okumak": dict(stem="oku", aorist="okur", passive="okun", passive_aorist="okunur"),
    "gitmek": dict(stem="git", soft="gid", aorist="gider", passive="gidil",
                   passive_aorist="gidilir"),
    "demek": dict(stem="de", narrow="di", aorist="der", passive="den", passive_aorist="denir"),
    "etmek": dict(stem="et", soft="ed", aorist="eder", passive="edil", passive_aorist="edilir"),
    "söylemek": dict(stem="söyle", aorist="söyler", passive="söylen",
                     passive_aorist="söylenir"),
    "yardım etmek": dict(stem="yardım et", soft="yardım ed", aorist="yardım eder",
                         passive="yardım edil", passive_aorist="yardım edilir"),
}

FILES = {
    "yapmak": "yapmak", "gelmek": "gelmek", "okumak": "okumak", "gitmek": "gitmek",
    "demek": "demek", "etmek": "etmek", "söylemek": "soylemek", "yardım etmek": "yardim_etmek",
}

# Personal endings: the z-type after most tenses, the k-type after -DI and -sA.
Z_ENDINGS = {1: "(y)Im", 2: "sIn", 3: "", 4: "(y)Iz", 5: "sInIz", 6: "lAr"}
K_ENDINGS = {1: "m", 2: "n", 3: "", 4: "k", 5: "nIz", 6: "lAr"}
# Copulas by modifier: simple, -(y)DI, -(y)mIş, -(y)sA, -(y)DIysA, -(y)mIşsA.
COPULAS = {0: "", 1: "(y)DI", 2: "(y)mIş", 3: "(y)sA", 4: "(y)DIysA", 5: "(y)mIşsA"}
# Possessive endings after -DIk and -(y)AcAk.
POSSESSIVE = {1: "Im", 2: "In", 3: "I", 4: "ImIz", 5: "InIz", 6: "lArI"}

GERUNDS = {0: "(y)ArAk", 1: "(y)Ip", 2: "(y)IncA", 3: "mAdAn", 4: "mAzdAn", 5: "DIkçA",
           6: "mAktAnsA", 7: "mAksIzIn", 9: "mAklA", 10: "(y)AsIyA"}

TENSE_NAMES = ["Inf", "Past", "PastIndef", "Aorist", "Pres", "Future", "Cond", "Opt", "Nec",
               "Imp", "Sene", "Mekte"]
MODIFIER_NAMES = {0: [], 1: ["Past"], 2: ["PastIndef"], 3: ["Cond"], 4: ["Past", "Cond"],
                  5: ["PastIndef", "Cond"]}
VOICE_NAMES = {0: [], 1: ["Neg"], 2: ["Potential"], 3: ["Impotential"]}
PARTICIPLE_NAMES = ["Miş_Part", "Aorist_Part", "Pres_Part", "Future_Pres", "Dik_Pers_Part",
                    "Future_Pers_Part"]
GERUND_NAMES = ["Erek_Gerund", "Ip_Gerund", "Ince_Gerund", "Meden_Gerund", "Mezden_Gerund",
                "Dikçe_Gerund", "Mektense_Gerund", "Meksizin_Gerund", "Ken_Gerund",
                "Mekle_Gerund", "Esiye_Gerund"]
PERSONS = ["", "sg1", "sg2", "sg3", "pl1", "pl2", "pl3"]


def last_vowel(word):
    for c in reversed(word):
        if c in VOWELS:
            return c
    return ""


def four(word):
    return {"a": "ı", "ı": "ı", "e": "i", "i": "i", "o": "u", "u": "u", "ö": "ü",
            "ü": "ü"}.get(last_vowel(word), "x")


def two(word):
    return "e" if last_vowel(word) in FRONT else "a"


class Base:
    """A word that suffixes attach to. While it is the bare verb, `verb` holds the verb's
    data: its stem may change before a vowel (gid-iyor) or a buffered vowel (di-yecek)."""

    def __init__(self, text, verb=None):
        self.text = text
        self.verb = verb  # the verb's data while the word is still the bare stem


def starts_with_vowel(suffix):
    return suffix[:1] != "" and suffix[0] in "AIaeıioöuü"


def attach(base, suffix):
    """Attaches a suffix in grammar notation and returns the new word as plain text."""
    word = base.text if isinstance(base, Base) else base
    verb = base.verb if isinstance(base, Base) else None
    if suffix.startswith("(y)"):
        buffered = word[-1:] in VOWELS
        suffix = suffix[3:]
        if buffered and verb and "narrow" in verb and starts_with_vowel(suffix):
            word = verb["narrow"]
        if buffered:
            suffix = "y" + suffix
    if verb and "soft" in verb and starts_with_vowel(suffix):
        word = verb["soft"]
    # -DIk and -(y)AcAk soften their k before a vowel: yaptığım, yapacağım.
    if starts_with_vowel(suffix) and word[-1:] == "k" and verb is None and (
            word.endswith(("cak", "cek")) or word[-3:-1] in ("dı", "di", "du", "dü", "tı",
                                                               "ti", "tu", "tü")):
        word = word[:-1] + "ğ"
    for c in suffix:
        if c == "A":
            word += two(word)
        elif c == "I":
            word += four(word)
        elif c == "D":
            word += "t" if word[-1:] in VOICELESS else "d"
        else:
            word += c
    return word


def with_particle(word):
    return word + " m" + four(word)


class Paradigm:
    def __init__(self, verb):
        self.data = VERBS[verb]

    def base(self, passive, voice):
        """The stem extended by passive, ability and negation."""
        word = Base(self.data["passive"]) if passive else Base(self.data["stem"], self.data)
        if voice == 1:
            return Base(attach(word, "mA"))
        if voice == 2:
            return Base(attach(word, "(y)Abil"))
        if voice == 3:
            return Base(attach(word, "(y)AmA"))
        return word

    # The body of a tense: the word that the copula and the personal ending follow.
    def present(self, b):
        word = b.text
        if word[-1] in VOWELS:
            rest = word[:-1]
            vowel = four(rest) if last_vowel(rest) else four(word)
            return rest + vowel + "yor"
        return attach(b, "Iyor")

    def aorist(self, b, passive, voice):
        if voice == 2:
            return attach(b, "Ir")  # -Abil-ir
        if passive:
            return self.data["passive_aorist"]
        return self.data["aorist"]


def regular(body, m, family, q, particle_last, p):
    """The body with copula, personal ending and question particle. The plural ending goes
    before the copula or the particle when the body ends in a consonant (yapıyorlardı,
    yapıyorlar mı) and stays at the end after a vowel (yapaydılar, yapmalı mılar)."""
    endings = K_ENDINGS if family in (1, 3, 4, 5) else Z_ENDINGS
    copula = COPULAS[m]
    consonant_end = body[-1] not in VOWELS
    if not q or particle_last:
        if p == 6 and copula and consonant_end:
            word = attach(attach(body, "lAr"), copula)
        else:
            word = attach(attach(body, copula), endings[p])
        return with_particle(word) + "?" if q else word
    if p == 6 and consonant_end:
        return attach(with_particle(attach(body, "lAr")), copula) + "?"
    return attach(attach(with_particle(body), copula), endings[p]) + "?"


def finite(par, passive, voice, tense, m, q, p):
    neg = voice in (1, 3)
    if tense == 11:
        # -mAktA is negated with değil: yapmakta değilim.
        b = par.base(passive, 2 if voice == 3 else (0 if voice == 1 else voice))
        body = attach(b, "mAktA")
        if not neg:
            return regular(body, m, m, q, m == 3, p)
        word = body + " değil"
        endings = K_ENDINGS if m in (1, 3, 4, 5) else Z_ENDINGS
        if q:
            if p == 6:
                return attach(with_particle(word + "ler"), COPULAS[m]) + "?"
            return attach(attach(with_particle(word), COPULAS[m]), endings[p]) + "?"
        if p == 6 and COPULAS[m]:
            return attach(word + "ler", COPULAS[m])
        return attach(attach(word, COPULAS[m]), endings[p])
    b = par.base(passive, voice)
    if tense == 0:
        return "" if m or q else attach(b, "mAk")
    if tense == 1:
        if m in (2, 5):
            return ""
        return regular(attach(b, "DI"), m, 1 if m == 0 else m, q, m in (0, 3), p)
    if tense == 2:
        return regular(attach(b, "mIş"), m, m, q, m == 3, p)
    if tense == 3:
        if not neg:
            return regular(par.aorist(b, passive, voice), m, m, q, m == 3, p)
        return negative_aorist(b.text, m, q, p)
    if tense == 4:
        return regular(par.present(b), m, m, q, m == 3, p)
    if tense == 5:
        return regular(attach(b, "(y)AcAk"), m, m, q, m == 3, p)
    if tense == 6:
        if m >= 3:
            return ""
        return regular(attach(b, "sA"), m, 1 if m == 0 else m, q, m == 0, p)
    if tense == 7:
        if m >= 3:
            return ""
        body = attach(b, "(y)A")
        if m == 0 and p == 4:
            word = attach(body, "lIm")
            return with_particle(word) + "?" if q else word
        return regular(body, m, m, q, m == 0, p)
    if tense == 8:
        return regular(attach(b, "mAlI"), m, m, q, m == 3, p)
    if tense == 9:
        if m:
            return ""
        if q:
            forms = {3: "sIn", 6: "sInlAr"}
            return with_particle(attach(b, forms[p])) + "?" if p in forms else ""
        forms = {2: "", 3: "sIn", 5: "(y)InIz", 6: "sInlAr"}
        return attach(b, forms[p]) + "!" if p in forms else ""
    if tense == 10:
        if m or q:
            return ""
        return {2: attach(b, "sAnA"), 5: attach(b, "sAnIzA")}.get(p, "")
    raise ValueError(tense)


def negative_aorist(word, m, q, p):
    """The negative aorist: -mA-m, -mA-z-sIn, -mA-z, -mA-yIz, -mA-z-sInIz, -mA-z-lAr; with
    a copula always -mAz."""
    if m == 0 and not q:
        return {1: word + "m", 2: attach(word + "z", "sIn"), 3: word + "z",
                4: attach(word, "(y)Iz"), 5: attach(word + "z", "sInIz"),
                6: attach(word + "z", "lAr")}[p]
    return regular(word + "z", m, m, q, m == 3, p)


def participle(par, passive, voice, kind, p):
    b = par.base(passive, voice)
    if kind == 1:
        return finite(par, passive, voice, 3, 0, False, 3)
    if kind in (0, 2, 3):
        suffix = {0: "mIş", 2: "(y)An", 3: "(y)AcAk"}[kind]
        if p == 3:
            return attach(b, suffix)
        if p == 6:
            return attach(attach(b, suffix), "lAr")
        return ""
    body = attach(b, "DIk" if kind == 4 else "(y)AcAk")
    return attach(body, POSSESSIVE[p]) if p else body


def gerund(par, passive, voice, kind, tense):
    if kind == 8:
        if tense not in (2, 3, 4, 5, 8):
            return ""
        return attach(finite(par, passive, voice, tense, 0, False, 3), "(y)ken")
    return attach(par.base(passive, voice), GERUNDS[kind])


def gloss(passive, voice, pieces):
    return "+".join((["Passive"] if passive else []) + VOICE_NAMES[voice] + pieces)


def cells(verb, passive, voice, modifiers):
    par = Paradigm(verb)
    for tense in range(12):
        for m in modifiers:
            for q in (False, True):
                pieces = [TENSE_NAMES[tense]] + MODIFIER_NAMES[m] + (["Interrog"] if q else [])
                name = gloss(passive, voice, pieces)
                if tense == 0:
                    yield name, PERSONS[1 if q else 0], finite(par, passive, voice, 0, m, q, 1)
                    continue
                for p in range(1, 7):
                    yield name, PERSONS[p], finite(par, passive, voice, tense, m, q, p)
    for kind in range(6):
        name = gloss(passive, voice, [PARTICIPLE_NAMES[kind]])
        persons = [0] if kind == 1 else ([0] if kind == 0 else []) + list(range(1, 7))
        for p in persons:
            yield name, PERSONS[p], participle(par, passive, voice, kind, p)
    yield gloss(passive, voice, ["Me_VerbalNoun"]), "", attach(par.base(passive, voice), "mA")
    for kind in range(11):
        for tense in (range(12) if kind == 8 else [None]):
            pieces = [GERUND_NAMES[kind]] + ([TENSE_NAMES[tense]] if kind == 8 else [])
            yield gloss(passive, voice, pieces), "sg1", gerund(par, passive, voice, kind, tense)


HEADER = ("# Golden paradigm. One line per cell: gloss<TAB>person<TAB>form. The gloss names the "
          "request (passive, voice, tense or non-finite form, modifier, question) as the "
          "request walk does; person is sg1..pl3 or empty; form is the plain form without "
          "dashes or codes, question mark included, empty where Turkish has no form. A line "
          "verb<TAB>X names the verb; lines starting with # are comments. Written by "
          "tools/paradigm_golden.py from its own grammar tables, never by the engine.\n")


def paradigm_text(verb):
    lines = [HEADER, f"verb\t{verb}\n"]
    for passive in (0, 1):
        for voice in range(4):
            # Every modifier in the active; the simple forms in the passive.
            modifiers = range(6) if not passive else [0]
            lines.append(f"# {'passive' if passive else 'active'}, voice {voice}\n")
            for g, person, form in cells(verb, passive, voice, modifiers):
                lines.append(f"{g}\t{person}\t{form}\n")
    return "".join(lines)


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    out = args[0] if args else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "paradigms")
    stale = []
    if not check:
        os.makedirs(out, exist_ok=True)
    for verb, name in FILES.items():
        path = os.path.join(out, name + ".tsv")
        text = paradigm_text(verb)
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except OSError:
                stale.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for path in stale:
        print(f"{path}: differs from what tools/paradigm_golden.py writes", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
