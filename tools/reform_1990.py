#!/usr/bin/env python3
"""Write tools/reform_1990.tsv: the verbs whose infinitive the spelling
reform of 1990 writes another way (affûter: affuter, connaître: connaitre,
contre-attaquer: contrattaquer, ballotter: balloter), read from two of
hunspell-fr's dictionaries: the "classique" one that Debian's hunspell-fr
installs and the "réforme 1990" one of hunspell-fr-revised.

The two packages install the same file and cannot both be installed, so
this is a one-off step; its output is committed and tools/import_verbs.py
reads it (each reformed spelling becomes a second entry of its verb):

  cd /tmp && apt-get download hunspell-fr-revised
  dpkg-deb -x hunspell-fr-revised_*.deb /tmp/reforme
  python3 tools/reform_1990.py /tmp/reforme/usr/share/hunspell/fr.dic

A verb of the reformed dictionary missing from the classical one is paired
with the classical verb missing from the reformed one that it respells: the
same word once accents, hyphens, apostrophes and doubled consonants are set
aside.  The changes of conjugation that keep the infinitive (il ruissèle,
il abrègera, il plait, mu) are rules of tools/import_verbs.py, not pairs.
"""
import argparse
import os
import re
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
CLASSIQUE = "/usr/share/hunspell/fr.dic"


def verbs(path):
    out = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if re.search(r"po:v[0-3]", line):
                out.add(line.split(None, 1)[0].split("/")[0])
    return out


def key(inf):
    """The word without what the reform changes."""
    s = inf.replace("œ", "oe").replace("-", "").replace("'", "")
    s = unicodedata.normalize("NFD", s)
    s = "".join(c for c in s if not unicodedata.combining(c))
    s = s.replace("eoir", "oir")  # asseoir: assoir
    return re.sub(r"([a-z])\1", r"\1", s)  # ballotter: balloter, persifler: persiffler


# Respellings that the key cannot see: a letter changed or dropped (ph: f,
# sch: ch, cq: q, h, y: i), or two classical spellings of one verb.
HAND = {
    "abéquer": "abecquer", "bréler": "brêler", "chlinguer": "schlinguer",
    "contrattaquer": "contre-attaquer", "contrindiquer": "contre-indiquer",
    "débèqueter": "débecqueter", "déciller": "dessiller", "entrégorger": "entr'égorger",
    "iodler": "yodler", "parafer": "parapher", "saccarifier": "saccharifier",
    "ululer": "hululer", "écher": "escher", "bolchéviser": "bolcheviser",
}


def pairs(classique, reforme):
    only_c = sorted(classique - reforme)
    only_r = sorted(reforme - classique)
    by_key = {}
    for c in only_c:
        by_key.setdefault(key(c), []).append(c)
    out, unpaired = [], []
    for r in only_r:
        found = [HAND[r]] if r in HAND and HAND[r] in classique else by_key.get(key(r), [])
        if len(found) == 1:
            out.append((found[0], r))
        else:
            unpaired.append(r)
    return out, unpaired


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("reforme", help="fr.dic of hunspell-fr-revised")
    ap.add_argument("--classique", default=CLASSIQUE)
    ap.add_argument("--out", default=os.path.join(HERE, "reform_1990.tsv"))
    args = ap.parse_args()
    found, unpaired = pairs(verbs(args.classique), verbs(args.reforme))
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("# Infinitives that the 1990 spelling writes another way, from hunspell-fr's\n"
                "# classical and 1990 dictionaries (7.0); written by tools/reform_1990.py.\n"
                "# traditional spelling, 1990 spelling\n")
        for c, r in found:
            f.write("%s\t%s\n" % (c, r))
    print("%d pairs written to %s; not paired: %s" % (len(found), args.out, " ".join(unpaired)))


if __name__ == "__main__":
    main()
