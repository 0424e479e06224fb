"""The Dutch grammar of the model sentences: the clause with its verb cluster, word order
and the frames of the Turkish modifiers."""
import re

from rule_model import finite_parts

# "m{}en", the "men" of a gerund, is "het" for a verb whose subject is a thing (terwijl het
# regent, terwijl het wordt gedrukt).
SUBJECT = {0: "m{}en", 1: "ik", 2: "je", 3: "hij", 4: "we", 5: "jullie", 6: "ze"}
OBJECT = {1: "me", 2: "je", 3: "hem", 4: "ons", 5: "jullie", 6: "ze"}

# Finite forms: present by person (7 is the second person after the verb: "schrijf je"),
# past singular and plural. "h{}eb": the fixed auxiliary of the perfect of a modal
# (heb kunnen schrijven), which must not follow the verb's own choice of hebben or zijn.
FINITE = {
    "zijn": (["ben", "bent", "is", "zijn", "zijn", "zijn", "ben"], ["was", "waren"]),
    "hebben": (["h{}eb", "h{}ebt", "h{}eeft", "h{}ebben", "h{}ebben", "h{}ebben", "h{}eb"],
               ["h{}ad", "h{}adden"]),
    "worden": (["word", "wordt", "wordt", "worden", "worden", "worden", "word"],
               ["werd", "werden"]),
    "zullen": (["zal", "zult", "zal", "zullen", "zullen", "zullen", "zul"], ["zou", "zouden"]),
    "kunnen": (["kan", "kunt", "kan", "kunnen", "kunnen", "kunnen", "kun"], ["kon", "konden"]),
    "moeten": (["moet", "moet", "moet", "moeten", "moeten", "moeten", "moet"],
               ["moest", "moesten"]),
    "mogen": (["mag", "mag", "mag", "mogen", "mogen", "mogen", "mag"], ["mocht", "mochten"]),
    "gaan": (["ga", "gaat", "gaat", "gaan", "gaan", "gaan", "ga"], ["ging", "gingen"]),
    "perf": (["heb", "hebt", "heeft", "hebben", "hebben", "hebben", "heb"], ["had", "hadden"]),
    "main_n": (["schrijf", "schr{}ijft", "schrijft", "schrijven", "schrijven", "schrijven",
                "schrijf"], ["schreef", "schreven"]),
    "main_s": (["_schrijf", "_schrijft", "__schrijft", "_schrijven", "_schrijven", "_schrijven",
                "_schrijf"], ["_schreef", "_schreven"]),
}
NONFINITE = {"zijn": "zijn", "hebben": "h{}ebben", "worden": "worden", "kunnen": "kunnen",
             "moeten": "moeten", "mogen": "mogen", "gaan": "gaan", "perf": "hebben",
             "main": "__schrijven"}
# The participle of the passive with its complement; the passive has words of its own, since
# an entry without a personal passive (zich afvragen, ervan houden) reads as a verb of the
# Turkish passive's sense there (ik werd met spanning afgewacht, ik werd bemind).
PASSIVE = "ge___schreven"
# The same in a verb cluster, its complement in the slot {vcmp}: ik zal met spanning
# afgewacht worden, als ik met spanning werd afgewacht.
PASSIVE_CLUSTER = "ge__schreven"
# What each auxiliary takes: "inf" or "pp" (participle, placed before it).
GOVERNS = {"zijn": "pp", "hebben": "inf", "worden": "pp", "zullen": "inf", "kunnen": "inf",
           "moeten": "inf", "mogen": "inf", "gaan": "inf", "perf": "pp"}


def finite_form(verb, tense, person, inverted):
    """tense "pres" or "past"; the main verb in position "n" or "s"."""
    pres, past = FINITE[verb]
    if tense == "past":
        return past[0 if person in (0, 1, 2, 3) else 1]
    if person == 2 and inverted:
        return pres[6]
    return pres[{0: 2}.get(person, person - 1)]


class Clause:
    """A clause: subject, a chain of verbs (the first one finite) and the words of the
    middle field."""

    def __init__(self, person, tense, chain, neg=False, adverbs=(), passive=False):
        self.person, self.tense, self.chain = person, tense, list(chain)
        self.neg, self.adverbs, self.passive = neg, list(adverbs), passive

    def subject(self):
        # The subject of a passive gerund is its object too: terwijl het wordt gelezen.
        return "h{}et" if self.passive and self.person in (0, 3) else SUBJECT[self.person]

    def cluster(self, subordinate=False):
        """The non-finite verbs, in the order they close the clause. A main clause puts the
        participle first (het kan geschreven worden), a subordinate clause puts it last
        after the finite verb (als het kan worden geschreven, als ik heb laten schrijven)."""
        words = []
        for k in range(1, len(self.chain)):
            gov, verb = self.chain[k - 1], self.chain[k]
            kind = GOVERNS[gov]
            if kind == "pp":
                if verb in ("kunnen", "moeten", "mogen", "gaan"):
                    words.append(NONFINITE[verb])  # heb kunnen schrijven
                else:
                    # The participle opens the cluster: zal geschreven hebben,
                    # moet geschreven kunnen worden.
                    pp = verb
                    if verb == "main":
                        pp = PASSIVE_CLUSTER if self.passive else "ge{}schreven"
                    if subordinate:
                        words.append(pp)
                    else:
                        words.insert(0, pp)
            else:
                words.append(NONFINITE[verb])
        if len(self.chain) > 1 and "main" in self.chain:
            # A complement written apart comes before the verbs: ik zal de tafel dekken.
            words.insert(0, "{vcmp}" if self.passive else "{cmp}")
        return words

    def middle(self):
        return ["{zich}"] + self.adverbs + \
            (["niet"] if self.neg else [])

    def finite(self, position, inverted):
        head = self.chain[0]
        if head == "main":
            head = "main_" + position
        return finite_form(head, self.tense, self.person, inverted)

    def main_order(self, front=None):
        """Statement (front None) or inverted after a fronted word."""
        words = self.cluster()
        fin = self.finite("n", front is not None)
        prt = ["{prt}"] if self.chain[0] == "main" else []
        head = [front, fin, self.subject()] if front else [self.subject(), fin]
        return head + self.middle() + words + prt

    def question(self):
        words = self.cluster()
        prt = ["{prt}"] if self.chain[0] == "main" else []
        return [self.finite("n", True), self.subject()] + self.middle() + words + prt

    def subordinate(self):
        words = self.cluster(True)
        fin = self.finite("s", False)
        cmp = words[:1] if words[:1] in (["{cmp}"], ["{vcmp}"]) else []
        words = words[len(cmp):]
        # The finite verb opens the cluster: heb geschreven, heb laten schrijven, moet
        # schrijven, zal geschreven hebben.
        return [self.subject()] + self.middle() + cmp + [fin] + words


def join(words):
    """Words with one blank between them; the slots of the reflexive pronoun and the
    particle are glued to the word before them with "{}", so that an empty slot leaves no
    blank (their forms bring their own "_")."""
    out = ""
    for w in " ".join(w for w in words if w).split(" "):
        if w in ("{zich}", "{prt}", "{cmp}", "{vcmp}") and out:
            out += "{}" + w
        else:
            out += (" " if out else "") + w
    return out


def sentence(words, end):
    text = join(words)
    return text[0].upper() + text[1:] + end


# Aspects: finite tense and the chain of verbs before the main verb.
ASPECT = {
    "pres": ("pres", []), "past": ("past", []),
    "prog": ("pres", []), "past_prog": ("past", []), "habit": ("pres", []),
    "pres_perf": ("pres", ["perf"]), "past_perf": ("past", ["perf"]),
    "will": ("pres", ["zullen"]), "would": ("past", ["zullen"]),
    "going": ("pres", ["gaan"]), "used": ("past", []),
    "must": ("pres", ["moeten"]), "may": ("pres", ["mogen"]),
    "should": ("past", ["zullen", "moeten"]), "should_perf": ("past", ["hebben", "moeten"]),
}


def chain_for(aspect, able, passive, neg=False):
    """Tense, chain and adverbs of an aspect with ability, passive and negation. Ability
    is kunnen (yazabiliyorum: ik kan schrijven); the
    passive is worden with the participle, and zijn in the perfect (het is geschreven)."""
    tense, items = ASPECT[aspect]
    items = list(items)
    adverbs = {"used": ["vroeger"], "habit": ["gewoonlijk"], "past_prog": ["toen"]}.get(aspect, [])
    if able and aspect == "habit":
        adverbs = []    # yazabilir: hij kan schrijven, an ability, not a habit
    if neg and items == ["moeten"] and not able:
        items = ["mogen"]   # yazmamalı: ik mag niet schrijven
    if able or passive:
        # One is not "going to" be able nor be done to: zal kunnen schrijven, zal geschreven
        # worden, not gaat kunnen schrijven, gaat geschreven worden.
        items = ["zullen" if i == "gaan" else i for i in items]
    if able:
        if "perf" in items:
            items = ["hebben" if i == "perf" else i for i in items]
        items.append("kunnen")
    if passive:
        if items and items[-1] == "perf":
            items[-1] = "zijn"
        else:
            items.append("worden")
    return tense, items + ["main"], adverbs


def clause_of(aspect, r, person):
    tense, chain, adverbs = chain_for(aspect, r["able"], r["passive"], r["neg"])
    return Clause(person, tense, chain, r["neg"], adverbs, r["passive"])


FINITE_TABLE = {
    ("Past", 0): ("plain", "past"), ("Past", 1): ("plain", "past_perf"),
    ("Past", 3): ("if", "past"), ("Past", 4): ("if", "past_perf"),
    ("PastIndef", 0): ("apparently", "pres_perf"), ("PastIndef", 1): ("plain", "past_perf"),
    ("PastIndef", 2): ("apparently", "past_perf"), ("PastIndef", 3): ("if", "pres_perf"),
    ("PastIndef", 4): ("if", "past_perf"), ("PastIndef", 5): ("if_true", "pres_perf"),
    ("Aorist", 0): ("plain", "habit"), ("Aorist", 1): ("plain", "used"),
    ("Aorist", 2): ("apparently", "habit"), ("Aorist", 3): ("if", "pres"),
    ("Aorist", 4): ("if", "used"), ("Aorist", 5): ("if_true", "pres"),
    ("Pres", 0): ("plain", "prog"), ("Pres", 1): ("plain", "past_prog"),
    ("Pres", 2): ("apparently", "prog"), ("Pres", 3): ("if", "prog"),
    ("Pres", 4): ("if", "past_prog"), ("Pres", 5): ("if_true", "prog"),
    ("Future", 0): ("plain", "will"), ("Future", 1): ("plain", "would"),
    ("Future", 2): ("apparently", "will"), ("Future", 3): ("if", "going"),
    ("Future", 4): ("if", "would"), ("Future", 5): ("if_true", "will"),
    ("Nec", 0): ("plain", "must"), ("Nec", 1): ("plain", "should_perf"),
    ("Nec", 2): ("apparently", "must"), ("Nec", 3): ("if", "must"),
    ("Nec", 4): ("if", "should_perf"), ("Nec", 5): ("if_true", "must"),
    ("Mekte", 0): ("plain", "prog"), ("Mekte", 1): ("plain", "past_prog"),
    ("Mekte", 2): ("apparently", "prog"), ("Mekte", 3): ("if", "prog"),
    ("Mekte", 4): ("if", "past_prog"), ("Mekte", 5): ("if_true", "prog"),
}
# Questions that ask something else than the statement says.
QUESTION_TABLE = {
    ("Cond", 0): ("plain", "would"), ("Cond", 1): ("plain", "should_perf"),
    ("Cond", 2): ("apparently", "should"), ("Opt", 1): ("plain", "should_perf"),
    ("Opt", 2): ("apparently", "should"),
}
STATEMENT_TABLE = {
    ("Cond", 0): ("if", "past"), ("Cond", 1): ("if", "past_perf"),
    ("Cond", 2): ("if_apparently", "past_perf"), ("Opt", 1): ("if_only", "past_perf"),
    ("Opt", 2): ("apparently", "should"),
}


def wrap(wrapper, question, c):
    if question:
        if wrapper in ("apparently", "if_apparently"):
            return sentence(["is het waar dat"] + c.subordinate(), "?")
        if wrapper == "if":
            return sentence(["wat als"] + c.subordinate(), "?")
        if wrapper == "if_true":
            return sentence(["wat als het waar is dat"] + c.subordinate(), "?")
        return sentence(c.question(), "?")
    if wrapper == "plain":
        return sentence(c.main_order(), ".")
    if wrapper == "apparently":
        return sentence(c.main_order("blijkbaar"), ".")
    if wrapper == "if":
        return sentence(["als"] + c.subordinate(), " ...")
    if wrapper == "if_apparently":
        c.adverbs.insert(0, "blijkbaar")
        return sentence(["als"] + c.subordinate(), " ...")
    if wrapper == "if_true":
        return sentence(["als het waar is dat"] + c.subordinate(), " ...")
    if wrapper == "if_only":
        c.adverbs.append("maar")
        return sentence(c.question(), "!")
    raise ValueError(wrapper)


def imperative(r, person):
    neg, able, passive = r["neg"], r["able"], r["passive"]
    niet = ["niet"] if neg else []
    if passive and able and person not in (2, 5):
        # icat edilebilsin: het moet uitgevonden kunnen worden! (icat edilemesin: het mag
        # niet uitgevonden kunnen worden!)
        modal = "mogen" if neg else "moeten"
        c = Clause(person, "pres", [modal, "kunnen", "worden", "main"], neg, [], True)
        return sentence(c.main_order(), "!")
    if passive:
        if person == 2:
            return sentence(["word"] + niet + [PASSIVE], "!")
        if person == 5:
            return sentence(["worden", "jullie"] + niet + [PASSIVE], "!")
        return sentence(["laat", "het" if person == 3 else "ze"] + niet +
                        [PASSIVE, "worden"], "!")
    if able:
        # yazabil: slaag erin te schrijven; yazama: slaag er niet in te schrijven (not
        # "slaag erin niet te schrijven", which asks to manage not to write)
        erin = ["er", "niet", "in"] if neg else ["erin"]
        if person == 2:
            return sentence(["slaag"] + erin + ["{zich}", "te_schrijven"], "!")
        if person == 5:
            return sentence(["slagen", "jullie"] + erin + ["{zich}", "te_schrijven"], "!")
        if neg:
            return sentence(["laat", OBJECT[person], "er", "niet", "in", "slagen",
                             "{zich}", "te_schrijven"], "!")
        return sentence(["laat", OBJECT[person], "erin", "slagen", "{zich}", "te_schrijven"],
                        "!")
    if person == 2:
        if not neg:
            return sentence(["schrijf", "{zich}", "{prt}"], "!")
        return sentence(["schrijf", "{zich}", "niet", "{prt}"], "!")
    if person == 5:
        return sentence(["schrijven", "jullie", "{zich}", "maar"] + niet + ["{prt}"], "!")
    return sentence(["laat", OBJECT[person], "{zich}"] + niet + ["_schrijven"], "!")


def finite_sentence(r, person):
    neg, able, passive, q, tense, m = finite_parts(r)
    if tense == "Imp":
        if q:
            # yazmasın mı? moet hij niet schrijven? (a question keeps moeten)
            chain = chain_for("must", able, passive)[1]
            return sentence(Clause(person, "pres", chain, neg, [], passive).question(), "?")
        return imperative(r, person)
    if tense == "Sene":
        # yazsana: schrijf nou eens!  yazmasana: schrijf nou toch niet!
        extra = ["nou", "toch", "niet"] if neg else ["nou", "eens"]
        if passive or able:
            c = clause_of("pres", r, person)
            # kunnen leads when there is one: kunnen jullie nou eens gewassen worden!
            verb = ("kun" if person == 2 else "kunnen jullie") if able else \
                ("word" if person == 2 else "worden jullie")
            rest = c.cluster()
            return sentence([verb] + extra + rest, "!")
        head = ["schrijf"] if person == 2 else ["schrijven", "jullie"]
        return sentence(head + ["{zich}"] + extra + ["{prt}"], "!")
    if tense == "Opt" and m == 0:
        if q:
            # yazabileyim mi? mag ik schrijven? (a permission, not zal ik kunnen schrijven)
            modal = "mogen" if able else "zullen" if person in (1, 4) else "moeten"
            chain = chain_for("pres", False, passive)[1]
            c = Clause(person, "pres", [modal] + chain, neg, [], passive)
            return sentence(c.question(), "?")
        # yazabilsin: moge hij schrijven (mogen is the permission, no kunnen after it);
        # yazamasın wishes the ability away: moge hij niet kunnen schrijven.
        chain = chain_for("pres", able and neg and person not in (1, 4), passive)[1]
        c = Clause(person, "pres", ["mogen"] + chain, neg, [], passive)
        words = c.cluster()
        if person == 1:
            return sentence(["laat", "ik"] + c.middle() + words, ".")
        if person == 4:
            return sentence(["laten", "we"] + c.middle() + words, ".")
        return sentence(["moge" if person in (2, 3) else "mogen", c.subject()] + c.middle() +
                        words, ".")
    key = (tense, m)
    if q and key == ("Cond", 0) and not able:
        # yazsam mı? asks for advice: zal ik schrijven? moet hij schrijven? (not zou ik)
        chain = chain_for("will" if person in (1, 4) else "must", False, passive)[1]
        return sentence(Clause(person, "pres", chain, neg, [], passive).question(), "?")
    if q:
        wrapper, aspect = QUESTION_TABLE.get(key) or FINITE_TABLE[key]
    else:
        wrapper, aspect = STATEMENT_TABLE.get(key) or FINITE_TABLE[key]
    return wrap(wrapper, q, clause_of(aspect, r, person))


def relative(head, pronoun, person, aspect, r):
    return join([head, pronoun] + clause_of(aspect, r, person).subordinate()[1:])


def participle(r, person):
    kind, passive = r["participle"], r["passive"]
    plural = person == 6
    p = 6 if plural else 3
    thing = "(de dingen) die" if plural else "(datgene) wat"
    one = "(degenen) die" if plural else "(degene) die"
    head = (thing if passive else one).rsplit(" ", 1)
    if kind == "Miş_Part":
        return relative(head[0], head[1], p, "pres_perf", r)
    if kind == "Aorist_Part":
        if passive:
            return relative("(iets)", "wat", 3, "pres", {**r, "able": True})
        return relative("(iemand)", "die", 3, "pres", r)
    if kind in ("Pres_Part", "Future_Pres"):
        return relative(head[0], head[1], p, "pres" if kind == "Pres_Part" else "will", r)
    aspect = "past" if kind == "Dik_Pers_Part" else "will"
    return join(["(het feit) dat"] + clause_of(aspect, r, person).subordinate())


def te_group(r):
    """om te schrijven, niet te kunnen schrijven, geschreven te worden."""
    neg = ["niet"] if r["neg"] else []
    if r["passive"]:
        return neg + ([PASSIVE, "te", "kunnen", "worden"] if r["able"] else
                      [PASSIVE, "te", "worden"])
    if r["able"]:
        return ["{zich}"] + neg + ["{cmp}", "te", "kunnen", "__schrijven"]
    return ["{zich}"] + neg + ["te_schrijven"]


GERUND_TE = {"Erek_Gerund": "door", "Meden_Gerund": "zonder", "Meksizin_Gerund": "zonder",
             "Mezden_Gerund": "alvorens", "Mektense_Gerund": "in plaats van"}
KEN = {"PastIndef": ("nu", "pres_perf"), "Aorist": ("terwijl", "pres"),
       "Pres": ("terwijl", "pres"), "Future": ("terwijl", "going"),
       "Opt": ("terwijl", "may"), "Nec": ("terwijl", "must")}


def noun_group(r):
    """het schrijven, het niet kunnen schrijven, het geschreven worden."""
    neg = ["niet"] if r["neg"] else []
    if r["passive"]:
        return ["het"] + neg + [PASSIVE] + (["kunnen", "worden"] if r["able"] else
                                                  ["worden"])
    if r["able"]:
        return ["het", "{zich}"] + neg + ["{cmp}", "kunnen", "__schrijven"]
    if neg:
        return ["het", "{zich}", "niet", "_schrijven"]
    return ["het", "s{}{}chrijven"]


def gerund(r):
    name = r["gerund"]
    if name in ("Meden_Gerund", "Meksizin_Gerund") and r["neg"] and not r["able"]:
        # yazmamadan, "without not writing": zonder na te laten te schrijven.
        return join(["zonder", "na", "te", "laten"] + te_group(dict(r, neg=False)))
    if name in ("Meden_Gerund", "Meksizin_Gerund") and r["neg"] and not r["passive"]:
        # yazamamadan, "without being unable to write": zonder niet in staat te zijn te
        # schrijven (niet before the verb group would meet a bare noun: niet geld).
        return join(["zonder", "niet", "in", "staat", "te", "zijn"] +
                    te_group(dict(r, neg=False, able=False)))
    if name in GERUND_TE:
        return join([GERUND_TE[name]] + te_group(r))
    if name == "Ip_Gerund":
        neg = ["niet"] if r["neg"] else []
        if r["passive"]:
            words = [PASSIVE, "te", "zijn"]
        elif r["able"]:
            words = ["{cmp}", "te", "h{}ebben", "kunnen", "__schrijven"]
        else:
            words = ["geschreven", "te", "hebben"]
        return join(["na", "{zich}"] + neg + words) + " ..."
    if name == "Mekle_Gerund":
        return "met " + join(noun_group(r))
    if name == "Esiye_Gerund":
        return "tot het punt van " + join(noun_group(r))
    if name in ("Ince_Gerund", "Dikçe_Gerund"):
        word = "wanneer" if name == "Ince_Gerund" else "telkens als"
        return join([word] + clause_of("pres", r, 0).subordinate()) + " ..."
    word, aspect = KEN[r["tense"]]
    if aspect == "going" and not r["passive"] and not r["able"]:
        # yazacakken: terwijl men op het punt staat te schrijven
        neg = ["niet"] if r["neg"] else []
        return join([word, "men", "op", "het", "punt", "staat", "{zich}"] + neg +
                        ["te_schrijven"]) + " ..."
    return join([word] + clause_of(aspect, r, 0).subordinate()) + " ..."


def dutch(r, person):
    """The model sentence of a request for one person (0 for forms without persons)."""
    if r["category"] == "finite":
        if r["tense"] == "Inf":
            neg = ["niet"] if r["neg"] else []
            if r["passive"]:
                return join(neg + [PASSIVE] +
                                (["kunnen", "worden"] if r["able"] else ["worden"]))
            if r["able"]:
                return join(neg + ["in", "staat", "zijn", "{zich}", "te_schrijven"])
            if r["neg"]:
                return join(["niet", "s{}{}chrijven"])
            return "s{}{}chrijven"
        return finite_sentence(r, person)
    if r["category"] == "participle":
        return participle(r, person)
    if r["category"] == "noun":
        return join(noun_group(r))
    return gerund(r)


def tidy(template):
    """Blanks as the program leaves them: one between words, none before the end."""
    return re.sub(" +", " ", template).strip()
