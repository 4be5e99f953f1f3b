#!/usr/bin/env python3
"""Build data/verbe.txt, the verb list of Quorvel, from Debian's language data.

Sources (Debian packages, read where they are installed):
  verbiste   /usr/share/verbiste-0.1/verbs-fr.xml, conjugation-fr.xml
             the verbs, their conjugation template, the aspirated-h mark
  hunspell-fr /usr/share/hunspell/fr.dic
             the verbs' lexical tags "po:vG_itnp_ea": group, intransitive,
             transitive (direct, indirect), pronominal use (possible or only),
             impersonal use, auxiliary (être, avoir)
  tools/template_models.tsv   verbiste template -> our model number
  tools/verb_overrides.tsv    facts neither source gives, verb by verb
  tools/reform_1990.tsv       infinitives that the 1990 spelling writes
                              another way (tools/reform_1990.py)

Every verbiste verb is kept, each with a model that gives its forms; a
hunspell-fr verb that verbiste lacks is added when its model can be told
from its tags and ending, or from the verb it is built on with a prefix.
Voices follow the rules of tools/voices.py; verbs with a second accepted
spelling get a second entry (SECOND_SPELLING, reform_1990()): the traditional
spelling first, the spelling of 1990 right after it.  A verb written with
"oe" where the list has it with "œ" (oeuvrer, œuvrer) is left out: recognition
reads "oe" as "œ".  The list starts with "avoir" and "être", then follows
dictionary order (accents, hyphens and apostrophes do not count).  Output:
code page 1252, one line per verb:
  infinitive, auxiliary, elision, transitive, intransitive, active, passive,
  pronominal, model  (tab separated)
and data/orthographe1990.inc, the entries of the 1990 spelling (infinitive
and model) for the program to mark them.

Usage: python3 tools/import_verbs.py [--out data/verbe.txt]
         [--orthographe data/orthographe1990.inc] [--log FILE]
"""
import argparse
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
VERBISTE = "/usr/share/verbiste-0.1"
HUNSPELL = "/usr/share/hunspell/fr.dic"

sys.path.insert(0, HERE)
import verb_data  # noqa: E402
import voices  # noqa: E402

MODEL_GROUP = {}  # filled from data/varnok.txt


def read_tsv(name):
    rows = []
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            rows.append(line.split("\t"))
    return rows


def verbiste_verbs():
    root = ET.parse(os.path.join(VERBISTE, "verbs-fr.xml")).getroot()
    return [(v.find("i").text, v.find("t").text, v.find("aspirate-h") is not None)
            for v in root.findall("v")]


TAG = re.compile(r"po:v([0-3])(.)(.)(.)(.)(.)(.)(.)(.)")


def hunspell_verbs():
    """infinitive -> list of dicts (one per verb entry of the dictionary)."""
    out = {}
    with open(HUNSPELL, encoding="utf-8") as f:
        next(f)
        for line in f:
            m = TAG.search(line)
            if not m:
                continue
            word, _, flags = line.split(None, 1)[0].partition("/")
            g, _e, i, t, n, p, imp, ae, aa = m.groups()
            out.setdefault(word, []).append(dict(
                group=int(g), flags=flags, intrans=i == "i", trans=t == "t",
                indirect=n in "nx" and n != "_", pron=p if p != "_" else "",
                impersonal=imp == "m", etre=ae == "e", avoir=aa == "a"))
    return out


def fold(s):
    s = s.replace("œ", "oe").replace("æ", "ae")
    s = unicodedata.normalize("NFD", s)
    return "".join(c for c in s if not unicodedata.combining(c))


def sort_key(inf):
    base = fold(inf).replace("-", "").replace("'", "")
    return (base, fold(inf), inf)


VOWELS = set("aeiouyàâäéèêëîïôöûùüœæ")


def model_for_template(template, inf, table):
    spec = table.get(template)
    if spec is None:
        return None
    if spec.isdigit():
        return int(spec)
    for part in spec.split(","):
        suffix, _, model = part.partition(":")
        if suffix == "*" or inf.endswith(suffix):
            return int(model)
    return None


E_STEM = re.compile(r"[eé][^aeiouyàâäéèêëîïôöûùü]+er$")


def model_for_first_group(inf, flags):
    """Model of a first-group verb that verbiste lacks, from hunspell's
    conjugation class (a: regular, b: e -> è, c: é -> è, d: doubled
    consonant) and the ending."""
    cls = flags[:1] if flags[1:2].isdigit() or flags[1:2] in ("A", "D") else ""
    if cls == "b":
        return 12 if re.search(r"e[lt]er$", inf) else 9
    if cls == "c":
        return 14 if inf.endswith("éger") else 10
    if cls == "d":
        return 11
    if cls != "a" and E_STEM.search(inf):
        return None  # e or é before the last consonant: cannot tell the class
    for suffix, model in (("envoyer", 18), ("ayer", 16), ("oyer", 17), ("uyer", 17),
                          ("cer", 7), ("ger", 8), ("ier", 15), ("éer", 13), ("er", 6)):
        if inf.endswith(suffix):
            return model
    return None


VERB_PREFIXES = {"ab", "ac", "ad", "at", "auto", "co", "com", "con", "contre", "dé", "des", "dés",
                 "dis", "é", "em", "en", "entr", "entre", "in", "inter", "main", "mal", "mé", "pré",
                 "pro", "r", "re", "ré", "res", "sou", "sous", "sur", "télé", "trans", "tré"}


def model_by_suffix(inf, known):
    """Model of a third-group verb that verbiste lacks: the model of the known
    verb that it is made of with a prefix (entre-détruire: détruire)."""
    for k in range(1, len(inf) - 3):
        prefix, tail = inf[:k], inf[k:]
        if prefix[-1] not in "-'" and prefix not in VERB_PREFIXES:
            continue
        if tail in known and known[tail] not in (50, 255):
            return known[tail]
    return None


PREFIXES = ["re", "ré", "r", "dé", "dés", "des", "en", "em", "entre-", "entr'", "sur", "sous-",
            "contre-", "pré", "co", "auto", "ra", "ad", "in", "é", "s'"]


def lexical(inf, hun, group):
    """The hunspell entries that describe this verb for the given group:
    its own, else those of its base verb (redéfaire: défaire)."""
    entries = hun.get(inf)
    if not entries:
        for p in PREFIXES:
            if inf.startswith(p) and inf[len(p):] in hun:
                entries = hun[inf[len(p):]]
                break
    if not entries:
        return []
    same = [e for e in entries if e["group"] == group]
    return same or entries


# Models whose verbs have a second accepted spelling, and the model of it;
# True for the spelling of 1990.
SECOND_SPELLING = {
    16: (83, "je paie / je paye", False),
    10: (120, "il cédera / il cèdera (1990)", True),
    49: (103, "j'assieds / j'assois", False),
    14: (124, "il abrégera / il abrègera (1990)", True),
    63: (132, "il plaît / il plait (1990)", True),
    85: (131, "il gît / il git (1990)", True),
}

# The 1990 spelling conjugates every -eler and -eter verb as geler and
# acheter (il ruissèle, il étiquète), but appeler, jeter and their compounds.
KEEPS_DOUBLE = re.compile(r"(appeler|jeter|interpeler)$")

# The model of a verb respelled in 1990 (connaître: connaitre), when the
# spelling of its forms changes too: the î before t of the -aître and
# -oître verbs is dropped (il connait, il accroit), but croître keeps it
# where it tells a form apart from one of croire (il croît, crû).
REFORMED_MODEL = {64: 125, 65: 126, 66: 127, 67: 128, 93: 129, 101: 129,
                  10: 120, 14: 124, 11: 12, 9: 12}

# Verbs that hunspell-fr also puts in the second group where French has no
# second-group verb of that spelling.
NOT_SECOND_GROUP = {
    "fuir": "only the third group: nous fuyons (*nous fuissons)",
    "matir": "only the second group, which verb_overrides.tsv gives to the verbiste entry",
    "repartir": "the second-group repartir is an old spelling of répartir, in the list itself",
}


def properties(inf, entries, model, aspirate):
    """Auxiliary, elision, transitive, intransitive, active, passive,
    pronominal of a verb entry."""
    if entries:
        trans = any(e["trans"] or e["indirect"] for e in entries)
        direct = any(e["trans"] for e in entries)
        intrans = any(e["intrans"] for e in entries)
        pron = voices.pronominal(inf, entries)
        only_pron = all(e["pron"] in ("p", "r") for e in entries)
        etre = any(e["etre"] for e in entries if e["pron"] not in ("p", "r"))
        avoir = any(e["avoir"] or not e["etre"] for e in entries if e["pron"] not in ("p", "r"))
    else:
        trans, direct, intrans, pron, only_pron, etre, avoir = True, True, False, False, False, False, True
    if only_pron:
        aux = 2
    elif etre and avoir:
        aux = 3
    elif etre:
        aux = 2
    else:
        aux = 1
    first = inf[0]
    elision = (first in VOWELS and not voices.consonant_y(inf)) or (first == "h" and not aspirate)
    return dict(aux=aux, elision=elision, trans=trans, intrans=intrans,
                active=not only_pron, passive=voices.passive(inf, direct, only_pron),
                pronominal=pron)


FIELDS = ("aux", "elision", "trans", "intrans", "active", "passive", "pronominal", "model")


def apply(entry, settings):
    for item in settings.split(","):
        item = item.strip()
        if not item:
            continue
        key, _, value = item.partition("=")
        if key not in FIELDS:
            raise SystemExit("verb_overrides.tsv: unknown field %r" % key)
        entry[key] = int(value) if key in ("aux", "model") else value == "1"


def reformed_model(model, inf, models):
    """The model of the 1990 spelling `inf` of a verb of `model`: the mapped
    one, or for the first group the è model that fits the new spelling
    (gangrener: gangréner, like céder in 1990); None if none fits."""
    for m in (REFORMED_MODEL.get(model, model), 120, 12):
        if verb_data.fits(inf, models[m - 1][0][1]):
            return m
        if MODEL_GROUP.get(model) != 1:
            return None
    return None


def reform_1990(entries, by_name, models, hun):
    """Second entries of the 1990 spelling: the -eler and -eter verbs, mouvoir
    (mu), and the infinitives respelled in tools/reform_1990.tsv, each right
    after the verb's entries; a respelling that the list already holds
    (assoir) is moved there."""
    def after(e, e2, last=None):
        last = last or by_name[e["inf"]][-1]
        entries.insert(entries.index(last) + 1, e2)
        by_name.setdefault(e2["inf"], []).append(e2)
        e2["after"] = e.get("after", e["inf"])
        e2["reform"] = True

    left_out = []
    pairs = read_tsv("reform_1990.tsv")
    respelled = {old for old, _ in pairs}
    for e in list(entries):
        if len(by_name[e["inf"]]) != 1:
            continue
        if e["model"] == 11 and e["inf"] not in respelled and not KEEPS_DOUBLE.search(e["inf"]):
            after(e, dict(e, model=12, source="1990: il ruissèle, as acheter"))
        elif e["inf"] == "mouvoir" and e["model"] == 44:
            e["model"] = 130  # mû; émouvoir and promouvoir never had the accent
            after(e, dict(e, model=44, source="1990: mu"))
    for old, new in pairs:
        if old not in by_name:
            continue
        if new in by_name:
            last = by_name[old][-1]
            for e2 in by_name.pop(new):
                entries.remove(e2)
                e2["source"] += ", 1990 spelling of " + old
                after(by_name[old][0], e2, last)
                last = e2
            continue
        first = by_name[old][0]
        model = reformed_model(first["model"], new, models)
        if model is None:
            left_out.append(new)  # messoir: no model of seoir in 1990
            continue
        e2 = dict(first, inf=new, model=model, source="1990 spelling of " + old)
        aspirate = old[0] == "h" and not first["elision"]
        e2["elision"] = properties(new, [], model, aspirate)["elision"]
        after(by_name[old][-1], e2)
    return left_out


def oe_duplicates(entries):
    """Entries spelled with "oe" where the list has the verb with "œ"."""
    names = {e["inf"] for e in entries}
    return [e for e in entries if "oe" in e["inf"] and e["inf"].replace("oe", "œ") in names]


def build(log):
    models = verb_data.read_models(os.path.join(ROOT, "data", "varnok.txt"))
    for i, m in enumerate(models):
        MODEL_GROUP[i + 1] = int(m[0][3] or 0)
    table = {row[0]: row[1] for row in read_tsv("template_models.tsv")}
    hun = hunspell_verbs()
    aspirate_extra = set()
    overrides = []
    for row in read_tsv("verb_overrides.tsv"):
        verb, action = row[0], row[1]
        if action == "aspirate":
            aspirate_extra.add(verb)
        else:
            overrides.append((verb, action))

    entries = []
    known = {}
    for inf, template, aspirate in verbiste_verbs():
        model = model_for_template(template, inf, table)
        if model is None:
            raise SystemExit("no model for template %s (%s)" % (template, inf))
        known[inf] = model
        group = MODEL_GROUP.get(model, 3) or 3
        lex = lexical(inf, hun, group)
        e = dict(inf=inf, model=model, source="verbiste:" + template)
        e.update(properties(inf, lex, model, aspirate or inf in aspirate_extra))
        if lex and all(x["pron"] == "r" for x in lex) and model == 6:
            e["model"] = 92  # reciprocal verbs: plural persons only
        entries.append(e)
        # a second group of the same infinitive in hunspell (sortir, ressortir)
        own = hun.get(inf, [])
        if (MODEL_GROUP.get(model) == 3 and inf.endswith("ir") and inf not in NOT_SECOND_GROUP
                and any(x["group"] == 2 for x in own)):
            e2 = dict(inf=inf, model=19, source="hunspell-fr: second group")
            e2.update(properties(inf, [x for x in own if x["group"] == 2], 19, aspirate))
            entries.append(e2)

    skipped = []
    for inf, lex in sorted(hun.items()):
        if inf in known or not re.fullmatch(r"[a-zàâäéèêëîïôöûùüçœæ'-]+", inf):
            continue
        g = lex[0]["group"]
        model = None
        # A verb made of a prefix and a known verb conjugates as that verb
        # (téléopérer: opérer; reparcourir: parcourir, which hunspell-fr
        # wrongly puts in the second group).
        base = model_by_suffix(inf, known)
        if g == 1:
            model = model_for_first_group(inf, lex[0]["flags"])
            if base is not None and MODEL_GROUP.get(base) == 1:
                model = base
        elif g == 2 and inf.endswith("ir") and not inf.endswith("ïr"):
            model = base if base is not None and MODEL_GROUP.get(base) == 3 else 19
        elif g == 3:
            model = base
        if model is None:
            skipped.append(inf)
            continue
        if verb_data.cut(inf, models[model - 1][0][1]) is None:
            skipped.append(inf)
            continue
        e = dict(inf=inf, model=model, source="hunspell-fr")
        e.update(properties(inf, lex, model, inf in aspirate_extra))
        if all(x["pron"] == "r" for x in lex) and model == 6:
            e["model"] = 92
        entries.append(e)

    by_name = {}
    for e in entries:
        by_name.setdefault(e["inf"], []).append(e)
    for verb, action in overrides:
        add = action.startswith("add ")
        settings = action[4:] if add else action
        if verb not in by_name:
            if not add:
                raise SystemExit("verb_overrides.tsv: %s is not in the list" % verb)
            e = dict(inf=verb, model=0, source="verb_overrides.tsv")
            e.update(properties(verb, lexical(verb, hun, 3), 0, verb in aspirate_extra))
            apply(e, settings)
            entries.append(e)
            by_name[verb] = [e]
        elif add:
            e = dict(by_name[verb][0])
            e["source"] = "verb_overrides.tsv"
            apply(e, settings)
            entries.insert(entries.index(by_name[verb][-1]) + 1, e)
            by_name[verb].append(e)
        else:
            apply(by_name[verb][0], settings)  # the entry that verbiste describes

    for e in oe_duplicates(entries):
        entries.remove(e)
        by_name.pop(e["inf"], None)

    # Second spellings: a verb whose forms French writes two ways gets a second
    # entry, right after the first, on the model of the other spelling.
    for e in list(entries):
        other = SECOND_SPELLING.get(e["model"])
        if other is not None and by_name[e["inf"]][-1] is e and len(by_name[e["inf"]]) == 1:
            e2 = dict(e, model=other[0], source="second spelling: " + other[1])
            if other[2]:
                e2["reform"] = True
            entries.insert(entries.index(e) + 1, e2)
            by_name[e["inf"]].append(e2)
    skipped_1990 = reform_1990(entries, by_name, models, hun)

    skipped = [s for s in skipped if s not in by_name]
    head = [e for e in entries if e["inf"] in ("avoir", "être")]
    rest = [e for e in entries if e["inf"] not in ("avoir", "être")]
    head.sort(key=lambda e: e["inf"] != "avoir")
    # stable: double entries keep their order; a 1990 spelling follows its verb
    rest.sort(key=lambda e: sort_key(e.get("after", e["inf"])))
    verbs = head + rest

    for e in verbs:
        m = e["model"]
        if m not in (0, 255) and verb_data.cut(e["inf"], models[m - 1][0][1]) is None:
            raise SystemExit("%s does not fit the pattern of model %d" % (e["inf"], m))
        if len(e["inf"]) > 37:
            raise SystemExit("%s is too long" % e["inf"])
    if log:
        with open(log, "w", encoding="utf-8") as f:
            for e in verbs:
                f.write("%s\t%d\t%s\n" % (e["inf"], e["model"], e["source"]))
            for s in skipped:
                f.write("%s\t-\thunspell-fr verb left out: model unknown\n" % s)
            for s in skipped_1990:
                f.write("%s\t-\t1990 spelling left out: no model fits\n" % s)
    return verbs, skipped


def render(verbs):
    out = ["# Verb list of Quorvel, generated by tools/import_verbs.py; do not edit by hand.",
           "# infinitive, auxiliary (1 avoir, 2 être, 3 either), elision, transitive, intransitive,",
           "# active, passive, pronominal, model"]
    for e in verbs:
        b = lambda k: "1" if e[k] else "0"
        out.append("\t".join([e["inf"], str(e["aux"]), b("elision"), b("trans"), b("intrans"),
                              b("active"), b("passive"), b("pronominal"), str(e["model"])]))
    return "\n".join(out) + "\n"


def render_reform(verbs):
    """The entries of the 1990 spelling, sorted by the bytes of the
    infinitive, then the model, for a binary search."""
    rows = sorted({(e["inf"].encode("cp1252"), e["model"], e["inf"]) for e in verbs if e.get("reform")})
    out = ["// The entries of the 1990 spelling (infinitive, model), written by",
           "// tools/import_verbs.py; do not edit by hand. Sorted by byte value, then model."]
    for _, model, inf in rows:
        out.append("{%s, %d}, // %s" % (verb_data.cp1252_literal(inf), model, inf))
    return "\n".join(out) + "\n"


def write(path, text, encoding="cp1252"):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding=encoding, newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "verbe.txt"))
    ap.add_argument("--orthographe", default=os.path.join(ROOT, "data", "orthographe1990.inc"))
    ap.add_argument("--log", help="write where each entry comes from")
    args = ap.parse_args()
    verbs, skipped = build(args.log)
    if not 7000 <= len(verbs) <= 10000:
        raise SystemExit("%d verbs: outside 7,000 to 10,000" % len(verbs))
    write(args.out, render(verbs))
    write(args.orthographe, render_reform(verbs), "utf-8")
    print("%d verbs written to %s, %d of the 1990 spelling (%d hunspell-fr verbs left out)"
          % (len(verbs), args.out, sum(1 for e in verbs if e.get("reform")), len(skipped)))


if __name__ == "__main__":
    main()
