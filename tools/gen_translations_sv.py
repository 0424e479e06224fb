#!/usr/bin/env python3
"""Writes the Swedish model sentences (resources/lang/sv/translations.txt) and the generated
sections of the Swedish dictionary (resources/lang/sv/dictionary.txt).

Every form the engine builds for the model verb "yazmak" gets one section, named by its
gloss, in the order of the request walk and its eight (Passive, Voice) variants. Inside a
section each person has two lines: "sg1=yazarım" (the Turkish form, from

    tubiro-cli paradigm yazmak --format tsv

so the tool needs a built command-line program: --cli PATH, or the first
build*/cli/tubiro-cli of the source tree) and the Swedish template written for "skriva".

The Swedish side is a small grammar of the Swedish verb group: a finite element (a form of
the verb or of ha, kunna, ska, måste, böra, bruka), the non-finite chain after it, the
s-passive, verb-second order in statements, verb-first order in questions and the order of
subordinate clauses (om jag inte skriver), and the frames that carry the Turkish modifiers
("tydligen" for -miş, "ifall" for -se, "ifall det stämmer att" for the reported
conditional; "om" is a particle of many entries and stays out of the templates).

Swedish verbs do not change with the person, so one template serves every verb; what
differs between verbs is where the words after the verb go. A particle or a predicate
(ta_upp, vara_rädd) stands after "inte" and after the subject of a question (Jag tar inte
upp. Tar du upp?); a reflexive "sig" stands before "inte" and takes the person (Jag
tvättar mig inte.). The templates write the verb in the forms named by the theme words
below, and this tool writes, from the entries of the [Dictionary] section:

  [Rules]      the forms of regular verbs in the pattern language: first conjugation
               (tala, talar, talade), the short verbs (bo, bodde) and, with the tag <2>,
               the second conjugation (köpa<2>: köper, köpte; höra<2>: hör, hörde);
  [Substitute] the lines that move the words after the verb behind the subject, "inte"
               and "tydligen", set "sig" by person, and give a capital to a sentence that
               begins with å, ä or ö (the program capitalises ASCII letters only);
  [Irregular]  every form of each strong or irregular verb, of their compounds
               (förstå, beskriva) and of the deponent verbs in -s (hoppas, minnas).

The [Dictionary] section itself is written by hand and kept as it is. The tool checks on
every run that the dictionary data turn the templates into the sentences the grammar
builds directly for a set of test entries, and writes nothing when one differs.

Usage: gen_translations_sv.py [--cli PATH] [--check-only | --verify] [--sample N]
  --check-only  only the check above
  --verify      fail when translations.txt or the generated sections of dictionary.txt
                are not what the tool writes (without the check, which takes a minute)
  --sample N    print N forms of random dictionary verbs, built as the program builds them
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
OUT = ROOT / "resources/lang/sv/translations.txt"
DICTIONARY = ROOT / "resources/lang/sv/dictionary.txt"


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
}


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
    tail = verb.rest + group.end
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
        verb.rest + group.end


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


def group_for(aspect, able, passive, neg=False):
    """The group of an aspect with ability (kunna before the main verb) and passive. A
    negated "måste" is "får inte": jag får inte skriva (måste inte is "need not")."""
    finite, items, end = ASPECT[aspect]
    if neg:
        items = ["få" if i == "måste" else i for i in items]
    items = list(items) + (["kunna"] if able else [])
    return Group(finite, items, passive, end)


# Statement and question of each finite tense and modifier: (wrapper, aspect).
FINITE = {
    ("Past", 0): (("plain", "past"), ("plain", "past")),
    ("Past", 1): (("plain", "past_perf"), ("plain", "past_perf")),
    ("Past", 3): (("if", "past"), ("if", "past")),
    ("Past", 4): (("if", "past_perf"), ("if", "past_perf")),
    ("PastIndef", 0): (("apparently", "pres_perf"), ("apparently", "pres_perf")),
    ("PastIndef", 1): (("plain", "past_perf"), ("plain", "past_perf")),
    ("PastIndef", 2): (("apparently", "past_perf"), ("apparently", "past_perf")),
    ("PastIndef", 3): (("if", "pres_perf"), ("if", "pres_perf")),
    ("PastIndef", 4): (("if", "past_perf"), ("if", "past_perf")),
    ("PastIndef", 5): (("if_true", "pres_perf"), ("if_true", "pres_perf")),
    ("Aorist", 0): (("plain", "pres"), ("plain", "pres")),
    ("Aorist", 1): (("plain", "used"), ("plain", "used")),
    ("Aorist", 2): (("apparently", "pres"), ("apparently", "pres")),
    ("Aorist", 3): (("if", "pres"), ("if", "pres")),
    ("Aorist", 4): (("if", "used"), ("if", "used")),
    ("Aorist", 5): (("if_true", "pres"), ("if_true", "pres")),
    ("Pres", 0): (("plain", "pres_prog"), ("plain", "pres_prog")),
    ("Pres", 1): (("plain", "past_prog"), ("plain", "past_prog")),
    ("Pres", 2): (("apparently", "pres_prog"), ("apparently", "pres_prog")),
    ("Pres", 3): (("if", "pres_prog"), ("if", "pres_prog")),
    ("Pres", 4): (("if", "past_prog"), ("if", "past_prog")),
    ("Pres", 5): (("if_true", "pres_prog"), ("if_true", "pres_prog")),
    ("Future", 0): (("plain", "will"), ("plain", "will")),
    ("Future", 1): (("plain", "going_past"), ("plain", "going_past")),
    ("Future", 2): (("apparently", "will"), ("apparently", "will")),
    ("Future", 3): (("if", "will"), ("if", "will")),
    ("Future", 4): (("if", "going_past"), ("if", "going_past")),
    ("Future", 5): (("if_true", "will"), ("if_true", "will")),
    ("Cond", 0): (("if", "past"), ("plain", "shall")),
    ("Cond", 1): (("if", "past_perf"), ("plain", "should_perf")),
    ("Cond", 2): (("apparently_if", "past_perf"), ("apparently", "should_perf")),
    ("Opt", 1): (("if_only", "past_perf"), ("plain", "should_perf")),
    ("Opt", 2): (("apparently", "should"), ("apparently", "should")),
    ("Nec", 0): (("plain", "must"), ("plain", "must")),
    ("Nec", 1): (("plain", "should_perf"), ("plain", "should_perf")),
    ("Nec", 2): (("apparently", "must"), ("apparently", "must")),
    ("Nec", 3): (("if", "must"), ("if", "must")),
    ("Nec", 4): (("if", "should_perf"), ("if", "should_perf")),
    ("Nec", 5): (("if_true", "must"), ("if_true", "must")),
    ("Mekte", 0): (("plain", "now"), ("plain", "now")),
    ("Mekte", 1): (("plain", "past_prog"), ("plain", "past_prog")),
    ("Mekte", 2): (("apparently", "now"), ("apparently", "now")),
    ("Mekte", 3): (("if", "now"), ("if", "now")),
    ("Mekte", 4): (("if", "past_prog"), ("if", "past_prog")),
    ("Mekte", 5): (("if_true", "now"), ("if_true", "now")),
}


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
        return sentence(["ifall"] + clause("sub", subj, group, verb, neg, "tydligen"), " ...")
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
            return sentence(clause("main", SUBJECT[person], group_for("will", able, True),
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
    neg, able, passive, q = r["neg"], r["able"], r["passive"], r["question"]
    tense, m = r["tense"], r["modifier"]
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
        group = group_for("bare", able, passive)
        if person in (1, 4):
            return sentence(["låt", OBJECT[person]] + nonfinite(group, verb, neg, None), ".")
        return sentence(["må", subj] + nonfinite(group, verb, neg, None), ".")
    (sw, sa), (qw, qa) = FINITE[(tense, m)]
    wrapper, aspect = (qw, qa) if q else (sw, sa)
    return framed(wrapper, q, subj, group_for(aspect, able, passive, neg), verb, neg)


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


def translations_text(sections):
    lines = []
    for gloss, forms in sections:
        r = parse_gloss(gloss)
        lines.append(f"[{gloss}]")
        for person, form in forms:
            lines.append(f"{PERSONS[person - 1] if person else ''}={form}")
            lines.append("  " + swedish(r, person))
        lines.append("")
    return "\n".join(lines)


# The irregular verbs: infinitive, present, preterite, supine, imperative. Their s-passive
# forms are derived below; vara, ha and bli have none and keep their active forms.
STRONG = """
be ber bad bett be
binda binder band bundit bind
bita biter bet bitit bit
bjuda bjuder bjöd bjudit bjud
bli blir blev blivit bli
brinna brinner brann brunnit brinn
brista brister brast brustit brist
bryta bryter bröt brutit bryt
bära bär bar burit bär
böra bör borde bort bör
dra drar drog dragit dra
dricka dricker drack druckit drick
duga duger dög dugt dug
dyka dyker dök dykt dyk
driva driver drev drivit driv
dö dör dog dött dö
dölja döljer dolde dolt dölj
falla faller föll fallit fall
fara far for farit far
finna finner fann funnit finn
flyga flyger flög flugit flyg
flyta flyter flöt flutit flyt
frysa fryser frös frusit frys
få får fick fått få
försvinna försvinner försvann försvunnit försvinn
ge ger gav gett ge
gala gal gol galit gal
gjuta gjuter göt gjutit gjut
glida glider gled glidit glid
glädja gläder gladde glatt gläd
gnida gnider gned gnidit gnid
gripa griper grep gripit grip
gråta gråter grät gråtit gråt
gå går gick gått gå
göra gör gjorde gjort gör
ha har hade haft ha
heta heter hette hetat het
hinna hinner hann hunnit hinn
hugga hugger högg huggit hugg
hålla håller höll hållit håll
klinga klingar klang klingat klinga
kliva kliver klev klivit kliv
klyva klyver klöv kluvit klyv
knyta knyter knöt knutit knyt
komma kommer kom kommit kom
krypa kryper kröp krupit kryp
kunna kan kunde kunnat kunna
le ler log lett le
lida lider led lidit lid
ligga ligger låg legat ligg
ljuda ljuder ljöd ljudit ljud
ljuga ljuger ljög ljugit ljug
lägga lägger lade lagt lägg
låta låter lät låtit låt
njuta njuter njöt njutit njut
nysa nyser nös nyst nys
rida rider red ridit rid
rinna rinner rann runnit rinn
riva river rev rivit riv
ryta ryter röt rutit ryt
se ser såg sett se
sitta sitter satt suttit sitt
sjuda sjuder sjöd sjudit sjud
sjunga sjunger sjöng sjungit sjung
sjunka sjunker sjönk sjunkit sjunk
skilja skiljer skilde skilt skilj
skina skiner sken skinit skin
skjuta skjuter sköt skjutit skjut
skrida skrider skred skridit skrid
skrika skriker skrek skrikit skrik
skriva skriver skrev skrivit skriv
skryta skryter skröt skrutit skryt
skära skär skar skurit skär
slippa slipper slapp sluppit slipp
slita sliter slet slitit slit
slå slår slog slagit slå
smita smiter smet smitit smit
snyta snyter snöt snutit snyt
sova sover sov sovit sov
spinna spinner spann spunnit spinn
sprida sprider spred spridit sprid
spricka spricker sprack spruckit sprick
springa springer sprang sprungit spring
sticka sticker stack stuckit stick
stiga stiger steg stigit stig
stinka stinker stank stunkit stink
stjäla stjäl stal stulit stjäl
strida strider stred stridit strid
stryka stryker strök strukit stryk
stå står stod stått stå
stödja stöder stödde stött stöd
suga suger sög sugit sug
supa super söp supit sup
svika sviker svek svikit svik
svälja sväljer svalde svalt svälj
svälta svälter svalt svultit svält
svära svär svor svurit svär
säga säger sade sagt säg
sälja säljer sålde sålt sälj
sätta sätter satte satt sätt
ta tar tog tagit ta
tiga tiger teg tigit tig
tjuta tjuter tjöt tjutit tjut
tåla tål tålde tålt tål
vara är var varit var
veta vet visste vetat vet
vika viker vek vikit vik
vilja vill ville velat vilj
vinna vinner vann vunnit vinn
vrida vrider vred vridit vrid
välja väljer valde valt välj
vänja vänjer vande vant vänj
växa växer växte vuxit väx
äta äter åt ätit ät
""".strip().splitlines()

# Strong verbs whose look-alike is weak (sluta "stop" but besluta, ansluta) or that the
# prefix list below does not reach.
STRONG_EXTRA = """
besluta beslutar beslöt beslutit besluta
ansluta ansluter anslöt anslutit anslut
""".strip().splitlines()

# Deponent verbs: active meaning, passive shape; all nine forms are listed.
DEPONENT = """
andas andas andades andats andas
brottas brottas brottades brottats brottas
envisas envisas envisades envisats envisas
fattas fattas fattades fattats fattas
finnas finns fanns funnits finns
hoppas hoppas hoppades hoppats hoppas
kräkas kräks kräktes kräkts kräks
lyckas lyckas lyckades lyckats lyckas
låtsas låtsas låtsades låtsats låtsas
minnas minns mindes mints minns
misslyckas misslyckas misslyckades misslyckats misslyckas
märkas märks märktes märkts märks
nås nås nåddes nåtts nås
skämmas skäms skämdes skämts skäms
slåss slåss slogs slagits slåss
svettas svettas svettades svettats svettas
synas syns syntes synts syns
trivas trivs trivdes trivts trivs
träffas träffas träffades träffats träffas
tyckas tycks tycktes tyckts tycks
umgås umgås umgicks umgåtts umgås
åldras åldras åldrades åldrats åldras
ses ses sågs setts ses
kännas känns kändes känts känns
höras hörs hördes hörts hörs
väsnas väsnas väsnades väsnats väsnas
""".strip().splitlines()

# Compounds whose first part is no particle: the prefix and the verb they conjugate like.
COMPOUND = {
    "bosätta": ("bo", "sätta"), "sysselsätta": ("syssel", "sätta"),
    "ifrågasätta": ("ifråga", "sätta"), "betygsätta": ("betyg", "sätta"),
    "poängsätta": ("poäng", "sätta"), "värdesätta": ("värde", "sätta"),
    "smaksätta": ("smak", "sätta"), "skuldsätta": ("skuld", "sätta"),
    "formge": ("form", "ge"), "frige": ("fri", "ge"), "tillkännage": ("tillkänna", "ge"),
    "köpslå": ("köp", "slå"), "missförstå": ("missför", "stå"),
    "återuppstå": ("återupp", "stå"), "tillbe": ("till", "be"),
    "iaktta": ("iakt", "ta"), "godta": ("god", "ta"), "beslagta": ("beslag", "ta"),
    "åta": ("å", "ta"), "kvarhålla": ("kvar", "hålla"), "tillhandahålla": ("tillhanda", "hålla"),
    "undanhålla": ("undan", "hålla"), "upprätthålla": ("upprätt", "hålla"),
    "uppehålla": ("uppe", "hålla"), "möjliggöra": ("möjlig", "göra"),
    "offentliggöra": ("offentlig", "göra"), "klargöra": ("klar", "göra"),
    "rengöra": ("ren", "göra"), "frigöra": ("fri", "göra"), "gottgöra": ("gott", "göra"),
    "levandegöra": ("levande", "göra"), "tjänstgöra": ("tjänst", "göra"),
    "vederlägga": ("veder", "lägga"), "vinnlägga": ("vinn", "lägga"),
    "ödelägga": ("öde", "lägga"), "stenlägga": ("sten", "lägga"),
    "blötlägga": ("blöt", "lägga"), "klarlägga": ("klar", "lägga"),
    "mörklägga": ("mörk", "lägga"), "knivhugga": ("kniv", "hugga"),
    "sönderfalla": ("sönder", "falla"), "sammanfalla": ("samman", "falla"),
    "bönfalla": ("bön", "falla"), "tillåta": ("til", "låta"), "genljuda": ("gen", "ljuda"),
    "ihågkomma": ("ihåg", "komma"),
}
PREFIXES = ["an", "av", "be", "bi", "efter", "er", "fort", "fram", "före", "förut", "för",
            "genom", "in", "inne", "med", "mot", "ned", "ner", "om", "på", "till", "um",
            "under", "upp", "ut", "vid", "åter", "över", "und", "bort", "fast", "till"]
NO_PREFIX = {"vara", "ha", "kunna", "vilja", "böra", "be", "heta", "klinga"}
# No s-passive in use: the passive templates keep the active forms (få: ficks is no word).
NO_PASSIVE = {"vara", "ha", "bli", "kunna", "vilja", "böra", "heta", "dö", "få"}


def passive_forms(inf, pres, pret, sup):
    if inf in NO_PASSIVE:
        return [pres, pret, inf, sup]
    if not inf.endswith("a") or inf == pres[:-1]:
        stem = inf  # ge, ges; ta, tar, tas
    elif pres.endswith("er"):
        stem = pres[:-2]  # skriver, skrivs
    else:
        stem = pres  # bär, bärs; stjäl, stjäls
    spres = stem + "es" if stem[-1] in "sx" else stem + "s"
    spret = pret + "es" if pret.endswith("s") else pret + "s"
    return [spres, spret, inf + "s", sup + "s"]


def irregular_table(words):
    """Irregular lines for the dictionary's words: the strong verbs, their compounds with
    an unstressed or a particle prefix, and the deponents."""
    base = {}
    for line in STRONG + STRONG_EXTRA:
        inf, pres, pret, sup, imp = line.split()
        base[inf] = [inf, pres, pret, sup, imp] + passive_forms(inf, pres, pret, sup)
    lines = {}
    for line in DEPONENT:
        inf, pres, pret, sup, imp = line.split()
        lines[inf] = [inf, pres, pret, sup, imp, pres, pret, inf, sup]
    for word in sorted(words):
        if word in lines:
            continue
        if word in base:
            lines[word] = base[word]
            continue
        if word in COMPOUND:
            prefix, verb = COMPOUND[word]
            lines[word] = [prefix + f for f in base[verb]]
            continue
        for prefix in PREFIXES:
            rest = word[len(prefix):]
            if word.startswith(prefix) and rest in base and rest not in NO_PREFIX:
                lines[word] = [prefix + f for f in base[rest]]
                break
    return lines


def passive_lines(words, tags, lines, data):
    """Irregular lines of the s-forms in the dictionary (förklaras, skrivas): the passive
    forms of the active verb, which the rules or an irregular line give."""
    data.load(rules_text() + "[Substitute]\n[Irregular]\n" +
              "\n".join(" ".join(v) for v in lines.values()) + "\n")
    result = {}
    for word in sorted(words):
        if not word.endswith("s") or word in lines:
            continue
        active = word[:-1]
        f = dict(zip(data.themes, data.expand_word(active + tags.get(word, tags.get(active, "")))))
        result[word] = [word, f["spres"], f["spret"], f["ssup"], f["spres"], f["spres"],
                        f["spret"], word, f["ssup"]]
    return result


def rules_text():
    return """[Rules]
theme=inf pres pret sup imp spres spret sinf ssup
default_inf=skriva
default_pres=skriver
default_pret=skrev
default_sup=skrivit
default_imp=skriv
default_spres=skrivs
default_spret=skrevs
default_sinf=skrivas
default_ssup=skrivits
; Without a tag: the first conjugation (tala, talar, talade, talat) and the short verbs
; that end in another vowel (bo, bor, bodde, bott).
pres=*+r
pret=*{~a}+dde : *+de
sup=*{~a}+tt : *+t
imp=*
spres=<pres>*-r+s
spret=<pret>*+s
sinf=*+s
ssup=<sup>*+s
; <2>: the second conjugation. A stem in r has no -er (hör); -de after a voiced sound,
; -te after k, p, s, t, x; a stem in consonant + t or d keeps one (lyfte, använde), a
; vowel + t doubles it (mötte), mm and nn lose one letter before d and t (glömde, kände),
; and mm at the end of a word (glöm, glöms).
pres<2>=*r-a : *-a+er
pret<2>=*{~aeiouyåäö}t-a+e : *t-a+te : *{nlr}d-a+e : *m-m-a+de : *n-n-a+de : *{kpsx}-a+te : *-a+de
sup<2>=*{~aeiouyåäö}t-a : *t-a+t : *{nlr}-d-a+t : *-d-a+tt : *m-m-a+t : *n-n-a+t : *-a+t
imp<2>=*m-m-a : *-a
spres<2>=*s-a+es : *m-m-a+s : *-a+s
spret<2>=<pret>*+s
sinf<2>=*+s
ssup<2>=<sup>*+s
"""


# Predicates of vara, bli and känna sig that agree with a plural subject: vi är rädda.
# Words that do not change (annorlunda, kvar, barnvakt, bättre) are not listed.
ADJ_PLURAL = {}
for _pair in """andfådd:andfådda ansluten:anslutna arg:arga attackerad:attackerade biten:bitna
blyg:blyga blöt:blöta bortskämd:bortskämda dammig:dammiga definitiv:definitiva dålig:dåliga
döv:döva ensam:ensamma fattig:fattiga fri:fria fuktig:fuktiga full:fulla
förkrossad:förkrossade förkyld:förkylda försenad:försenade försiktig:försiktiga
förundrad:förundrade förvirrad:förvirrade förvånad:förvånade föräldralös:föräldralösa
galen:galna gammal:gamla generad:generade glad:glada gravid:gravida
handikappad:handikappade hedrad:hedrade hes:hesa hungrig:hungriga instängd:instängda
irriterad:irriterade känd:kända kär:kära lat:lata ledsen:ledsna lerig:leriga
listig:listiga lycklig:lyckliga lättad:lättade medveten:medvetna misstänksam:misstänksamma
mätt:mätta noggrann:noggranna nyfiken:nyfikna nöjd:nöjda obekväm:obekväma
omsorgsfull:omsorgsfulla omtyckt:omtyckta opererad:opererade otrogen:otrogna
otålig:otåliga plan:plana populär:populära redo:redo rik:rika rädd:rädda röd:röda
rörd:rörda sammansvetsad:sammansvetsade sjuk:sjuka skadad:skadade skrynklig:skrynkliga
skrämd:skrämda slagen:slagna smal:smala smutsig:smutsiga sparsam:sparsamma
spetsig:spetsiga spänd:spända straffad:straffade störd:störda sur:sura
svartsjuk:svartsjuka säker:säkra sängliggande:sängliggande sårad:sårade söt:söta
tacksam:tacksamma tjock:tjocka tokig:tokiga tom:tomma trött:trötta tvungen:tvungna
tyst:tysta törstig:törstiga underrättad:underrättade underställd:underställda
undersökt:undersökta upphetsad:upphetsade upplyst:upplysta upprymd:upprymda
upptagen:upptagna utbredd:utbredda utmattad:utmattade uttråkad:uttråkade vacker:vackra
varm:varma kall:kalla vattnig:vattniga viktig:viktiga vild:vilda vit:vita värd:värda ärlig:ärliga
överkörd:överkörda övertygad:övertygade överväldigad:överväldigade stolt:stolta
beroende:beroende""".split():
    _a, _b = _pair.split(":")
    if _a != _b:
        ADJ_PLURAL[_a] = _b


def plural_predicate(entry):
    """The predicate of vara_rädd, bli_trött_på or känna<2>_sig_stolt and its plural."""
    word, _, rest = split_entry(entry)
    base = word.split("<")[0]
    if base in ("vara", "bli", "känna") and rest and rest[0] in ADJ_PLURAL:
        return rest[0], ADJ_PLURAL[rest[0]]
    return None


def entries_of(section):
    entries = []
    for line in section.splitlines():
        line = line.split(";")[0].strip()
        if "=" in line:
            key, _, value = line.partition("=")
            entries += [(key, e) for e in value.split(",") if e]
    return entries


def split_entry(entry):
    """(word with tag, reflexive, words after inte) of an entry such as tvätta_sig."""
    word, *rest = entry.split("_")
    reflexive = bool(rest) and rest[0] == "sig"
    return word, reflexive, rest[1:] if reflexive else rest


def substitutes(entries, data):
    lines = ["; A passive has no reflexive: jag tvättas."]
    passives = set()
    for _, entry in entries:
        word, refl, _ = split_entry(entry)
        if refl:
            forms = dict(zip(data.themes, data.expand_word(word)))
            passives.update(forms[k] for k in ("spres", "spret", "sinf", "ssup"))
    for f in sorted(passives):
        lines.append(f'{{passive}}"{f} sig" "{f}"')
    suffixes, movable = set(), set()
    for _, entry in entries:
        _, refl, rest = split_entry(entry)
        words = (["sig"] if refl else []) + rest
        if words:
            suffixes.add(" ".join(words))
        if rest:
            movable.add(" ".join(rest))
            suffixes.add(" ".join(rest))
    lines.append("; A question puts the subject right after the finite verb: Tar du upp?")
    # Longer suffixes first, so that "sig ner" moves before "ner" alone could.
    for s in sorted(suffixes, key=lambda x: (-len(x.split()), x)):
        for p in PRONOUNS:
            lines.append(f'"{s} {p}" "{p} {s}"')
    lines.append("; Particles and predicates stand after tydligen and inte: Jag tar inte upp.")
    for m in sorted(movable, key=lambda x: (-len(x.split()), x)):
        lines.append(f'"{m} tydligen inte" "tydligen inte {m}"')
        lines.append(f'"{m} tydligen" "tydligen {m}"')
        lines.append(f'"{m} inte" "inte {m}"')
    lines.append("; A question or an order that begins with å, ä or ö gets its capital here.")
    seen = set()
    for _, entry in entries:
        word, refl, rest = split_entry(entry)
        forms = dict(zip(data.themes, data.expand_word(word)))
        for k in ("pres", "pret", "spres", "spret"):
            f = forms[k]
            if f and f[0] in "åäö" and f not in seen:
                seen.add(f)
                for p in PRONOUNS:
                    lines.append(f'"{f} {p}" "{f[0].upper()}{f[1:]} {p}"')
        # An s-form has no order of its own that starts a sentence ("Du ska öppnas!").
        if forms["imp"][:1] not in ("å", "ä", "ö") or forms["imp"].endswith("s"):
            continue
        for neg in (False, True):
            words = [forms["imp"]] + (["sig"] if refl else []) + (["inte"] if neg else []) + rest
            text = " ".join(words) + "!"
            if text in seen:
                continue
            seen.add(text)
            for person in ("sg2", "pl2"):
                lines.append(f'{{Imp}}{{{person}}}"{text}" "{text[0].upper()}{text[1:]}"')
    lines.append("; A predicate agrees with a plural subject: vi är rädda.")
    plurals = sorted({plural_predicate(e) for _, e in entries} - {None})
    for person in ("pl1", "pl2", "pl3"):
        for adj, plural in plurals:
            lines.append(f'{{{person}}}"{adj}" "{plural}"')
    lines.append("; The reflexive takes the person.")
    for p, word in ((1, "mig"), (2, "dig"), (4, "oss"), (5, "er")):
        lines.append(f'{{{PERSONS[p - 1]}}}"sig" "{word}"')
    return lines


HEADER = """; Swedish dictionary and inflection rules of the model sentences.
; Rules, Substitute and Irregular are written by tools/gen_translations_sv.py from the
; entries of the Dictionary section, which is written by hand; run the tool after
; changing it.
;
; An entry is a Swedish infinitive; "_" joins the words after it, which keep their place
; after the verb: a particle or a predicate (ta_upp, vara_rädd) moves behind the subject
; and "inte", a reflexive (tvätta_sig) takes the person. <2> marks a verb of the second
; conjugation (köpa<2>: köper, köpte, köpt); strong, irregular and deponent verbs have
; irregular lines, written by the tool.
"""


def write_dictionary(text, data):
    """The dictionary text the tool writes; data is left holding it."""
    section = text.split("[Dictionary]", 1)[1]
    entries = entries_of(section) + [("", e) for e in CHECK_ENTRIES]
    words = {split_entry(e)[0].split("<")[0] for _, e in entries}
    tags = {}
    for _, e in entries:
        word, _, tag = split_entry(e)[0].partition("<")
        if tag:
            tags[word] = "<" + tag
    irregular = irregular_table(words)
    irregular.update(passive_lines(words, tags, irregular, data))
    head = rules_text()
    irr = "[Irregular]\n" + "\n".join(" ".join(irregular[w]) for w in sorted(irregular)) + "\n"
    data.load(head + "[Substitute]\n" + irr)
    subs = substitutes(entries, data)
    new = (HEADER + "\n" + head + "\n[Substitute]\n" + "\n".join(subs) + "\n\n" + irr +
           "\n[Dictionary]" + section)
    data.load(new)
    return new


CHECK_ENTRIES = ["skriva", "vara_rädd", "känna<2>_sig_stolt", "ha", "gå", "komma", "ta_upp", "tvätta_sig",
                 "sätta_sig_ner", "köpa<2>", "höra<2>", "äta", "åka_hem", "öppna",
                 "ångra_sig", "hoppas", "förstå", "klä_på_sig"]


def check(sections, data):
    """Every test entry through the dictionary's data gives the sentence the grammar
    builds for it directly. Returns the list of differences."""
    problems = []
    places = [(gloss, person) for gloss, persons in sections for person, _ in persons]
    templates = [swedish(parse_gloss(gloss), person) for gloss, person in places]
    for entry in CHECK_ENTRIES:
        word, refl, rest = split_entry(entry)
        verb = Verb(dict(zip(data.themes, data.expand_word(word))), refl, rest)
        built = data.examples([(template, entry, gloss, person)
                               for template, (gloss, person) in zip(templates, places)])
        for template, (gloss, person), got in zip(templates, places, built):
            want = swedish(parse_gloss(gloss), person, verb)
            if template[0].isupper():
                want = capital(want)
            if person:
                want = re.sub(r"\bsig\b", REFLEXIVE[person], want)
            pair = plural_predicate(entry)
            if pair and person in (4, 5, 6):
                want = re.sub(r"\b%s\b" % pair[0], pair[1], want)
            if got != want:
                problems.append(f"{entry} {gloss} {person}: {got!r} != {want!r}")
    return problems


def capital(text):
    return text[0].upper() + text[1:]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli")
    ap.add_argument("--check-only", action="store_true")
    ap.add_argument("--verify", action="store_true",
                    help="fail when translations.txt or dictionary.txt is not what the tool writes")
    ap.add_argument("--sample", type=int, default=0,
                    help="print N sentences chosen at random (seeded) and stop")
    args = ap.parse_args()
    cli = args.cli or find_cli()
    sections = paradigm(cli)
    old_dictionary = DICTIONARY.read_text(encoding="utf-8")
    data = Rules(cli, "")
    dictionary = write_dictionary(old_dictionary, data)
    if args.sample:
        rnd = random.Random(args.sample)
        entries = re.findall(r"^([^=\n;]+)=([^\s]+)$", dictionary.split("[Dictionary]")[1], re.M)
        pool = [(g, p) for g, persons in sections for p, _ in persons]
        for g, p in rnd.sample(pool, args.sample):
            key, value = rnd.choice(entries)
            entry = value.split(",")[0]
            built = data.example(swedish(parse_gloss(g), p), entry, g, p)
            print(f"{key:18} {g:34} {PERSONS[p - 1] if p else '-':4} {built}")
        return 0
    # The check builds every sentence of the test entries (a minute or two); --verify only
    # compares, since the files it compares were written after a passed check.
    problems = [] if args.verify else check(sections, data)
    for p in problems[:40]:
        print(p)
    if problems:
        print(f"{len(problems)} sentences differ", file=sys.stderr)
        return 1
    text = translations_text(sections)
    if args.verify:
        if OUT.read_text(encoding="utf-8") != text or old_dictionary != dictionary:
            print(f"{OUT} or {DICTIONARY} is not what the tool writes: run it again",
                  file=sys.stderr)
            return 1
    elif not args.check_only:
        OUT.write_text(text, encoding="utf-8")
        DICTIONARY.write_text(dictionary, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
