"""The generated sections of the German dictionary: the rules of regular verbs, the irregular
lines of strong, mixed and marked verbs, and the substitution lines."""
import re
import sys
from pathlib import Path

from lang_de.grammar import (AUX_HABEN, CORE, DEFAULTS, FIXED, MAIN_THEME, MARK, PRET_THEME,
                             SUB_THEME, SUBPRET_THEME, TEMPLATE_THEMES, aux_theme)
from rule_model import read_table, read_verb_uses

HERE = Path(__file__).resolve().parent

# ---- The German verb: core forms of strong, mixed and irregular verbs.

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
    for line in read_table(HERE / "strong_verbs.txt"):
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
    for line in read_table(HERE / "irregular_verbs.txt"):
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
    verb, whether it takes sein ("+") or is a werden passive ("erklärt-werden^"), whether
    its third person is "es" ("es-donnern")."""
    token = entry.split("_")[0].split("<")[0]
    passive, sein = token.endswith("^"), token.endswith("+") or token.endswith("^")
    token = token.rstrip("^+")
    it = token.startswith("es-")
    *front, last = token[3:].split("-") if it else token.split("-")
    *particles, verb = last.split("|")
    refl = bool(front) and front[0] == "sich"
    apart = front[1:] if refl else front
    # Two particles are written apart when the verb leaves them: ich mache es wieder gut.
    return {"refl": refl, "apart": " ".join(apart), "particle": "".join(particles),
            "split": " ".join(particles),
            "verb": verb, "sein": sein, "pass": passive, "es": it}


def template_forms(e, core):
    """The forms the templates hold, from the verb's core forms and the entry's parts."""
    c = dict(zip(CORE, core))
    apart = e["apart"].replace(" ", "_")
    before = ("sich_" if e["refl"] else "") + (apart + "_" if apart else "")
    # Words that the clause moves carry MARK in the main-clause forms, so that the lines
    # that move them never touch the same word as a verb form of another entry (wir
    # schreiben nicht, but wir lassen schreiben°).
    split = ("_sich" if e["refl"] else "") + ("_" + apart + MARK if apart else "") + \
        ("_" + e["split"].replace(" ", "_") + MARK if e["particle"] else "")

    def join(x):
        return before + e["particle"] + x

    forms = {"Infinitiv": join(c["inf"]), "Imperativ": c["imp"] + split,
             "Er": "es" if e["es"] else "er",
             "Es": "er" if e["apart"].split()[:1] == ["jemanden"] else "es",
             "Man": "es" if e["es"] or e["pass"] else "man",
             "Gerade": "gerade" + (MARK if e["particle"] + e["verb"] in STATIVE else ""),
             "Zu": before + (e["particle"] + "zu" + c["inf"] if e["particle"]
                             else "zu_" + c["inf"]),
             # The perfect of a werden passive is that of the event (es ist erklärt
             # worden), but for a participle that names a state (ich bin beeindruckt). The
             # entry's "worden" carries MARK: a passive template adds its own (es ist
             # erklärt worden), and a line takes the entry's away there.
             "Partizip": before + e["particle"] + c["pp"] if not e["pass"] else
             apart + ("" if apart.split("_")[-1] in STATE_PARTICIPLES else "_worden" + MARK)}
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
             "Zu": "<inf>+zu_*", "Er": "-{~*}+er",
             "Es": "-{~*}+es", "Gerade": "-{~*}+gerade", "Man": "-{~*}+man"}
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


# Verbs of a state, which have no "gerade" (just now): ich weiß, du ziehst etwas vor. Their
# "gerade" carries MARK, and the first substitution lines take it away with the blank before
# it, behind whatever word stands there before anything is moved.
STATIVE = {"bedeuten", "begnügen", "besitzen", "bevorzugen", "brauchen", "enthalten",
           "gefallen", "gehören", "glauben", "gleichen", "hassen", "heißen", "hoffen", "kennen",
           "kosten", "lieben", "mögen", "verabscheuen", "vertrauen", "vorziehen", "wissen",
           "ähneln"}


def stative_lines(entries):
    """The lines that take the marked "gerade" of a verb of a state away: after the
    subject, an auxiliary or the verb's own main-clause form, else with the blank after it."""
    before = set(SUBJECTS + ["man"]) | {w for forms in FIXED.values()
                                        for k in ("pres", "pret", "k2")
                                        for w in forms.get(k, "").split()}
    for e, forms in entries:
        if e["particle"] + e["verb"] in STATIVE:
            before |= {f.split("_")[-1].lower() for f in forms} - {"gerade" + MARK}
    lines = ['; A verb of a state has no "gerade": du ziehst etwas vor, weißt du?']
    lines += [f'"{w} gerade{MARK}" " {w}"' for w in sorted(before)]
    return lines + [f'"gerade{MARK}" ""']


# Words that may follow a finite verb before its particle or "sich" in the templates, in the
# order in which they stand there.
SUBJECTS = ["ich", "du", "er", "es", "wir", "ihr", "sie"]
ADVERBS = ["gerade", "früher", "doch", "derzeit", "damals"]


# Participles of werden passives that name a state, whose perfect is sein and the
# participle alone: ich bin beeindruckt, er ist geboren.
STATE_PARTICIPLES = {"alarmiert", "bedeckt", "beeindruckt", "erschöpft", "geboren", "geliebt",
                     "gemocht", "gerührt", "gespannt", "inspiriert", "mitgerissen",
                     "pensioniert", "überzeugt", "vertraut", "verwirrt", "verwöhnt"}

# A reflexive verb and "sein" with an adjective have no personal passive (ich wurde gesorgt,
# ich wurde neugierig gewesen): the passive of a Turkish verb with an object in the
# accusative reads, for each such entry, as the participle of a verb that names that
# passive's sense (hatırlandım: ich bin in Erinnerung behalten worden; kıskanıldım: ich bin
# eifersüchtig bewacht worden, not eifersüchtig geworden).
PASSIVE_SENSE = {
    "eifersüchtig-sein+": "eifersüchtig bewacht", "neugierig-sein+": "neugierig beäugt",
    "sich-an-etwas-erinnern": "in Erinnerung behalten", "sich-fragen": "mit Spannung erwartet",
    "sich-reißen": "umworben", "sich-scheiden-lassen": "geschieden",
    "sich-scheren": "wichtig genommen", "sich-sehnen": "ersehnt", "sich-sorgen": "umsorgt",
    "sich-um-etwas-kümmern": "beachtet", "sich-umgürten": "umgürtet"}


def passive_sense_lines(dictionary, parsed, participles):
    """The lines that give the passive of a reflexive entry or of "sein" with an adjective
    its sense; such an entry of a verb with an accusative object that has none is an
    error."""
    uses = read_verb_uses()
    lines = []
    for key, entry in entries_of(dictionary):
        token = entry.split("_")[0]
        e = parsed[token]
        adjective = e["verb"] == "sein" and re.fullmatch(r"[a-zäöüß]+", e["apart"])
        if not (e["refl"] or adjective) or uses.get(key) not in ("t", "s"):
            continue
        if token not in PASSIVE_SENSE:
            sys.exit(f"{key}={token}: an entry of a verb with an object needs its passive "
                     "in PASSIVE_SENSE")
        # The passive of sein is "gewesen" before werden: ich werde neugierig gewesen.
        old = (e["apart"] + " gewesen" if adjective else participles[token].replace("_", " "))
        lines.append(f'{{passive}}"{old.lower()}" " {PASSIVE_SENSE[token]}"')
    return sorted(set(lines))


# The word that marks a reciprocal verb, written apart from it (sich-miteinander-küssen).
RECIPROCAL = "miteinander"


# The indefinite objects of a verb that needs one, and what "nicht" and the object become:
# ich verspotte niemanden, ich denke an nichts.
OBJECTS = {"etwas": "nichts", "jemanden": "niemanden", "jemandem": "niemandem"}

# An object with "ein" stands behind "nicht" like a bare noun, and the two become "kein":
# ich nehme keinen Kredit auf.
INDEFINITE = {"ein", "eine", "einen"}

# An object with a definite article comes before "nicht" also where the verb group keeps
# them together: ich habe den Mund nicht geöffnet.
DEFINITE = {"der", "die", "das", "den", "dem", "seine"}

# Bare nouns that "nicht" turns into "kein": ich bringe keine Opfer, ich habe keinen Durst.
# A noun missing here keeps "nicht" (ich fahre nicht Rad, ich sage nicht Bescheid), and so
# does one written like a verb (Schaden, schaden), since the lines match either.
KEIN = {"Anzeige": "keine", "Arbeit": "keine", "Bäume": "keine", "Drogen": "keine",
        "Durst": "keinen", "Erfolg": "keinen", "Fieber": "kein", "Geld": "kein",
        "Gesellschaft": "keine", "Gestalt": "keine", "Gewissensbisse": "keine",
        "Hausaufgaben": "keine", "Hilfe": "keine", "Holz": "kein", "Juckreiz": "keinen", "Kaffee": "keinen",
        "Kinder": "keine", "Kontakte": "keine", "Lust": "keine", "Maßnahmen": "keine",
        "Medizin": "keine", "Miete": "keine", "Mitleid": "kein", "Musik": "keine", "Opfer": "keine",
        "Pause": "keine", "Schnupfen": "keinen", "Schwierigkeiten": "keine", "Sport": "keinen",
        "Stellung": "keine", "Tee": "keinen", "Unsinn": "keinen", "Unterricht": "keinen",
        "Urlaub": "keinen", "Verspätung": "keine", "Vertrauen": "kein", "Vorkehrungen": "keine",
        "Wasser": "kein", "Wäsche": "keine", "Zeit": "keine", "Ärger": "keinen"}


def object_at(phrase):
    """The place of the indefinite object among the words of a phrase, or None."""
    return next((i for i, w in enumerate(phrase.split()) if w in OBJECTS), None)


def object_lines(phrase, participle):
    """A passive has no accusative object: es wird geschrieben, not es wird etwas
    geschrieben. The line names the participle that follows the object, so that it never
    touches an object behind a preposition (an etwas gedacht)."""
    words = phrase.split()
    if object_at(phrase) != 0 or words[0] == "jemandem":
        return []
    return [f'{{passive}}"{phrase.lower()} {participle.lower()}" '
            f'" {" ".join(words[1:] + [participle])}"']


def cluster_verbs():
    """The marked haben or werden that opens the verbs of a verb-final clause (wenn ich
    hätte° schreiben sollen, dass er wird° schreiben können): the words that the verb
    group holds before the last verb come before it."""
    forms = [FIXED[verb][tense].split() for verb, tense in
             (("haben", "k2"), ("haben", "pret"), ("haben", "pres"), ("werden", "pres"))]
    return list(dict.fromkeys(f + MARK for row in forms for f in row))


def cluster_phrase(phrase, entries):
    """Whether a phrase is an object or a noun that stands before the verbs of a
    verb-final clause (dass wir die Wahrheit hätten sagen können); an adjective or a
    participle may stay among them (wenn ich hätte müde werden können). The lines match
    either case: a noun that begins the words of another entry is left where it is (der
    Schaden, wenn ihr hättet schaden können)."""
    words = phrase.split()
    lower = [w.lower() for w in words]
    if any(len(e["apart"].split()) < len(lower) and
           [w.lower() for w in e["apart"].split() + [e["particle"] + e["verb"]]][:len(lower)]
           == lower for e in entries):
        return False
    return object_at(phrase) is not None or any(w[:1].isupper() for w in words) or \
        words[0] in DEFINITE | INDEFINITE | {"einem"}


def substitutes(particles, phrases, entries):
    # Every new text starts with a blank (the program drops the second one), so that the
    # program's "keep a leading capital" never capitalises the subject moved in front of a
    # noun: Treibst du Sport?
    lines = ['{passive}"gewesen worden" " geworden"',
             '; "sich" has no place in the passive: ich wurde gewaschen.',
             '{passive}"sich" ""',
             "; A verb group of werden reads as its present at the end of a subordinate clause",
             "; where it would meet the werden of the future (wenn es beendet wird, not beendet",
             "; werden wird), and what is about to be done is meant to be done, not wanted",
             "; (als es gerade beendet werden sollte).",
             '"werden werde" " werde"', '"werden wirst" " wirst"', '"werden wird" " wird"',
             '"werden werden" " werden"', '"werden werdet" " werdet"',
             '"werden wollte" " werden sollte"',

             "; A split particle goes to the end of the clause, behind the subject, the",
             "; adverbs and nicht: Fängst du nicht an?"]
    for p in sorted(particles):
        for w in SUBJECTS + ADVERBS + ["nicht"]:
            lines.append(f'"{p}{MARK} {w}" " {w} {p}{MARK}"')
    lines += ["; A word written apart from the verb stays behind the subject; an adjective or a",
              "; bare noun, an object with ein or an indefinite one, a preposition also behind",
              "; the adverbs and nicht (Ich werde nicht müde, Ich nehme keinen Kredit auf, Ich",
              "; gehe gerade nicht zum Friseur), an object with another article before them",
              "; (Ich öffne den Mund nicht)."]
    # Longer phrases first, so that a phrase moves whole before a shorter phrase that ends
    # like it (über jemanden lustig, lustig).
    for phrase in sorted(phrases - set(SUBJECTS + ADVERBS), key=lambda p: (-len(p), p)):
        if phrase.split()[0] in DEFINITE | {"einem"} and object_at(phrase) is None:
            words = SUBJECTS
        else:
            words = SUBJECTS + ADVERBS + ["nicht"]
        for w in words:
            lines.append(f'"{phrase.lower()}{MARK} {w}" " {w} {phrase}{MARK}"')
    lines.append("; The moved words lose their mark.")
    lines.append(f'"worden{MARK}" "worden"')
    for word in sorted(particles) + sorted(phrases):
        lines.append(f'"{word.lower()}{MARK}" "{word}"')
    lines += ["; A reciprocal verb (sich-miteinander-küssen) has a partner in the singular and",
              "; none in the plural: ich küsse mich mit jemandem, ich küsse mich mit niemandem,",
              "; wir küssen uns, man küsst sich."]
    for aux in cluster_verbs():
        for neg in ("nicht ", ""):
            lines.append(f'"{neg}{aux} sich {RECIPROCAL}" " sich {neg}{RECIPROCAL} {aux}"')
    for person in ("sg1", "sg2", "sg3"):
        lines.append(f'{{{person}}}{{~passive}}"nicht {RECIPROCAL}" " mit niemandem"')
        lines.append(f'{{{person}}}{{~passive}}"{RECIPROCAL}" " mit jemandem"')
    # The word goes with the blank before it, so that none is left before the "?".
    for w in SUBJECTS + ADVERBS + ["nicht", "sich"]:
        lines.append(f'"{w} {RECIPROCAL}" "{w}"')
    lines.append(f'"{RECIPROCAL}" ""')
    lines += ["; The object is the gap of the relative clause: (das,) was ich geschrieben habe,",
              "; (der,) den ich verspottet habe; a verb without one keeps (die Tatsache,) dass",
              "; ich gebetet habe. The passive has no object."]
    for word, pronoun in (("etwas", "das,) was"), ("jemanden", "der,) den"),
                          ("jemandem", "der,) dem")):
        for w in SUBJECTS:
            for neg in ("", " nicht"):
                lines.append(f'{{~passive}}"(die tatsache,) dass {w}{neg} {word}" '
                             f'"({pronoun} {w}{neg}"')
    lines += ["; The haben of a modal perfect and the werden of a future over a modal in a",
              "; verb-final clause follow sich, nicht and an object or a noun, which lines below",
              "; turn into nichts or kein: wenn ich mich hätte waschen sollen, wenn er sich doch",
              "; nur hätte waschen können, dass wir die Wahrheit hätten sagen können."]
    for aux in cluster_verbs():
        for lead in ("doch nur nicht ", "doch nur ", "nicht ", ""):
            lines.append(f'"{lead}{aux} sich" " sich {lead}{aux}"')
    for phrase in sorted((p for p in phrases if cluster_phrase(p, entries)),
                         key=lambda p: (-len(p), p)):
        for aux in cluster_verbs():
            lines.append(f'"{aux} {phrase.lower()}" " {phrase} {aux}"')
    lines.append("; nicht and an indefinite object or a bare noun: niemanden, an nichts,")
    lines.append("; keine Opfer, keinen Kredit, den Mund nicht.")
    for phrase in sorted(phrases, key=lambda p: (-len(p), p)):
        at = object_at(phrase)
        words = phrase.split()
        if at is not None:
            old = " ".join(["nicht"] + words[:at + 1]).lower()
            lines.append(f'"{old}" " {" ".join(words[:at] + [OBJECTS[words[at]]])}"')
        elif words[0] in INDEFINITE:
            lines.append(f'"nicht {phrase.lower()}" " k{phrase}"')
        elif words[0] in DEFINITE:
            # nicht follows the noun, not the words after it: ich lasse den Tee nicht ziehen.
            noun = " ".join(words[:2])
            lines.append(f'"nicht {noun.lower()}" " {noun} nicht"')
        elif words[0] in KEIN:
            lines.append(f'"nicht {words[0].lower()}" " {KEIN[words[0]]} {words[0]}"')
    lines += ["; sich follows the subject (Wäschst du dich?) and comes before nicht and the",
              "; adverbs in the verb-final clause and the infinitive (wenn ich mich nicht wasche)."]
    for w in SUBJECTS:
        lines.append(f'"sich {w}" " {w} sich"')
    for w in ["nicht", "nur"] + ADVERBS[::-1]:
        lines.append(f'"{w} sich" " sich {w}"')
    lines.append("; The verbs of a verb-final clause lose their mark.")
    for aux in cluster_verbs():
        lines.append(f'"{aux}" "{aux[:-len(MARK)]}"')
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
    return list(dict.fromkeys(lines))


# The participles of the verbs after lassen whose object becomes the subject of the passive:
# German has no passive of lassen with such an infinitive (es wird machen gelassen), so it
# reads as the passive of that verb (es wird gemacht). After the other verbs the object is
# the one that acts, and the passive keeps lassen (es wird fallen gelassen).
CAUSED_OBJECT = {
    "anfertigen": "angefertigt", "aufhängen": "aufgehängt", "beschichten": "beschichtet",
    "bringen": "gebracht",
    "drucken": "gedruckt", "durchstechen": "durchstochen", "gießen": "gegossen",
    "holen": "geholt", "lesen": "gelesen", "machen": "gemacht", "nähen": "genäht",
    "reservieren": "reserviert", "schneiden": "geschnitten", "schreiben": "geschrieben",
    "töten": "getötet", "vervollständigen": "vervollständigt", "weben": "gewebt",
    "öffnen": "geöffnet"}


def caused_lines(entries):
    """The passive of lassen with one of those verbs: es wird gemacht."""
    verbs = {e["apart"].split()[-1] for e in entries if e["verb"] == "lassen" and e["apart"]}
    return [f'{{passive}}"{verb} gelassen" " {CAUSED_OBJECT[verb]}"'
            for verb in sorted(verbs) if verb in CAUSED_OBJECT]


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
;   es-donnern       es donnert (a verb whose subject is a thing or nothing)
;   sich-miteinander-küssen  wir küssen uns, ich küsse mich mit jemandem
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


def dictionary_text(text, data):
    """The dictionary text the tool writes for the committed one; data is left holding it."""
    dictionary = dictionary_section(text)
    # The model verb and the auxiliary haben have their lines also where no entry is the
    # bare verb.
    tokens = sorted({e.split("_")[0] for _, e in entries_of(dictionary)} | {"schreiben", "haben"})
    parsed = {t: parse_entry(t) for t in tokens}
    out = [HEADER, "[Rules]", "theme=" + " ".join(CORE + TEMPLATE_THEMES)]
    out += [f"default_{t}={DEFAULTS[t]}" for t in TEMPLATE_THEMES]
    out.append("; Regular verbs: -eln/-ern, stems in d/t and in a consonant with m or n take an e;")
    out.append("; unstressed prefixes and -ieren have no ge-.")
    out += [f"{t}={CORE_RULES[t]}" for t in CORE[1:]]
    rules = template_rules()
    out += [f"{t}={rules[t]}" for t in TEMPLATE_THEMES]
    particles = {e["split"] for e in parsed.values()} - {""}
    phrases = {e["apart"] for e in parsed.values()} - {""}
    out += ["", "[Substitute]"] + substitutes(particles, phrases, list(parsed.values()))
    out += ["", "[Irregular]"]
    data.load("\n".join(out) + "\n[Dictionary]\n")
    passive_lines, stative, participles = [], [], {}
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
        participles[token] = forms[len(CORE) + TEMPLATE_THEMES.index("Partizip")]
        stative.append((e, forms[len(CORE):]))
        if forms != data.expand_word(token):
            out.append(" ".join(forms))
        apart = e["apart"]
        if apart:
            passive_lines += object_lines(apart, e["particle"] + core[11])
        if verb == "sein" and re.fullmatch(r"[a-zäöüß]+", apart):
            # Being tired has no passive: the passive of a verb without an object reads as
            # becoming so (ich werde müde, ich bin müde geworden), not ich werde müde gewesen.
            passive_lines.append(f'{{passive}}"{apart} gewesen" " {apart}"')
        if e["pass"] and apart.split()[-1] not in STATE_PARTICIPLES:
            # A passive template has its own "worden": es ist erklärt worden.
            passive_lines.append(f'{{passive}}"{apart.lower()} worden{MARK}" " {apart}"')
    out.append("")
    at = out.index("[Substitute]") + 1
    out[at:at] = stative_lines(stative)
    at = out.index('{passive}"sich" ""') + 1
    out[at:at] = sorted(set(passive_lines)) + caused_lines(parsed.values())
    # Before the perfect of becoming ("gewesen worden" is "geworden"), which they replace.
    at = out.index('{passive}"gewesen worden" " geworden"')
    out[at:at] = passive_sense_lines(dictionary, parsed, participles)
    result = "\n".join(out) + "\n[Dictionary]" + dictionary
    data.load(result)
    return result
