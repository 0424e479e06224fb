"""The theme words of the French templates: the forms of the model verb "écrire" that stand
for the forms of the typed verb, their default words and their rules, and the core forms
of a verb as the program expands them."""
import re

SUBJECT = {1: "je", 2: "tu", 3: "il", 4: "nous", 5: "vous", 6: "ils"}
REFLEXIVE = {0: "se", 1: "me", 2: "te", 3: "se", 4: "nous", 5: "vous", 6: "se"}
ELIDING = {"je": "j'", "ne": "n'", "de": "d'", "me": "m'", "te": "t'", "se": "s'",
           "que": "qu'", "si": "s'"}
VOWELS = "aeiouyhéèêâîôûœ"
TAGS = ["", "<ê>", "<se>", "<h>", "<p>", "<a>"]

# The core forms of a verb, filled by the irregular lines or by the rules; no template holds
# them. i and f (imparfait, futur) come from the stems ist and fst; impr2, impr5 and
# impr4 are the reflexive imperatives (lave-toi, lavez-vous, lavons-nous).
CORE = (["inf", "p1", "p2", "p3", "p4", "p5", "p6", "pp", "fst", "ist",
         "s1", "s2", "s3", "s4", "s5", "s6", "imp2", "imp5", "imp4", "ppr", "impr2", "impr5", "impr4"]
        + [f"i{k}" for k in range(1, 7)] + [f"f{k}" for k in range(1, 7)])
CORE_RULES = {
    "p1": "*-er+e : *-ir+is : *-re+s",
    "p2": "*-er+es : *-ir+is : *-re+s",
    "p3": "*-er+e : *-ir+it : *d-re : *-re+t",
    "p4": "*g-er+eons : *-cer+çons : *-er+ons : *-ir+issons : *-re+ons",
    "p5": "*-er+ez : *-ir+issez : *-re+ez",
    "p6": "*-er+ent : *-ir+issent : *-re+ent",
    "pp": "*-er+é : *-ir+i : *-re+u",
    "fst": "*r-e : *",
    "ist": "<p4>*-ons",
    "s1": "<p6>*-ent+e", "s2": "<p6>*-ent+es", "s3": "<p6>*-ent+e",
    "s4": "<ist>*g-e+ions : *-ç+cions : *+ions",
    "s5": "<ist>*g-e+iez : *-ç+ciez : *+iez",
    "s6": "<p6>*",
    "imp2": "<p2>*e-s : *",
    "imp5": "<p5>*",
    "imp4": "<p4>*",
    "ppr": "<ist>*+ant",
    "impr2": "<imp2>*", "impr5": "<imp5>*", "impr4": "<p4>*",
    "i1": "<ist>*+ais", "i2": "<ist>*+ais", "i3": "<ist>*+ait",
    "i4": "<ist>*g-e+ions : *-ç+cions : *+ions", "i5": "<ist>*g-e+iez : *-ç+ciez : *+iez",
    "i6": "<ist>*+aient",
    "f1": "<fst>*+ai", "f2": "<fst>*+as", "f3": "<fst>*+a", "f4": "<fst>*+ons",
    "f5": "<fst>*+ez", "f6": "<fst>*+ont",
}

# Forms of the verbs that the sentences use around the main verb.
FIXED = {
    "être": {"pres": "suis es est sommes êtes sont", "imp": "étais étais était étions étiez étaient",
             "fut": "serai seras sera serons serez seront", "subj": "sois sois soit soyons soyez soient",
             "cond": "serais serais serait serions seriez seraient", "pp": "été", "aux": "avoir",
             "ppr": "étant"},
    "avoir": {"pres": "ai as a avons avez ont", "imp": "avais avais avait avions aviez avaient",
              "fut": "aurai auras aura aurons aurez auront", "subj": "aie aies ait ayons ayez aient",
              "cond": "aurais aurais aurait aurions auriez auraient", "pp": "eu", "aux": "avoir",
              "ppr": "ayant"},
    "pouvoir": {"pres": "peux peux peut pouvons pouvez peuvent",
                "imp": "pouvais pouvais pouvait pouvions pouviez pouvaient",
                "fut": "pourrai pourras pourra pourrons pourrez pourront",
                "subj": "puisse puisses puisse puissions puissiez puissent",
                "cond": "pourrais pourrais pourrait pourrions pourriez pourraient", "pp": "pu",
                "aux": "avoir", "ppr": "pouvant"},
    "devoir": {"pres": "dois dois doit devons devez doivent",
               "imp": "devais devais devait devions deviez devaient",
               "fut": "devrai devras devra devrons devrez devront",
               "subj": "doive doives doive devions deviez doivent",
               "cond": "devrais devrais devrait devrions devriez devraient", "pp": "dû",
               "aux": "avoir", "ppr": "devant"},
    "aller": {"pres": "vais vas va allons allez vont",
              "imp": "allais allais allait allions alliez allaient",
              "fut": "irai iras ira irons irez iront", "subj": "aille ailles aille allions alliez aillent",
              "cond": "irais irais irait irions iriez iraient", "pp": "allé", "aux": "être",
              "ppr": "allant"},
    "arriver": {"pres": "arrive arrives arrive arrivons arrivez arrivent", "imp2": "arrive",
                "imp5": "arrivez", "subj": "arrive arrives arrive arrivions arriviez arrivent"},
}


def elides(word):
    return word[:1].lower() in VOWELS


def join_clitics(words):
    """Words with elision: "je ai" becomes "j'ai", "si il" becomes "s'il"."""
    out = []
    for w in words:
        if out and out[-1].lower() in ELIDING and elides(w) and \
                not (out[-1].lower() == "si" and not w.startswith("il")):
            prev = out.pop()
            w = prev[0] + ELIDING[prev.lower()][1:] + w
        out.append(w)
    return out


# ---------------------------------------------------------------------------------------------
# Theme words of the templates.

class Theme:
    """A theme word that a template holds: the core form src of the verb with the clitics
    before it (subject je, ne, de, the reflexive pronoun), a constant auxiliary, or the
    participle with agreement."""

    def __init__(self, name, kind, src=None, clitics=(), person=0, cap=False, tense=None):
        self.name, self.kind, self.src, self.clitics = name, kind, src, tuple(clitics)
        self.person, self.cap, self.tense = person, cap, tense
        self.default = None


THEMES = {}
ORDER = []


def theme(kind, src=None, clitics=(), person=0, cap=False, tense=None, sentence_end=False):
    key = (kind, src, tuple(clitics), person, cap, tense)
    if key in THEMES:
        return THEMES[key]
    t = Theme(f"t{len(ORDER)}", kind, src, clitics, person, cap, tense)
    THEMES[key] = t
    ORDER.append(t)
    return t


def reflexive_src(src):
    return {"imp2": "impr2", "imp5": "impr5", "p4imp": "impr4"}.get(src, src)


def theme_text(t, forms, tag):
    """The text of theme t for a verb with these core forms and this tag (what the rules
    compute; for écrire, the default word)."""
    if tag in ("<p>", "<a>"):
        # expliquer<p>: être expliqué, content<a>: être content, the participle or the
        # adjective agreeing with a plural subject.
        pp = forms["pp" if tag == "<p>" else "inf"]
        pps = pp if pp[-1] in "sx" else pp + "s"
        if t.kind == "comp":
            return aux_text(t, "") + "_été_" + (pps if t.person >= 4 else pp)
        # The passive of a passive entry is the entry itself: il est apprécié.
        if t.kind == "pp":
            return pp
        if t.kind in ("ppc", "pps"):
            return pps
        return theme_text(t, core_forms("être"), "") + "_" + (pps if t.person >= 4 else pp)
    refl = tag == "<se>"
    if t.kind == "comp":
        pp = forms["pp"]
        if tag in ("<ê>", "<se>") and t.person >= 4 and pp[-1] not in "sx":
            pp += "s"
        return aux_text(t, tag) + "_" + pp
    if t.kind == "pps":
        pp = forms["pp"]
        return pp if pp[-1] in "sx" else pp + "s"
    if t.kind == "pp":
        return forms["pp"]
    src = t.src
    if refl and src in ("imp2", "imp5", "p4imp") and "ne" not in t.clitics:
        word = forms[reflexive_src(src)]
        words = list(t.clitics)
    else:
        word = forms["imp4" if src == "p4imp" else src]
        words = list(t.clitics)
        if refl:
            words.append(REFLEXIVE[t.person])
    if not words:
        text = word
    elif tag == "<h>" and word.startswith("h"):
        text = "_".join(words + [word])
    else:
        text = "_".join(join_clitics(words + [word])).replace("'_", "'")
    if "ne" in t.clitics:
        # pas right after the verb: je ne fais pas attention (faire_attention).
        text += "_pas"
    if t.cap:
        text = text[0].upper() + text[1:]
    return text


def aux_text(t, tag):
    """The auxiliary of a compound tense with the clitics before it and pas after it:
    j'ai, je suis (<ê>), je me suis (<se>), n'ai pas."""
    verb = "être" if tag in ("<ê>", "<se>") else "avoir"
    word = FIXED[verb][t.tense].split()[t.person - 1] if t.person else FIXED[verb][t.tense]
    words = list(t.clitics)
    if tag == "<se>":
        words.append(REFLEXIVE[t.person])
    text = "_".join(join_clitics(words + [word]))
    return text + ("_pas" if "ne" in t.clitics else "")


def theme_rule(t, tag):
    """The rule of theme t for entries with tag, in the pattern language."""
    if tag in ("<p>", "<a>"):
        src = "<pp>" if tag == "<p>" else "<inf>"
        if t.kind == "comp":
            aux = aux_text(t, "") + "_été"
            if t.person >= 4:
                return f"{src}+{aux}_=*{{sx}} : +{aux}_*+s"
            return f"{src}+{aux}_*"
        if t.kind == "pp":
            return f"{src}*"
        if t.kind in ("ppc", "pps"):
            return f"{src}*{{sx}} : *+s"
        etre = theme_text(t, core_forms("être"), "")
        if t.person >= 4:
            return f"{src}+{etre}_=*{{sx}} : +{etre}_*+s"
        return f"{src}+{etre}_*"
    refl = tag == "<se>"
    if t.kind == "comp":
        aux = aux_text(t, tag)
        if tag in ("<ê>", "<se>") and t.person >= 4:
            return f"<pp>+{aux}_=*{{sx}} : +{aux}_*+s"
        return f"<pp>+{aux}_*"
    if t.kind == "pps":
        return "<pp>*{sx} : *+s"
    if t.kind == "pp":
        return "<pp>*"
    src = t.src
    words = list(t.clitics)
    if refl and src in ("imp2", "imp5", "p4imp") and "ne" not in t.clitics:
        src = reflexive_src(src)
    else:
        if refl:
            words.append(REFLEXIVE[t.person])
    if src == "p4imp":
        src = "imp4"
    head = "<" + src + ">"
    cap = CAPITALS if t.cap else None
    pas = "+_pas" if "ne" in t.clitics else ""
    if not words:
        return head + (cap if cap else "*")
    plain = "+" + "_".join(words) + "_"
    if cap:
        plain = "+" + plain[1].upper() + plain[2:]
    last = words[-1]
    if last in ELIDING and tag != "<h>":
        elided = "_".join(words[:-1] + [ELIDING[last]]).replace("'_", "'").replace("_'", "'")
        if len(words) > 1:
            elided = "_".join(words[:-1]) + "_" + ELIDING[last]
        if cap:
            elided = elided[0].upper() + elided[1:]
        return f"{head}+{elided}={{{VOWELS}}}*{pas} : {plain}*{pas}"
    return head + plain + "*" + pas


CAPITALS = " : ".join(f"-{c}+{c.upper()}*" for c in "abcdefghijklmnopqrstuvwxyzéèêâîôûœ")


def assign_defaults(write_forms):
    """Each theme's default word: its text for écrire, made unique with "_" (a word character
    for the program, shown as a blank that it then drops): trailing for themes that a word
    always follows, leading for the rest."""
    used = set()
    for t in ORDER:
        text = theme_text(t, write_forms, "")
        trailing = t.cap
        # The program finds the defaults without regard to ASCII case and keeps a capital
        # A to Z of the text, so a default is written in lower case unless it begins with
        # a capital such as É, which the theme's rule then writes itself.
        d = lower_ascii(text[0]) + text[1:]
        while d in used:
            if d.endswith("_pas") or "_pas_" in d:
                d = d.replace("_pas", "__pas", 1) if "_pas" in d else d
            elif trailing:
                d = d + "_"
            else:
                d = "_" + d
        used.add(d)
        t.default = d
    # The program replaces the theme words in this order, whole words only: a default that
    # holds another one after an apostrophe (n'écris holds écris) must come first.
    ORDER.sort(key=lambda t: "'" not in t.default)
    for i, a in enumerate(ORDER):
        for b in ORDER[i + 1:]:
            if re.search(r"(?<![\w])" + re.escape(a.default) + r"(?![\w])", b.default):
                raise SystemExit(f"default {a.default!r} is replaced inside {b.default!r}")


def lower_ascii(text):
    return "".join(c.lower() if "A" <= c <= "Z" else c for c in text)


CORE_FORMS = {}


def core_forms(verb):
    """Every core form of a verb: its irregular forms, the rest by the rules."""
    return dict(CORE_FORMS[verb])
