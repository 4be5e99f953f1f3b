#!/usr/bin/env python3
"""How many verb phrases of real French prose recognition reads right.

The phrases of tests/data/phrases_reelles.tsv were cut from French text that
Debian ships (manual pages, the Debian reference, translated messages) and
judged by hand: the verb the phrase means, its tense (0-20, in the order of
the tables), its person row (0-5) and the four flags negation, pronominal,
interrogative and passive. Each phrase is read by `conjugaison --analyse -`
as written, with accents folded (the default) and with --accents.

A phrase is read right ("verbe") when the infinitive, the tense and the
person are the judged ones; right "avec drapeaux" when the four flags are
too. A line of --analyse without the passive column (10 fields) counts as
not passive.

Usage: python3 tools/phrases_reelles.py --conjugaison build/cli/conjugaison
           [--table tests/data/phrases_reelles.tsv] [--minimum 99] [--echecs N]
Prints the figures per class and overall in each mode and the failures (the
first N per mode); exits 1 when a mode reads less than the minimum right with
the flags (in per cent), 2 when the table is malformed.
"""
import argparse
import collections
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, os.pardir, "tests", "data", "phrases_reelles.tsv")
COLONNES = ["phrase", "infinitif", "temps", "personne", "negation", "pronominale",
            "interrogative", "passive", "classe", "source"]
DRAPEAUX = ["negation", "pronominale", "interrogative", "passive"]
# The classes in the order they are reported; a class not listed here is
# reported after them.
CLASSES = ["sujet", "auxiliaire", "mot", "nom", "objet", "pronominal", "negation",
           "inversion", "est-ce-que", "que", "passif", "imperatif"]

Cas = collections.namedtuple("Cas", "ligne phrase infinitif temps personne drapeaux classe source")


def lit_table(chemin):
    """The judged phrases: comment lines (#) and the header line are skipped."""
    cas, erreurs, entete = [], [], False
    with open(chemin, encoding="utf-8") as f:
        for n, ligne in enumerate(f, 1):
            ligne = ligne.rstrip("\n")
            if not ligne or ligne.startswith("#"):
                continue
            champs = ligne.split("\t")
            if not entete:
                entete = True
                if champs != COLONNES:
                    erreurs.append("%d: header %r, expected %r" % (n, champs, COLONNES))
                continue
            if len(champs) != len(COLONNES):
                erreurs.append("%d: %d fields instead of %d" % (n, len(champs), len(COLONNES)))
                continue
            try:
                phrase, inf, temps, personne = champs[0], champs[1], int(champs[2]), int(champs[3])
                drapeaux = tuple(int(x) for x in champs[4:8])
            except ValueError:
                erreurs.append("%d: tense, person and flags must be numbers" % n)
                continue
            if not (0 <= temps <= 20 and 0 <= personne <= 5 and set(drapeaux) <= {0, 1}):
                erreurs.append("%d: tense 0-20, person 0-5, flags 0 or 1" % n)
                continue
            cas.append(Cas(n, phrase, inf, temps, personne, drapeaux, champs[8], champs[9]))
    return cas, erreurs


def analyse(conjugaison, phrases, accents):
    """{phrase: (found, infinitive, tense, person, flags)} as recognised."""
    options = ["--analyse"] + (["--accents"] if accents else []) + ["-"]
    entree = "".join(p + "\n" for p in phrases)
    sortie = subprocess.run([conjugaison, *options], input=entree, check=True,
                            capture_output=True, text=True, encoding="utf-8").stdout
    lignes = sortie.splitlines()
    if len(lignes) != len(phrases):
        raise SystemExit("conjugaison --analyse wrote %d lines for %d phrases"
                         % (len(lignes), len(phrases)))
    lus = {}
    for phrase, ligne in zip(phrases, lignes):
        c = ligne.split("\t")
        if len(c) not in (10, 11):
            raise SystemExit("unexpected --analyse line: %r" % ligne)
        passive = c[10] == "1" if len(c) == 11 else False
        drapeaux = (int(c[7] == "1"), int(c[8] == "1"), int(c[9] == "1"), int(passive))
        lus[phrase] = (c[1] == "1", c[3], int(c[4]), int(c[6]), drapeaux)
    return lus


def decrit(infinitif, temps, personne, drapeaux):
    noms = [n for n, d in zip(DRAPEAUX, drapeaux) if d]
    return "%s %d/%d%s" % (infinitif or "-", temps, personne, " " + ",".join(noms) if noms else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--conjugaison", required=True)
    parser.add_argument("--table", default=TABLE)
    parser.add_argument("--minimum", type=float, default=99.0,
                        help="per cent read right with the flags, in each mode")
    parser.add_argument("--echecs", type=int, default=1000, help="failures shown per mode")
    args = parser.parse_args()

    cas, erreurs = lit_table(args.table)
    for e in erreurs:
        print("%s:%s" % (args.table, e), file=sys.stderr)
    if erreurs or not cas:
        return 2
    classes = CLASSES + sorted({c.classe for c in cas} - set(CLASSES))
    print("%d phrases from %d sources" % (len(cas), len({c.source for c in cas})))

    echec = False
    phrases = sorted({c.phrase for c in cas})
    for accents in (False, True):
        lus = analyse(args.conjugaison, phrases, accents)
        totaux, verbes, justes = (collections.Counter() for _ in range(3))
        echecs = []
        for c in cas:
            trouve, inf, temps, personne, drapeaux = lus[c.phrase]
            verbe = trouve and (inf, temps, personne) == (c.infinitif, c.temps, c.personne)
            totaux[c.classe] += 1
            verbes[c.classe] += verbe
            if verbe and drapeaux == c.drapeaux:
                justes[c.classe] += 1
            else:
                echecs.append((c, lus[c.phrase]))
        total, bons = len(cas), sum(justes.values())
        taux = 100.0 * bons / total
        mode = "--accents" if accents else "accents ignores"
        print("\n== %s: %d / %d read right with the flags, %.2f %% (verb, tense, person: %.2f %%)"
              % (mode, bons, total, taux, 100.0 * sum(verbes.values()) / total))
        print("  %-11s %5s %8s %14s" % ("class", "cases", "verbe", "avec drapeaux"))
        for classe in classes:
            if totaux[classe]:
                print("  %-11s %5d %7.1f %% %12.1f %%" % (
                    classe, totaux[classe], 100.0 * verbes[classe] / totaux[classe],
                    100.0 * justes[classe] / totaux[classe]))
        for c, (trouve, inf, temps, personne, drapeaux) in echecs[:args.echecs]:
            lu = decrit(inf, temps, personne, drapeaux) if trouve else "not found"
            print("  wrong: %-10s %-50s %s -> %s" % (
                c.classe, c.phrase, decrit(c.infinitif, c.temps, c.personne, c.drapeaux), lu))
        if taux < args.minimum:
            print("  below the minimum of %.2f %%" % args.minimum)
            echec = True
    return 1 if echec else 0


if __name__ == "__main__":
    sys.exit(main())
