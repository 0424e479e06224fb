"""The French grammar of the model sentences: verb groups, clitics, word order and the
frames of the Turkish modifiers, built from theme words."""
from pathlib import Path

import re

from lang_fr.themes import (FIXED, ORDER, SUBJECT, assign_defaults, core_forms, join_clitics,
                            theme)
from rule_model import finite_parts, parse_gloss
from translation_tool import finite_frames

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
    elif aspect == "dev" and able and neg:
        # yazamamalıyım: je ne suis pas censé pouvoir écrire ("je ne dois pas pouvoir
        # écrire" is stiff).
        finite_fixed = ("être", "pres")
        rest_items = ["censés" if person >= 4 else "censé"]
    elif aspect in ("dev", "dev_cond"):
        finite_fixed = ("devoir", "pres" if aspect == "dev" else "cond")
    elif aspect in ("dev_pc_cond", "dev_pqp"):
        finite_fixed = ("avoir", "cond" if aspect == "dev_pc_cond" else "imp")
        rest_items = ["dû"]
    elif aspect in ("train", "train_imp") and able:
        # yazabilmekte: il peut écrire (an ability is not "en train de pouvoir").
        finite_fixed = ("pouvoir", "pres" if aspect == "train" else "imp")
        able = False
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
        return "Si, à ce qu'on dit, " + body + " ..."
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


# Statement and question of each finite tense and modifier: (wrapper, aspect).
FINITE = finite_frames(Path(__file__).resolve().parent / "finite_frames.txt")


def finite_sentence(r, person):
    neg, able, passive, q, tense, m = finite_parts(r)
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
        # Qu'il arrive à écrire ! but Qu'il puisse être écrit !
        parts = verb_group("subj", person, neg, able, passive, SUBJECT[person])
        if able and not passive:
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
        # yazmadan: sans écrire. The negated verb says "without not writing", which French
        # puts as "without failing to write"; yazamadan "without ever ceasing to be able to
        # write" ("sans être incapable de" stacks the negations).
        if neg and able:
            return "sans jamais cesser " + render(nonfinite(dict(r, neg=False), de=True))
        if neg:
            return "sans manquer " + render(nonfinite(dict(r, neg=False), de=True))
        return "sans " + render(nonfinite(r))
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


def check_literals(templates, theme_words, rules):
    """Replacing the defaults in the program's order must hit exactly the theme words: no
    literal word of a template may be taken for a default."""
    texts = rules.replace_words(templates.values(), [(t.default, "\x01") for t in ORDER])
    for (key, template), text in zip(templates.items(), texts):
        if text.count("\x01") != theme_words[key]:
            raise SystemExit(f"{template!r}: {text.count(chr(1))} replacements for "
                             f"{theme_words[key]} theme words")
