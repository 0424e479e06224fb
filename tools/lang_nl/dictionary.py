"""The generated sections of the Dutch dictionary: the theme words and their rules, the
irregular lines of strong and irregular verbs, and the substitution lines."""
import re
import sys
from pathlib import Path

from rule_model import read_table, read_verb_uses

HERE = Path(__file__).resolve().parent

# ---------------------------------------------------------------------------------------
# Theme words: name and the word of "schrijven" that stands for it in the templates. Words
# that are spelt alike get "{}" or "_" inside, which the program removes when it shows the
# sentence; those come before the plain ones, so that a plain word never matches inside a
# marked one that is still waiting for its replacement.
THEMES = [
    ("base", None),           # the dictionary word itself (op#bellen)
    ("c1", None),             # core forms: stem, 2nd, 3rd person, past sg and pl, participle
    ("c2", None),
    ("c3", None),
    ("cv", None),
    ("cw", None),
    ("cpp", None),
    ("vcmp", "{vcmp}"),       # the passive's words (cmp, pp, pp0), which PASSIVE_SENSE can
    ("vpp", "ge___schreven"),  # give an entry of its own
    ("vpp0", "ge__schreven"),
    ("pp", "geschreven"),
    ("cit", "s{}{}chrijven"),  # citation form: zich wassen
    ("te", "te_schrijven"),
    ("inf", "_schrijven"),    # infinitive with its complement, also "als we opbellen"
    ("inf0", "__schrijven"),  # infinitive in a cluster, its complement in the slot cmp
    ("pp0", "ge{}schreven"),  # participle in a cluster
    ("s1", "_schrijf"),       # end of a subordinate clause
    ("s2", "_schrijft"),
    ("s3", "__schrijft"),
    ("sv", "_schreef"),
    ("sw", "_schreven"),
    ("n2", "schr{}ijft"),     # finite verb of a main clause; je schrijft
    ("n1", "schrijf"),
    ("n3", "schrijft"),
    ("np", "schrijven"),
    ("nv", "schreef"),
    ("nw", "schreven"),
    ("h1", "heb"),            # perfect auxiliary: heb/ben, hebt/bent, heeft/is, hebben/zijn
    ("h2", "hebt"),
    ("h3", "heeft"),
    ("hp", "hebben"),
    ("hv", "had"),
    ("hw", "hadden"),
    ("zich", "{zich}"),       # reflexive pronoun, glued to the word before it: "_zich"
    ("prt", "{prt}"),         # separable particle at the end of a main clause: "_op"
    ("cmp", "{cmp}"),         # complement before the verbs that close a clause: "_de_tafel"
    ("hij", "hij"),           # subject of the third person: het for IT_SUBJECT
    ("het", "h{}et"),         # subject of a passive: hij for a person object (iemand%kwetsen)
    ("men", "m{}en"),         # subject of a gerund: het for IT_SUBJECT
]
THEME_NAMES = [t for t, _ in THEMES]

# Particles written together with the verb (opbellen, schoonmaken) stand before "#";
# complements written apart (boos worden, de tafel dekken) before "%", with "~" for a
# blank inside them. Both follow the finite verb of a main clause: ik word boos, ik dek de
# tafel, ik bel op.
INSEPARABLE = ["her", "ont", "ver", "be", "ge", "er"]
MAX_BLANKS = 3
VOICELESS = "kfpsx"
VOICED = "bglmnrjw"
PART = "{~~#%*}"


def body(kind):
    """Pattern alternatives that take a stem ending in -en (without prefix) to the stem
    (kind "stem"), the past singular ("past") or the participle without ge- ("pp")."""
    end = {"stem": {"t": "", "vl": "", "d": "", "vd": ""},
           "past": {"t": "+te", "vl": "+te", "d": "+de", "vd": "+de"},
           "pp": {"t": "", "vl": "+t", "d": "", "vd": "+d"}}[kind]
    classes = [("t", "{t}"), ("vl", "{" + VOICELESS + "}"), ("d", "{d}"),
               ("vd", "{" + VOICED + "}")]
    alts = {"double": [], "unstressed": [], "long": [], "vz": [], "ch": [], "rest": []}
    for cls, pat in classes:
        # A doubled consonant is written once: bellen bel, zetten zet, pakken pak.
        alts["double"].append(f"*{{aeiou}}{pat}-$en{end[cls]}")
        # A long vowel in an open syllable is written double: maken maak, horen hoor (not
        # before w or j: sjouwen, waarschuwen).
        pat_long = pat.replace("j", "").replace("w", "")
        alts["long"].append(f"*{{~aeiou}}{{aeou}}+$={pat_long}-en{end[cls]}")
        alts["long"].append(f"{{aeou}}+$={pat_long}-en{end[cls]}")
        alts["rest"].append(f"*{{aeiouy}}*{pat}-en{end[cls]}")
    # An unstressed e before l, r, n, m stays single: wandelen wandel, luisteren luister.
    alts["unstressed"].append(f"*{{aeiou}}*{{~aeiou}}e{{lrnm}}-en{end['vd']}")
    # v and z become f and s at the end of the stem, the ending stays voiced.
    for src, dst in (("v", "f"), ("z", "s")):
        alts["long"].append(f"*{{~aeiou}}{{aeou}}+$-{src}+{dst}-en{end['vd']}")
        alts["vz"].append(f"*{{aeiouy}}*-{src}+{dst}-en{end['vd']}")
    alts["ch"].append(f"*{{aeiouy}}*ch-en{end['vl']}")
    # -iëren: kopiëren kopieer; -iën: ruziën ruzie; a stem ending in a vowel: draaien draai
    alts["long"].insert(0, f"*i-ë+ee=r-en{end['vd']}")
    alts["long"].insert(0, f"*ue+e=r-en{end['vd']}")
    alts["rest"].append(f"*i-ë+e-n{end['vd']}")
    alts["rest"].append(f"*{{aeiou}}{{aeiouy}}-en{end['vd']}")
    return alts


def body_rule(kind, tags, guarded):
    """The stem alternatives in the order they are tried. guarded: after a prefix, where
    the rest must hold a vowel before its last consonant (be+llen is no prefix)."""
    a = body(kind)
    order = ["double"] + ([] if "e" in tags else ["unstressed"]) + ["long", "vz", "ch", "rest"]
    alts = [x for k in order for x in a[k]]
    if not guarded:
        alts.append("*-en" + {"stem": "", "past": "+de", "pp": "+d"}[kind])
    return alts


def particle_kept(k):
    """A complement with k blanks ("~"), copied as it is."""
    return PART + ("~" + PART) * k


def particle_apart(k):
    """The same with every "~" written as "_"."""
    return PART + ("-~+_=" + PART) * k


def apart(rest):
    """Alternatives for a complement before "%" with up to MAX_BLANKS blanks, each
    followed by rest."""
    return [particle_apart(k) + rest for k in range(MAX_BLANKS + 1)]


def core_rule(kind, tags):
    """Rule of a core form from the dictionary word; the particle and its "#" or "%"
    stay as they are (op#bel, de~tafel%dek, opgebeld, de~tafel%gedekt)."""
    if kind in ("stem", "past"):
        alts = ["*{#/%}=" + b for b in body_rule(kind, tags, False)]
        return " : ".join(alts + body_rule(kind, tags, False))
    plain = body_rule("pp", tags, False)
    guarded = body_rule("pp", tags, True)
    if "i" in tags:
        # voorspellen voorspeld: no ge- at all
        return " : ".join(plain)
    insep = "{" + "/".join(INSEPARABLE) + "}"
    alts = []
    # de~kamer%op#ruimen de~kamer%opgeruimd, voor#bereiden voorbereid, op#bellen opgebeld,
    # de~tafel%dekken de~tafel%gedekt
    for head in ("*%" + PART + "-#", "*-#", "*%"):
        if "n" not in tags:
            alts += [head + "=" + insep + b for b in guarded]
        if head == "*%":
            # iets%informeren iets%geïnformeerd
            alts += [head + "+geë-e=" + b for b in plain] + \
                [head + "+geï-i={~j}" + b for b in plain]
        alts += [head + "+ge=" + b for b in plain]
    if "n" not in tags:
        # bestellen besteld; the rest must look like a verb (bellen is no be-llen)
        alts += [insep + b for b in guarded]
    # ge- before e and i is written geë, geï: geëindigd, geïnformeerd; an unstressed
    # -eren after it: geërgerd, but geëmigreerd
    if "e" not in tags:
        alts += ["+geë-e=*{~aeiou}e{lrnm}-en+d"]
    alts += ["+geë-e=" + b for b in plain] + ["+geï-i={~j}" + b for b in plain]
    alts += ["+ge=" + b for b in plain]
    return " : ".join(alts)


def strip_particle():
    """n forms: the finite verb without its particle (op#bel: bel, de~kamer%op#ruim: ruim,
    iets%laat@openen: laat)."""
    alts = ["-" + particle_kept(k) + "%=*-@{~*}" for k in range(MAX_BLANKS + 1)]
    alts += ["*-@{~*}"]
    alts += ["-" + particle_kept(k) + "%" + PART + "#=*" for k in range(MAX_BLANKS + 1)]
    alts += ["-" + particle_kept(k) + "{#/%}=*" for k in range(MAX_BLANKS + 1)]
    return " : ".join(alts + ["*"])


def join_particle(te=""):
    """s forms, infinitive and te-infinitive: the particle joined to the verb (opbel,
    op_te_bellen) or before it (de_tafel_dek, iets_laat_openen, iets_te_laten_openen)."""
    alts = apart("-%+_" + ("te_" if te else "") + "=*-@+_=*")
    alts += [("+te_=" if te else "") + "*-@+_=*"]
    alts += [PART + "-#" + ("+_te_=" if te else "") + "*"]
    alts += apart("-%+_=" + PART + "-#" + ("+_te_=" if te else "") + "*")
    alts += apart("-%+_" + ("te_" if te else "") + "=*")
    alts.append(("+te_=" if te else "") + "*")
    return " : ".join(alts)


# Verbs whose subject is the weather or a thing: het regent, het doet pijn, het smelt.
IT_SUBJECT = """
barsten bevallen bliksemen bloeien dooien donderen donker%worden druppelen gebeuren
glanzen golven hagelen in#storten in~stukken%breken koken koud%worden lekken motregenen
ontkiemen ontploffen onweren ontstaan op~een~kier%gaan pijn%doen plaats#vinden regenen
rijpen rinkelen roesten rotten samen#smelten smelten sneeuwen spuiten stoffig%worden
stromen verdampen verstopt%raken vol#lopen volstaan vriezen waaien weergalmen weerklinken
zeer%doen gekreukt%raken
beantwoord%worden beëindigd%worden begonnen%worden bekendgemaakt%worden bepaald%worden
berekend%worden bereikt%worden betaald%worden bevestigd%worden bewezen%worden
gedaan%worden gedronken%worden gedrukt%worden gekookt%worden gelezen%worden
gemaakt%worden geannuleerd%worden gepubliceerd%worden geproduceerd%worden
gerepareerd%worden geschreven%worden gevierd%worden gewist%worden goedgekeurd%worden
ingevroren%worden ondertekend%worden opgericht%worden toegevoegd%worden
uitgedeeld%worden uitgelegd%worden uitgesteld%worden uitgezonden%worden verbeterd%worden
verhuurd%worden verkocht%worden vernieuwd%worden verwijderd%worden vastgesteld%worden
voltooid%worden
""".split()


def subject_rule(word="hij"):
    """het for the verbs of IT_SUBJECT, hij (or men) for the rest (up to MAX_BLANKS
    blanks)."""
    it = ["-" + w + "+het" for w in sorted(IT_SUBJECT, key=len, reverse=True)]
    return " : ".join(it + ["-{~*}" + "~{~*}" * k + "+" + word for k in range(MAX_BLANKS + 1)])


def passive_subject_rule():
    """hij for an entry whose object is a person (iemand%kwetsen: hij wordt gekwetst), er
    for one whose object follows a preposition (over~iets%oordelen: er wordt over iets
    geoordeeld), het for the rest (up to MAX_BLANKS blanks)."""
    person = ["-iemand%{~*}+hij"] + ["-iemand" + "~{~*}" * k + "%{~*}+hij"
                                     for k in range(1, MAX_BLANKS + 1)]
    after = [f"-{{~*}}~{o}%{{~*}}+er" for o in ("iets", "iemand")]
    return " : ".join(person + after +
                      ["-{~*}" + "~{~*}" * k + "+het" for k in range(MAX_BLANKS + 1)])


def rules_for(tags):
    """Rule lines of one tag (a string of tag letters, "" for none)."""
    tag = f"<{tags}>" if tags else ""
    aux = (["ben", "bent", "is", "zijn", "was", "waren"] if "z" in tags else
           ["heb", "hebt", "heeft", "hebben", "had", "hadden"])
    pronoun = "zich" if "r" in tags else "elkaar" if "w" in tags else ""
    complement = " : ".join("+_=" + particle_apart(k) + "-%{~*}" for k in range(MAX_BLANKS + 1))
    # de~tafel%gedekt: de_tafel_gedekt, and gedekt in a cluster (its complement in cmp)
    participle = "<cpp>" + " : ".join(apart("-%+_=*")) + " : *"
    cluster = "<cpp>" + " : ".join(["-" + particle_kept(k) + "%=*"
                                    for k in range(MAX_BLANKS + 1)]) + " : *"
    r = {
        "c1": core_rule("stem", tags),
        "c2": "<c1>*t : *+t",
        "c3": "<c1>*t : *+t",
        "cv": core_rule("past", tags),
        "cw": "<cv>*+n",
        "cpp": core_rule("pp", tags),
        "pp": participle,
        "inf": join_particle(),
        "te": join_particle("te"),
        "inf0": " : ".join(["-" + particle_kept(k) + "%=*-@+_=*"
                            for k in range(MAX_BLANKS + 1)] +
                           ["-" + particle_kept(k) + "%=" + PART + "-#=*"
                            for k in range(MAX_BLANKS + 1)] +
                           ["-" + particle_kept(k) + "%=*" for k in range(MAX_BLANKS + 1)]) +
        " : " + join_particle(),
        "pp0": cluster,
        "cmp": complement,
        "vcmp": complement,
        "vpp": participle,
        "vpp0": cluster,
        "cit": "<inf>" + (f"+{pronoun}_=*" if pronoun else "*"),
        "s1": "<c1>" + join_particle(),
        "s2": "<c2>" + join_particle(),
        "s3": "<c3>" + join_particle(),
        "sv": "<cv>" + join_particle(),
        "sw": "<cw>" + join_particle(),
        "hij": subject_rule(),
        "het": passive_subject_rule(),
        "men": subject_rule("men"),
        "n1": "<c1>" + strip_particle(),
        "n2": "<c2>" + strip_particle(),
        "n3": "<c3>" + strip_particle(),
        "np": strip_particle(),
        "nv": "<cv>" + strip_particle(),
        "nw": "<cw>" + strip_particle(),
        "prt": "<c1>" + " : ".join(
            ["+_=" + particle_apart(k) + "-%{~@*}@+_=*" for k in range(MAX_BLANKS + 1)] +
            ["-{~@*}@+_=*"] + ["+_=" + particle_apart(k) + "-%+_=" + PART + "-#{~*}" for k in range(MAX_BLANKS + 1)] +
            ["+_=" + particle_apart(k) + "-{#/%}{~*}" for k in range(MAX_BLANKS + 1)]),
    }
    # The auxiliary and the pronoun come from a form without particle (n1), which has no
    # "~" for the negated class to stop at.
    for name, word in zip(["h1", "h2", "h3", "hp", "hv", "hw"], aux):
        r[name] = "<n1>-{~*}+" + word
    if pronoun:
        r["zich"] = "<n1>-{~*}+_" + (RECIPROCAL if pronoun == "elkaar" else pronoun)
    return [f"{name}{tag}={r[name]}" for name in THEME_NAMES if name in r]


# ---------------------------------------------------------------------------------------
# Strong and irregular verbs, and weak verbs whose spelling the rules get wrong, by
# infinitive. Prefixed and separable verbs built on them get their own [Irregular] lines
# (the program looks the whole word up).
STRONG_FORMS = {line.split()[0]: line.split()
                for name in ("strong_verbs.txt", "weak_exceptions.txt")
                for line in read_table(HERE / name)}


def irregular_line(word):
    """Also gaan@zitten: a verb with an infinitive after it, which follows it at the end
    of a clause (ik ben gaan zitten, als ik ga zitten)."""
    if "@" in word:
        # An object before the verb stays before every form: iets%laten@openen.
        head, _, rest = word.partition("@")
        cmp, sep, verb = head.rpartition("%")
        if verb not in STRONG_FORMS:
            return None
        forms = [cmp + sep + f for f in STRONG_FORMS[verb]]
        return " ".join([word] + [f + "@" + rest for f in forms[1:6]] +
                        [forms[0] + "_" + rest])
    return _irregular_line(word)


def _irregular_line(word):
    """The [Irregular] line of a dictionary word built on a strong verb, or None. A
    particle keeps its "#" or "%" in front of the finite forms; an inseparable prefix joins
    every form and takes the place of ge-."""
    cut = max(word.rfind("#"), word.rfind("%"))
    particle, sep, verb = (word[:cut], word[cut], word[cut + 1:]) if cut >= 0 else ("", "", word)
    for split in range(len(verb)):
        prefix, root = verb[:split], verb[split:]
        if root not in STRONG_FORMS:
            continue
        if prefix and prefix not in INSEPARABLE + ["mis", "door", "over", "onder", "achter",
                                                   "voor", "om", "weer", "vol"]:
            continue
        forms = STRONG_FORMS[root]
        pp = forms[6]
        if prefix:
            # The prefix takes the place of ge-, and the diaeresis that kept ge- apart goes
            # with it: geërgerd, verergerd.
            pp = pp[2:] if pp.startswith("ge") else pp
            pp = prefix + {"ë": "e", "ï": "i"}.get(pp[:1], pp[:1]) + pp[1:]
        finite = [prefix + f for f in forms[1:6]]
        if particle:
            finite = [particle + sep + f for f in finite]
            if sep == "#":
                pp = particle + pp
            else:
                pp = particle + "%" + pp
        return " ".join([word] + finite + [pp])
    return None


# ---------------------------------------------------------------------------------------
# Substitution lines.

# Complements that start with one of these are definite: "niet" follows them.
DEFINITE = ("de", "het", "z'n")
# Predicates that keep "niet" before them (het is niet de moeite waard) and adjectives of
# a fixed "het" (ik ben het niet eens, ik heb het niet koud), after which "niet" follows
# the "het" alone.
PREDICATE = ("de~moeite~waard",)
HET_ADJECTIVE = ("eens", "gemakkelijk", "goed", "koud")

# Complements that are a noun without an article: they are negated with geen (ik verdien
# geen geld, ik neem geen ontslag), where adjectives and adverbs keep niet (ik word niet
# boos).
BARE_NOUNS = set("""
acht adem advies afscheid alarm aandacht aantekeningen angst baat belang belangstelling
belasting berichtjes bevelen bevoegdheid bezwaar boeken bomen borg boodschappen cadeau
commentaar contact drugs eerste~hulp energie eten examen foto's fouten gas geduld gehoor
geld geloof geluid genade geschiedenis gezelschap griep handen honger hout hulp huiswerk
huur indruk invloed jeuk klappen koffie koorts kou lering les liefde maatregelen medeleven
medelijden medicijnen moeite nieuws oefeningen offers onderdak onderzoek ontslag onzin
oorlog pauze pijn plannen plezier problemen promotie punten reclame ruimte ruzie schade
grappen schoten schulden spijt sporen stelling succes televisie thee tijd toestemming toneel
tranen troost tv vakantie verantwoordelijkheid verantwoording verbinding vertraging
vijanden vlam voorzorgsmaatregelen vorderingen vorm vrede vrienden water weerstand werk
wrok wroeging zelfmoord zin zorg zorgen
""".split())


def prepositional_objects(words):
    """The complements of a preposition and iets or iemand: aan iets, op iemand."""
    return [c.replace("~", " ") for c in sorted({w.partition("<")[0].split("%")[0]
                                                  for w in words if "%" in w})
            if len(c.split("~")) == 2 and c.split("~")[1] in ("iets", "iemand")]


# A letter no Dutch word holds, which keeps a word from the lines that would take it away.
MARK = "°"


def prepositional_lines(words):
    """"niet" before a preposition with iets or iemand: ik reken op niemand."""
    lines = []
    for cmp in sorted({w.partition("<")[0].split("%")[0] for w in words if "%" in w}):
        parts = cmp.split("~")
        if len(parts) == 2 and parts[1] in ("iets", "iemand"):
            lines.append('"niet {0} {1}" "{0} n{1}"'.format(*parts))
    return lines


def er_lines(words):
    """"niet" goes inside a complement of er and a preposition: ik zorg er niet voor, ik
    houd er niet van, ik ga er niet op af."""
    cmps = {w.partition("<")[0].split("%")[0].split("~")[0] for w in words if "%" in w}
    return ['"niet {0}" "er niet {1}"'.format(c, c[2:]) for c in sorted(cmps)
            if re.fullmatch(r"er(aan|in|naar|om|op|over|toe|uit|van|voor|mee|bij|door)", c)]


# Complements of worden that are adjectives, not participles: ik ben boos geworden.
WORDEN_ADJECTIVES = set("""
achterdochtig algemeen anders bedlegerig begaan beter beu bewust bleek boos breder dieper
dik dikker donker donkerder doof dronken dunner duurder eenzaam gaar geel gek gevoelloos
groen groter hard hees heet heviger invalide kleiner korter koud langer lichter makkelijker
misselijk modderig moe moeilijker mooier nat nieuwsgierig ongeduldig onwel oud puntig rijk
rood smaller sterker stoffig troebel verliefd vlak vochtig volwassen vrij vuil wakker warm
waterig wijzer wild wit woedend zacht zeldzaam zenuwachtig ziek zoeter zuur zwaarder zwanger
""".split())


def passive_perfect_lines(words):
    """A passive entry (onderzocht worden) has the perfect of the passive, zijn and the
    participle alone: ik ben onderzocht, not ik ben onderzocht geworden."""
    cmps = {w.partition("<")[0].split("%")[0] for w in words
            if w.partition("<")[0].endswith("%worden")}
    participles = [c.replace("~", " ") for c in sorted(cmps)
                   if c.split("~")[-1] not in WORDEN_ADJECTIVES and re.search(r"(d|t|en)$", c)]
    # Also where the auxiliary comes between them: als ik onderzocht ben (geworden).
    return ['"{0}{1} geworden" "{0}{1}"'.format(c, aux) for c in participles
            for aux in ("", " ben", " bent", " is", " zijn", " was", " waren")]


def bare_noun_lines(words):
    """"niet" before a bare noun complement becomes geen: ik heb geen geld verdiend."""
    cmps = {w.partition("<")[0].split("%")[0] for w in words if "%" in w}
    return ['"niet {0}" "geen {0}"'.format(c.replace("~", " "))
            for c in sorted(cmps & BARE_NOUNS)]

# Dutch has no passive of laten or doen with an infinitive (het wordt laten openen, hij
# werd laten wachten), so the passive of a causative reads as a passive of its own: the
# verb's participle where the caused act is done to the object (het wordt geopend), else
# a wording that says what was done to it (hij werd opgehouden).
CAUSATIVE_PASSIVE = {
    "laten bekleden": "bekleed", "laten betalen": "betaald", "laten brengen": "gebracht",
    "laten bungelen": "neergelaten", "laten doden": "gedood", "laten doen": "gedaan",
    "laten doorboren": "doorboord", "laten drijven": "te water gelaten",
    "laten drukken": "gedrukt", "laten gieten": "gegoten", "laten halen": "gehaald",
    "laten horen": "ten gehore gebracht", "laten instappen": "aan boord gebracht",
    "laten klinken": "geluid", "laten knippen": "geknipt", "laten komen": "besteld",
    "laten leunen": "neergezet", "laten lezen": "gelezen", "laten lijden": "gekweld",
    "laten maken": "gemaakt", "laten naaien": "genaaid", "laten onderzoeken": "onderzocht",
    "laten ontploffen": "opgeblazen", "laten openen": "geopend",
    "laten ophangen": "opgehangen", "laten regenen": "uitgestort",
    "laten reserveren": "gereserveerd", "laten rijpen": "tot rijping gebracht",
    "laten rotten": "tot rotting gebracht", "laten rusten": "tot rust gebracht",
    "laten schreeuwen": "aan het schreeuwen gebracht", "laten schrijven": "geschreven",
    "laten schrikken": "bang gemaakt", "laten spelen": "gespeeld",
    "laten stromen": "vergoten", "laten trekken": "getrokken", "laten vallen": "neergehaald",
    "laten vliegen": "opgelaten", "laten voelen": "voelbaar gemaakt",
    "laten voltooien": "voltooid", "laten wachten": "opgehouden",
    "laten weten": "meegedeeld", "laten wennen": "gewend gemaakt", "laten weven": "geweven",
    "laten winnen": "aan de winst geholpen", "laten zakken": "neergelaten",
    "laten zeggen": "gezegd", "laten zinken": "tot zinken gebracht",
    "laten zitten": "in de steek gelaten", "doen barsten": "tot barsten gebracht",
    "doen herleven": "tot leven gewekt", "doen instorten": "tot instorten gebracht",
    "doen verbleken": "gebleekt", "doen walgen": "met afkeer vervuld",
    "doen denken": "herinnerd", "laten drinken": "gelaafd", "laten proeven": "getrakteerd",
    "laten luisteren": "tot luisteren gebracht", "laten zwemmen": "aan het zwemmen gebracht"}


def causative_lines(words):
    """The passive of laten or doen with an infinitive: het wordt geopend."""
    verbs = {m.group(1) + " " + m.group(2) for w in words
             for m in [re.search(r"\b(laten|doen)@([a-zë]+)", w)] if m}
    return ['{{passive}}"{0}" "{1}"'.format(v, CAUSATIVE_PASSIVE[v])
            for v in sorted(verbs) if v in CAUSATIVE_PASSIVE]


def definite_lines(words):
    """"niet" follows a definite complement (ik dek de tafel niet, ik heb de tafel niet
    gedekt); a template puts it before every complement, so each definite one gets a line
    of its own. The noun phrase is the article and the next word: ik ga de pijp niet uit."""
    lines = []
    for cmp in sorted({w.partition("<")[0].split("%")[0] for w in words if "%" in w}):
        parts = cmp.split("~")
        if parts[0] not in DEFINITE or len(parts) < 2 or cmp in PREDICATE:
            continue
        np = parts[:1] if parts[0] == "het" and parts[1] in HET_ADJECTIVE else parts[:2]
        rest = parts[len(np):]
        lines.append('"niet {}" "{} niet{}"'.format(
            " ".join(parts), " ".join(np), "".join(" " + r for r in rest)))
    return lines


# The pronoun of a reciprocal verb (kussen<w>) until the lines that read it as elkaar or,
# in the singular, as iemand; the mark keeps it apart from elkaar in uit elkaar.
RECIPROCAL = "elkaar°"


def substitutes(words=()):
    # elkaar stays: it is also part of complements such as uit elkaar.
    # The definite complements come before z'n becomes mijn, so that one line serves
    # every person.
    return ["; A definite complement comes before niet (ik dek de tafel niet).",
            *definite_lines(words),
            "; The passive has no reflexive pronoun (er wordt gewassen) and no object: the",
            "; object is its subject (iets vertellen: het wordt verteld).",
            "; An object after a preposition stays (ik word aan iets herinnerd), but not the",
            "; one after the van of in plaats van (in plaats van geschreven te worden).",
            '{passive}"plaats van iets" "plaats van"', '{passive}"plaats van iemand" "plaats van"',
            *[f'{{passive}}"{c}" "{c}{MARK}"' for c in prepositional_objects(words)],
            '{passive}"zich" ""', '{passive}"iets" ""', '{passive}"iemand" ""',
            *[f'"{w}{MARK}" "{w}"' for w in ("iets", "iemand")],
            "; The passive of laten with a verb whose object it has: het wordt geopend.",
            *causative_lines(words),
            "; A passive entry (vertrapt worden) has the perfect of the passive (ik ben",
            "; vertrapt) and in the passive keeps one worden.",
            *passive_perfect_lines(words),
            '{passive}"geworden worden" "worden"', '{passive}"geweest worden" "worden"',
            *[f'{{passive}}"{w} {pp}" "{w}"' for pp in ("geworden", "geweest")
              for w in ("word", "wordt", "worden", "werd", "werden")],
            "; The reflexive pronoun follows the person; hij, ze and men keep zich.",
            '{sg1}"zich" "me"', '{sg2}"zich" "je"', '{pl1}"zich" "ons"', '{pl2}"zich" "je"',
            "; elkaar of a reciprocal verb is someone in the singular (ik kus iemand, ik kus",
            "; niemand), also in another complement's place (uit elkaar stays).",
            *[f'{{{p}}}{{~passive}}"{RECIPROCAL}{w}" "{n}"' for p in ("sg1", "sg2", "sg3")
              for w, n in ((" niet", "niemand"), ("", "iemand"))],
            f'"{RECIPROCAL}" "elkaar"',
            "; So is the partner of a group verb (met elkaar afspreken: ik spreek met iemand",
            "; af, ik spreek met niemand af).",
            *[f'{{{p}}}{{~passive}}"{w}met elkaar" "met {n}"' for p in ("sg1", "sg2", "sg3")
              for w, n in (("niet ", "niemand"), ("", "iemand"))],
            "; So does the possessive of a complement (z'n tanden poetsen: ik poets mijn tanden).",
            '{sg1}"z\'n" "mijn"', '{sg2}"z\'n" "je"', '{pl1}"z\'n" "onze"',
            '{pl2}"z\'n" "jullie"', '{pl3}"z\'n" "hun"', '"z\'n" "zijn"',
            "; An indefinite complement is negated with geen (ik maak geen foto), iets and",
            "; iemand with niets and niemand (ik heb niets verteld).",
            '"niet een" "geen"', '"niet iets" "niets"', '"niet iemand" "niemand"',
            *prepositional_lines(words),
            "; niet goes inside er and its preposition (ik zorg er niet voor).",
            *er_lines(words),
            "; A bare noun complement is negated with geen (ik verdien geen geld).",
            *bare_noun_lines(words)]


def rules_section(tags_used):
    lines = ["theme=" + " ".join(THEME_NAMES)]
    lines += [f"default_{t}={d}" for t, d in THEMES if d]
    for tags in sorted(tags_used):
        lines.append("")
        lines.append(f"; {'<' + tags + '>' if tags else 'Without a tag'}")
        lines += rules_for(tags)
    return lines


def dictionary_words(text):
    """(key, entry) of every dictionary line."""
    section = text.split("[Dictionary]", 1)[1]
    for line in section.splitlines():
        line = line.split(";", 1)[0].strip()
        if "=" in line:
            key, value = line.split("=", 1)
            for entry in value.split(" ")[0].split(","):
                yield key, entry


def inflected(entry):
    s = re.sub(r"^(\{[^}]*\})+", "", entry)
    s = re.sub(r"^(\([^)]*\))+_*", "", s)
    while "_" in s and re.search(r"[({]", s.split("_")[0]):
        s = s.split("_", 1)[1]
    return s.split("_")[0]


def tags_of(word):
    return word.partition("<")[2].rstrip(">")


def generated_sections(text):
    words = sorted({inflected(e) for _, e in dictionary_words(text)})
    tags_used = {tags_of(w) for w in words + list(CHECK_FORMS)}
    irregular = []
    seen = set()
    for w in words + list(CHECK_FORMS):
        base = w.partition("<")[0]
        line = irregular_line(base)
        if line and base not in seen:
            seen.add(base)
            irregular.append(line.replace(" -", ""))
    for base in ("zijn", "hebben", "komen", "gaan", "schrijven"):
        if base not in seen:
            irregular.append(irregular_line(base))
            seen.add(base)
    return rules_section(tags_used), substitutes(words), sorted(irregular)


# A reflexive entry (zich afvragen), one of zijn with an adjective (jaloers zijn) and one
# whose object is er with a preposition (ervan houden) have no personal passive (ik werd
# afgevraagd, ik werd ervan gehouden): where the Turkish verb takes an object, its passive
# reads, for each such entry, as a participle of that passive's sense, written like a
# dictionary word (sevildim: ik werd bemind; merak edildim: ik werd met spanning afgewacht).
PASSIVE_SENSE = {
    "aan#trekken<r>": "serieus%genomen", "af#vragen<r>": "met~spanning%afgewacht",
    "eraan%trekken": "heen~en~weer%getrokken", "erin%proppen": "erin%gepropt",
    "erin%voorzien<i>": "van~het~nodige%voorzien", "ernaar%verlangen": "met~verlangen%verwacht",
    "erom%geven": "belangrijk%gevonden", "erom%vechten": "weggegrist",
    "erom%vragen": "gevraagd", "erop%mikken": "als~doelwit%gekozen",
    "erover%waken": "bewaakt", "ervan%houden": "bemind", "ervoor%zorgen": "verzorgd",
    "herinneren<r>": "herinnerd", "jaloers%zijn<z>": "met~jaloezie%bekeken",
    "nieuwsgierig%zijn<z>": "met~belangstelling%gevolgd",
    "voor#stellen<r>": "voor~de~geest%gehaald", "zorgen%maken<r>": "met~bezorgdheid%gevolgd",
    # An intransitive verb (ik denk aan iets terug: ik werd teruggedacht)
    "terug#denken": "in~herinnering%gehouden"}


def without_personal_passive(entry):
    """Whether an entry has no personal passive of its own (see PASSIVE_SENSE)."""
    base, tags = entry.partition("<")[0], tags_of(entry)
    return entry in PASSIVE_SENSE or "r" in tags or base.endswith("%zijn") or bool(re.match(r"er[a-z]+%", base))


def passive_sense_lines(text, data):
    """The [Irregular] lines that give each entry of PASSIVE_SENSE, where a verb with an
    object has it, the passive's words vcmp, vpp and vpp0 after its core forms; "{}" for an
    empty complement, which the rule of vcmp would otherwise fill in."""
    uses = read_verb_uses()
    lines = {}
    for key, entry in dictionary_words(text):
        word = inflected(entry)
        if uses.get(key) not in ("t", "s") or not without_personal_passive(word):
            continue
        if word not in PASSIVE_SENSE:
            sys.exit(f"{key}={word}: an entry without a personal passive of a verb with an "
                     "object needs its passive in PASSIVE_SENSE")
        cmp, _, pp = PASSIVE_SENSE[word].rpartition("%")
        cmp = cmp.replace("~", "_")
        core = data.expand_word(word)[:THEME_NAMES.index("vcmp")]
        core[0] = core[0].partition("<")[0]
        lines[core[0]] = " ".join(core + ["_" + cmp if cmp else "{}",
                                          (cmp + "_" if cmp else "") + pp, pp])
    return lines


def write_dictionary(text, data=None):
    """The dictionary with its generated sections; the lines of PASSIVE_SENSE need data,
    the Rules process with the dictionary of a run without them loaded."""
    rules, subs, irregular = generated_sections(text)
    if data:
        sense = passive_sense_lines(text, data)
        irregular = sorted([line for line in irregular if line.split(" ")[0] not in sense] +
                           list(sense.values()))
    head, rest = text.split("[Rules]", 1)
    tail = rest[rest.index("[Dictionary]"):]
    out = (head + "[Rules]\n" + "\n".join(rules) + "\n\n[Substitute]\n" + "\n".join(subs) +
           "\n\n[Irregular]\n" + "\n".join(irregular) + "\n\n" + tail)
    return out


# Forms the data must give: base, c1, c2, c3, cv, cw, pp and the f, n, s sets.
CHECK_FORMS = {
    "zijn<z>": "ben bent is was waren geweest",
    "hebben": "heb hebt heeft had hadden gehad",
    "gaan<z>": "ga gaat gaat ging gingen gegaan",
    "komen<z>": "kom komt komt kwam kwamen gekomen",
    "op#bellen": "op#bel op#belt op#belt op#belde op#belden opgebeld",
    "maken": "maak maakt maakt maakte maakten gemaakt",
    "leven": "leef leeft leeft leefde leefden geleefd",
    "reizen<z>": "reis reist reist reisde reisden gereisd",
    "wandelen": "wandel wandelt wandelt wandelde wandelden gewandeld",
    "praten": "praat praat praat praatte praatten gepraat",
    "zetten": "zet zet zet zette zetten gezet",
    "antwoorden": "antwoord antwoordt antwoordt antwoordde antwoordden geantwoord",
    "lachen": "lach lacht lacht lachte lachten gelachen",
    "betalen": "betaal betaalt betaalt betaalde betaalden betaald",
    "bellen": "bel belt belt belde belden gebeld",
    "studeren<e>": "studeer studeert studeert studeerde studeerden gestudeerd",
    "informeren<en>": "informeer informeert informeert informeerde informeerden geïnformeerd",
    "eindigen": "eindig eindigt eindigt eindigde eindigden geëindigd",
    "voor#bereiden": "voor#bereid voor#bereidt voor#bereidt voor#bereidde voor#bereidden "
                     "voorbereid",
    "de~tafel%dekken": "de~tafel%dek de~tafel%dekt de~tafel%dekt de~tafel%dekte "
                       "de~tafel%dekten de_tafel_gedekt",
    "boodschappen%doen": "boodschappen%doe boodschappen%doet boodschappen%doet boodschappen%deed "
                         "boodschappen%deden boodschappen_gedaan",
    "verloren%gaan<z>": "verloren%ga verloren%gaat verloren%gaat verloren%ging verloren%gingen "
                        "verloren_gegaan",
    "boos%worden<z>": "boos%word boos%wordt boos%wordt boos%werd boos%werden boos_geworden",
    "voorspellen<i>": "voorspel voorspelt voorspelt voorspelde voorspelden voorspeld",
    "op#staan<z>": "op#sta op#staat op#staat op#stond op#stonden opgestaan",
    "wassen<r>": "was wast wast waste wasten gewassen",
    "aan#kleden<r>": "aan#kleed aan#kleedt aan#kleedt aan#kleedde aan#kleedden aangekleed",
    "naaien": "naai naait naait naaide naaiden genaaid",
    "verhuizen<z>": "verhuis verhuist verhuist verhuisde verhuisden verhuisd",
    "openen": "open opent opent opende openden geopend",
    "horen": "hoor hoort hoort hoorde hoorden gehoord",
    "fietsen": "fiets fietst fietst fietste fietsten gefietst",
    "stoppen": "stop stopt stopt stopte stopten gestopt",
    "gebruiken": "gebruik gebruikt gebruikt gebruikte gebruikten gebruikt",
    "beven": "beef beeft beeft beefde beefden gebeefd",
    "verven": "verf verft verft verfde verfden geverfd",
    "herinneren<r>": "herinner herinnert herinnert herinnerde herinnerden herinnerd",
    "uit#nodigen": "uit#nodig uit#nodigt uit#nodigt uit#nodigde uit#nodigden uitgenodigd",
}
