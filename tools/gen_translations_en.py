#!/usr/bin/env python3
"""Writes resources/lang/en/translations.txt, the English model sentences.

The sections, one a form of yazmak, are laid out as tools/translation_tool.py says; each
holds the English template written for "write".

The English side is a small grammar of the English verb group: a finite element (present,
past or a modal), the chain of auxiliaries (perfect, progressive, "be able to", "be going
to", "used to", passive "be"), do-support for questions and negation, inversion, and the
wrappers that carry the Turkish modifiers (apparently for -miş, if for -se, "it is true
that" for the reported conditional).

The templates write the model verb in the forms the dictionary's theme words name:
write, wrote, written, writing, writes, and "_write" for the plain present after I, you,
we and they (the form that is "am" for "be"). The tool also checks that the dictionary's
rules, irregular forms and substitution lines turn the templates into the right
sentences for a set of test entries such as "be_afraid", "look_after" and
"wash_oneself"; it does so on every run and writes nothing when a sentence differs.

Entries write "sth" and "sb" for the object their verb needs (include_sth, look_after_sb).
Hand-written substitution lines name it "something" or "someone" in the forms without a
subject and "it" or "them" in the others; in the passive the object becomes the subject, and
the tool writes the lines that drop it after each entry's past participle ("included sth"
becomes "included") into the marked block of the dictionary's [Substitute] section.

Usage: gen_translations_en.py [--cli PATH] [--check-only | --verify] [--sample N] [--entry E]
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from rule_model import finite_parts, parse_gloss  # noqa: E402  (the generators run as scripts)
from translation_tool import (  # noqa: E402
    arguments, finish, language_files, show_sentences, start, template_of, translations_text)

OUT, DICTIONARY = language_files("en")

# The impersonal passive reads as the active with "one" for "he" (eve gelindi: "One came
# home."), and "everyone" where the third person is an object ("Let everyone come!").
IMPERSONAL = [("Let him not", "Let no one"), ("Let him", "Let everyone"), ("he", "one"),
              ("He", "One"), ("himself", "oneself"), ("his", "one's")]

MODALS = {"will", "would", "can", "could", "must", "should", "shall", "may"}
# Negative questions take the contracted operator ("Don't I write?"), except that
# "Should I not write?" and "Must I not write?" ask about not doing it, as yazmasam mı? and
# yazmamalı mıyım? do; "Shouldn't I write?" would expect a yes.
NEGATIVE_OPERATOR = {
    "do": "don't", "does": "doesn't", "did": "didn't", "is": "isn't", "are": "aren't",
    "was": "wasn't", "were": "weren't", "have": "haven't", "has": "hasn't",
    "had": "hadn't", "will": "won't", "would": "wouldn't", "can": "can't",
    "could": "couldn't",
}
SUBJECT = {0: "one", 1: "I", 2: "you", 3: "he", 4: "we", 5: "you", 6: "they"}
OBJECT = {1: "me", 2: "you", 3: "him", 4: "us", 5: "you", 6: "them"}


class Verb:
    """The main verb of a clause: its forms, whether it behaves like "be" (no
    do-support), and the words after it (the particle of look_after)."""

    def __init__(self, forms, suffix="", is_be=False):
        self.forms = forms  # infinitive past participle ing third present
        self.suffix = suffix
        self.is_be = is_be

    def form(self, kind, person):
        f = self.forms
        if self.is_be:
            word = be_form(kind, person)
        elif kind == "pres":
            word = f["third"] if person in (0, 3) else f["present"]
        else:
            word = f[{"base": "infinitive", "past": "past", "pp": "participle",
                      "ing": "ing"}[kind]]
        return word + self.suffix


WRITE = Verb({"infinitive": "write", "past": "wrote", "participle": "written",
              "ing": "writing", "third": "writes", "present": "_write"})


def be_form(kind, person):
    if kind == "pres":
        return {1: "am", 0: "is", 3: "is"}.get(person, "are")
    if kind == "past":
        return "was" if person in (0, 1, 3) else "were"
    return {"base": "be", "pp": "been", "ing": "being"}[kind]


def have_form(kind, person):
    if kind == "pres":
        return "has" if person in (0, 3) else "have"
    return {"past": "had", "pp": "had", "base": "have", "ing": "having"}[kind]


# Auxiliaries of the chain: (lemma, words after it, form of the next element).
AUX = {
    "perf": ("have", "", "pp"),
    "prog": ("be", "", "ing"),
    "pass": ("be", "", "pp"),
    "able": ("be", " able to", "base"),
    "going": ("be", " going to", "base"),
    "now": ("be", " currently", "ing"),
    "now_able": ("be", " currently able to", "base"),
    "used": ("used", "", "base"),
    "manage": ("manage", " to", "base"),
    "supposed": ("be", " supposed to", "base"),
    "supposed_not": ("be", " supposed not to", "base"),
}


def aux_words(name, kind, person):
    lemma, after, _ = AUX[name]
    if lemma == "have":
        return have_form(kind, person) + after
    if lemma == "be":
        return be_form(kind, person) + after
    if lemma == "manage":
        return "manage to"
    return {"past": "used to", "base": "use to"}[kind]


def verb_group(finite, items, verb, person, need_operator):
    """The verb group as (operator, rest): operator is the word that takes "not" and
    moves before the subject in a question (None when the group needs or has none), rest
    the words after it. finite is "pres", "past", a modal, or "base"/"ing" for groups
    without a subject."""
    chain = list(items) + ["main"]
    operator, kind, first_is_operator = None, finite, False
    if finite in MODALS:
        operator, kind = finite, "base"
    elif finite in ("pres", "past") and need_operator:
        lexical = chain[0] == "used" or (chain[0] == "main" and not verb.is_be)
        if lexical:
            # do-support: "I do not write", "Did I write?", also "Did I use to write?"
            operator = "did" if finite == "past" else ("does" if person in (0, 3) else "do")
            kind = "base"
        else:
            first_is_operator = True
    words = []
    for i, item in enumerate(chain):
        if item == "main":
            word = verb.form(kind, person)
        else:
            word = aux_words(item, kind, person)
            kind = AUX[item][2]
        if i == 0 and first_is_operator:
            operator, _, word = word.partition(" ")
        if word:
            words.append(word)
    return operator, words


def clause(subject, person, finite, items, verb, neg, question):
    """A clause in statement or question order, as a list of words."""
    op, rest = verb_group(finite, items, verb, person, neg or question)
    if op is None:
        body = (["not"] if neg else []) + rest
        return [subject] + body
    if question:
        if neg:
            if op in NEGATIVE_OPERATOR:
                return [NEGATIVE_OPERATOR[op], subject] + rest
            return [op, subject, "not"] + rest
        return [op, subject] + rest
    if neg:
        return [subject] + (["cannot"] if op == "can" else [op, "not"]) + rest
    return [subject, op] + rest


def nonfinite(kind, items, verb, neg):
    """"to write", "writing", "having written": groups without a subject."""
    _, rest = verb_group(kind, items, verb, 3, False)
    return (["not"] if neg else []) + rest


def sentence(words, end):
    text = " ".join(w for w in words if w)
    return text[0].upper() + text[1:] + end


# Aspects: the finite element and the auxiliaries before the main verb.
ASPECT = {
    "bare": ("base", []),  # groups without a subject: to write, writing
    "pres": ("pres", []), "past": ("past", []),
    "pres_prog": ("pres", ["prog"]), "past_prog": ("past", ["prog"]),
    "pres_perf": ("pres", ["perf"]), "past_perf": ("past", ["perf"]),
    "will": ("will", []), "going_pres": ("pres", ["going"]), "going_past": ("past", ["going"]),
    "used": ("past", ["used"]), "must": ("must", []), "may": ("may", []), "should": ("should", []),
    "should_perf": ("should", ["perf"]), "now": ("pres", ["now"]),
    "supposed": ("pres", ["supposed"]),
}


def chain_for(aspect, able, passive, modal_ability=None):
    """Finite element and auxiliaries of an aspect with ability and passive added. Ability
    on a simple tense becomes the modal modal_ability (can, could) when one is given;
    ability replaces the progressive (yazabiliyorum: I am able to write)."""
    if aspect == "used" and able:
        # yazabilirdim: "I could write" ("I used to be able to write" is stiff).
        aspect, modal_ability = "past", "could"
    finite, items = ASPECT[aspect]
    items = list(items)
    if able:
        items = [i for i in items if i != "prog"]
        if "now" in items and passive:
            # yazılabilmekte: "it can be written" ("is currently able to be written" is
            # no English).
            finite, items = "can", [i for i in items if i != "now"]
            able = False
        elif "now" in items:
            items = ["now_able" if i == "now" else i for i in items]
            able = False
        if not able:
            pass
        elif not items and finite in ("pres", "past") and (modal_ability or passive):
            # "It can be written", "it could be written" rather than "is able to be".
            finite = modal_ability or ("can" if finite == "pres" else "could")
        else:
            items.append("able")
    if passive:
        items.append("pass")
    return finite, items


# Statement and question of each finite tense and modifier:
# (wrapper, aspect, modal for ability on a simple tense).
FINITE = {
    ("Past", 0): (("plain", "past", None), ("plain", "past", None)),
    ("Past", 1): (("plain", "past_perf", None), ("plain", "past_perf", None)),
    ("Past", 3): (("if", "past", "could"), ("if", "past", "could")),
    ("Past", 4): (("if", "past_perf", None), ("if", "past_perf", None)),
    ("PastIndef", 0): (("apparently", "past", None), ("apparently", "past", None)),
    ("PastIndef", 1): (("plain", "past_perf", None), ("plain", "past_perf", None)),
    ("PastIndef", 2): (("apparently", "past_perf", None), ("apparently", "past_perf", None)),
    ("PastIndef", 3): (("if", "pres_perf", None), ("if", "pres_perf", None)),
    ("PastIndef", 4): (("if", "past_perf", None), ("if", "past_perf", None)),
    ("PastIndef", 5): (("if_true", "pres_perf", None), ("if_true", "pres_perf", None)),
    ("Aorist", 0): (("plain", "pres", "can"), ("plain", "pres", "can")),
    ("Aorist", 1): (("plain", "used", None), ("plain", "used", None)),
    ("Aorist", 2): (("apparently", "pres", "can"), ("apparently", "pres", "can")),
    ("Aorist", 3): (("if", "pres", "can"), ("if", "pres", "can")),
    ("Aorist", 4): (("if", "used", None), ("if", "used", None)),
    ("Aorist", 5): (("if_true", "pres", "can"), ("if_true", "pres", "can")),
    ("Pres", 0): (("plain", "pres_prog", None), ("plain", "pres_prog", None)),
    ("Pres", 1): (("plain", "past_prog", None), ("plain", "past_prog", None)),
    ("Pres", 2): (("apparently", "pres_prog", None), ("apparently", "pres_prog", None)),
    ("Pres", 3): (("if", "pres_prog", None), ("if", "pres_prog", None)),
    ("Pres", 4): (("if", "past_prog", None), ("if", "past_prog", None)),
    ("Pres", 5): (("if_true", "pres_prog", None), ("if_true", "pres_prog", None)),
    ("Future", 0): (("plain", "will", None), ("plain", "will", None)),
    ("Future", 1): (("plain", "going_past", None), ("plain", "going_past", None)),
    ("Future", 2): (("apparently", "will", None), ("apparently", "will", None)),
    ("Future", 3): (("if", "going_pres", None), ("if", "going_pres", None)),
    ("Future", 4): (("if", "going_past", None), ("if", "going_past", None)),
    ("Future", 5): (("if_true", "will", None), ("if_true", "will", None)),
    ("Cond", 0): (("if", "past", "could"), ("plain", "should", None)),
    ("Cond", 1): (("if", "past_perf", None), ("plain", "should_perf", None)),
    ("Cond", 2): (("apparently_if", "past_perf", None), ("say_better", "past", "could")),
    ("Opt", 1): (("if_only", "past_perf", None), ("plain", "should_perf", None)),
    ("Opt", 2): (("apparently", "should", None), ("apparently", "should", None)),
    ("Nec", 0): (("plain", "must", None), ("plain", "must", None)),
    ("Nec", 1): (("plain", "should_perf", None), ("plain", "should_perf", None)),
    ("Nec", 2): (("apparently", "must", None), ("apparently", "must", None)),
    ("Nec", 3): (("if", "must", None), ("if", "must", None)),
    ("Nec", 4): (("if", "should_perf", None), ("if", "should_perf", None)),
    ("Nec", 5): (("if_true", "must", None), ("if_true", "must", None)),
    ("Mekte", 0): (("plain", "now", None), ("plain", "now", None)),
    ("Mekte", 1): (("plain", "past_prog", None), ("plain", "past_prog", None)),
    ("Mekte", 2): (("apparently", "now", None), ("apparently", "now", None)),
    ("Mekte", 3): (("if", "now", None), ("if", "now", None)),
    ("Mekte", 4): (("if", "past_prog", None), ("if", "past_prog", None)),
    ("Mekte", 5): (("if_true", "now", None), ("if_true", "now", None)),
}


def subject_of(person, passive):
    return "it" if passive and person == 3 else SUBJECT[person]


def wrap(wrapper, question, words):
    if question:
        if wrapper in ("apparently", "apparently_if"):
            return sentence(["is it true that"] + words, "?")
        if wrapper == "if":
            return sentence(["what if"] + words, "?")
        if wrapper == "if_true":
            return sentence(["what if it is true that"] + words, "?")
        if wrapper == "say_better":
            # yazsa mıymışım: the reported suggestion asked back ("Is it true that I should
            # write?" reads as an obligation).
            return sentence(["do they say it would be better if"] + words, "?")
        return sentence(words, "?")
    if wrapper == "plain":
        return sentence(words, ".")
    if wrapper == "apparently":
        return sentence(["apparently"] + words, ".")
    if wrapper == "apparently_if":
        return sentence(["apparently, if"] + words, " ...")
    if wrapper == "if":
        return sentence(["if"] + words, " ...")
    if wrapper == "if_true":
        return sentence(["if it is true that"] + words, " ...")
    if wrapper == "if_only":
        return sentence(["if only"] + words, "!")
    raise ValueError(wrapper)


def finite_sentence(r, person, verb):
    neg, able, passive, q, tense, m = finite_parts(r)
    subj = subject_of(person, passive)
    if tense in ("Imp", "Sene"):
        # An order to be able is an order to manage it: yazabil! "Manage to write!"
        base_items = chain_for("should", False, passive)[1]
        base_items = (["manage"] if able else []) + base_items
    if tense == "Imp":
        if q:
            return sentence(clause(subj, person, *chain_for("should", able, passive),
                                   verb, neg, True), "?")
        base = nonfinite("base", base_items, verb, False)
        if person in (2, 5):
            words = (["don't"] if neg else []) + base
            return sentence((["please"] if person == 5 else []) + words, "!")
        return sentence(["let", "it" if passive and person == 3 else OBJECT[person]] +
                        (["not"] if neg else []) + base, "!")
    if tense == "Sene":
        base = nonfinite("base", base_items, verb, False)
        return "Come on, " + " ".join((["don't"] if neg else []) + base) + "!"
    if tense == "Opt" and m == 0:
        finite, items = chain_for("should", able, passive)
        if q:
            modal = "shall" if person in (1, 4) else "should"
            return sentence(clause(subj, person, modal, items, verb, neg, True), "?")
        if able:
            # yazabileyim: a wish to be able is a hope, "I hope I can write" ("Let me be
            # able to write" and "May he be able to write" are stiff).
            group = chain_for("pres", True, passive, "can")
            return sentence(["I hope"] + clause(subj, person, *group, verb, neg, False), ".")
        base = nonfinite("base", items, verb, neg)
        if person == 1:
            return sentence(["let me"] + base, ".")
        if person == 4:
            return sentence(["let's"] + base, ".")
        return sentence(["may", subj] + base, ".")
    (sw, sa, sm), (qw, qa, qm) = FINITE[(tense, m)]
    wrapper, aspect, modal = (qw, qa, qm) if q else (sw, sa, sm)
    if aspect == "must" and able and neg:
        # yazamamalıyım: "I must not be able to write" says nothing; what is meant is
        # that I am not supposed to be able to. The question asks "Should I not be able
        # to write?" ("Am I not supposed to" would expect a yes).
        aspect = "should" if inner_question_of(wrapper, q) else "supposed"
    if tense == "Nec" and aspect == "should_perf" and able and neg and not passive and \
            inner_question_of(wrapper, q):
        # yazamamalı mıydım: "Was I supposed not to be able to write?" ("Should I not have
        # been able to write?" reads as "Shouldn't I have been able to?").
        return sentence(clause(subj, person, "past", ["supposed_not", "able"], verb, False,
                               True), "?")
    group = possible_group(subj, person, *chain_for(aspect, able, passive, modal), verb,
                           passive)
    inner_question = inner_question_of(wrapper, q)
    return wrap(wrapper, q, clause(*group, neg, inner_question))


def possible_group(subject, person, finite, items, verb, passive):
    """A passive ability outside the simple tenses reads as "it will be possible to write
    me" ("I will be able to be written" is no English): the clause of "be possible to" with
    the dummy subject "it" and the person as the object of the active verb. Other groups
    come back as they are: (subject, person, finite, items, verb)."""
    if not (passive and "able" in items):
        return subject, person, finite, items, verb
    obj = OBJECT.get(person, "it") if person not in (0, 3) else "it"
    if finite == "past" and items[:1] == ["going"]:
        # The future in the past is "would" (and the dictionary turns the templates'
        # "was" into "were" after you, we and they).
        finite, items = "would", items[1:]
    if verb.is_be:
        obj = ""  # "be" has no object: it will be possible to be afraid
    possible = Verb({}, " possible to " + " ".join(filter(None, [verb.form("base", 3), obj])),
                    True)
    return "it", 3, finite, [i for i in items if i not in ("able", "pass")], possible


def inner_question_of(wrapper, question):
    """Whether the clause itself is a question (not one inside a frame)."""
    return question and wrapper == "plain"


def relative(head, pronoun, person, aspect, r, verb, modal=None):
    if r["passive"] and r["able"] and aspect in ("pres_perf", "will"):
        # yazılabilmiş, yazılabilecek: "that could be written", "that can be written"
        # ("that will be able to be written" is no English).
        aspect, modal = ("past", "could") if aspect == "pres_perf" else ("pres", "can")
    finite, items = chain_for(aspect, r["able"], r["passive"], modal)
    return " ".join([head] + clause(pronoun, person, finite, items, verb, r["neg"], False))


def participle(r, person, verb):
    kind, passive = r["participle"], r["passive"]
    plural = person == 6
    if kind == "Miş_Part":
        head = ("(the things) that" if plural else "(the thing) that") if passive else \
            ("(the ones) who" if plural else "(the one) who")
        return relative(head.rsplit(" ", 1)[0], head.rsplit(" ", 1)[1], 6 if plural else 3,
                        "pres_perf", r, verb)
    if kind == "Aorist_Part":
        if passive:
            return relative("(something)", "that", 3, "pres", r, verb, "can")
        return relative("(someone)", "who", 3, "pres", r, verb, "can")
    if kind in ("Pres_Part", "Future_Pres"):
        aspect = "pres" if kind == "Pres_Part" else "will"
        if passive:
            head, pronoun = ("(the things)" if plural else "(the thing)"), "that"
        else:
            head, pronoun = ("(the ones)" if plural else "(the one)"), "who"
        return relative(head, pronoun, 6 if plural else 3, aspect, r, verb, "can")
    # yazdığım is "what I wrote" for a transitive verb and "(the fact) that I came" for any
    # verb; only the second reads right for every verb of the dictionary.
    aspect = "past" if kind == "Dik_Pers_Part" else "will"
    head = "(the fact) that"
    group = possible_group(subject_of(person, passive), person,
                           *chain_for(aspect, r["able"], passive, "could"), verb, passive)
    return " ".join([head] + clause(*group, r["neg"], False))


GERUND_ING = {"Erek_Gerund": "by", "Meden_Gerund": "without", "Mezden_Gerund": "before",
              "Mektense_Gerund": "rather than", "Meksizin_Gerund": "without",
              "Mekle_Gerund": "through", "Esiye_Gerund": "to the point of"}
KEN = {"PastIndef": ("now that", "pres_perf", None), "Aorist": ("while", "pres", "can"),
       "Pres": ("while", "pres_prog", "can"), "Future": ("when", "going_pres", None),
       "Opt": ("while", "may", None),
       "Nec": ("when", "should", None)}


def gerund(r, verb):
    name, able, passive, neg = r["gerund"], r["able"], r["passive"], r["neg"]
    if name in GERUND_ING:
        _, items = chain_for("bare", able, passive)
        if neg and name == "Meden_Gerund":
            # yazmamadan is the spoken "before writing" with a second, empty negation (as
            # French "avant qu'il ne parte"); "without not writing" says nothing.
            return "before " + " ".join(nonfinite("ing", items, verb, False))
        if neg and name == "Meksizin_Gerund" and able:
            # yazamamaksızın: never once unable to write ("without failing to be able to"
            # stacks the negations).
            _, items = chain_for("bare", False, passive)
            return "without ever being unable to " + " ".join(nonfinite("base", items, verb,
                                                                        False))
        if neg and name == "Meksizin_Gerund":
            # The written -meksizin keeps both negations: never leaving it undone.
            return "without failing to " + " ".join(nonfinite("base", items, verb, False))
        return GERUND_ING[name] + " " + " ".join(nonfinite("ing", items, verb, neg))
    if name == "Ip_Gerund":
        _, items = chain_for("pres_perf", able, passive)
        return " ".join(nonfinite("ing", items, verb, neg)) + " ..."
    subj = "it" if passive else "one"
    if name in ("Ince_Gerund", "Dikçe_Gerund"):
        word = "when" if name == "Ince_Gerund" else "whenever"
        finite, items = chain_for("pres", able, passive, "can")
    else:
        word, aspect, modal = KEN[r["tense"]]
        if aspect == "should" and able and neg:
            aspect = "supposed"  # yazamamalıyken: when one is not supposed to be able to
        finite, items = chain_for(aspect, able, passive, modal)
    group = possible_group(subj, 0, finite, items, verb, passive)
    return " ".join([word] + clause(*group, neg, False)) + " ..."


def english(r, person, verb=WRITE):
    """The model sentence of a request for one person (0 for forms without persons)."""
    if r["category"] == "finite":
        if r["tense"] == "Inf":
            _, items = chain_for("bare", r["able"], r["passive"])
            return " ".join((["not"] if r["neg"] else []) + ["to"] +
                            nonfinite("base", items, verb, False))
        return finite_sentence(r, person, verb)
    if r["category"] == "participle":
        return participle(r, person, verb)
    if r["category"] == "noun":
        _, items = chain_for("bare", r["able"], r["passive"])
        return " ".join(nonfinite("ing", items, verb, r["neg"]))
    return gerund(r, verb)


CHECK_ENTRIES = ["be_afraid", "be_deceived", "have", "look_after", "give_up", "wash_oneself",
                 "go", "stop", "lie_down", "try", "make_up_one's_mind", "include_sth",
                 "throw_sth_away", "look_after_sb", "make_sb_cry", "drag_sb_into_sth",
                 "have_sth_done", "have_sb_read", "have_sb_killed", "break_sb's_heart"]

# The object words of the entries: the form without a subject names them, the others refer
# to them.
OBJECTS = {"sth": ("something", "it"), "sb": ("someone", "them"),
           "sb's": ("someone's", "their")}
# The passive of a causative: "I had it done" becomes "It was done on someone's orders" (not
# "It was had done"; "I had them killed": "They were killed on someone's orders"), "I had
# them read" becomes "They were made to read".
ORDERS = "on someone's orders"
BLOCK_START = "; -- passive object lines, written by tools/gen_translations_en.py --\n"
BLOCK_END = "; -- end of the passive object lines --\n"


# The object of "it will be possible to throw sth away me": the person's pronoun takes the
# place of the entry's first object word (possible_group).
POSSIBLE_OBJECT = re.compile(r"\bpossible to ([^.?!]*?)\b(sth|sb's|sb)\b([^.?!]*?) "
                             r"(me|you|it|us|them)\b")
POSSESSIVE = {"me": "my", "you": "your", "it": "his", "us": "our", "them": "their"}


def possible_object(match):
    verb, marker, after, pronoun = match.groups()
    if marker == "sb's":
        pronoun = POSSESSIVE[pronoun]
    elif marker == "sb" and pronoun == "it":
        pronoun = "him"
    return f"possible to {verb}{pronoun}{after}"


def with_objects(text, r):
    """The object words of a sentence built from an entry with "sth" or "sb" as the
    substitution lines set them: the passive drops the first one (the direct object, after
    the past participle; "made sb cry" becomes "made to cry"), the forms without a tense
    name them and the others refer to them."""
    if r["passive"] and POSSIBLE_OBJECT.search(text):
        text = POSSIBLE_OBJECT.sub(possible_object, text)
    elif r["passive"]:
        text = re.sub(r"\bhad (?:sth (\w+)|sb (\w+ed))\b", lambda m: m.group(m.lastindex) +
                      " " + ORDERS, text)
        text = re.sub(r"\b(made|had) sb\b", "made to", text)
        text = re.sub(r" (sth|sb)\b(?!')", "", text, count=1)
    named = r.get("tense", "Inf") == "Inf"
    return re.sub(r"\b(sth|sb's|sb)\b", lambda m: OBJECTS[m.group(1)][0 if named else 1],
                  text)


# Entries whose passive has the verb's own object as its subject, without the preposition:
# tazmin edildik is "we were compensated" ("we were compensated for" says we were the loss).
PASSIVE_WITHOUT_PREPOSITION = {"compensate_for_sth"}


def passive_object_lines(entries, data):
    """The substitution lines that drop the object after the past participle of each entry
    that has one: {passive}"thrown sth" "thrown", and those that set the person in the
    object's place after "possible to throw": {passive}"sth away me" "me away"."""
    marked = sorted({e for e in entries if re.search(r"_(sth|sb|sb's)(_|$)", e)})
    lines = {}
    for entry, forms in zip(marked, data.expand_entries(marked)):
        participle = dict(zip(data.themes, forms))["participle"].replace("_", " ")
        found = re.match(r"had (sth \w+|sb \w+ed)\b|.*? (sth|sb)\b(?!')", participle)
        if found:
            old = found.group(0)
            new = old.rsplit(" ", 1)[0]
            if old in ("made sb", "had sb"):
                new = "made to"
            elif old.startswith("had "):
                new = old.split(" ", 2)[2] + " " + ORDERS
            elif entry in PASSIVE_WITHOUT_PREPOSITION:
                new = new.rsplit(" ", 1)[0]
            if re.search(r"\bsb\b", old):
                new = f"{PERSON_MARK} {new}"  # the subject is a person: he (subject_lines)
            lines[old] = f'{{passive}}"{old}" "{new}"'
        # The words from the object on are enough ("sth away me"): only that construction
        # puts a pronoun after them.
        infinitive = dict(zip(data.themes, forms))["infinitive"].replace("_", " ")
        words = re.search(r"\b(?:sth|sb's|sb)\b.*", infinitive).group(0)
        before = infinitive[:-len(words)].split()
        for pronoun in POSSESSIVE:
            old = f"{words} {pronoun}"
            new = POSSIBLE_OBJECT.sub(possible_object, "possible to " + old).split(" ", 2)[2]
            if entry in PASSIVE_WITHOUT_PREPOSITION:
                # "possible to compensate us": the preposition before the object goes too.
                old, new = f"{' '.join(before)} {old}", f"{' '.join(before[:-1])} {new}"
            lines[old] = f'{{passive}}"{old}" "{new}"'
    # A longer line goes before one it begins with ("had sb killed" before "had sb").
    return "".join(line + "\n" for _, line in sorted(lines.items(), key=lambda i: i[0] + "~"))


# Verbs of a state, which English does not put in the progressive: biliyorum is "I
# know", not "I am knowing" (the entries whose first word is one of these, and the
# phrases of STATIVE_PHRASES).
STATIVE = {"adore", "agree", "appreciate", "believe", "belong", "care", "concern", "consist",
           "contain", "depend", "deserve", "detest", "differ", "doubt", "envy", "fear", "hate",
           "hear", "know", "like", "love", "matter", "mean", "mind", "misunderstand", "need", "own",
           "possess", "prefer", "realise", "recognise", "remember", "resemble", "resent", "see",
           "seem", "suppose", "suspect", "trust", "understand", "value", "want", "wish"}
STATIVE_PHRASES = ("look_like", "see_fit")
# States said with "be", which keep "be" where the progressive would say "being": korkuyorum
# is "I am afraid", not "I am being afraid" (being careful, being quiet are behaviour).
STATIVE_BE = {"be_a_guest", "be_afraid", "be_all_ears", "be_anxious", "be_aware", "be_busy",
              "be_cold", "be_comfortable", "be_content", "be_curious", "be_enough",
              "be_fed_up", "be_full", "be_glad", "be_good_for_sb", "be_grateful", "be_happy",
              "be_ill", "be_important", "be_in_time", "be_interested", "be_jealous", "be_late",
              "be_located", "be_necessary", "be_of_use", "be_on_fire", "be_pleased",
              "be_popular", "be_present", "be_proud", "be_ready", "be_sad", "be_satisfied",
              "be_shy", "be_sorry", "be_stuck", "be_subject_to_sth", "be_successful", "be_sure",
              "be_thankful", "be_thirsty", "be_upset", "be_useful", "be_visible", "be_worried",
              "be_worth"}
NOT_STATIVE = ("see_sb_off", "see_each_other", "hear_about")
STATIVE_START = ("; -- simple tenses of the verbs of a state, written by "
                 "tools/gen_translations_en.py --\n")
STATIVE_END = "; -- end of the simple tenses of the verbs of a state --\n"
SUBJECTS = ["i", "you", "he", "it", "one", "we", "they"]


def is_stative(entry):
    word = entry.split("_")[0].split("<")[0]
    if entry.startswith(NOT_STATIVE):
        return False
    return word in STATIVE or entry.startswith(STATIVE_PHRASES)


def stative_lines(entries, data):
    """The lines that turn the progressive of each verb of a state into its simple tense:
    "am knowing" "know", "is he knowing" "does he know", "was not knowing" "did not
    know", and in the passive "being known" "known"."""
    marked = sorted({e for e in entries if is_stative(e)})
    lines, passive = {}, {}
    for entry, forms in zip(marked, data.expand_entries(marked)):
        f = {k: v.replace("_", " ") for k, v in zip(data.themes, forms)}
        # The words up to the object the entry needs: "looking like", not "like them".
        f = {k: re.split(r" (?:sth|sb)\b", v)[0] for k, v in f.items()}
        base, third, past, ing = f["infinitive"], f["third"], f["past"], f["ing"]
        for now in ("", "currently "):
            lines[f"am {now}{ing}"] = f"{now}{base}"
            lines[f"is {now}{ing}"] = f"{now}{third}"
            lines[f"are {now}{ing}"] = f"{now}{base}"
            lines[f"am not {now}{ing}"] = f"do not {now}{base}"
            lines[f"is not {now}{ing}"] = f"does not {now}{base}"
            lines[f"are not {now}{ing}"] = f"do not {now}{base}"
            lines[f"am i {now}{ing}"] = f"do I {now}{base}"
            lines[f"am i not {now}{ing}"] = f"do I not {now}{base}"
            for subject in SUBJECTS[1:]:
                word = subject
                singular = subject in ("he", "it", "one")
                be, do = ("is", "does") if singular else ("are", "do")
                lines[f"{be} {subject} {now}{ing}"] = f"{do} {word} {now}{base}"
                lines[f"{be}n't {subject} {now}{ing}"] = f"{do}n't {word} {now}{base}"
        for subject in SUBJECTS:
            word = "I" if subject == "i" else subject
            for be in ("was", "were"):
                lines[f"{be} {subject} {ing}"] = f"did {word} {base}"
                lines[f"{be}n't {subject} {ing}"] = f"didn't {word} {base}"
        for be in ("was", "were"):
            lines[f"{be} {ing}"] = past
            lines[f"{be} not {ing}"] = f"did not {base}"
        # Only in the progressive tenses: the verbal noun "being known" stays.
        passive[f"being {f['participle']}"] = f["participle"]
    for entry in sorted({e.split("<")[0] for e in entries} & STATIVE_BE):
        rest = re.split(r"_(?:sth|sb)\b", entry)[0].split("_", 1)[1].replace("_", " ")
        for be in BE_FORMS + SUBJECTS:
            for neg in ("", "not "):
                for now in ("", "currently "):
                    lines[f"{be} {neg}{now}being {rest}"] = f"{be} {neg}{now}{rest}"
    # Longer lines first: "am i not knowing" before a shorter line could take part of it.
    text = "".join(f'"{old}" "{new}"\n' for old, new in
                   sorted(lines.items(), key=lambda i: (-len(i[0].split()), i[0])))
    return text + "".join(f'{{{tense}}}"{old}" "{new}"\n' for tense in ("Pres", "Mekte")
                          for old, new in sorted(passive.items()))



# Entries whose subject is a thing: "it leaks", not "he leaks" (subject_lines).
THING_SUBJECT = {
    "ache", "rain", "snow", "thunder", "be_achieved", "be_added", "be_adjusted", "be_aired", "be_announced", "be_answered",
    "be_applied", "be_approved", "be_arranged", "be_begun", "be_bent", "be_broadcast", "be_broken",
    "be_calculated", "be_cancelled", "be_celebrated", "be_chewed", "be_closed", "be_coated",
    "be_collected", "be_committed", "be_compiled", "be_completed", "be_confirmed", "be_conveyed",
    "be_cooked", "be_corrected", "be_covered", "be_created", "be_damaged", "be_decorated",
    "be_defined", "be_deleted", "be_demolished", "be_developed", "be_discovered", "be_distributed",
    "be_divided", "be_done", "be_downloaded", "be_drunk", "be_earned", "be_emptied", "be_ensured",
    "be_erased", "be_evacuated", "be_evaluated", "be_exceeded", "be_exhibited", "be_explained",
    "be_filled", "be_filled_in", "be_filtered", "be_finished", "be_folded", "be_formed",
    "be_forwarded", "be_founded", "be_fried", "be_frozen", "be_furnished", "be_heard",
    "be_improved", "be_included", "be_inserted", "be_laid", "be_laid_out", "be_learned",
    "be_loaded", "be_locked", "be_lowered", "be_made", "be_measured", "be_multiplied",
    "be_offered", "be_on_fire", "be_opened", "be_opened_slightly", "be_organised", "be_overcome",
    "be_paid", "be_painted", "be_passed", "be_peeled", "be_pierced", "be_planted", "be_played",
    "be_postponed", "be_poured", "be_presented", "be_printed", "be_processed", "be_produced",
    "be_proved", "be_provided", "be_published", "be_purified", "be_put_somewhere", "be_read",
    "be_recorded", "be_refreshed", "be_reinforced", "be_renewed", "be_rented", "be_repaired",
    "be_reported", "be_researched", "be_rinsed", "be_roasted", "be_said", "be_scanned",
    "be_scattered", "be_scorched", "be_scraped", "be_sealed", "be_set_up", "be_settled", "be_sewn",
    "be_shaken", "be_sifted", "be_signed", "be_sold", "be_solved", "be_specified", "be_spent",
    "be_spoiled", "be_spoken", "be_stained", "be_started", "be_stated", "be_stolen",
    "be_stretched", "be_suggested", "be_suppressed", "be_taught", "be_tested", "be_torn",
    "be_translated", "be_turned_down", "be_used", "be_watered", "be_won", "be_worn", "be_wrapped",
    "be_written", "become_cloudy", "become_damp", "become_definite", "become_empty",
    "become_expensive", "become_flat", "become_pointed", "become_rare", "become_warped",
    "become_watery", "become_widespread", "become_worn", "blossom", "boil", "boil_over", "break",
    "break_down", "break_into_pieces", "break_off", "brighten", "bubble", "burst", "catch_fire",
    "clot", "cloud_over", "coagulate", "come_about", "come_into_being", "come_into_effect",
    "come_into_force", "come_off", "come_to_an_end", "come_to_mind", "come_true", "come_undone",
    "crack", "creak", "crease", "decay", "decompose", "die_down", "dissolve", "drip", "dry_up",
    "echo", "erode", "evaporate", "expand", "expire", "explode", "fade", "fall_apart",
    "fill_with_smoke", "flare_up", "flatten", "flow", "fluctuate", "foam", "froth", "fuse",
    "get_dusty", "get_locked", "get_muddy", "get_rusty", "get_smaller", "get_stained",
    "go_to_waste", "gush", "happen", "harden", "heat_up", "ice_over", "ignite",
    "increase_in_value", "intensify", "itch", "jam", "leak", "melt", "mist_over", "narrow",
    "occur", "ooze", "overflow", "pile_up", "resound", "reverberate", "ripen", "rot", "rust",
    "seep", "shine", "snap", "solidify", "sparkle", "spill", "sprout", "spurt", "squeak",
    "steam_up", "stink", "swell", "swell_up", "take_place", "take_shape", "thaw", "turn_green",
    "turn_sour", "wear_away", "widen"}
THING_MARK, PERSON_MARK = "xthingx", "xpersonx"
SUBJECT_START = "; -- subjects of things and persons, written by tools/gen_translations_en.py --\n"
SUBJECT_END = "; -- end of the subjects of things and persons --\n"
# The words between a subject and its verb, over which a mark walks to the subject.
GROUP_WORDS = sorted(set(MODALS) | set(NEGATIVE_OPERATOR.values()) | {
    "not", "cannot", "have", "has", "had", "been", "be", "being", "able", "to", "is", "are",
    "am", "was", "were", "going", "currently", "use", "used", "supposed", "do", "does", "did",
    "manage", "might"})
# The subject a mark turns into, and the heads of the participles.
THING_SUBJECTS = [("(the one) who", "(the thing) that"), ("(the ones) who", "(the things) that"),
                  ("(someone) who", "(something) that"), ("he", "it"), ("him", "it"),
                  ("one", "it")]
PERSON_SUBJECTS = [("(the thing) that", "(the one) who"), ("(the things) that", "(the ones) who"),
                   ("(something) that", "(someone) who"), ("let it", "let him"), ("it", "he")]


def subject_lines(entries, data):
    """The lines that give a thing its pronoun: each entry of THING_SUBJECT marks its verb
    ("he xthingx leaks"), a passive whose subject was a person object (sb) marks its
    participle (see passive_object_lines); the mark walks left over the verb group to the
    subject and turns it (it leaks; he was accompanied), or goes where there is none. An
    entry that begins another (break_off, break_off_sth) marks only where the clause ends
    after it."""
    texts = {e.split("<")[0] for e in entries}
    marks, restore = {}, {}
    for entry in sorted({e for e in entries if e.split("<")[0] in THING_SUBJECT}):
        forms = dict(zip(data.themes, data.expand_entry(entry)))
        longer = any(t.startswith(entry.split("<")[0] + "_") for t in texts)
        if entry.startswith("be_"):
            # be_locked: its forms with the forms of "be" the templates take, and the
            # questions, where the subject stands between them.
            rest = forms["infinitive"].replace("_", " ").split(" ", 1)[1]
            for be in ("is", "was", "isn't", "wasn't"):
                marks[f"{be} he {rest}"] = f'{{~passive}}"{be} he {rest}" "{be} it {rest}"'
            # "does not be locked" turns "is not locked" before these lines, so the
            # negation is marked too.
            themes = [f"{be} {rest}" for be in ("be", "been", "being", "is", "was", "am")]
            themes += [f"{be} not {rest}" for be in ("is", "was")]
        else:
            themes = [forms[t].replace("_", " ")
                      for t in ("infinitive", "past", "participle", "ing", "third")]
        for words in themes:
            # The new text must not hold the old one (a line that does turns a "read"
            # of the sentence into its text), so the verb is written with a "_" after its
            # first letter until the next lines.
            hidden = words[0] + "_" + words[1:]
            for end in (".", "?", "!", " ...") if longer else ("",):
                marks[words + end] = f'{{~passive}}"{words}{end}" "{THING_MARK} {hidden}{end}"'
            restore[hidden.split(" ")[0]] = f'"{hidden.split(" ")[0]}" "{words.split(" ")[0]}"'
    lines = list(marks.values()) + list(restore.values())
    for mark, subjects in ((THING_MARK, THING_SUBJECTS), (PERSON_MARK, PERSON_SUBJECTS)):
        lines += [f'"{w} {mark}" "{mark} {w}"' for _ in range(7) for w in GROUP_WORDS]
        lines += [f'"{old} {mark}" "{new}"' for old, new in subjects]
        lines += [f'"{mark} {w}" "{w}"' for w in GROUP_WORDS]
        lines.append(f'"{mark}" ""')
    return "".join(line + "\n" for line in lines)


def person_subject(text):
    """The sentence the subject lines make of a passive with a person object, for the
    check: "it" turns "he" where it is the subject of the passive."""
    if "possible to" in text:
        return text
    text = re.sub(r"\b([Ii])t is true\b", r"\1T_IS TRUE", text)
    text = re.sub(r"\b([Ii])s it true\b", r"\1S_IT TRUE", text)
    text = re.sub(r"\bit would be better\b", "IT_WOULD BE BETTER", text)
    for old, new in PERSON_SUBJECTS:
        text = re.sub(r"(?<!\w)%s(?!\w)" % re.escape(old), new, text)
        text = re.sub(r"(?<!\w)%s(?!\w)" % re.escape(old.capitalize()), new.capitalize(),
                      text)
    return text.replace("T_IS TRUE", "t is true").replace("S_IT TRUE", "s it true") \
        .replace("IT_WOULD BE BETTER", "it would be better")


def impersonal_pairs(sections):
    """The pairs of the impersonal passive: an ability outside the simple tenses reads as
    the passive's "it has been possible to write" (not "one has been able to write"), then
    IMPERSONAL. Each pair is the part of the third person's sentence that differs."""
    pairs = {}
    for gloss, _ in sections:
        r = parse_gloss(gloss)
        if r["category"] != "finite" or not r["able"] or r["passive"] or \
                r["tense"] in ("Inf", "Imp", "Sene"):
            continue
        active = english(r, 3).split()
        possible = english(dict(r, passive=True), 3).replace("possible to write it",
                                                              "possible to write").split()
        if "possible" not in possible:
            continue
        start = 0
        while active[start] == possible[start]:
            start += 1
        end = 0
        while active[-1 - end] == possible[-1 - end]:
            end += 1
        old = " ".join(active[start:len(active) - end])
        if re.search(r"\b[Hh]e\b", old):
            pairs[old] = " ".join(possible[start:len(possible) - end])
    return sorted(pairs.items(), key=lambda p: -len(p[0])) + IMPERSONAL


# The ability of an entry with "be" (be_applauded, be_honest) in the simple tenses and the
# perfects reads with can and could: "he could be applauded", not "he has been able to be
# applauded"; "I could not have been applauded", not "I had not been able to be applauded".
BE_ABILITY_START = "; -- ability of the entries with be, written by tools/gen_translations_en.py --\n"
BE_ABILITY_END = "; -- end of the ability of the entries with be --\n"
BE_MODAL = {"am": ("can", "be"), "is": ("can", "be"), "are": ("can", "be"),
            "was": ("could", "be"), "were": ("could", "be"), "have been": ("could", "be"),
            "has been": ("could", "be"), "had been": ("could", "have been")}


def be_ability_pairs():
    """(old, new) of the lines that turn "was able to be" into "could be" in statements,
    negations and questions, longer ones first. The present perfect needs its subject
    before "have" (not "Should we have been able to be"), which the first lines hide from
    the others ("h_ave") and the last write back."""
    pairs, hide = [], []
    for be, (modal, after) in BE_MODAL.items():
        aux, _, been = be.partition(" ")
        rest = f"{been} able to be".strip()
        for subject in SUBJECTS:
            word = "I" if subject == "i" else subject
            pairs.append((f"{aux}n't {subject} {rest}", f"{modal}n't {word} {after}"))
            pairs.append((f"{aux} {subject} not {rest}", f"{modal}n't {word} {after}"))
            pairs.append((f"{aux} {subject} {rest}", f"{modal} {word} {after}"))
            if been:
                pairs.append((f"{subject} {aux} not {rest}", f"{word} {modal} not {after}"))
                pairs.append((f"{subject} {aux} {rest}", f"{word} {modal} {after}"))
            if aux in ("have", "has"):
                hide += [(f"{m} {subject} {aux} {rest}", f"{m} {word} h_{aux[1:]} {rest}")
                         for m in MODALS]
        if not been:
            pairs.append((f"{aux} not {rest}", "cannot be" if modal == "can" else f"{modal} not be"))
            pairs.append((f"{aux} {rest}", f"{modal} be"))
    return (sorted(set(hide)) + sorted(set(pairs), key=lambda p: (-len(p[0].split()), p[0])) +
            [("h_ave", "have"), ("h_as", "has")])


# The forms of "be" before the participle "been" that an entry with "be" has no passive of:
# its passive keeps one "be" (Was I afraid?, when it is not afraid).
BE_FORMS = ["am", "is", "are", "was", "were", "isn't", "aren't", "wasn't", "weren't"]


def be_passive_pairs(entries, data):
    """(old, new) of the lines that leave the passive of an entry with "be" with one "be"
    where a subject or "not" stands between (the lines of the dictionary take "was been"),
    and without the person after "possible to be afraid"."""
    pairs = [(f"{be} {word} been", f"{be} {'I' if word == 'i' else word}")
             for be in BE_FORMS for word in SUBJECTS + ["not"]]
    for entry in sorted({e for e in entries if e.startswith("be_") and
                         not re.search(r"_(sth|sb|sb's)(_|$)", e)}):
        words = dict(zip(data.themes, data.expand_entry(entry)))["infinitive"].replace("_", " ")
        pairs += [(f"possible to {words} {pronoun}", f"possible to {words}")
                  for pronoun in POSSESSIVE]
    return pairs


def be_ability(text):
    """The sentence the lines of be_ability_pairs make, for the check."""
    for old, new in be_ability_pairs():
        new_text = re.sub(r"(?<!\w)%s(?!\w)" % re.escape(old), new, text, flags=re.I)
        if new_text != text and text[0].isupper():
            new_text = new_text[0].upper() + new_text[1:]
        text = new_text
    return text


def write_block(dictionary, start, end, text):
    """The dictionary text with the block between the marker lines start and end written
    anew."""
    head, rest = dictionary.split(start, 1)
    _, tail = rest.split(end, 1)
    return head + start + text + end + tail


def write_object_lines(dictionary, data):
    """The dictionary text with the marked blocks of passive object lines and of the
    simple tenses of the verbs of a state written anew."""
    entries = [e for value in re.findall(r"^[^=\n;]+=([^\s]+)$",
                                         dictionary.split("[Dictionary]")[1], re.M)
               for e in value.split(",")]
    dictionary = write_block(dictionary, BLOCK_START, BLOCK_END,
                             passive_object_lines(entries, data))
    dictionary = write_block(dictionary, STATIVE_START, STATIVE_END,
                             stative_lines(entries, data))
    dictionary = write_block(dictionary, BE_ABILITY_START, BE_ABILITY_END,
                             "".join(f'"{old}" "{new}"\n' for old, new in
                                     be_ability_pairs() + be_passive_pairs(entries, data)))
    return write_block(dictionary, SUBJECT_START, SUBJECT_END, subject_lines(entries, data))


def check(sections, data):
    """Every test entry through the dictionary's data gives the sentence the grammar
    builds for it directly. Returns the list of differences."""
    problems = []
    places = [(gloss, person) for gloss, persons in sections for person, _ in persons]
    for entry in CHECK_ENTRIES:
        forms = dict(zip(data.themes, data.expand_entry(entry)))
        word, _, suffix = entry.partition("_")
        if word == "be":
            verb = Verb({k: v.split("_")[0] for k, v in forms.items()},
                        " " + suffix.replace("_", " ") if suffix else "", True)
        else:
            verb = Verb({k: v.replace("_", " ") for k, v in forms.items()})
        built = data.examples([(english(parse_gloss(gloss), person), entry, gloss, person)
                               for gloss, person in places])
        for (gloss, person), got in zip(places, built):
            want = english(parse_gloss(gloss), person, verb).replace("_", " ")
            want = reflexive(want, person)
            r = parse_gloss(gloss)
            if r["passive"] and re.search(r"(^|_)sb(_|$)", entry.split("sth")[0]):
                want = person_subject(want)
            want = with_objects(want, r)
            # "be" has no passive; a passive "be_X" entry keeps a single "be".
            want = re.sub(r"\b(be|being|been|%s)((?: (?:%s))?) been\b" % (
                "|".join(BE_FORMS), "|".join(SUBJECTS + ["not"])), r"\1\2", want, flags=re.I)
            if word == "be":
                want = be_ability(want)
            if entry in STATIVE_BE:
                want = re.sub(r"\b((?:%s)(?: not)?(?: currently)?) being %s\b" % (
                    "|".join(BE_FORMS + SUBJECTS),
                    suffix.replace("_", " ")), r"\1 " + suffix.replace("_", " "), want,
                    flags=re.I)
            if got != want:
                problems.append(f"{entry} {gloss} {person}: {got!r} != {want!r}")
    return problems


def reflexive(text, person):
    if not person:
        return text
    own = ["my", "your", "his", "our", "your", "their"][person - 1]
    self_ = ["myself", "yourself", "himself", "ourselves", "yourselves",
             "themselves"][person - 1]
    return text.replace("one's", own).replace("oneself", self_)


def main():
    args = arguments("translations.txt").parse_args()
    sections, data = start(args)
    dictionary = DICTIONARY.read_text(encoding="utf-8")
    data.load(dictionary)
    dictionary = write_object_lines(dictionary, data)
    data.load(dictionary)
    template = template_of(english)
    entries = [(key, value.split(",")[0]) for key, value in re.findall(
        r"^([^=\n]+)=([^\s]+)$", dictionary.split("[Dictionary]")[1], re.M)]
    if show_sentences(args, sections, data, template, entries):
        return 0
    return finish(args, check(sections, data),
                  {OUT: translations_text(sections, template, impersonal_pairs(sections)),
                   DICTIONARY: dictionary})


if __name__ == "__main__":
    sys.exit(main())
