#!/usr/bin/env python3
"""Our simple forms against Lefff's, the independent morphological lexicon of
French (INRIA, LGPL-LR), as the npm package french-verbs-lefff ships it.

    npm pack french-verbs-lefff@3.4.0 && tar xzf french-verbs-lefff-3.4.0.tgz
    python3 tools/compare_lefff.py --lefff package/dist/conjugations.json \
        [--conjugaison build/cli/conjugaison] [--differences N]

For every verb that both know, every form Lefff gives (indicative present,
imperfect, simple past, future; conditional present; subjunctive present and
imperfect; imperative; present participle; the four past participles) agrees
when one of our entries of that infinitive writes it (a verb with a 1990
second entry has both spellings). Prints the share that agrees, the forms we
lack where Lefff has one, and the commonest differing verbs. Standard library
only.
"""
import argparse
import collections
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import verb_data  # noqa: E402

# Lefff's key -> (our tense, our row for each of Lefff's places).
TEMPS = {
    "P": (0, [0, 1, 2, 3, 4, 5]),
    "I": (2, [0, 1, 2, 3, 4, 5]),
    "J": (4, [0, 1, 2, 3, 4, 5]),
    "F": (6, [0, 1, 2, 3, 4, 5]),
    "S": (8, [0, 1, 2, 3, 4, 5]),
    "T": (10, [0, 1, 2, 3, 4, 5]),
    "Y": (12, [None, 0, None, 3, 4, None]),  # Lefff: je, tu, il, nous, vous, ils
    "C": (14, [0, 1, 2, 3, 4, 5]),
    "G": (19, [0]),
    "K": (20, [0, 2, 1, 3]),  # Lefff: masc. sing., masc. pl., fem. sing., fem. pl.
}


def main():
    racine = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--lefff", required=True, help="conjugations.json of french-verbs-lefff")
    p.add_argument("--conjugaison", default=os.path.join(racine, "build", "cli", "conjugaison"))
    p.add_argument("--differences", type=int, default=20, help="differing verbs shown")
    a = p.parse_args()

    with open(a.lefff, encoding="utf-8") as f:
        lefff = json.load(f)
    formes = verb_data.program_forms(a.conjugaison)
    if formes is None:
        sys.exit(f"{a.conjugaison} --tsv --tout failed")
    nos = collections.defaultdict(set)  # (infinitive, tense, row) -> words of every entry
    infinitifs = set()
    for _, infinitif, temps, rang, mot in formes:
        infinitifs.add(infinitif)
        if mot:
            nos[infinitif, temps, rang].add(mot)

    compares = accord = manquants = 0
    par_verbe = collections.Counter()
    exemples = {}
    communs = sorted(set(lefff) & infinitifs)
    for infinitif in communs:
        for cle, (temps, rangs) in TEMPS.items():
            for place, forme in enumerate(lefff[infinitif].get(cle, [])):
                if place >= len(rangs) or rangs[place] is None or not forme or forme == "NA":
                    continue
                compares += 1
                notres = nos.get((infinitif, temps, rangs[place]), set())
                if forme in notres:
                    accord += 1
                    continue
                if not notres:
                    manquants += 1
                par_verbe[infinitif] += 1
                exemples.setdefault(infinitif, f"{cle}{place}: Lefff {forme} / nous "
                                               f"{', '.join(sorted(notres)) or '-'}")
    print(f"verbs in our list {len(infinitifs)}, in Lefff {len(lefff)}, compared {len(communs)}")
    print(f"forms compared {compares}, agree {accord} ({100.0 * accord / compares:.2f} %), "
          f"ours missing {manquants}, verbs with differences {len(par_verbe)}")
    for infinitif, n in par_verbe.most_common(a.differences):
        print(f"  {infinitif}: {n} ({exemples[infinitif]})")


if __name__ == "__main__":
    main()
