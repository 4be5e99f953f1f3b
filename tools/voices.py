"""The rules that decide a verb's voices and the particulars of its pronominal
voice, shared by tools/import_verbs.py (which applies them) and
tools/audit_voices.py (which checks data/verbe.txt against them).

hunspell-fr tags a verb's pronominal use with one letter:
  q  a pronominal use besides the plain verb (laver: se laver)
  p  pronominal only (se souvenir)
  r  reciprocal only (s'entraider)
  e  pronominal with "en" only (s'en aller, s'en venir, il s'en faut)
  x  a restricted pronominal use: third person or impersonal (il s'agit,
     il se peut, ça se mange), or a reciprocal one (ils se ressemblent)
The engine writes "me, te, se..." before every person; it cannot write "en"
nor limit the pronominal voice to one person.  So:
"""

# The pronominal voice is shown for q, p and r.  For e and x it is not,
# except for the x verbs below, whose pronominal voice exists in every
# person (reflexive or reciprocal).
PRONOMINAL_TAGS = ("q", "p", "r")
PRONOMINAL_X = {
    "accompagner": "je m'accompagne au piano",
    "correspondre": "nous nous correspondons",
    "convenir": "nous nous sommes convenu",
    "équivaloir": "ces méthodes s'équivalent, nous nous équivalons",
    "fuir": "ils se fuient",
    "poursuivre": "nous nous poursuivons",
    "quitter": "nous nous sommes quittés",
    "rejoindre": "nous nous sommes rejoints",
    "remplacer": "nous nous remplaçons",
    "ressembler": "nous nous ressemblons",
    "ressentir": "je me ressens de ma chute",
    "suivre": "nous nous suivons",
    "valoir": "nous nous valons",
}

# Impersonal pronominal verbs: the pronominal voice exists in the third
# person singular only, with an invariable participle (hunspell-fr's x).
IMPERSONAL_PRONOMINAL = {
    "agir": "il s'agit de, il s'est agi de",
}

# A direct object makes the passive voice, except where the object is a
# measure or the verb a modal or auxiliary: no "je suis pu", "il est valu".
NO_PASSIVE = {
    "avoir": "auxiliary",
    "ravoir": "infinitive only, as avoir",
    "pouvoir": "modal: *je suis pu",
    "valoir": "the object is a price or a worth: *il est valu",
    "revaloir": "je te le revaudrai: no passive",
    "coûter": "the object is a price: *il est coûté",
}

# Verbs whose reflexive pronoun is an indirect object (parler à quelqu'un:
# ils se sont parlé): the participle of the pronominal voice stays
# invariable.  Only verbs whose "se" is always indirect are listed; where
# it may be direct (se dire satisfait, les lettres se sont écrites,
# se donner à une cause) the participle agrees, as for every other verb.
INVARIABLE_PARTICIPLE = {
    "appartenir": "elles se sont appartenu",
    "arroger": "ils se sont arrogé des droits",
    "complaire": "elles se sont complu",
    "convenir": "ils se sont convenu",
    "demander": "elles se sont demandé pourquoi",
    "déplaire": "elles se sont déplu",
    "entre-nuire": "ils se sont entre-nui",
    "mentir": "ils se sont menti",
    "nuire": "ils se sont nui",
    "parler": "ils se sont parlé",
    "permettre": "elles se sont permis de venir",
    "plaire": "elles se sont plu",
    "procurer": "elles se sont procuré des livres",
    "reparler": "ils se sont reparlé",
    "ressembler": "ils se sont ressemblé",
    "rire": "ils se sont ri de nous",
    "sourire": "elles se sont souri",
    "succéder": "elles se sont succédé",
    "suffire": "ils se sont suffi",
    "survivre": "ils se sont survécu",
    "téléphoner": "ils se sont téléphoné",
}

# Verbs whose pronominal voice has no compound tenses.
NO_COMPOUND_PRONOMINAL = {
    "mourir": "je me meurs, but no *je me suis mort",
}

# The usual auxiliary of each verb that takes both (auxiliary 3 in
# data/verbe.txt): the one its tables show when nothing else asks for the
# other.  Written from French usage: the verbs of movement and of change of
# state take "être" in their intransitive use, which is their commonest one
# (je suis sorti, il est monté), "avoir" with a direct object (j'ai sorti
# la voiture); the others keep "avoir" where the intransitive use with it is
# the ordinary one (il a disparu, le délai a expiré, j'ai demeuré à Paris).
USUAL_AUXILIARY = {
    "accourir": (2, "ils sont accourus"),
    "apparaître": (2, "il est apparu"),
    "apparaitre": (2, "il est apparu (1990 spelling)"),
    "convenir": (1, "cela m'a convenu; être for agree, now rare: nous sommes convenus"),
    "demeurer": (1, "il a demeuré à Paris; être for remain: il est demeuré muet"),
    "descendre": (2, "je suis descendu"),
    "disparaître": (1, "il a disparu"),
    "disparaitre": (1, "il a disparu (1990 spelling)"),
    "échapper": (1, "il a échappé au danger"),
    "éclore": (2, "les fleurs sont écloses"),
    "entrer": (2, "je suis entré"),
    "expirer": (1, "le délai a expiré"),
    "monter": (2, "je suis monté"),
    "passer": (2, "je suis passé chez toi"),
    "redescendre": (2, "je suis redescendu"),
    "remonter": (2, "je suis remonté"),
    "rentrer": (2, "je suis rentré"),
    "repartir": (2, "je suis reparti"),
    "repasser": (1, "j'ai repassé le linge"),
    "ressortir": (2, "je suis ressorti"),
    "ressusciter": (2, "il est ressuscité"),
    "retourner": (2, "je suis retourné"),
    "seoir": (1, "no compound tenses"),
    "sortir": (2, "je suis sorti"),
    "trépasser": (1, "il a trépassé"),
}

# Properties in data/particularites.inc (engine/Mot.h).
INVARIABLE_BIT = 1
NO_COMPOUND_BIT = 2
IMPERSONAL_BIT = 4
USUAL_ETRE_BIT = 8
IMPERSONAL_VERB_BIT = 16

# The models of the impersonal verbs: their third person singular is the
# impersonal "il" (il faut, il neige, il chaut, il appert), never "elle".
IMPERSONAL_MODELS = {45, 46, 91, 113, 114, 122, 123}


def pronominal(inf, entries):
    """Does the verb get the pronominal voice, from its hunspell entries?"""
    tags = [e["pron"] for e in entries]
    return (any(t in PRONOMINAL_TAGS for t in tags)
            or ("x" in tags and (inf in PRONOMINAL_X or inf in IMPERSONAL_PRONOMINAL)))


def passive(inf, direct, only_pronominal):
    return direct and not only_pronominal and inf not in NO_PASSIVE


def consonant_y(inf):
    """A y before a vowel is a consonant: je yodle, not j'yodle."""
    return len(inf) > 1 and inf[0] == "y" and inf[1] in "aeiouéèêâîôû"


def particulars(verbs=()):
    """infinitive -> bits of data/particularites.inc; `verbs` (the entries
    of data/verbe.txt) give the impersonal ones by their model."""
    out = {}
    for v in verbs:
        if v["model"] in IMPERSONAL_MODELS:
            out[v["inf"]] = out.get(v["inf"], 0) | IMPERSONAL_VERB_BIT
    for v in INVARIABLE_PARTICIPLE:
        out[v] = out.get(v, 0) | INVARIABLE_BIT
    for v in NO_COMPOUND_PRONOMINAL:
        out[v] = out.get(v, 0) | NO_COMPOUND_BIT
    for v in IMPERSONAL_PRONOMINAL:
        out[v] = out.get(v, 0) | IMPERSONAL_BIT | INVARIABLE_BIT
    for v, (aux, _) in USUAL_AUXILIARY.items():
        if aux == 2:
            out[v] = out.get(v, 0) | USUAL_ETRE_BIT
    return out
