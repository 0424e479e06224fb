"""The generated sections of the French dictionary: the rules of the theme words, the
irregular lines of irregular and reflexive verbs, and the substitution lines."""
import re
from pathlib import Path

from lang_fr.themes import CORE, CORE_FORMS, CORE_RULES, ORDER, TAGS, core_forms, theme_rule
from rule_model import read_table

HERE = Path(__file__).resolve().parent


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
    for line in read_table(HERE / "irregular_verbs.txt"):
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


# The objects an entry may hold after its verb (prendre_quelqu'un_au_sérieux, visiter_un_lieu),
# and the words that stand for each after a negation (je ne prends personne au sérieux, je
# n'ai visité aucun lieu).
OBJECTS = {"quelque chose": "rien", "quelqu'un": "personne", "un lieu": "aucun lieu"}
PREPOSITIONS = ("à", "de", "sur", "avec", "pour", "vers", "contre")


def negation_forms(base):
    """The words that stand between pas and what follows the verb: the participle (je n'ai
    pas pris, je n'ai pas été soumis), the infinitive (je ne dois pas prendre), pu, dû,
    pouvoir or censé pouvoir and the infinitive, en train de and the infinitive, or nothing
    (je ne prends pas)."""
    pp, inf = CORE_FORMS[base]["pp"], CORE_FORMS[base]["inf"]
    pps = pp if pp[-1] in "sx" else pp + "s"
    de = "en train d'" + inf if inf[0] in "aeiouyéèê" else "en train de " + inf
    return sorted({pp, pps, "été " + pp, "été " + pps, inf, "pu " + inf, "dû " + inf,
                   "pouvoir " + inf, de, "censé pouvoir " + inf,
                   "censés pouvoir " + inf}) + [""]


def reflexive_forms(forms, inf):
    """The forms of negation_forms with the reflexive pronoun of each person before the
    infinitive (je ne peux pas me débarrasser de rien: me débarrasser)."""
    elide = inf[0] in "aeiouyéèêh"
    pronouns = [p[0] + "'" if elide and len(p) == 2 else p + " "
                for p in ("me", "te", "se", "nous", "vous")]
    return [f[:-len(inf)] + p + inf for f in forms if f.endswith(inf) for p in pronouns]


def object_lines(entries):
    """Substitution lines for entries with an object or a partitive: the passive has no
    object (il a été pris au sérieux), and a negation takes rien or personne (je n'ai rien
    pris, je ne prends personne au sérieux, je ne dois voir personne, je n'ai parlé de
    rien) and de for a partitive or an indefinite article (je n'ai pas fait de mal, je
    n'ai pas fait de pas). Each line names the verb form
    before the object, since a line replaces whole words only and cannot take the blank
    before an object at the end of a sentence."""
    passive, negative = [], []
    for _, entry in entries:
        text = entry.replace("_", " ")
        base, tag = word_and_tag(entry)
        if base not in CORE_FORMS or " " not in text:
            continue
        rest = text.split(" ", 1)[1]
        # An indefinite article after pas becomes de like a partitive: je n'ai pas tendu
        # d'embuscade (not after être: je ne suis pas un ami).
        partitive = re.match(r"(du |de la |de l'|des |un |une )(.*)", rest)
        if base == "être" or rest.startswith(tuple(OBJECTS)):
            partitive = None
        if partitive:
            article, noun = partitive.groups()
            short = "d'" if article == "de l'" or noun[0] in "aeiouyéèê" else "de "
            for form in negation_forms(base):
                old = " ".join(w for w in ("pas", form, rest) if w)
                negative.append(f'"{old}" "{old[:-len(rest)]}{short}{noun}"')
        for obj, none in OBJECTS.items():
            head, found, _ = text.partition(" " + obj)
            if not found:
                continue
            middle = head.split(" ", 1)[1] if " " in head else ""
            middle = (" " + middle) if middle else ""
            pp = CORE_FORMS[base]["pp"]
            pps = pp if pp[-1] in "sx" else pp + "s"
            # A preposition goes with its object: il a été pardonné, je n'ai parlé de rien.
            prepositional = middle.strip() in PREPOSITIONS
            kept = "" if prepositional else middle
            for form in sorted({pp, pps}):
                passive.append(f'{{passive}}"{form}{middle} {obj}" "{form}{kept}"')
            forms = negation_forms(base)
            if tag == "<se>":
                forms += reflexive_forms(forms, CORE_FORMS[base]["inf"])
            for form in forms:
                words = (form + middle).strip()
                if none == "rien" and not prepositional and words.startswith(("en train",
                                                                              "censé")):
                    # After en train de and censé, pas stays and the object reads quoi que
                    # ce soit: je n'étais pas en train de prendre quoi que ce soit.
                    negated = f"pas {words} quoi que ce soit"
                elif none == "rien" and not prepositional:
                    # rien comes before the participle or the infinitive: je n'ai rien pris.
                    negated = f"{none} {words}"
                else:
                    negated = f"{words} {none}"
                negative.append(f'"{" ".join(["pas", words, obj]).replace("  ", " ")}" '
                                f'"{negated.strip()}"')

    def unique(lines):
        return list(dict.fromkeys(lines))
    return ("; The passive of an entry with an object has none (il a été pris au sérieux).\n" +
            "\n".join(unique(passive)) +
            "\n; A negated object is rien or personne (je n'ai rien pris), a partitive de.\n" +
            "\n".join(unique(negative)) + "\n")


# The persons whose subject is plural: the ending of their present forms, then their
# endings after the imparfait and the futur stem (présent, imparfait, futur, conditionnel).
PLURAL_PERSONS = {"pl1": ("ons", ["ions"], ["ons", "ions"]),
                  "pl2": ("ez", ["iez"], ["ez", "iez"]),
                  "pl3": ("ent", ["aient"], ["ont", "aient"])}


# Words after a verb with être that are not adjectives and so do not agree (aller_mieux).
NOT_ADJECTIVE = {"bien", "mal", "mieux", "tard", "tôt", "loin"}


def adjective_lines(entries):
    """Substitution lines for a verb with être and an adjective (devenir_fou, tomber_malade,
    rester_fidèle): the adjective agrees with a plural subject (nous sommes devenus fous,
    vous tomberez malades). Each line names the form of the verb before it, since the same
    adjective stays singular elsewhere (rendre_quelqu'un_fou)."""
    lines = []
    for _, entry in entries:
        base, tag = word_and_tag(entry)
        words = entry.split("_")
        forms = CORE_FORMS.get(base)
        if ("ê" not in tag or len(words) != 2 or words[1][-1] in "sx" or forms is None
                or words[1] in NOT_ADJECTIVE or words[1] in CORE_FORMS):
            continue
        adjective = words[1]
        shared = {forms["inf"], forms["ppr"], forms["pp"] + "s"}
        for person, (present, past, future) in PLURAL_PERSONS.items():
            finite = {f for f in forms.values() if f.endswith(present)}
            finite |= {forms["ist"] + e for e in past} | {forms["fst"] + e for e in future}
            # A negated finite form has pas before the adjective: nous ne devenons pas fous.
            heads = sorted(finite | shared) + sorted(f + " pas" for f in finite)
            for head in heads:
                lines.append(f'{{{person}}}"{head} {adjective}" "{head} {adjective}s"')
    return ("; A verb with être and an adjective: the adjective agrees with a plural subject.\n" +
            "\n".join(dict.fromkeys(lines)) + "\n")


# The infinitives after faire whose object becomes the subject of the passive: the passive
# of the causative reads as the passive of the infinitive (faire_ouvrir_quelque_chose: il
# est ouvert). After the other infinitives the person made to act is the subject: il est
# amené à pleurer (faire_pleurer_quelqu'un).
CAUSED_OBJECT = set("""
accrocher aimer apporter asseoir baisser bouillir coudre couper dire faire goûter imprimer
lever lire
opérer ouvrir payer percer prendre recouvrir réserver savoir sécher terminer tisser tuer
verser visiter écrire
""".split())
# Such infinitives that no entry has alone, with their participle.
CAUSED_OBJECT_PP = {"frire": "frit"}
# Words after faire that look like an infinitive but are not (il est fait prisonnier).
NOT_INFINITIVE = {"plaisir", "prisonnier"}


def causative_lines(entries):
    """Substitution lines for the passive of faire with an infinitive, which French has not
    (il est fait ouvrir): the participle of the infinitive, or amené à."""
    lines = []
    for _, entry in entries:
        base, _ = word_and_tag(entry)
        words = entry.split("_")
        if base != "faire" or len(words) < 2 or not re.fullmatch(r"(s')?\w+(er|ir|re|oir)",
                                                                     words[1]):
            continue
        verb = words[1]
        if verb in NOT_INFINITIVE:
            continue
        pp = CAUSED_OBJECT_PP.get(verb) or CORE_FORMS.get(verb, {}).get("pp")
        if verb in CAUSED_OBJECT_PP or (verb in CAUSED_OBJECT and pp):
            new, plural = pp, pp if pp[-1] in "sx" else pp + "s"
        else:
            new, plural = "amené à " + verb, "amenés à " + verb
        lines.append(f'{{passive}}"fait {verb}" "{new}"')
        lines.append(f'{{passive}}"faits {verb}" "{plural}"')
    return ("; The passive of faire with an infinitive (faire_ouvrir: il est ouvert,\n"
            "; faire_pleurer: il est amené à pleurer).\n" +
            "\n".join(dict.fromkeys(lines)) + "\n")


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
            object_lines(entries_of(section)) + causative_lines(entries_of(section)) +
            adjective_lines(entries_of(section)) +
            "\n[Irregular]\n" + "\n".join(irregular) + "\n\n[Dictionary]" + section)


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


# Entries whose subject is a thing (see thing_lines).
THING_SUBJECT = sorted(read_table(HERE / "thing_subjects.txt"))
# The impersonal subject of the gerunds (alors qu'on écrit, au moment où on va écrire).
ON_SUBJECT = re.compile(r"(?<![\w'])(qu'on|on) (.*)$")


# The heads of the participles of a person, and those of a thing.
THING_HEADS = {"(celui) qui ": "(ce) qui ", "(quelqu'un) qui ": "(quelque chose) qui "}


def thing_lines(templates, data):
    """The lines that give a thing « il » where the gerunds say « on » (alors qu'on est
    scellé ...: alors qu'il est scellé ...) and the head of a thing to the participles
    ((celui) qui a coagulé: (ce) qui a coagulé): for every entry of THING_SUBJECT, the part
    of each gerund from « on » to its end, and each participle whole."""
    queries = [(t, e, g, p) for (g, p), t in sorted(templates.items())
               if not g.startswith("Passive") and
               ("Gerund" in g and ON_SUBJECT.search(t) or t.startswith(tuple(THING_HEADS)))
               for e in THING_SUBJECT]
    lines = {}
    for sentence in data.examples(queries):
        found = ON_SUBJECT.search(sentence)
        head = next((h for h in THING_HEADS if sentence.startswith(h)), None)
        if head:
            old, new = sentence, THING_HEADS[head] + sentence[len(head):]
        elif found:
            old = found.group(0)
            new = ("qu'il " if found.group(1) == "qu'on" else "il ") + found.group(2)
        else:
            continue
        lines[old] = f'{{~passive}}"{old}" "{new}"\n'
    return ("; A thing is « il » where the gerunds say « on » (alors qu'il fuit), and its\n"
            "; participles say « ce qui » ((ce) qui a coagulé).\n" +
            "".join(lines[k] for k in sorted(lines)))
