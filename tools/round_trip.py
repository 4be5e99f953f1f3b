#!/usr/bin/env python3
"""Every sentence that the program writes, read back by its recognition.

`conjugaison --tsv --tout` writes every verb, tense and person, plainly and
with each form option (--negative, --interrogative, --pronominale,
--passive). Each sentence is typed as a person would ("que" in lower case, no
leading space) and read back by `conjugaison --analyse -`. It is read back
right when the reading is its verb, tense and person, or those of another
line that writes the very same sentence (je suis: être or suivre; il finit:
présent or passé simple; the infinitive of any row), and when the flags are
what the sentence says: negation, pronominal, interrogative and passive are
1 exactly when the option changed the sentence (a verb without a passive
voice writes the active sentence, which reads back as active).

With accents folded (the program's default), sentences that only their
accents tell apart count as the same sentence (il eut aimé, il eût aimé).

The sentences that are not read back are listed with the reason found in
tools/round_trip_reasons.tsv (option, sentence pattern, reason), or as
"unexplained"; the run fails when less than the minimum is read back, or
when an unexplained sentence remains and --strict is given.

Usage: python3 tools/round_trip.py --conjugaison build/cli/conjugaison
           [--minimum 99.9] [--echecs N] [--modes exact,plie]
"""
import argparse
import collections
import concurrent.futures
import csv
import fnmatch
import gc
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OPTIONS = ["", "--negative", "--interrogative", "--pronominale", "--passive"]
BITS = {"--negative": 8, "--pronominale": 4, "--interrogative": 2, "--passive": 1}
# The letters that folding takes the accents off, in UTF-8.
PLIE = [(a.encode(), b.encode()) for a, b in zip("âéèêîïûç", "aeeeiiuc")]
# A reading is (verb, tense, person, flags), as the bytes that
# `conjugaison --analyse` writes: flags are its last four columns
# (negation, pronominal, interrogative, passive).
DRAPEAUX = [b"\t".join(b"1" if d & bit else b"0" for bit in (8, 4, 2, 1)) for d in range(16)]
LECTURE = re.compile(rb"\t[01]\t(-?\d+)\t[^\t\n]*\t(-?\d+)\t[^\t\n]*\t(-?\d+)\t([01]\t[01]\t[01]\t[01])$",
                     re.MULTILINE)
AUCUNE = None


def lance(conjugaison, options, entree=None):
    """The standard output of one run of conjugaison, as bytes."""
    return subprocess.run([conjugaison, *options], input=entree, check=True,
                          capture_output=True).stdout


def lignes(sortie):
    """The lines of a program's output, without the last line break."""
    liste = sortie.split(b"\n")
    if liste and not liste[-1]:
        liste.pop()
    return liste


def lectures(sortie, attendues):
    """The reading of each line of `conjugaison --analyse -`, in order
    (AUCUNE when there is none)."""
    lus = [AUCUNE if r[0] == b"-1" else r for r in LECTURE.findall(sortie)]
    if len(lus) != attendues or sortie.count(b"\n") != attendues:
        sys.exit("--analyse wrote %d lines for %d texts" % (sortie.count(b"\n"), attendues))
    return lus


def lisible(lecture):
    if lecture is AUCUNE:
        return "nothing"
    v, t, p, d = lecture
    neg, pron, inter, passive = d.split(b"\t")
    return "verb %s tense %s person %s%s%s%s%s" % (
        v.decode(), t.decode(), p.decode(), " neg" if neg == b"1" else "",
        " pron" if pron == b"1" else "", " inter" if inter == b"1" else "",
        " passive" if passive == b"1" else "")


def raisons():
    """[(option, pattern, reason)] of the sentences known not to read back."""
    chemin = os.path.join(HERE, "round_trip_reasons.tsv")
    liste = []
    with open(chemin, encoding="utf-8") as f:
        for rangee in csv.reader(f, delimiter="\t"):
            if rangee and not rangee[0].startswith("#"):
                liste.append((rangee[0], rangee[1], rangee[2]))
    return liste


def raison(liste, option, texte):
    for opt, motif, pourquoi in liste:
        if opt in ("*", option or "-") and fnmatch.fnmatchcase(texte, motif):
            return pourquoi
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--conjugaison", required=True)
    parser.add_argument("--minimum", type=float, default=99.9)
    parser.add_argument("--echecs", type=int, default=20)
    parser.add_argument("--modes", default="exact,plie")
    parser.add_argument("--dump", help="write every sentence not read back here")
    parser.add_argument("--strict", action="store_true",
                        help="fail when a sentence that is not read back has no listed reason")
    args = parser.parse_args()
    # Millions of lines make millions of small objects and no cycles: the
    # cycle collector would walk them again and again for nothing.
    gc.disable()
    modes = args.modes.split(",")
    liste = raisons()

    # The five tables at once: each run is short, and they overlap.
    with concurrent.futures.ThreadPoolExecutor(len(OPTIONS)) as pool:
        sorties = list(pool.map(
            lambda option: lance(args.conjugaison, ["--tsv", "--tout"] + ([option] if option else [])),
            OPTIONS))

    # Every line of every option: the number of its typed text among the
    # distinct texts, and its own reading with the flags that its sentence
    # says, per option in the order written. Texts are typed as a person
    # would: no leading space, "que" in lower case.
    simples = [ligne.split(b"\t") for ligne in lignes(sorties[0])]
    # The verbs that have only the pronominal voice write their reflexive
    # pronoun in every sentence but the participle's (il s'abade).
    pronominaux = {v for v, _i, t, p, _m, phrase in simples
                   if t == b"0" and p == b"2" and phrase.startswith((b"il se ", b"il s'"))}
    # The plain sentence of each verb, tense and person: an option's line
    # has the option's flag when it writes another sentence.
    phrases_simples = {(v, t, p): phrase for v, _i, t, p, _m, phrase in simples}
    del simples
    numeros = {}
    tables = {}
    for option, sortie in zip(OPTIONS, sorties):
        bit = BITS.get(option, 0)
        ids, propres = [], []
        ajoute_id, ajoute_propre = ids.append, propres.append
        numero = numeros.setdefault
        for ligne in lignes(sortie):
            v, _inf, t, p, _mot, phrase = ligne.split(b"\t")
            texte = phrase.strip()
            if not texte:
                continue
            if texte.startswith((b"Que ", b"Qu'")):
                texte = b"q" + texte[1:]
            drapeaux = bit if bit and phrase != phrases_simples[(v, t, p)] else 0
            if v in pronominaux and t != b"20":
                drapeaux |= 4
            ajoute_id(numero(texte, len(numeros)))
            ajoute_propre((v, t, p, DRAPEAUX[drapeaux]))
        tables[option] = (ids, propres)
    del sorties, phrases_simples
    distincts = list(numeros)
    del numeros

    # Each distinct text is read once per mode; both modes are read at the
    # same time.
    entree = b"".join(texte + b"\n" for texte in distincts)
    with concurrent.futures.ThreadPoolExecutor(len(modes)) as pool:
        sorties = dict(zip(modes, pool.map(
            lambda mode: lance(args.conjugaison,
                               ["--analyse"] + (["--accents"] if mode == "exact" else []) + ["-"],
                               entree),
            modes)))

    echec = False
    print("%-16s %-6s %9s %9s %9s %8s %9s" % ("option", "mode", "sentences", "read back",
                                              "own vtp", "listed", "per cent"))
    inexpliques = []
    parRaison = collections.Counter()
    for mode in modes:
        lus = lectures(sorties.pop(mode), len(distincts))
        # What a text may be read as: the reading of any line, of any
        # option, that writes it; with accents folded, that writes the same
        # folded text (il eut aimé, il eût aimé). A line read as its own
        # reading needs no more; the texts of the others are gathered, then
        # every line of the same (folded) text adds its reading.
        if mode == "plie":
            plies = entree
            for accent, lettre in PLIE:
                plies = plies.replace(accent, lettre)
            cle = lignes(plies)
            del plies
        else:
            cle = range(len(distincts))
        autres = {}
        for option in OPTIONS:
            ids, propres = tables[option]
            autres[option] = [(i, propre) for i, propre in zip(ids, propres) if lus[i] != propre]
        acceptes = {cle[i]: set() for option in OPTIONS for i, _propre in autres[option]}
        for option in OPTIONS:
            ids, propres = tables[option]
            for i, propre in zip(ids, propres):
                ensemble = acceptes.get(cle[i])
                if ensemble is not None:
                    ensemble.add(propre)
        total = bons = 0
        for option in OPTIONS:
            ids, propres = tables[option]
            justes = exacts = len(ids) - len(autres[option])
            expliques = 0
            for i, propre in autres[option]:
                lu = lus[i]
                if lu in acceptes[cle[i]]:
                    justes += 1
                    continue
                texte = distincts[i].decode()
                pourquoi = raison(liste, option, texte)
                if pourquoi:
                    expliques += 1
                    parRaison[(mode, pourquoi)] += 1
                else:
                    inexpliques.append((option or "plain", mode, texte, propre, lu))
            taux = 100.0 * justes / len(ids)
            print("%-16s %-6s %9d %9d %9d %8d %8.3f%%" % (option or "plain", mode, len(ids),
                                                        justes, exacts, expliques, taux))
            total += len(ids)
            bons += justes
            if taux < args.minimum:
                echec = True
        print("%-16s %-6s %9d %9d %29.3f%%" % ("all", mode, total, bons, 100.0 * bons / total))
    if parRaison:
        print("\nnot read back, with their listed reason:")
        for (mode, pourquoi), n in parRaison.most_common():
            print("  %-5s %7d  %s" % (mode, n, pourquoi))
    if inexpliques:
        print("\n%d not read back without a listed reason; the first %d:" % (
            len(inexpliques), min(args.echecs, len(inexpliques))))
        for option, mode, texte, propre, lu in inexpliques[:args.echecs]:
            print("  %-15s %-5s %-36s %s -> %s" % (option, mode, texte, lisible(propre), lisible(lu)))
        if args.strict:
            echec = True
    if args.dump:
        with open(args.dump, "w", encoding="utf-8") as f:
            for option, mode, texte, propre, lu in inexpliques:
                f.write("%s\t%s\t%s\t%s\t%s\n" % (option, mode, texte, lisible(propre), lisible(lu)))
    if echec:
        print("below the minimum of %.2f %% (or unexplained, with --strict)" % args.minimum)
    return 1 if echec else 0


if __name__ == "__main__":
    sys.exit(main())
