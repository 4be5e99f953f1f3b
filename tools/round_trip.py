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
import array
import collections
import csv
import fnmatch
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OPTIONS = ["", "--negative", "--interrogative", "--pronominale", "--passive"]
PLIE = str.maketrans("âéèêîïûç", "aeeeiiuc")


def tsv(conjugaison, option):
    """The lines of the whole database for one option: (verb, tense, person, sentence)."""
    commande = [conjugaison, "--tsv", "--tout"] + ([option] if option else [])
    sortie = subprocess.run(commande, check=True, capture_output=True, text=True,
                            encoding="utf-8").stdout
    for ligne in sortie.splitlines():
        v, _inf, t, p, _mot, phrase = ligne.split("\t")
        yield int(v), int(t), int(p), phrase


def tape(phrase):
    """The sentence as a person types it: no leading space, "que" in lower case."""
    phrase = phrase.strip()
    if phrase.startswith("Que ") or phrase.startswith("Qu'"):
        phrase = "q" + phrase[1:]
    return phrase


def paquet(v, t, p, drapeaux):
    """A reading and its four flags as one integer."""
    return (((v * 32 + t) * 8 + p) << 4) | drapeaux


def analyse(conjugaison, textes, accents):
    """The packed reading of each text, in order."""
    options = ["--analyse"] + (["--accents"] if accents else []) + ["-"]
    entree = "".join(t + "\n" for t in textes)
    sortie = subprocess.run([conjugaison, *options], input=entree, check=True,
                            capture_output=True, text=True, encoding="utf-8").stdout
    lus = []
    for ligne in sortie.splitlines():
        c = ligne.split("\t")
        v, t, p = int(c[2]), int(c[4]), int(c[6])
        drapeaux = int(c[7]) << 3 | int(c[8]) << 2 | int(c[9]) << 1 | int(c[10])
        lus.append(paquet(v, t, p, drapeaux) if v >= 0 else -1)
    if len(lus) != len(textes):
        sys.exit("--analyse wrote %d lines for %d texts" % (len(lus), len(textes)))
    return lus


def lisible(paquet_):
    if paquet_ < 0:
        return "nothing"
    d = paquet_ & 15
    x = paquet_ >> 4
    return "verb %d tense %d person %d%s%s%s%s" % (
        x // 256, (x // 8) % 32, x % 8, " neg" if d & 8 else "", " pron" if d & 4 else "",
        " inter" if d & 2 else "", " passive" if d & 1 else "")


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
    modes = args.modes.split(",")
    liste = raisons()

    # Every line of every option: its typed text, its own reading with the
    # flags that its sentence says, per option in the order written.
    simples = list(tsv(args.conjugaison, ""))
    # The verbs that have only the pronominal voice write their reflexive
    # pronoun in every sentence but the participle's (il s'abade).
    pronominaux = {v for v, t, p, phrase in simples
                   if t == 0 and p == 2 and phrase.startswith(("il se ", "il s'"))}
    lignes = {}
    for option in OPTIONS:
        source = simples if not option else tsv(args.conjugaison, option)
        bit = {"--negative": 8, "--pronominale": 4, "--interrogative": 2, "--passive": 1}.get(option, 0)
        textes, propres = [], array.array("q")
        for i, (v, t, p, phrase) in enumerate(source):
            if not phrase.strip():
                continue
            drapeaux = bit if bit and phrase != simples[i][3] else 0
            if v in pronominaux and t != 20:
                drapeaux |= 4
            textes.append(tape(phrase))
            propres.append(paquet(v, t, p, drapeaux))
        lignes[option] = (textes, propres)

    echec = False
    print("%-16s %-6s %9s %9s %9s %8s %9s" % ("option", "mode", "sentences", "read back",
                                              "own vtp", "listed", "per cent"))
    inexpliques = []
    parRaison = collections.Counter()
    for mode in modes:
        cle = (lambda texte: texte.translate(PLIE)) if mode == "plie" else (lambda texte: texte)
        # What every distinct sentence may be read as: the reading of any
        # line, of any option, that writes it.
        acceptes = collections.defaultdict(set)
        for option in OPTIONS:
            textes, propres = lignes[option]
            for texte, propre in zip(textes, propres):
                acceptes[cle(texte)].add(propre)
        distincts = sorted({texte for option in OPTIONS for texte in lignes[option][0]})
        lus = dict(zip(distincts, analyse(args.conjugaison, distincts, mode == "exact")))
        total = bons = 0
        for option in OPTIONS:
            textes, propres = lignes[option]
            justes = exacts = expliques = 0
            for texte, propre in zip(textes, propres):
                lu = lus[texte]
                if lu in acceptes[cle(texte)]:
                    justes += 1
                    exacts += lu == propre
                    continue
                pourquoi = raison(liste, option, texte)
                if pourquoi:
                    expliques += 1
                    parRaison[(mode, pourquoi)] += 1
                else:
                    inexpliques.append((option or "plain", mode, texte, propre, lu))
            taux = 100.0 * justes / len(textes)
            print("%-16s %-6s %9d %9d %9d %8d %8.3f%%" % (option or "plain", mode, len(textes),
                                                        justes, exacts, expliques, taux))
            total += len(textes)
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
