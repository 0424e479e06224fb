"""The German grammar of the model sentences: the verb group, word order and the frames of
the Turkish modifiers, written for the model verb "schreiben" and its theme words."""
from pathlib import Path

from rule_model import finite_parts
from translation_tool import finite_frames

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


# "Er" is the subject of the third person, which a verb whose subject is a thing or nothing
# makes "es" (es donnert, es fließt).
# "Es" is the subject of the third person of a passive, a thing (es wird erklärt), which an
# entry whose object is a person makes "er" (er wird verspottet); the "_" keeps it apart
# from the "es" of the frames (stimmt es, dass ...).
# "Man" is the subject of a gerund, which an entry that is a passive or whose subject is a
# thing makes "es" (während es erklärt wird, not während man erklärt werden kann).
# "Gerade" is the "just now" of a progressive, which a verb of a state has not (du ziehst
# etwas vor, not du ziehst gerade etwas vor).
DEFAULTS = {"Infinitiv": "schreiben", "Zu": "zu schreiben", "Partizip": "geschrieben",
            "Imperativ": "schreib", "Er": "er", "Es": "es_",
            "Gerade": "gerade", "Man": "man_"}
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
                   [l + n for l in "BC" for n in "1245"] + ["Er", "Gerade", "Es", "Man"])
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


# A letter no German word holds (a word character for the program's whole-word test, since
# its code is above 0x80); the last substitution lines take it away again.
MARK = "°"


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
MODALS = ("können", "müssen", "sollen", "dürfen", "wollen")
OP_VERB = {"pass": "werden", "able": "können", "fut": "werden", "k2": "werden",
           "must": "müssen", "may": "dürfen", "shall": "sollen", "want": "wollen"}


class Group:
    """A verb group: the head that takes the finite form, the non-finite words that close
    the clause, and a zu-infinitive clause after it (in der Lage, zu schreiben)."""

    def __init__(self, ops, v):
        self.ops = list(ops)
        self.head, self.rest, self.tail, self.ersatz = "lex", [], None, False
        # A future over a modal puts its werden before the infinitives at the end of a
        # subordinate clause (dass er wird schreiben können); one over a passive reads as
        # its present there (wenn ihr gefragt werdet, not gefragt werden werdet).
        self.fut_front = self.fut_present = False
        for op in ops:
            if op in ("lage", "unable"):
                self.tail = self.zu(v)
                self.rest = ["in der Lage" if op == "lage" else "außerstande"]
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
                if op == "fut":
                    self.fut_front = self.head in MODALS
                    self.fut_present = self.head == "werden"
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
        if self.head == "haben":
            # The haben of a modal perfect, also for a verb that takes sein (ich hätte gehen
            # sollen): the "_" keeps it apart from the theme words of the verb's own
            # auxiliary, which are the forms of haben for the model verb.
            return fixed(self.head, tense, person) + "_"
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
    if order == "sub" and (group.fut_front or group.ersatz):
        # The verb that opens the verbs at the end carries MARK: the words that belong
        # before it move there (dass wir die Wahrheit hätten sagen können).
        fin = fin.rstrip("_") + MARK
    middle = list(mid) + (["nicht"] if neg else [])
    if order == "sub":
        if group.fut_present:
            words = [subject] + middle + group.rest[:-1] + [fixed("werden", tense, person)]
        elif group.fut_front:
            words = [subject] + middle + [fin] + group.rest
        elif group.ersatz:
            # "in der Lage" stays before the haben that opens the verbs: wenn ich in der
            # Lage hätte sein sollen.
            lead = group.rest[:1] if group.rest[:1] == ["in der Lage"] else []
            words = [subject] + middle + lead + [fin] + group.rest[len(lead):]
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
    "soll": (["shall"], "pres", []), "sollte": (["shall"], "k2", []),
}

# Ability on each aspect: können, with the infinitive for its participle in a perfect (er
# hatte schreiben können), also under a future or a modal at the end of a clause (dass er
# schreiben können wird); what one should have been able to do is "in der Lage" (er hätte
# in der Lage sein sollen, zu schreiben), not a stack of können and sollen.
# What one was going to be able to do is what one could have done (yazabilecekti: er hätte
# schreiben können); an ability in progress has no "gerade" (just now). A wish or a request
# that one be able to do something is a permission (yazabilsin: er darf schreiben), not a
# stack of sollen and können; what one ought to be able to do keeps both (er sollte
# schreiben können).
ABLE = {
    "praes": (["able"], "pres", []), "gerade": (["able"], "pres", []),
    "praet_gerade": (["able"], "pret", []), "frueher": (["able"], "pret", ["früher"]),
    "perf": (["able"], "pret", []), "plusq": (["able", "perf"], "pret", []),
    "k2": (["able"], "k2", []), "k2perf": (["able", "perf"], "k2", []),
    "fut": (["able", "fut"], "pres", []), "wollte": (["able", "perf"], "k2", []),
    "muss": (["able", "must"], "pres", []), "nec_past": (["lage", "shall", "perf"], "k2", []),
    "soll": (["may"], "pres", []), "sollte": (["able", "shall"], "k2", []),
}


def chain(aspect, able, passive, neg=False):
    """Operators, finite tense and middle-field adverbs of an aspect. "nicht müssen" is
    "need not"; what must not happen is "nicht dürfen", what ought not to be possible
    "sollte nicht können". A passive is not "going to" happen
    by its own will: wollte becomes sollte."""
    ops, tense, mid = (ABLE if able else ASPECT)[aspect]
    if able and neg and "must" in ops:
        # yazamamalı: er sollte nicht schreiben können, not darf nicht schreiben können.
        ops, tense = ["shall" if op == "must" else op for op in ops], "k2"
    if able and neg and ops == ["may"]:
        # yazamasın: er soll nicht schreiben können; a permission denied (er darf nicht
        # schreiben) forbids what the Turkish wishes away.
        ops = ["able", "shall"]
    ops = ["may" if op == "must" and neg else op for op in ops]
    if passive:
        ops = ["shall" if op == "want" else op for op in ops]
        ops = ["pass"] + ops
    return ops, tense, list(mid)


# Statement and question of each finite tense and modifier: (wrapper, aspect).
FINITE = finite_frames(Path(__file__).resolve().parent / "finite_frames.txt")


def subject_of(person, passive):
    return "es_" if passive and person == 3 else SUBJECT[person]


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
    neg, able, passive, q, tense, m = finite_parts(r)
    subj = subject_of(person, passive)
    if tense in ("Imp", "Sene"):
        if q or person in (1, 3, 4, 6):
            ops, t, mid = chain("soll", able, passive, neg)
            order = "inverted" if q else "main"
            return sentence(clause(order, subj, Group(ops, v), v, t, person, neg, mid),
                            "?" if q else "!")
        return imperative(person, v, neg, able, passive, tense == "Sene")
    if tense == "Opt" and m == 0:
        ops, t, mid = chain("soll", able, passive, neg)
        if q:
            return sentence(clause("inverted", subj, Group(ops, v), v, t, person, neg, mid),
                            "?")
        if person in (1, 4):
            ops, _, _ = chain("praes", able, passive)
            g = Group(ops, v)
            words = (["nicht"] if neg else []) + g.infinitive(v) if g.head != "lex" else \
                (["nicht"] if neg else []) + [v.inf]
            # yazabileyim: ich möchte schreiben können, not lass mich schreiben können.
            lead = ["ich möchte" if person == 1 else "wir möchten"] if able else \
                ["lass", "mich" if person == 1 else "uns"]
            return sentence(lead + words_with_tail(words, g.tail), ".")
        return sentence(clause("main", subj, Group(ops, v), v, t, person, neg, mid), ".")
    (sw, sa), (qw, qa) = FINITE[(tense, m)]
    wrapper, aspect = (qw, qa) if q else (sw, sa)
    ops, t, mid = chain(aspect, able, passive, neg)
    if q and wrapper == "plain" and able and neg and "shall" in ops:
        # yazamamalı mı: sollte er außerstande sein, zu schreiben? "Sollte er nicht schreiben
        # können?" asks whether he ought to be able to.
        ops, neg = ["unable" if op in ("able", "lage") else op for op in ops], False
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
    # yazabil: schaff es, zu schreiben!
    g = Group(["pass", "lage"] if passive else ["lage"], v)
    words = ["schafft" if plural else "schaff", "es"] + mid + (["nicht"] if neg else [])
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
    # The object is the gap: (das,) was ich geschrieben habe. A verb without one has none:
    # (die Tatsache,) dass ich gebetet habe; the dictionary's lines make the first of the
    # second when an entry has an object.
    return relative("(die Tatsache,)", "dass " + SUBJECT[person], person, aspect, r, v)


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
              "Mekle_Gerund": ("dadurch, dass", "praes", ""),
              "Esiye_Gerund": ("bis", "praes", "")}
GERUND_ZU = {"Meden_Gerund": "ohne", "Mektense_Gerund": "anstatt"}
KEN = {"PastIndef": ("jetzt, wo", "perf"), "Aorist": ("während", "praes"),
       "Pres": ("während", "gerade"), "Future": ("als", "wollte"), "Nec": ("obwohl", "sollte")}


def gerund(r, v):
    name, able, passive, neg = r["gerund"], r["able"], r["passive"], r["neg"]
    subj = "es" if passive else "man_"
    if name in ("Meden_Gerund", "Meksizin_Gerund") and neg and not passive:
        # yazmamadan, "without not writing", and yazamamadan, "without being unable to
        # write": a negation word before the verb would meet nichts or keinen of an entry
        # (ohne nichts zu schreiben).
        g = Group(chain("praes", False, False)[0], v)
        lead = "ohne außerstande zu sein," if able else "ohne zu versäumen,"
        return lead + " " + " ".join(g.zu_infinitive(v))
    if name in GERUND_ZU:
        ops, _, _ = chain("praes", able, passive)
        g = Group(ops, v)
        return GERUND_ZU[name] + " " + " ".join((["nicht"] if neg else []) + g.zu_infinitive(v))
    if name in GERUND_SUB:
        word, aspect, end = GERUND_SUB[name]
        if name == "Dikçe_Gerund" and neg:
            # yazmadıkça: as long as one does not write, not the more one does not write.
            word = "solange"
    else:
        word, aspect = KEN.get(r["tense"], ("während", "praes"))
        end = " ..."
    ops, t, mid = chain(aspect, able, passive)
    if aspect == "wollte" and not able:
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
