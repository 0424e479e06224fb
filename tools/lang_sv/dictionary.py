"""The generated sections of the Swedish dictionary: the rules of regular verbs, the
irregular lines of strong, deponent and s-form verbs, and the substitution lines."""
import re
from pathlib import Path

from lang_sv.grammar import AUX, OBJECTS, PRONOUNS, object_at
from rule_model import PERSONS, read_table

HERE = Path(__file__).resolve().parent


# Compounds whose first part is no particle: the prefix and the verb they conjugate like.
COMPOUND = {line.split()[0]: tuple(line.split()[1:])
            for line in read_table(HERE / "compound_verbs.txt")}
PREFIXES = ["an", "av", "be", "bi", "efter", "er", "fort", "fram", "före", "förut", "för",
            "genom", "in", "inne", "med", "mot", "ned", "ner", "om", "på", "till", "um",
            "under", "upp", "ut", "vid", "åter", "över", "und", "bort", "fast", "till"]
NO_PREFIX = {"vara", "ha", "kunna", "vilja", "böra", "be", "heta", "klinga"}
# No s-passive in use: the passive templates keep the active forms (få: ficks is no word).
NO_PASSIVE = {"vara", "ha", "bli", "kunna", "vilja", "böra", "heta", "dö", "få"}
# Verbs whose passive is a phrase: present, preterite, infinitive and supine (bilinir:
# det är känt, not "det vets").
PASSIVE_PHRASES = {"veta": ("är känd", "var känd", "vara känd", "varit känd")}
# Their predicate after the subject "det" of the third person: det är känt.
NEUTER = {"känd": "känt"}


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
    for line in read_table(HERE / "strong_verbs.txt"):
        inf, pres, pret, sup, imp = line.split()
        base[inf] = [inf, pres, pret, sup, imp] + passive_forms(inf, pres, pret, sup)
    lines = {}
    for line in read_table(HERE / "deponent_verbs.txt"):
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
ADJ_PLURAL = dict(pair.split(":") for line in read_table(HERE / "adjective_plurals.txt")
                  for pair in line.split() if pair.split(":")[0] != pair.split(":")[1])


def plural_predicate(entry):
    """The predicate of vara_rädd, bli_trött_på or känna<2>_sig_stolt and its plural."""
    word, _, rest = split_entry(entry)
    base = word.split("<")[0]
    if base in ("vara", "bli", "känna") and rest and rest[0] in ADJ_PLURAL:
        return rest[0], ADJ_PLURAL[rest[0]]
    # göra_någon_glad: the predicate of the object, which a passive makes the subject.
    if base == "göra" and rest[:1] == ["någon"] and len(rest) == 2 and rest[1] in ADJ_PLURAL:
        return rest[1], ADJ_PLURAL[rest[1]]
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


def without_object(word, rest):
    """The words after the verb with the object word left out (see object_at)."""
    at = object_at(rest)
    return rest if at is None else rest[:at] + rest[at + 1:]


PASSIVE_THEMES = ("spres", "spret", "sinf", "ssup")
ACTIVE_OF = {"spres": "pres", "spret": "pret", "sinf": "inf", "ssup": "sup"}
ORDERS = "på någons order"


def causative_kind(word, rest):
    """How the passive of a causative entry reads, or None for other entries:
    "made" for få_någon_att_gråta (jag förmåddes att gråta), "let" for låta_någon_vänta
    (jag fick vänta), "ordered" for låta_döda_någon (han dödades på någons order)."""
    base = word.split("<")[0]
    if base == "få" and len(rest) > 2 and rest[0] in OBJECTS and rest[1] == "att":
        return "made"
    if base == "låta" and len(rest) > 1 and rest[0] in OBJECTS:
        return "let"
    if base == "låta" and len(rest) > 1 and rest[-1] in OBJECTS:
        return "ordered"
    return None


def causative_passives(entries, data):
    """The lines that turn the passive of each causative entry into the passive of the
    caused act (få and låta have no s-passive in this sense: "jag läts någon vänta" is no
    Swedish), and the words that then stand after the verb: [(old, new)], {words}."""
    lines, moved = {}, set()
    tags = {}
    for _, entry in entries:
        word, _, tag = split_entry(entry)[0].partition("<")
        if tag:
            tags[word] = "<" + tag
    forms = {w: dict(zip(data.themes, data.expand_word(w + tags.get(w, ""))))
             for w in ("få", "låta", "förmå")}
    for _, entry in entries:
        word, refl, rest = split_entry(entry)
        kind = None if refl else causative_kind(word, rest)
        if kind is None:
            continue
        own = forms[word.split("<")[0]]
        if kind == "ordered":
            verb = dict(zip(data.themes, data.expand_word(rest[0] + tags.get(rest[0], ""))))
            after = " ".join(rest[1:-1] + [ORDERS])
        else:
            after = " ".join(rest[1:] if kind == "let" else rest[2:])
        for k in PASSIVE_THEMES:
            if kind == "made":
                new = f"{forms['förmå'][k]} att {after}"
                moved.add(f"att {after}")
            elif kind == "let":
                new = f"{forms['få'][ACTIVE_OF[k]]} {after}"
                moved.add(after)
            else:
                new = f"{verb[k]} {after}"
                moved.add(after)
            lines[f"{own[k]} {' '.join(rest)}"] = new
    return sorted(lines.items()), moved


# Verbs of a state: no adverb of the progressive (see stative_lines).
STATIVE = set(read_table(HERE / "stative_verbs.txt"))
PROGRESSIVE = ("just nu", "just då", "för närvarande")
# A word no sentence holds, set after the verb of a state; it walks to the end of the
# clause and takes the adverb there with it.
MARK = "xstativx"


def stative_lines(entries, data):
    """The lines that leave out the adverb of the progressive after a verb of a state
    (Vet du inte om det just nu? becomes Vet du inte om det?): the first set marks the
    verb where it still stands beside the words of its entry, the second moves the mark
    over the words of the clause up to the adverb and drops both. Returns (first, second)."""
    marks, words = [], set(PRONOUNS) | {"inte", "tydligen", "bara", "enligt", "uppgift"}
    for _, entry in entries:
        if entry not in STATIVE:
            continue
        word, refl, rest = split_entry(entry)
        forms = dict(zip(data.themes, data.expand_word(word)))
        after = " ".join((["sig"] if refl else []) + rest)
        words |= set(rest) | {forms["pres"], forms["pret"]}
        for tense in ("Pres", "Mekte"):
            for k in ("pres", "pret"):
                for f in (forms[k], forms[k][0].upper() + forms[k][1:]):
                    old = " ".join(filter(None, [f, after]))
                    new = " ".join(filter(None, [f, MARK, after]))
                    marks.append(f'{{{tense}}}"{old}" "{new}"')
    moves = [f'"{MARK} {w}" "{w} {MARK}"' for _ in range(6) for w in sorted(words)]
    drops = [f'"{w} {MARK} {adverb}" "{w}"' for adverb in PROGRESSIVE for w in sorted(words)]
    # An entry that begins another (älska, älska_någon) marks its verb a second time.
    marks = sorted(set(marks)) + [f'"{MARK} {MARK}" "{MARK}"']
    return marks, moves + drops + [f'"{MARK}" ""']


# Entries whose subject is a thing (see thing_lines).
THING_SUBJECT = set(read_table(HERE / "thing_subjects.txt"))
THING_MARK = "xthingx"
# The words between a subject and the main verb, over which the mark walks.
GROUP_WORDS = sorted({f for forms, _ in AUX.values() for f in forms.values()} |
                     {"inte", "tydligen", "enligt", "uppgift", "bara"})
THING_SUBJECTS = [("(någon) som", "(något) som"), ("han", "det"), ("honom", "det"),
                  ("man", "det")]


def thing_lines(entries, data):
    """The lines that make the third person "det" for the entries of THING_SUBJECT: the
    first set marks the verb where it still stands beside the words of its entry (with a
    "_" after its first letter: a new text that holds the old one would turn a "read" of
    the sentence); the second writes it back, turns "Läcker han?" into "Läcker det?" and
    walks the mark left over the verb group to the subject (han har inte läckt: det har
    inte läckt). Returns (first, second)."""
    texts = {e for _, e in entries}
    marks, back, questions, forms_seen = {}, {}, [], set()
    for entry in sorted(texts & THING_SUBJECT):
        # An entry that begins another (läcka, läcka_något) is marked only before the
        # words that can follow its verb in a template: the subject of a question, inte,
        # tydligen, an adverb of the progressive, or the end.
        longer = any(t.startswith(entry + "_") for t in texts)
        ends = [".", "?", "!", " ...", " inte", " tydligen", " just", " för"] + \
            [" " + p for p in PRONOUNS] if longer else [""]
        word, refl, rest = split_entry(entry)
        forms = dict(zip(data.themes, data.expand_word(word)))
        after = " ".join((["sig"] if refl else []) + rest)
        for k in ("inf", "pres", "pret", "sup"):
            f = forms[k]
            hidden = f[0] + "_" + f[1:]
            for end in ends:
                marks[(f, after, end)] = f'{{~passive}}"{" ".join(filter(None, [f, after]))}{end}" ' \
                    f'"{" ".join(filter(None, [THING_MARK, hidden, after]))}{end}"'
            back[hidden] = f'"{hidden}" "{f}"'
            forms_seen.add(f)
            questions.append(f'"{THING_MARK} {f} han" "{f} det"')
    lines = list(back.values()) + questions
    lines += [f'"{w} {THING_MARK}" "{THING_MARK} {w}"' for _ in range(6) for w in GROUP_WORDS]
    lines += [f'"{old} {THING_MARK}" "{new}"' for old, new in THING_SUBJECTS]
    lines += [f'"{THING_MARK} {w}" "{w}"' for w in sorted(set(GROUP_WORDS) | forms_seen)]
    return list(marks.values()), lines + [f'"{THING_MARK}" ""']


# A passive whose subject was a person object (förolämpa_någon) has a person subject:
# "han förolämpas", not "det förolämpas". The object's line marks the passive verb; the mark
# walks left over the verb group to the subject and turns it.
PERSON_MARK = "xpersonx"
PERSON_SUBJECTS = [("(det) som", "(den) som"), ("(de saker) som", "(de) som"),
                   ("(något) som", "(någon) som"), ("låt det", "låt honom"), ("det", "han")]


def person_lines(forms):
    """The lines that walk the person mark to the subject: over the verb group (det kan
    inte xpersonx förolämpas: han kan inte förolämpas), past the verb to the subject of a
    question (Förolämpas det?: Förolämpas han?), or away where there is none (jag)."""
    lines = [f'"{PERSON_MARK} {f} det" "{f} han"' for f in sorted(forms)]
    lines += [f'"{w} {PERSON_MARK}" "{PERSON_MARK} {w}"' for _ in range(6)
              for w in GROUP_WORDS]
    lines += [f'"{old} {PERSON_MARK}" "{new}"' for old, new in PERSON_SUBJECTS]
    lines += [f'"{PERSON_MARK} {w}" "{w}"' for w in sorted(set(GROUP_WORDS) | forms)]
    return lines + [f'"{PERSON_MARK}" ""']


def person_subject(text):
    """The sentence the person lines make of a passive with a person object, for the
    check."""
    for old, new in PERSON_SUBJECTS:
        for o, n in ((old, new), (old.capitalize(), new.capitalize())):
            # Not the head "(det) att" nor the frames "det stämmer att", "är det sant att".
            text = re.sub(r"(?<![\w(])%s(?! stämmer| sant)(?![\w)])" % re.escape(o), n, text)
    return text


def substitutes(entries, data):
    stative_marks, stative_drops = stative_lines(entries, data)
    lines = ["; A verb of a state has no progressive: jag vet (see stative_lines)."]
    lines += stative_marks
    thing_marks, thing_walk = thing_lines(entries, data)
    lines.append("; The third person of a thing is det (see thing_lines).")
    lines += thing_marks
    lines.append("; A passive has no reflexive: jag tvättas.")
    passives, own_objects = set(), {}
    for _, entry in entries:
        word, refl, rest = split_entry(entry)
        if refl:
            forms = dict(zip(data.themes, data.expand_word(word)))
            passives.update(forms[k] for k in ("spres", "spret", "sinf", "ssup"))
            if object_at(rest) is not None and not causative_kind(word, rest):
                # Its object is the passive's subject: föreställa sig något, det föreställs.
                for k in ("spres", "spret", "sinf", "ssup"):
                    for f in (forms[k], forms[k][0].upper() + forms[k][1:]):
                        own_objects[" ".join([f, "sig"] + rest)] = \
                            " ".join([f] + without_object(word, rest))
    lines += [f'{{passive}}"{old}" "{new}"' for old, new in sorted(own_objects.items())]
    for f in sorted(passives):
        lines.append(f'{{passive}}"{f} sig" "{f}"')
        if f[:1] in ("å", "ä", "ö"):
            # The program writes the capital of å, ä and ö at the start of a sentence
            # itself (Ångras du?) and finds words without regard to ASCII case only.
            lines.append(f'{{passive}}"{f[0].upper()}{f[1:]} sig" "{f[0].upper()}{f[1:]}"')
    causative, moved = causative_passives(entries, data)
    lines.append("; The passive of a causative is that of the caused act (see causative_passives).")
    lines += [f'{{passive}}"{old}" "{new}"' for old, new in causative]
    lines.append("; Verbs whose passive is a phrase: du är känd.")
    for word, phrases in PASSIVE_PHRASES.items():
        forms = dict(zip(data.themes, data.expand_word(word)))
        for k, phrase in zip(PASSIVE_THEMES, phrases):
            lines.append(f'{{passive}}"{forms[k]}" "{phrase}"')
        moved.add(phrases[0].split()[-1])
    lines.append("; A passive makes the object its subject: jag utlöser något, det utlöses.")
    dropped, person_forms = {}, set()
    for _, entry in entries:
        word, refl, rest = split_entry(entry)
        if refl or object_at(rest) is None or causative_kind(word, rest):
            continue
        forms = dict(zip(data.themes, data.expand_word(word)))
        left = without_object(word, rest)
        person = rest[object_at(rest)] == "någon"
        for k in ("spres", "spret", "sinf", "ssup"):
            for f in (forms[k], forms[k][0].upper() + forms[k][1:]):
                # A person object becomes a person subject: han förolämpas (person_lines).
                mark = [PERSON_MARK] if person else []
                dropped[" ".join([f] + rest)] = " ".join(mark + [f] + left)
                if person:
                    person_forms.add(f)
    lines += [f'{{passive}}"{old}" "{new}"' for old, new in sorted(dropped.items())]
    suffixes, movable = set(), set()
    for _, entry in entries:
        word, refl, rest = split_entry(entry)
        words = (["sig"] if refl else []) + rest
        if words:
            suffixes.add(" ".join(words))
        parts = {tuple(rest)}
        if not causative_kind(word, rest) and word.split("<")[0] not in NO_PASSIVE:
            # The passive leaves the object out (det utlöses); a causative's passive has
            # its own words, and a bare verb (vilja_ha_något) must not move.
            parts.add(tuple(without_object(word, rest)))
        for part in parts - {()}:
            movable.add(" ".join(part))
            suffixes.add(" ".join(part))
    movable.update(moved)
    suffixes.update(moved)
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
    lines.append("; The adverb of the progressive leaves a verb of a state (stative_lines).")
    lines += stative_drops
    lines.append("; The mark of a thing's verb walks to its subject (see thing_lines).")
    lines += thing_walk
    lines.append("; The mark of a person object's passive walks to its subject (person_lines).")
    lines += person_lines(person_forms)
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
    lines.append("; but a predicate of the object agrees with it: vi gjorde någon glad.")
    for person in ("pl1", "pl2", "pl3"):
        for adj, plural in plurals:
            lines.append(f'{{{person}}}"någon {plural}" "någon {adj}"')
    lines.append("; The predicate of a passive phrase after det: det är känt.")
    for predicate, neuter in NEUTER.items():
        lines.append(f'{{passive}}{{sg3}}"{predicate}" "{neuter}"')
    lines.append("; A reciprocal verb with one person as its subject: jag ser på någon.")
    for person in ("sg1", "sg2", "sg3"):
        lines.append(f'{{{person}}}"varandra" "någon"')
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
; and "inte", a reflexive (tvätta_sig) takes the person. A verb that needs an object has
; "något" or "någon" (utlösa_något, varna_någon), which the passive leaves out (det utlöses). <2> marks a verb of the second
; conjugation (köpa<2>: köper, köpte, köpt); strong, irregular and deponent verbs have
; irregular lines, written by the tool.
"""


def write_dictionary(text, data):
    """The dictionary text the tool writes; data is left holding it."""
    section = text.split("[Dictionary]", 1)[1]
    entries = entries_of(section) + [("", e) for e in CHECK_ENTRIES]
    words = {split_entry(e)[0].split("<")[0] for _, e in entries}
    # The verb of låta_döda_någon, whose passive is the sentence's verb.
    words |= {split_entry(e)[2][0] for _, e in entries
              if causative_kind(*split_entry(e)[::2]) == "ordered"}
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
                 "ångra_sig", "hoppas", "förstå", "klä_på_sig", "utlösa<2>_något", "ta_hand_om_någon",
                 "göra_någon_glad"]
