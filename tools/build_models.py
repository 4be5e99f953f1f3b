#!/usr/bin/env python3
"""Write data/varnok.txt, the table of the conjugation models.

Each model is written here in a compact form: the stem pattern, the group,
and the simple tenses as endings.  This script expands them into the
stored layout: a header line and six person lines of 21 tab-separated
fields (tense 0 to 20), "p" in the compound tenses, "x" for the forms that
do not exist, the imperative in rows 0, 3 and 4, the infinitive, the past
infinitive and the present participle in row 0, and the four past
participles (masculine and feminine singular, masculine and feminine
plural) in rows 0 to 3; an invariable participle (été, pu, plu, fallu)
is repeated in the four slots.

An ending replaces the letters that the pattern covers at the end of the
infinitive; a "." in an ending stands for the letters that the "." of the
pattern captured (the consonants of "lever", "appeler", "céder").

Usage: python3 tools/build_models.py [output]   (default data/varnok.txt)
The file is written in code page 1252.
"""
import os
import sys

X = None  # a form that does not exist

ALL = (0, 1, 2, 3, 4, 5)


def _six(stem, ends):
    return [None if e is None else stem + e for e in ends]


def imparfait(s):
    return _six(s, ["ais", "ais", "ait", "ions", "iez", "aient"])


def futur(s):
    return _six(s, ["ai", "as", "a", "ons", "ez", "ont"])


def conditionnel(s):
    return _six(s, ["ais", "ais", "ait", "ions", "iez", "aient"])


def subjonctif(s1, s2=None):
    s2 = s1 if s2 is None else s2
    return [s1 + "e", s1 + "es", s1 + "e", s2 + "ions", s2 + "iez", s1 + "ent"]


PASSE = {
    "a": (["ai", "as", "a", "âmes", "âtes", "èrent"],
          ["asse", "asses", "ât", "assions", "assiez", "assent"]),
    "i": (["is", "is", "it", "îmes", "îtes", "irent"],
          ["isse", "isses", "ît", "issions", "issiez", "issent"]),
    "u": (["us", "us", "ut", "ûmes", "ûtes", "urent"],
          ["usse", "usses", "ût", "ussions", "ussiez", "ussent"]),
    "in": (["ins", "ins", "int", "înmes", "întes", "inrent"],
           ["insse", "insses", "înt", "inssions", "inssiez", "inssent"]),
}


def passe(kind, s):
    ps, si = PASSE[kind]
    return _six(s, ps), _six(s, si)


def participe(s):
    """The four past participles: masculine and feminine singular, masculine
    and feminine plural."""
    return [s, s + "e", s if s.endswith("s") else s + "s", s + "es"]


class Model:
    def __init__(self, num, pattern, group, c=False, **t):
        self.num, self.pattern, self.group, self.c = num, pattern, group, c
        self.t = t

    def lines(self):
        t = self.t
        rows = t.get("rows", ALL)
        empty = t.get("empty", False)
        cells = [["x"] * 21 for _ in range(6)]
        if not empty:
            simple = {0: "pres", 2: "impf", 4: "ps", 6: "fut", 8: "subj",
                      10: "subji", 14: "cond"}
            pp = t["pp"]
            has_pp = pp is not None and pp[0] is not None
            # a participle used only as an adjective (sis, féru): no compound tenses
            composes = has_pp and t.get("composes", True)
            for tense, key in simple.items():
                forms = t[key]
                for r in range(6):
                    if r in rows and forms is not None and forms[r] is not None:
                        cells[r][tense] = forms[r]
            compound = (1, 3, 5, 7, 9, 11, 15, 16)
            for r in rows:
                if composes:
                    for tense in compound:
                        cells[r][tense] = "p"
            imper = t.get("imper")
            imp_rows = (0, 3, 4)
            if imper is not None:
                for i, r in enumerate(imp_rows):
                    if imper[i] is not None and r in t.get("improws", imp_rows):
                        cells[r][12] = imper[i]
                        if composes:
                            cells[r][13] = t.get("imperpasse", "p")
            cells[0][17] = t["inf"]
            if composes and t.get("infpasse", pp[0]) is not None:
                cells[0][18] = t.get("infpasse", pp[0])
            if t.get("ppr") is not None:
                cells[0][19] = t["ppr"]
            if pp is not None:
                for r in range(4):
                    if pp[r] is not None:
                        cells[r][20] = pp[r]
        # "c": recognition cannot find the verbs through the first letter of
        # their "je" present form, which they lack (il neige, il faut,
        # ils s'entraident) or which begins with another letter (j'ai, je vais)
        c = self.c or (not empty and cells[0][0].startswith("x"))
        head = [str(self.num), self.pattern, "c" if c else "", str(self.group)] + [""] * 17
        out = ["\t".join(head)]
        for r in range(6):
            out.append("\t".join(cells[r]))
        return out


def first_group(num, pattern, strong, weak_e, weak_a, fut, inf, **kw):
    """A first-group model.  strong: stem of the stressed forms (je, tu, il,
    ils of the present); weak_e / weak_a: stem before an ending in e or i /
    in a, o or â; fut: stem of the future and conditional."""
    t = dict(
        pres=[strong + "e", strong + "es", strong + "e", weak_a + "ons", weak_e + "ez", strong + "ent"],
        impf=[weak_a + "ais", weak_a + "ais", weak_a + "ait", weak_e + "ions", weak_e + "iez", weak_a + "aient"],
        ps=[weak_a + "ai", weak_a + "as", weak_a + "a", weak_a + "âmes", weak_a + "âtes", weak_e + "èrent"],
        fut=futur(fut),
        subj=[strong + "e", strong + "es", strong + "e", weak_e + "ions", weak_e + "iez", strong + "ent"],
        subji=_six(weak_a, ["asse", "asses", "ât", "assions", "assiez", "assent"]),
        imper=[strong + "e", weak_a + "ons", weak_e + "ez"],
        cond=conditionnel(fut),
        inf=inf,
        ppr=weak_a + "ant",
        pp=[weak_e + "é", weak_e + "ée", weak_e + "és", weak_e + "ées"],
    )
    t.update(kw)
    return Model(num, pattern, 1, **t)


def third(num, pattern, group=3, c=False, **kw):
    """A model given tense by tense.  Keys: pres, impf (stem), ps/subji
    (from passe()), fut (stem), subj, imper, inf, ppr, pp, rows."""
    t = dict(kw)
    if isinstance(t.get("impf"), str):
        t["impf"] = imparfait(t["impf"])
    if isinstance(t.get("fut"), str):
        stem = t["fut"]
        t["fut"] = futur(stem)
        t.setdefault("cond", conditionnel(stem))
    if "passe" in t:
        kind, stem = t.pop("passe")
        if kind is None:
            t["ps"], t["subji"] = None, None
        else:
            t["ps"], t["subji"] = passe(kind, stem)
    return Model(num, pattern, group, c, **t)


def empty(num, group):
    return Model(num, ".", group, empty=True)


def regular_er(num, rows=ALL, **kw):
    return first_group(num, "-er", "", "", "", "er", "er", rows=rows, **kw)


MODELS = [
    third(1, "-avoir", c=True,
          pres=["ai", "as", "a", "avons", "avez", "ont"], impf="av", passe=("u", "e"),
          fut="aur", subj=["aie", "aies", "ait", "ayons", "ayez", "aient"],
          imper=["aie", "ayons", "ayez"], inf="avoir", ppr="ayant", pp=["eu", "eue", "eus", "eues"]),
    third(2, "-être", c=True,
          pres=["suis", "es", "est", "sommes", "êtes", "sont"], impf="ét", passe=("u", "f"),
          fut="ser", subj=["sois", "sois", "soit", "soyons", "soyez", "soient"],
          imper=["sois", "soyons", "soyez"], imperpasse="été", inf="être", ppr="étant",
          pp=["été"] * 4),
    empty(3, 0),
    empty(4, 0),
    # luire, reluire, nuire: participle without feminine or plural
    third(5, "-uire", pres=["uis", "uis", "uit", "uisons", "uisez", "uisent"], impf="uis",
          passe=("i", "uis"), fut="uir", subj=subjonctif("uis"),
          imper=["uis", "uisons", "uisez"], inf="uire", ppr="uisant", pp=["ui"] * 4),
    regular_er(6),
    first_group(7, "-cer", "c", "c", "ç", "cer", "cer"),
    first_group(8, "-ger", "g", "g", "ge", "ger", "ger"),
    first_group(9, "-e.er", "è.", "e.", "e.", "è.er", "e.er"),
    first_group(10, "-é.er", "è.", "é.", "é.", "é.er", "é.er"),
    first_group(11, "-e.er", "e..", "e.", "e.", "e..er", "e.er"),
    first_group(12, "-e.er", "è.", "e.", "e.", "è.er", "e.er"),
    first_group(13, "-éer", "é", "é", "é", "éer", "éer"),
    first_group(14, "-éger", "èg", "ég", "ége", "éger", "éger"),
    regular_er(15),
    first_group(16, "-ayer", "ai", "ay", "ay", "aier", "ayer"),
    first_group(17, "-yer", "i", "y", "y", "ier", "yer"),
    first_group(18, "-envoyer", "envoi", "envoy", "envoy", "enverr", "envoyer"),
    third(19, "-ir", group=2, pres=["is", "is", "it", "issons", "issez", "issent"], impf="iss",
          passe=("i", ""), fut="ir", subj=subjonctif("iss"), imper=["is", "issons", "issez"],
          inf="ir", ppr="issant", pp=participe("i")),
    third(20, "-haïr", group=2, pres=["hais", "hais", "hait", "haïssons", "haïssez", "haïssent"],
          impf="haïss", ps=["haïs", "haïs", "haït", "haïmes", "haïtes", "haïrent"],
          subji=["haïsse", "haïsses", "haït", "haïssions", "haïssiez", "haïssent"],
          fut="haïr", subj=subjonctif("haïss"), imper=["hais", "haïssons", "haïssez"],
          inf="haïr", ppr="haïssant", pp=participe("haï")),
    empty(21, 0),
    third(22, "-aller", c=True, pres=["vais", "vas", "va", "allons", "allez", "vont"], impf="all",
          passe=("a", "all"), fut="ir", subj=subjonctif("aill", "all"), imper=["va", "allons", "allez"],
          inf="aller", ppr="allant", pp=participe("allé")),
    third(23, "-enir", pres=["iens", "iens", "ient", "enons", "enez", "iennent"], impf="en",
          passe=("in", ""), fut="iendr", subj=subjonctif("ienn", "en"), imper=["iens", "enons", "enez"],
          inf="enir", ppr="enant", pp=participe("enu")),
    third(24, "-érir", pres=["iers", "iers", "iert", "érons", "érez", "ièrent"], impf="ér",
          passe=("i", ""), fut="err", subj=subjonctif("ièr", "ér"), imper=["iers", "érons", "érez"],
          inf="érir", ppr="érant", pp=participe("is")),
    third(25, "-tir", pres=["s", "s", "t", "tons", "tez", "tent"], impf="t", passe=("i", "t"),
          fut="tir", subj=subjonctif("t"), imper=["s", "tons", "tez"], inf="tir", ppr="tant",
          pp=participe("ti")),
    third(26, "-vêtir", pres=["vêts", "vêts", "vêt", "vêtons", "vêtez", "vêtent"], impf="vêt",
          passe=("i", "vêt"), fut="vêtir", subj=subjonctif("vêt"), imper=["vêts", "vêtons", "vêtez"],
          inf="vêtir", ppr="vêtant", pp=participe("vêtu")),
    third(27, "-rir", pres=["re", "res", "re", "rons", "rez", "rent"], impf="r", passe=("i", "r"),
          fut="rir", subj=subjonctif("r"), imper=["re", "rons", "rez"], inf="rir", ppr="rant",
          pp=participe("ert")),
    third(28, "-cueillir", pres=["cueille", "cueilles", "cueille", "cueillons", "cueillez", "cueillent"],
          impf="cueill", passe=("i", "cueill"), fut="cueiller", subj=subjonctif("cueill"),
          imper=["cueille", "cueillons", "cueillez"], inf="cueillir", ppr="cueillant",
          pp=participe("cueilli")),
    third(29, "-aillir", pres=["aille", "ailles", "aille", "aillons", "aillez", "aillent"],
          impf="aill", passe=("i", "aill"), fut="aillir", subj=subjonctif("aill"),
          imper=["aille", "aillons", "aillez"], inf="aillir", ppr="aillant", pp=participe("ailli")),
    # faillir keeps its old present (il faut) beside the regular tenses
    third(30, "-faillir", pres=["faux", "faux", "faut", "faillons", "faillez", "faillent"],
          impf="faill", passe=("i", "faill"), fut="faillir", subj=subjonctif("failliss"),
          imper=None, inf="faillir", ppr="faillant", pp=participe("failli")),
    third(31, "-bouillir", pres=["bous", "bous", "bout", "bouillons", "bouillez", "bouillent"],
          impf="bouill", passe=("i", "bouill"), fut="bouillir", subj=subjonctif("bouill"),
          imper=["bous", "bouillons", "bouillez"], inf="bouillir", ppr="bouillant",
          pp=participe("bouilli")),
    third(32, "-dormir", pres=["dors", "dors", "dort", "dormons", "dormez", "dorment"], impf="dorm",
          passe=("i", "dorm"), fut="dormir", subj=subjonctif("dorm"), imper=["dors", "dormons", "dormez"],
          inf="dormir", ppr="dormant", pp=participe("dormi")),
    third(33, "-courir", pres=["cours", "cours", "court", "courons", "courez", "courent"], impf="cour",
          passe=("u", "cour"), fut="courr", subj=subjonctif("cour"), imper=["cours", "courons", "courez"],
          inf="courir", ppr="courant", pp=participe("couru")),
    third(34, "-mourir", pres=["meurs", "meurs", "meurt", "mourons", "mourez", "meurent"], impf="mour",
          passe=("u", "mour"), fut="mourr", subj=subjonctif("meur", "mour"),
          imper=["meurs", "mourons", "mourez"], inf="mourir", ppr="mourant", pp=participe("mort")),
    third(35, "-servir", pres=["sers", "sers", "sert", "servons", "servez", "servent"], impf="serv",
          passe=("i", "serv"), fut="servir", subj=subjonctif("serv"), imper=["sers", "servons", "servez"],
          inf="servir", ppr="servant", pp=participe("servi")),
    third(36, "-fuir", pres=["fuis", "fuis", "fuit", "fuyons", "fuyez", "fuient"], impf="fuy",
          ps=["fuis", "fuis", "fuit", "fuîmes", "fuîtes", "fuirent"],
          subji=["fuisse", "fuisses", "fuît", "fuissions", "fuissiez", "fuissent"],
          fut="fuir", subj=subjonctif("fui", "fuy"), imper=["fuis", "fuyons", "fuyez"],
          inf="fuir", ppr="fuyant", pp=participe("fui")),
    third(37, "-ouïr", pres=["ois", "ois", "oit", "oyons", "oyez", "oient"], impf="oy",
          ps=["ouïs", "ouïs", "ouït", "ouïmes", "ouïtes", "ouïrent"],
          subji=["ouïsse", "ouïsses", "ouït", "ouïssions", "ouïssiez", "ouïssent"],
          fut="ouïr", subj=subjonctif("oi", "oy"), imper=["ois", "oyons", "oyez"],
          inf="ouïr", ppr="oyant", pp=participe("ouï")),
    third(38, "-cevoir", pres=["çois", "çois", "çoit", "cevons", "cevez", "çoivent"], impf="cev",
          passe=("u", "ç"), fut="cevr", subj=subjonctif("çoiv", "cev"),
          imper=["çois", "cevons", "cevez"], inf="cevoir", ppr="cevant", pp=participe("çu")),
    third(39, "-voir", pres=["vois", "vois", "voit", "voyons", "voyez", "voient"], impf="voy",
          passe=("i", "v"), fut="verr", subj=subjonctif("voi", "voy"), imper=["vois", "voyons", "voyez"],
          inf="voir", ppr="voyant", pp=participe("vu")),
    third(40, "-pourvoir", pres=["pourvois", "pourvois", "pourvoit", "pourvoyons", "pourvoyez", "pourvoient"],
          impf="pourvoy", passe=("u", "pourv"), fut="pourvoir", subj=subjonctif("pourvoi", "pourvoy"),
          imper=["pourvois", "pourvoyons", "pourvoyez"], inf="pourvoir", ppr="pourvoyant",
          pp=participe("pourvu")),
    third(41, "-savoir", pres=["sais", "sais", "sait", "savons", "savez", "savent"], impf="sav",
          passe=("u", "s"), fut="saur", subj=subjonctif("sach"), imper=["sache", "sachons", "sachez"],
          inf="savoir", ppr="sachant", pp=participe("su")),
    third(42, "-devoir", pres=["dois", "dois", "doit", "devons", "devez", "doivent"], impf="dev",
          passe=("u", "d"), fut="devr", subj=subjonctif("doiv", "dev"), imper=["dois", "devons", "devez"],
          inf="devoir", ppr="devant", pp=["dû", "due", "dus", "dues"]),
    third(43, "-pouvoir", pres=["peux", "peux", "peut", "pouvons", "pouvez", "peuvent"], impf="pouv",
          passe=("u", "p"), fut="pourr", subj=subjonctif("puiss"), imper=None,
          inf="pouvoir", ppr="pouvant", pp=["pu"] * 4),
    third(44, "-mouvoir", pres=["meus", "meus", "meut", "mouvons", "mouvez", "meuvent"], impf="mouv",
          passe=("u", "m"), fut="mouvr", subj=subjonctif("meuv", "mouv"),
          imper=["meus", "mouvons", "mouvez"], inf="mouvoir", ppr="mouvant", pp=participe("mu")),
    # pleuvoir: impersonal, with the third plural of its figurative use
    third(45, "-pleuvoir", c=True, rows=(2, 5),
          pres=[X, X, "pleut", X, X, "pleuvent"], impf="pleuv",
          ps=[X, X, "plut", X, X, "plurent"], subji=[X, X, "plût", X, X, "plussent"],
          fut="pleuvr", subj=subjonctif("pleuv"), imper=None, inf="pleuvoir", ppr="pleuvant",
          pp=["plu"] * 4),
    third(46, "-falloir", c=True, rows=(2,), pres=[X, X, "faut", X, X, X], impf="fall",
          passe=("u", "fall"), fut="faudr", subj=subjonctif("faill"), imper=None, inf="falloir",
          ppr=None, infpasse=None, pp=["fallu", "fallu", "fallu", "fallu"]),
    third(47, "-valoir", pres=["vaux", "vaux", "vaut", "valons", "valez", "valent"], impf="val",
          passe=("u", "val"), fut="vaudr", subj=subjonctif("vaill", "val"),
          imper=["vaux", "valons", "valez"], inf="valoir", ppr="valant", pp=participe("valu")),
    third(48, "-vouloir", pres=["veux", "veux", "veut", "voulons", "voulez", "veulent"], impf="voul",
          passe=("u", "voul"), fut="voudr", subj=subjonctif("veuill", "voul"),
          imper=["veuille", "veuillons", "veuillez"], inf="vouloir", ppr="voulant",
          pp=participe("voulu")),
    third(49, "-asseoir", pres=["assieds", "assieds", "assied", "asseyons", "asseyez", "asseyent"],
          impf="assey", passe=("i", "ass"), fut="assiér", subj=subjonctif("assey"),
          imper=["assieds", "asseyons", "asseyez"], inf="asseoir", ppr="asseyant",
          pp=["assis", "assise", "assis", "assises"]),
    empty(50, 3),
    third(51, "-surseoir", pres=["sursois", "sursois", "sursoit", "sursoyons", "sursoyez", "sursoient"],
          impf="sursoy", passe=("i", "surs"), fut="surseoir", subj=subjonctif("sursoi", "sursoy"),
          imper=["sursois", "sursoyons", "sursoyez"], inf="surseoir", ppr="sursoyant",
          pp=["sursis", "sursise", "sursis", "sursises"]),
    # choir: no imperfect, no subjunctive present, no imperative
    third(52, "-choir", pres=["chois", "chois", "choit", "choyons", "choyez", "choient"], impf=None,
          ps=passe("u", "ch")[0], subji=[X, X, "chût", X, X, X], fut="choir", subj=None, imper=None,
          inf="choir", ppr="choyant", pp=participe("chu")),
    third(53, "-re", pres=["s", "s", "", "ons", "ez", "ent"], impf="", passe=("i", ""), fut="r",
          subj=subjonctif(""), imper=["s", "ons", "ez"], inf="re", ppr="ant", pp=participe("u")),
    third(54, "-endre", pres=["ends", "ends", "end", "enons", "enez", "ennent"], impf="en",
          passe=("i", ""), fut="endr", subj=subjonctif("enn", "en"), imper=["ends", "enons", "enez"],
          inf="endre", ppr="enant", pp=["is", "ise", "is", "ises"]),
    third(55, "-battre", pres=["bats", "bats", "bat", "battons", "battez", "battent"], impf="batt",
          passe=("i", "batt"), fut="battr", subj=subjonctif("batt"), imper=["bats", "battons", "battez"],
          inf="battre", ppr="battant", pp=participe("battu")),
    third(56, "-mettre", pres=["mets", "mets", "met", "mettons", "mettez", "mettent"], impf="mett",
          passe=("i", "m"), fut="mettr", subj=subjonctif("mett"), imper=["mets", "mettons", "mettez"],
          inf="mettre", ppr="mettant", pp=["mis", "mise", "mis", "mises"]),
    third(57, "-eindre", pres=["eins", "eins", "eint", "eignons", "eignez", "eignent"], impf="eign",
          passe=("i", "eign"), fut="eindr", subj=subjonctif("eign"), imper=["eins", "eignons", "eignez"],
          inf="eindre", ppr="eignant", pp=participe("eint")),
    third(58, "-oindre", pres=["oins", "oins", "oint", "oignons", "oignez", "oignent"], impf="oign",
          passe=("i", "oign"), fut="oindr", subj=subjonctif("oign"), imper=["oins", "oignons", "oignez"],
          inf="oindre", ppr="oignant", pp=participe("oint")),
    third(59, "-aindre", pres=["ains", "ains", "aint", "aignons", "aignez", "aignent"], impf="aign",
          passe=("i", "aign"), fut="aindr", subj=subjonctif("aign"), imper=["ains", "aignons", "aignez"],
          inf="aindre", ppr="aignant", pp=participe("aint")),
    third(60, "-vaincre", pres=["vaincs", "vaincs", "vainc", "vainquons", "vainquez", "vainquent"],
          impf="vainqu", passe=("i", "vainqu"), fut="vaincr", subj=subjonctif("vainqu"),
          imper=["vaincs", "vainquons", "vainquez"], inf="vaincre", ppr="vainquant",
          pp=participe("vaincu")),
    # traire and its family have no simple past
    third(61, "-raire", pres=["rais", "rais", "rait", "rayons", "rayez", "raient"], impf="ray",
          passe=(None, None), fut="rair", subj=subjonctif("rai", "ray"), imper=["rais", "rayons", "rayez"],
          inf="raire", ppr="rayant", pp=participe("rait")),
    third(62, "-faire", pres=["fais", "fais", "fait", "faisons", "faites", "font"], impf="fais",
          passe=("i", "f"), fut="fer", subj=subjonctif("fass"), imper=["fais", "faisons", "faites"],
          inf="faire", ppr="faisant", pp=participe("fait")),
    third(63, "-aire", pres=["ais", "ais", "aît", "aisons", "aisez", "aisent"], impf="ais",
          passe=("u", ""), fut="air", subj=subjonctif("ais"), imper=["ais", "aisons", "aisez"],
          inf="aire", ppr="aisant", pp=["u"] * 4),
    third(64, "-aître", pres=["ais", "ais", "aît", "aissons", "aissez", "aissent"], impf="aiss",
          passe=("u", ""), fut="aîtr", subj=subjonctif("aiss"), imper=["ais", "aissons", "aissez"],
          inf="aître", ppr="aissant", pp=participe("u")),
    third(65, "-naître", pres=["nais", "nais", "naît", "naissons", "naissez", "naissent"], impf="naiss",
          passe=("i", "naqu"), fut="naîtr", subj=subjonctif("naiss"), imper=["nais", "naissons", "naissez"],
          inf="naître", ppr="naissant", pp=participe("né")),
    # paître: no simple past; its participle is that of falconry
    third(66, "-paître", pres=["pais", "pais", "paît", "paissons", "paissez", "paissent"], impf="paiss",
          passe=(None, None), fut="paîtr", subj=subjonctif("paiss"), imper=["pais", "paissons", "paissez"],
          inf="paître", ppr="paissant", pp=["pu"] * 4),
    third(67, "-oître", pres=["oîs", "oîs", "oît", "oissons", "oissez", "oissent"], impf="oiss",
          ps=["ûs", "ûs", "ût", "ûmes", "ûtes", "ûrent"],
          subji=["ûsse", "ûsses", "ût", "ûssions", "ûssiez", "ûssent"],
          fut="oîtr", subj=subjonctif("oiss"), imper=["oîs", "oissons", "oissez"], inf="oître",
          ppr="oissant", pp=["û", "ue", "us", "ues"]),
    third(68, "-croire", pres=["crois", "crois", "croit", "croyons", "croyez", "croient"], impf="croy",
          passe=("u", "cr"), fut="croir", subj=subjonctif("croi", "croy"),
          imper=["crois", "croyons", "croyez"], inf="croire", ppr="croyant", pp=participe("cru")),
    third(69, "-boire", pres=["bois", "bois", "boit", "buvons", "buvez", "boivent"], impf="buv",
          passe=("u", "b"), fut="boir", subj=subjonctif("boiv", "buv"), imper=["bois", "buvons", "buvez"],
          inf="boire", ppr="buvant", pp=participe("bu")),
    # clore: no imperfect, no simple past, no first or second plural present
    third(70, "-clore", pres=["clos", "clos", "clôt", X, X, "closent"], impf=None, passe=(None, None),
          fut="clor", subj=subjonctif("clos"), imper=["clos", X, X], inf="clore", ppr="closant",
          pp=["clos", "close", "clos", "closes"]),
    third(71, "-clure", pres=["clus", "clus", "clut", "cluons", "cluez", "cluent"], impf="clu",
          passe=("u", "cl"), fut="clur", subj=subjonctif("clu"), imper=["clus", "cluons", "cluez"],
          inf="clure", ppr="cluant", pp=participe("clu")),
    third(72, "-soudre", pres=["sous", "sous", "sout", "solvons", "solvez", "solvent"], impf="solv",
          passe=(None, None), fut="soudr", subj=subjonctif("solv"), imper=["sous", "solvons", "solvez"],
          inf="soudre", ppr="solvant", pp=["sous", "soute", "sous", "soutes"]),
    third(73, "-coudre", pres=["couds", "couds", "coud", "cousons", "cousez", "cousent"], impf="cous",
          passe=("i", "cous"), fut="coudr", subj=subjonctif("cous"), imper=["couds", "cousons", "cousez"],
          inf="coudre", ppr="cousant", pp=participe("cousu")),
    third(74, "-moudre", pres=["mouds", "mouds", "moud", "moulons", "moulez", "moulent"], impf="moul",
          passe=("u", "moul"), fut="moudr", subj=subjonctif("moul"), imper=["mouds", "moulons", "moulez"],
          inf="moudre", ppr="moulant", pp=participe("moulu")),
    third(75, "-suivre", pres=["suis", "suis", "suit", "suivons", "suivez", "suivent"], impf="suiv",
          passe=("i", "suiv"), fut="suivr", subj=subjonctif("suiv"), imper=["suis", "suivons", "suivez"],
          inf="suivre", ppr="suivant", pp=participe("suivi")),
    third(76, "-vivre", pres=["vis", "vis", "vit", "vivons", "vivez", "vivent"], impf="viv",
          passe=("u", "véc"), fut="vivr", subj=subjonctif("viv"), imper=["vis", "vivons", "vivez"],
          inf="vivre", ppr="vivant", pp=participe("vécu")),
    third(77, "-lire", pres=["lis", "lis", "lit", "lisons", "lisez", "lisent"], impf="lis",
          passe=("u", "l"), fut="lir", subj=subjonctif("lis"), imper=["lis", "lisons", "lisez"],
          inf="lire", ppr="lisant", pp=participe("lu")),
    # contredire, interdire, médire, prédire, dédire: vous contredisez
    third(78, "-dire", pres=["dis", "dis", "dit", "disons", "disez", "disent"], impf="dis",
          passe=("i", "d"), fut="dir", subj=subjonctif("dis"), imper=["dis", "disons", "disez"],
          inf="dire", ppr="disant", pp=participe("dit")),
    third(79, "-rire", pres=["ris", "ris", "rit", "rions", "riez", "rient"], impf="ri",
          passe=("i", "r"), fut="rir", subj=subjonctif("ri"), imper=["ris", "rions", "riez"],
          inf="rire", ppr="riant", pp=["ri"] * 4),
    third(80, "-crire", pres=["cris", "cris", "crit", "crivons", "crivez", "crivent"], impf="criv",
          passe=("i", "criv"), fut="crir", subj=subjonctif("criv"), imper=["cris", "crivons", "crivez"],
          inf="crire", ppr="crivant", pp=participe("crit")),
    # suffire: participle suffi, invariable
    third(81, "-ire", pres=["is", "is", "it", "isons", "isez", "isent"], impf="is",
          passe=("i", ""), fut="ir", subj=subjonctif("is"), imper=["is", "isons", "isez"],
          inf="ire", ppr="isant", pp=["i"] * 4),
    third(82, "-uire", pres=["uis", "uis", "uit", "uisons", "uisez", "uisent"], impf="uis",
          passe=("i", "uis"), fut="uir", subj=subjonctif("uis"), imper=["uis", "uisons", "uisez"],
          inf="uire", ppr="uisant", pp=participe("uit")),
    first_group(83, "-ayer", "ay", "ay", "ay", "ayer", "ayer"),
    third(84, "-dire", pres=["dis", "dis", "dit", "disons", "dites", "disent"], impf="dis",
          passe=("i", "d"), fut="dir", subj=subjonctif("dis"), imper=["dis", "disons", "dites"],
          inf="dire", ppr="disant", pp=participe("dit")),
    # gésir: present, imperfect and present participle only
    third(85, "-gésir", pres=["gis", "gis", "gît", "gisons", "gisez", "gisent"], impf="gis",
          passe=(None, None), fut=None, cond=None, subj=None, imper=None, inf="gésir", ppr="gisant",
          pp=None),
    third(86, "-voir", pres=["vois", "vois", "voit", "voyons", "voyez", "voient"], impf="voy",
          passe=("i", "v"), fut="voir", subj=subjonctif("voi", "voy"), imper=["vois", "voyons", "voyez"],
          inf="voir", ppr="voyant", pp=participe("vu")),
    third(87, "-soudre", pres=["sous", "sous", "sout", "solvons", "solvez", "solvent"], impf="solv",
          passe=("u", "sol"), fut="soudr", subj=subjonctif("solv"), imper=["sous", "solvons", "solvez"],
          inf="soudre", ppr="solvant", pp=participe("solu")),
    third(88, "-aire", pres=["ais", "ais", "ait", "aisons", "aisez", "aisent"], impf="ais",
          passe=("u", ""), fut="air", subj=subjonctif("ais"), imper=["ais", "aisons", "aisez"],
          inf="aire", ppr="aisant", pp=participe("u")),
    third(89, "-re", pres=["s", "s", "t", "ons", "ez", "ent"], impf="", passe=("i", ""), fut="r",
          subj=subjonctif(""), imper=["s", "ons", "ez"], inf="re", ppr="ant", pp=participe("u")),
    # foutre: no simple past
    third(90, "-tre", pres=["s", "s", "t", "tons", "tez", "tent"], impf="t", passe=(None, None),
          fut="tr", subj=subjonctif("t"), imper=["s", "tons", "tez"], inf="tre", ppr="tant",
          pp=participe("tu")),
    # impersonal verbs of the weather: third person singular only
    regular_er(91, rows=(2,), imper=None, pp=["é"] * 4),
    # entraider: pronominal, reciprocal: the plural persons and the third
    # singular of a collective subject (on s'entraide, la famille s'entraide)
    regular_er(92, rows=(2, 3, 4, 5), improws=(3, 4), infpasse="és"),
    third(93, "-oître", pres=["ois", "ois", "oît", "oissons", "oissez", "oissent"], impf="oiss",
          passe=("u", ""), fut="oîtr", subj=subjonctif("oiss"), imper=["ois", "oissons", "oissez"],
          inf="oître", ppr="oissant", pp=participe("u")),
    # Models added after the 93 first ones: verbs that had no forms.
    # maudire: finir's endings, participle maudit
    third(94, "-ire", pres=["is", "is", "it", "issons", "issez", "issent"], impf="iss",
          passe=("i", ""), fut="ir", subj=subjonctif("iss"), imper=["is", "issons", "issez"],
          inf="ire", ppr="issant", pp=participe("it")),
    # confire, déconfire: suffire's endings (vous confisez), participle confit
    third(95, "-ire", pres=["is", "is", "it", "isons", "isez", "isent"], impf="is",
          passe=("i", ""), fut="ir", subj=subjonctif("is"), imper=["is", "isons", "isez"],
          inf="ire", ppr="isant", pp=participe("it")),
    # circoncire: suffire's endings, participle circoncis
    third(96, "-ire", pres=["is", "is", "it", "isons", "isez", "isent"], impf="is",
          passe=("i", ""), fut="ir", subj=subjonctif("is"), imper=["is", "isons", "isez"],
          inf="ire", ppr="isant", pp=["is", "ise", "is", "ises"]),
    # inclure, occlure: conclure's endings, participle inclus
    third(97, "-clure", pres=["clus", "clus", "clut", "cluons", "cluez", "cluent"], impf="clu",
          passe=("u", "cl"), fut="clur", subj=subjonctif("clu"), imper=["clus", "cluons", "cluez"],
          inf="clure", ppr="cluant", pp=["clus", "cluse", "clus", "cluses"]),
    # prévaloir: valoir, but que je prévale
    third(98, "-valoir", pres=["vaux", "vaux", "vaut", "valons", "valez", "valent"], impf="val",
          passe=("u", "val"), fut="vaudr", subj=subjonctif("val"),
          imper=["vaux", "valons", "valez"], inf="valoir", ppr="valant", pp=participe("valu")),
    # dépecer, clamecer: e -> è and c -> ç together (je dépèce, nous dépeçons)
    first_group(99, "-ecer", "èc", "ec", "eç", "ècer", "ecer"),
    # rapiécer: é -> è and c -> ç together (je rapièce, nous rapiéçons)
    first_group(100, "-écer", "èc", "éc", "éç", "écer", "écer"),
    # recroître: croître's present, but recrus and recrue (no croire to tell apart)
    third(101, "-oître", pres=["oîs", "oîs", "oît", "oissons", "oissez", "oissent"], impf="oiss",
          passe=("u", ""), fut="oîtr", subj=subjonctif("oiss"),
          imper=["oîs", "oissons", "oissez"], inf="oître", ppr="oissant",
          pp=["û", "ue", "us", "ues"]),
    # assoir, rassoir, sursoir (1990 spelling): j'assois, nous assoyons, j'assoirai
    third(102, "-oir", pres=["ois", "ois", "oit", "oyons", "oyez", "oient"], impf="oy",
          passe=("i", ""), fut="oir", subj=subjonctif("oi", "oy"), imper=["ois", "oyons", "oyez"],
          inf="oir", ppr="oyant", pp=["is", "ise", "is", "ises"]),
    # asseoir, rasseoir in their second conjugation: j'assois, j'assoirai
    third(103, "-eoir", pres=["ois", "ois", "oit", "oyons", "oyez", "oient"], impf="oy",
          passe=("i", ""), fut="oir", subj=subjonctif("oi", "oy"), imper=["ois", "oyons", "oyez"],
          inf="eoir", ppr="oyant", pp=["is", "ise", "is", "ises"]),
    # amuïr: finir's endings, the diaeresis everywhere (il s'amuït, nous nous amuïmes)
    third(104, "-ïr", group=2, pres=["ïs", "ïs", "ït", "ïssons", "ïssez", "ïssent"], impf="ïss",
          ps=["ïs", "ïs", "ït", "ïmes", "ïtes", "ïrent"],
          subji=["ïsse", "ïsses", "ït", "ïssions", "ïssiez", "ïssent"],
          fut="ïr", subj=subjonctif("ïss"), imper=["ïs", "ïssons", "ïssez"],
          inf="ïr", ppr="ïssant", pp=participe("ï")),
    # chauvir: je chauvis, nous chauvons, que je chauve
    third(105, "-ir", pres=["is", "is", "it", "ons", "ez", "ent"], impf="", passe=("i", ""),
          fut="ir", subj=subjonctif(""), imper=["is", "ons", "ez"], inf="ir", ppr="ant",
          pp=participe("i")),
    # déchoir: no imperative, no present participle
    third(106, "-choir", pres=["chois", "chois", "choit", "choyons", "choyez", "choient"],
          impf="choy", passe=("u", "ch"), fut="choir", subj=subjonctif("choi", "choy"), imper=None,
          inf="choir", ppr=None, pp=participe("chu")),
    # échoir: third persons only (il échoit, ils échoient), échéant
    third(107, "-choir", rows=(2, 5), pres=[X, X, "choit", X, X, "choient"], impf="choy",
          passe=("u", "ch"), fut="choir", subj=subjonctif("choi", "choy"), imper=None,
          inf="choir", ppr="chéant", pp=participe("chu")),
    # seoir (to suit), messeoir: third persons of the simple tenses only
    third(108, "-eoir", rows=(2, 5), pres=[X, X, "ied", X, X, "iéent"], impf="ey",
          passe=(None, None), fut="iér", subj=[X, X, "iée", X, X, "iéent"], imper=None,
          inf="eoir", ppr="eyant", pp=None),
    # frire: je fris, tu fris, il frit, the future, the conditional, fris, frit
    third(109, "-ire", pres=["is", "is", "it", X, X, X], impf=None, passe=(None, None),
          fut="ir", subj=None, imper=["is", X, X], inf="ire", ppr=None, pp=participe("it")),
    # bruire: il bruit, ils bruissent, il bruissait, qu'il bruisse, bruissant
    third(110, "-ire", rows=(2, 5), pres=[X, X, "it", X, X, "issent"], impf="iss",
          passe=(None, None), fut=None, cond=None, subj=subjonctif("iss"), imper=None,
          inf="ire", ppr="issant", pp=None),
    # sourdre: il sourd, ils sourdent, il sourdait
    third(111, "-re", rows=(2, 5), pres=[X, X, "", X, X, "ent"], impf="", passe=(None, None),
          fut=None, cond=None, subj=None, imper=None, inf="re", ppr=None, pp=None),
    # stupéfaire: il stupéfait and the compound tenses
    third(112, "-faire", pres=[X, X, "fait", X, X, X], impf=None, passe=(None, None), fut=None,
          cond=None, subj=None, imper=None, inf="faire", ppr=None, pp=participe("fait")),
    # chaloir: peu me chaut, il chalait, il chaudra, qu'il chaille
    third(113, "-aloir", rows=(2,), pres=[X, X, "aut", X, X, X], impf="al", passe=(None, None),
          fut="audr", subj=subjonctif("aill"), imper=None, inf="aloir", ppr=None, pp=None),
    # apparoir: il appert
    third(114, "-aroir", rows=(2,), pres=[X, X, "ert", X, X, X], impf=None, passe=(None, None),
          fut=None, cond=None, subj=None, imper=None, inf="aroir", ppr=None, pp=None),
    # the infinitive alone (accroire, assavoir, bienvenir, quérir, ravoir): the
    # empty pattern keeps the whole infinitive as the stem
    third(115, "-", impf=None, pres=None, passe=(None, None), fut=None, cond=None, subj=None,
          imper=None, inf="", ppr=None, pp=None),
    # occire, forclore: the infinitive, the participle and the compound tenses
    third(116, "-re", pres=None, impf=None, passe=(None, None), fut=None, cond=None, subj=None,
          imper=None, inf="re", ppr=None, pp=["s", "se", "s", "ses"]),
    # férir: sans coup férir; féru, an adjective
    third(117, "-ir", pres=None, impf=None, passe=(None, None), fut=None, cond=None, subj=None,
          imper=None, inf="ir", ppr=None, pp=participe("u"), composes=False),
    # ester (en justice): the infinitive alone, first group
    first_group(118, "-er", "", "", "", "er", "er", rows=(), imper=None, ppr=None, pp=None),
    # advenir: third persons only (il advient, ils adviennent)
    third(119, "-enir", rows=(2, 5), pres=[X, X, "ient", X, X, "iennent"], impf="en",
          passe=("in", ""), fut="iendr", subj=subjonctif("ienn", "en"), imper=None,
          inf="enir", ppr="enant", pp=participe("enu")),
    # céder in the spelling of 1990: il cèdera (second entries of the model 10 verbs)
    first_group(120, "-é.er", "è.", "é.", "é.", "è.er", "é.er"),
    # assoir, rassoir in their other conjugation (1990 spelling): j'assieds, j'assiérai
    third(121, "-oir", pres=["ieds", "ieds", "ied", "eyons", "eyez", "eyent"], impf="ey",
          passe=("i", ""), fut="iér", subj=subjonctif("ey"), imper=["ieds", "eyons", "eyez"],
          inf="oir", ppr="eyant", pp=["is", "ise", "is", "ises"]),
    # impersonal verbs of the weather in -cer and -ger: third person singular
    # only, as model 91 (il verglace, il verglaçait; il neige, il neigeait)
    first_group(122, "-cer", "c", "c", "ç", "cer", "cer", rows=(2,), imper=None, pp=["cé"] * 4),
    first_group(123, "-ger", "g", "g", "ge", "ger", "ger", rows=(2,), imper=None, pp=["gé"] * 4),
    # The spelling of 1990 (second entries): abréger with the è of céder in
    # 1990 (il abrègera); no circumflex on the i before t (il connait,
    # connaitre), but in the endings of the simple past (nous connûmes) and
    # where croître differs from croire (il croît, crû: il croit is croire's)
    first_group(124, "-éger", "èg", "ég", "ége", "èger", "éger"),
    third(125, "-aitre", pres=["ais", "ais", "ait", "aissons", "aissez", "aissent"], impf="aiss",
          passe=("u", ""), fut="aitr", subj=subjonctif("aiss"), imper=["ais", "aissons", "aissez"],
          inf="aitre", ppr="aissant", pp=participe("u")),
    third(126, "-naitre", pres=["nais", "nais", "nait", "naissons", "naissez", "naissent"],
          impf="naiss", passe=("i", "naqu"), fut="naitr", subj=subjonctif("naiss"),
          imper=["nais", "naissons", "naissez"], inf="naitre", ppr="naissant", pp=participe("né")),
    third(127, "-paitre", pres=["pais", "pais", "pait", "paissons", "paissez", "paissent"],
          impf="paiss", passe=(None, None), fut="paitr", subj=subjonctif("paiss"),
          imper=["pais", "paissons", "paissez"], inf="paitre", ppr="paissant", pp=["pu"] * 4),
    third(128, "-oitre", pres=["oîs", "oîs", "oît", "oissons", "oissez", "oissent"], impf="oiss",
          ps=["ûs", "ûs", "ût", "ûmes", "ûtes", "ûrent"],
          subji=["ûsse", "ûsses", "ût", "ûssions", "ûssiez", "ûssent"],
          fut="oitr", subj=subjonctif("oiss"), imper=["oîs", "oissons", "oissez"], inf="oitre",
          ppr="oissant", pp=["û", "ue", "us", "ues"]),
    # accroître, décroître, recroître in 1990: il accroit, recru
    third(129, "-oitre", pres=["ois", "ois", "oit", "oissons", "oissez", "oissent"], impf="oiss",
          passe=("u", ""), fut="oitr", subj=subjonctif("oiss"), imper=["ois", "oissons", "oissez"],
          inf="oitre", ppr="oissant", pp=participe("u")),
    # mouvoir in the traditional spelling: mû (mu in 1990, model 44)
    third(130, "-mouvoir", pres=["meus", "meus", "meut", "mouvons", "mouvez", "meuvent"],
          impf="mouv", passe=("u", "m"), fut="mouvr", subj=subjonctif("meuv", "mouv"),
          imper=["meus", "mouvons", "mouvez"], inf="mouvoir", ppr="mouvant",
          pp=["mû", "mue", "mus", "mues"]),
    # gésir in 1990: il git
    third(131, "-gésir", pres=["gis", "gis", "git", "gisons", "gisez", "gisent"], impf="gis",
          passe=(None, None), fut=None, cond=None, subj=None, imper=None, inf="gésir", ppr="gisant",
          pp=None),
    # plaire, complaire, déplaire in 1990: il plait (plu stays invariable)
    third(132, "-aire", pres=["ais", "ais", "ait", "aisons", "aisez", "aisent"], impf="ais",
          passe=("u", ""), fut="air", subj=subjonctif("ais"), imper=["ais", "aisons", "aisez"],
          inf="aire", ppr="aisant", pp=["u"] * 4),
]


def render():
    out = ["# Conjugation models of Quorvel: one header line and six person lines per model.",
           "# Fields are separated by tabs; the person lines hold tenses 0 to 20.",
           "# Generated by tools/build_models.py; edit that script, not this file."]
    names = {}
    for m in MODELS:
        out.append("# %d %s" % (m.num, MODEL_NAMES[m.num]))
        out.extend(m.lines())
    return "\n".join(out) + "\n"


MODEL_NAMES = {
    1: "avoir", 2: "être", 3: "(vide)", 4: "(vide)", 5: "luire", 6: "aimer", 7: "placer", 8: "manger",
    9: "lever", 10: "céder", 11: "appeler", 12: "acheter", 13: "créer", 14: "abréger", 15: "apprécier",
    16: "payer (paie)", 17: "nettoyer", 18: "envoyer", 19: "finir", 20: "haïr", 21: "(vide)", 22: "aller",
    23: "tenir", 24: "acquérir", 25: "sentir", 26: "vêtir", 27: "couvrir", 28: "cueillir",
    29: "assaillir", 30: "faillir", 31: "bouillir", 32: "dormir", 33: "courir", 34: "mourir",
    35: "servir", 36: "fuir", 37: "ouïr", 38: "recevoir", 39: "voir", 40: "pourvoir", 41: "savoir",
    42: "devoir", 43: "pouvoir", 44: "émouvoir", 45: "pleuvoir", 46: "falloir", 47: "valoir",
    48: "vouloir", 49: "asseoir", 50: "(sans formes)", 51: "surseoir", 52: "choir", 53: "rendre",
    54: "prendre", 55: "battre", 56: "mettre", 57: "peindre", 58: "joindre", 59: "craindre",
    60: "vaincre", 61: "traire", 62: "faire", 63: "plaire", 64: "connaître", 65: "naître",
    66: "paître", 67: "croître", 68: "croire", 69: "boire", 70: "clore", 71: "conclure",
    72: "absoudre", 73: "coudre", 74: "moudre", 75: "suivre", 76: "vivre", 77: "lire",
    78: "contredire", 79: "rire", 80: "écrire", 81: "suffire", 82: "conduire", 83: "payer (paye)",
    84: "dire", 85: "gésir", 86: "prévoir", 87: "résoudre", 88: "taire", 89: "rompre",
    90: "foutre", 91: "bruiner", 92: "entraider", 93: "accroître", 94: "maudire", 95: "confire",
    96: "circoncire", 97: "inclure", 98: "prévaloir", 99: "dépecer", 100: "rapiécer",
    101: "recroître", 102: "assoir (assois)", 103: "asseoir (assois)", 104: "amuïr", 105: "chauvir",
    106: "déchoir", 107: "échoir", 108: "seoir", 109: "frire", 110: "bruire", 111: "sourdre",
    112: "stupéfaire", 113: "chaloir", 114: "apparoir", 115: "(infinitif seul)", 116: "occire",
    117: "férir", 118: "ester", 119: "advenir", 120: "céder (cèdera)",
    121: "assoir (assieds)", 122: "verglacer", 123: "neiger", 124: "abréger (abrègera)",
    125: "connaitre", 126: "naitre", 127: "paitre", 128: "croitre", 129: "accroitre",
    130: "mouvoir (mû)", 131: "gésir (git)", 132: "plaire (plait)",
}

# The model table's capacity in the program (database/BlockFormat.h).
CAPACITY = 160


def check(text):
    lines = [l for l in text.split("\n")[:-1] if not l.startswith("#")]
    assert len(lines) == len(MODELS) * 7 and len(MODELS) <= CAPACITY, len(lines)
    for i, l in enumerate(lines):
        f = l.split("\t")
        assert len(f) == 21, (i, l)
        assert len(l.encode("cp1252")) + 1 <= 149, (i, l)
        for x in f:
            assert len(x) <= 14, (i, x)
    for n in range(len(MODELS)):
        assert lines[n * 7].split("\t")[0] == str(n + 1)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "varnok.txt")
    text = render()
    check(text)
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="cp1252", newline="\n") as f:
        f.write(text)
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
