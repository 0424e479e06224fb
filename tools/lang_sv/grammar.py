"""The Swedish grammar of the model sentences: the verb group, word order and the frames of
the Turkish modifiers, written for the model verb "skriva"."""
from pathlib import Path

from rule_model import finite_parts
from translation_tool import finite_frames

# Theme words: infinitive, present, preterite, supine, imperative, and the s-passive of
# present, preterite, infinitive and supine. The default words are the forms of "skriva".
THEMES = ["inf", "pres", "pret", "sup", "imp", "spres", "spret", "sinf", "ssup"]
DEFAULTS = {"inf": "skriva", "pres": "skriver", "pret": "skrev", "sup": "skrivit",
            "imp": "skriv", "spres": "skrivs", "spret": "skrevs", "sinf": "skrivas",
            "ssup": "skrivits"}
PASSIVE_OF = {"inf": "sinf", "pres": "spres", "pret": "spret", "sup": "ssup"}

SUBJECT = {0: "man", 1: "jag", 2: "du", 3: "han", 4: "vi", 5: "ni", 6: "de"}
OBJECT = {1: "mig", 2: "dig", 3: "honom", 4: "oss", 5: "er", 6: "dem"}
REFLEXIVE = {1: "mig", 2: "dig", 3: "sig", 4: "oss", 5: "er", 6: "sig"}
PRONOUNS = ["jag", "du", "han", "det", "vi", "ni", "de", "man"]
VOWELS = "aeiouyåäö"


class Verb:
    """The main verb of a clause: its nine forms, a reflexive "sig" right after it, and
    the words that stand after "inte" (particle, predicate)."""

    def __init__(self, forms, reflexive=False, rest=()):
        self.forms = forms
        self.reflexive = reflexive
        self.rest = list(rest)


WRITE = Verb(DEFAULTS)

# Auxiliaries of the chain: forms by kind and the kind of the next element.
AUX = {
    "ha": ({"pres": "har", "pret": "hade", "inf": "ha", "sup": "haft"}, "sup"),
    "kunna": ({"pres": "kan", "pret": "kunde", "inf": "kunna", "sup": "kunnat"}, "inf"),
    "ska": ({"pres": "ska", "pret": "skulle", "inf": "skola"}, "inf"),
    "måste": ({"pres": "måste", "pret": "måste"}, "inf"),
    "böra": ({"pres": "bör", "pret": "borde", "inf": "böra", "sup": "bort"}, "inf"),
    "bruka": ({"pres": "brukar", "pret": "brukade", "inf": "bruka", "sup": "brukat"}, "inf"),
    "få": ({"pres": "får", "pret": "fick", "inf": "få", "sup": "fått"}, "inf"),
    "komma": ({"pres": "kommer", "pret": "kom", "inf": "komma", "sup": "kommit"}, "att"),
    "hålla": ({"pres": "håller", "pret": "höll", "inf": "hålla", "sup": "hållit"}, "på"),
    "på": ({"på": "på"}, "att"),
    "att": ({"att": "att"}, "inf"),
}


# The object words of entries whose verb needs one (utlösa_något, varna_någon).
OBJECTS = {"något", "någon"}


def object_at(rest):
    """Where the object word that a passive leaves out stands among the words after the
    verb (varna_någon, ta_hand_om_någon, föra_någon_till_sjukhus, göra_någon_glad): the
    first object word; None for entries without one."""
    return next((i for i, w in enumerate(rest) if w in OBJECTS), None)


def rest_of(verb, passive):
    """The words after the verb; a passive leaves out the object, which is its subject."""
    at = object_at(verb.rest) if passive else None
    return verb.rest if at is None else verb.rest[:at] + verb.rest[at + 1:]


def verb_words(finite, items, verb, passive):
    """The verb group from the finite element to the main verb, as a list of words."""
    kind, words = finite, []
    for item in items:
        forms, next_kind = AUX[item]
        words.append(forms[kind])
        kind = next_kind
    words.append(verb.forms[PASSIVE_OF[kind] if passive and kind in PASSIVE_OF else kind])
    return words


class Group:
    """A verb group: finite kind, auxiliaries, passive, and adverbs at the clause end."""

    def __init__(self, finite, items, passive, end=()):
        self.finite, self.items, self.passive, self.end = finite, list(items), passive, list(end)


def clause(order, subject, group, verb, neg, adverb=None):
    """A clause as a list of words. order: "main" (subject first), "question" (verb
    first) or "sub" (subordinate: adverbs and inte before the finite verb)."""
    words = verb_words(group.finite, group.items, verb, group.passive)
    refl = ["sig"] if verb.reflexive and not group.passive else []
    middle = ([adverb] if adverb else []) + (["inte"] if neg else [])
    tail = rest_of(verb, group.passive) + group.end
    if order == "sub":
        return [subject] + middle + words + refl + tail
    head = [words[0], subject] if order == "question" else [subject, words[0]]
    if len(words) == 1:
        return head + refl + middle + tail
    return head + middle + words[1:] + refl + tail


def nonfinite(group, verb, neg, marker="att"):
    """"att skriva", "att inte kunna skriva": an infinitive group."""
    words = verb_words("inf", group.items, verb, group.passive)
    refl = ["sig"] if verb.reflexive and not group.passive else []
    return ([marker] if marker else []) + (["inte"] if neg else []) + words + refl + \
        rest_of(verb, group.passive) + group.end


def sentence(words, end):
    text = " ".join(w for w in words if w)
    return text[0].upper() + text[1:] + end


# Aspects: finite kind, auxiliaries and the adverbs at the end of the clause.
ASPECT = {
    "bare": ("inf", [], []),
    "pres": ("pres", [], []), "past": ("pret", [], []),
    "pres_prog": ("pres", [], ["just", "nu"]), "past_prog": ("pret", [], ["just", "då"]),
    "now": ("pres", [], ["för", "närvarande"]),
    "pres_perf": ("pres", ["ha"], []), "past_perf": ("pret", ["ha"], []),
    "will": ("pres", ["ska"], []), "going_past": ("pret", ["ska"], []),
    "used": ("pret", ["bruka"], []), "must": ("pres", ["måste"], []),
    "should": ("pret", ["böra"], []), "should_perf": ("pret", ["böra", "ha"], []),
    "shall": ("pres", ["ska"], []),
}


def group_for(aspect, able, passive, neg=False, person=False):
    """The group of an aspect with ability (kunna before the main verb) and passive. A
    negated "måste" is "får inte": jag får inte skriva (måste inte is "need not"); with
    ability it is "borde inte": jag borde inte kunna skriva ("får inte kunna" says
    nothing). The future is "kommer att" (han kommer att bli döv; "ska" is what is planned
    or meant: han ska inte kunna komma); the habit of an ability is "kunde". person: the
    subject is I, you or we."""
    if aspect == "must" and neg and able:
        aspect = "should"
    if aspect == "used" and able:
        aspect = "past"  # yazabilirdim: jag kunde skriva, not "brukade kunna"
    finite, items, end = ASPECT[aspect]
    if aspect == "past_prog" and passive and not able and not person:
        # "det skrevs just då" tells of one moment; what went on is "höll på att skrivas".
        # A person is "besöktes just då" ("jag höll på att besökas" reads "I was nearly
        # visited").
        items, end = ["hålla", "på", "att"], []
    if aspect == "will":
        items = ["komma", "att"]
    if neg:
        items = ["få" if i == "måste" else i for i in items]
    items = list(items) + (["kunna"] if able else [])
    return Group(finite, items, passive, end)


# Statement and question of each finite tense and modifier: (wrapper, aspect).
FINITE = finite_frames(Path(__file__).resolve().parent / "finite_frames.txt")


def subject_of(person, passive):
    return "det" if passive and person in (0, 3) else SUBJECT[person]


def framed(wrapper, question, subj, group, verb, neg):
    if question:
        if wrapper in ("apparently", "apparently_if"):
            return sentence(["är det sant att"] + clause("sub", subj, group, verb, neg), "?")
        if wrapper == "if":
            return sentence(["tänk ifall"] + clause("sub", subj, group, verb, neg), "?")
        if wrapper == "if_true":
            return sentence(["tänk ifall det stämmer att"] +
                            clause("sub", subj, group, verb, neg), "?")
        return sentence(clause("question", subj, group, verb, neg), "?")
    if wrapper == "plain":
        return sentence(clause("main", subj, group, verb, neg), ".")
    if wrapper == "apparently":
        return sentence(clause("main", subj, group, verb, neg, "tydligen"), ".")
    if wrapper == "apparently_if":
        # "ifall du tydligen ..." is stiff: the hearsay of a condition is "enligt uppgift".
        return sentence(["ifall"] + clause("sub", subj, group, verb, neg, "enligt uppgift"),
                        " ...")
    if wrapper == "if":
        return sentence(["ifall"] + clause("sub", subj, group, verb, neg), " ...")
    if wrapper == "if_true":
        return sentence(["ifall det stämmer att"] + clause("sub", subj, group, verb, neg), " ...")
    if wrapper == "if_only":
        return sentence(clause("question", subj, group, verb, neg, "bara"), "!")
    raise ValueError(wrapper)


def imperative(person, verb, neg, able, passive, urging):
    """Orders: "Skriv!" to you, "Låt mig skriva!" for the other persons. A passive or an
    ability has no imperative form: "Du ska skrivas!", "Se till att kunna skriva." (a
    full stop, so that only the plain order ends in the imperative and "!")."""
    if urging:
        if able:
            return "Kom igen, " + " ".join(["se till"] + nonfinite(group_for("bare", True, passive), verb, neg)) + "!"
        if passive:
            return "Kom igen, " + " ".join(["låt det"] + nonfinite(group_for("bare", False, True), verb, neg, None)) + "!"
        return "Kom igen, " + " ".join(clause_imp(verb, neg)) + "!"
    if person in (2, 5):
        if passive:
            return sentence(clause("main", SUBJECT[person], group_for("shall", able, True),
                                   verb, neg), "!")
        if able:
            return sentence(["se till"] + nonfinite(group_for("bare", True, False), verb, neg), ".")
        return sentence(clause_imp(verb, neg), "!")
    who = "det" if passive and person == 3 else OBJECT[person]
    return sentence(["låt", who] + nonfinite(group_for("bare", able, passive), verb, neg, None), "!")


def clause_imp(verb, neg):
    refl = ["sig"] if verb.reflexive else []
    return [verb.forms["imp"]] + refl + (["inte"] if neg else []) + verb.rest


def finite_sentence(r, person, verb):
    neg, able, passive, q, tense, m = finite_parts(r)
    subj = subject_of(person, passive)
    if tense in ("Imp", "Sene"):
        if q:
            return sentence(clause("question", subj, group_for("shall", able, passive), verb,
                                   neg), "?")
        return imperative(person, verb, neg, able, passive, tense == "Sene")
    if tense == "Opt" and m == 0:
        if q:
            return sentence(clause("question", subj, group_for("shall", able, passive), verb,
                                   neg), "?")
        if able:
            # yazabileyim: a wish to be able is a hope, "jag hoppas att jag kan skriva"
            # ("låt mig kunna skriva" and "må han kunna skriva" are stiff).
            group = group_for("pres", True, passive)
            return sentence(["jag hoppas att"] + clause("sub", subj, group, verb, neg), ".")
        if neg and person == 1:
            # yazmayayım: "jag ska inte skriva" ("låt mig inte skriva" reads as "do not
            # let me write"; "låt oss inte skriva" is right).
            return sentence(clause("main", subj, group_for("shall", able, passive), verb,
                                   neg), ".")
        group = group_for("bare", able, passive)
        if person in (1, 4):
            return sentence(["låt", OBJECT[person]] + nonfinite(group, verb, neg, None), ".")
        return sentence(["må", subj] + nonfinite(group, verb, neg, None), ".")
    (sw, sa), (qw, qa) = FINITE[(tense, m)]
    wrapper, aspect = (qw, qa) if q else (sw, sa)
    if aspect == "shall" and person not in (1, 4):
        # gitsem mi? asks "Ska jag gå?", but "Ska du gå?" asks about a plan: gitsen mi?
        # wonders whether you should go.
        aspect = "should"
    group = group_for(aspect, able, passive, neg, person in (1, 2, 4, 5))
    return framed(wrapper, q, subj, group, verb, neg)


def relative(head, aspect, r, verb):
    return " ".join([head] + clause("sub", "som", group_for(aspect, r["able"], r["passive"]),
                                    verb, r["neg"]))


def participle(r, person, verb):
    kind, passive = r["participle"], r["passive"]
    plural = person == 6
    if passive:
        head = "(de saker)" if plural else "(det)"
    else:
        head = "(de)" if plural else "(den)"
    if kind == "Miş_Part":
        return relative(head, "pres_perf", r, verb)
    if kind == "Aorist_Part":
        return relative("(något)" if passive else "(någon)", "pres", r, verb)
    if kind in ("Pres_Part", "Future_Pres"):
        return relative(head, "pres" if kind == "Pres_Part" else "will", r, verb)
    # yazdığım is "det jag skrev" for a transitive verb and "(det) att jag kom" for any
    # verb; only the second reads right for every verb of the dictionary.
    aspect = "past" if kind == "Dik_Pers_Part" else "will"
    return " ".join(["(det) att"] + clause("sub", subject_of(person, passive),
                                           group_for(aspect, r["able"], passive),
                                           verb, r["neg"]))


GERUND_ATT = {"Erek_Gerund": "genom", "Meden_Gerund": "utan", "Mektense_Gerund": "i stället för",
              "Meksizin_Gerund": "utan", "Mekle_Gerund": "med"}
KEN = {"PastIndef": ("nu när", "pres_perf"), "Aorist": ("medan", "pres"),
       "Pres": ("medan", "pres_prog"), "Future": ("när", "will"),
       "Opt": ("medan", "may"), "Nec": ("när", "must")}
ASPECT["may"] = ("pres", ["få"], [])


def gerund(r, verb):
    name, able, passive, neg = r["gerund"], r["able"], r["passive"], r["neg"]
    if neg and name == "Meden_Gerund":
        # yazmamadan is the spoken "before writing" with a second, empty negation; "utan
        # att inte skriva" says nothing.
        return " ".join(["innan"] + clause("sub", "det" if passive else "man",
                                           group_for("pres", able, passive), verb, False)) + " ..."
    if neg and name == "Meksizin_Gerund":
        # The written -meksizin keeps both negations: never leaving it undone, or never
        # ceasing to be able to; "utan att inte (kunna) skriva" reads as a slip.
        if able:
            return "utan att någonsin sluta " + " ".join(nonfinite(group_for("bare", True,
                                                                             passive),
                                                                   verb, False)[1:])
        return "utan att underlåta " + " ".join(nonfinite(group_for("bare", False, passive),
                                                          verb, False))
    if name in GERUND_ATT:
        return GERUND_ATT[name] + " " + " ".join(nonfinite(group_for("bare", able, passive),
                                                           verb, neg))
    if name == "Ip_Gerund":
        group = group_for("bare", able, passive)
        group.items.insert(0, "ha")
        return "efter " + " ".join(nonfinite(group, verb, neg)) + " ..."
    subj = "det" if passive else "man"
    if name in ("Ince_Gerund", "Dikçe_Gerund", "Mezden_Gerund", "Esiye_Gerund"):
        word = {"Ince_Gerund": "när", "Dikçe_Gerund": "ju mer", "Mezden_Gerund": "strax innan",
                "Esiye_Gerund": "till den grad att"}[name]
        group = group_for("pres", able, passive)
    else:
        word, aspect = KEN[r["tense"]]
        group = group_for(aspect, able, passive, neg)
    return " ".join([word] + clause("sub", subj, group, verb, neg)) + " ..."


def swedish(r, person, verb=WRITE):
    """The model sentence of a request for one person (0 for forms without persons)."""
    if r["category"] == "finite":
        if r["tense"] == "Inf":
            return " ".join(nonfinite(group_for("bare", r["able"], r["passive"]), verb,
                                      r["neg"]))
        return finite_sentence(r, person, verb)
    if r["category"] == "participle":
        return participle(r, person, verb)
    if r["category"] == "noun":
        return "(det) " + " ".join(nonfinite(group_for("bare", r["able"], r["passive"]),
                                             verb, r["neg"]))
    return gerund(r, verb)
