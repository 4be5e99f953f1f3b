#!/usr/bin/env python3
"""Typed texts as people write them, built from the program's own
conjugation, and how many of them recognition reads right.

For every verb of data/verbes_courants.txt, every tense and every person,
the sentences of `conjugaison --tsv` make five classes of typed texts:

  pronom        a subject pronoun and a simple form      je mange, nous finîmes
  que           que and a subjunctive                    que je mange, qu'il finît
  auxiliaire    an auxiliary and a participle            j'ai mangé, tu eus reçu
  pronominal    the pronominal voice (verbs that have it) je me lave, lave-toi
  inversion     the interrogative form                   mange-t-il ?, ai-je mangé ?

Each text is read by `conjugaison --analyse -`, with accents folded and with
--accents. A text is read right when the verb is the typed one, the person is
the typed one, and the recognised tense is one in which that verb has that
very text (the same sentence, or the sentence once "que" is put before it:
"j'eusse mangé" is both the conditionnel passé 2e forme and the subjonctif
plus-que-parfait without its "que"); for the pronominal and inversion
classes, the pronominal or interrogative column must be 1 as well.

Usage: python3 tools/typed_texts.py --conjugaison build/cli/conjugaison
           [--minimum 99.5] [--echecs N] [--table FICHIER]
Prints the figures per class and accent mode and the first N failures;
exits 1 when a mode reads less than the minimum right (in per cent).
"""
import argparse
import collections
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import common_verbs  # noqa: E402

SIMPLE = [0, 2, 4, 6, 14]
SUBJONCTIF = [8, 10]
COMPOSE = [1, 3, 5, 7, 9, 11, 15, 16]
PRONOMINAL = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17]
INVERSION = [0, 1, 2, 3, 4, 5, 6, 7, 14, 15, 16]
CLASSES = ["pronom", "que", "auxiliaire", "pronominal", "inversion"]


def tsv(conjugaison, options, verbes, facultatif=False):
    """{(verb index, tense, person): (infinitive, sentence)} of one form.
    A verb without the voice asked for is left out (exit status 1, with
    its reason on stderr); any other failure stops the script."""
    fait = subprocess.run([conjugaison, "--tsv", *options, *verbes],
                          capture_output=True, text=True, encoding="utf-8")
    if facultatif and fait.returncode == 2:
        return {}  # an older build without the option
    if fait.returncode not in (0, 1) or (fait.returncode == 1 and any(
            not l.startswith("Le verbe ") for l in fait.stderr.splitlines())):
        raise SystemExit("conjugaison %s: %s" % (" ".join(options), fait.stderr))
    sortie = fait.stdout
    phrases = {}
    for ligne in sortie.splitlines():
        v, inf, t, p, _mot, phrase = ligne.split("\t")
        phrases[(int(v), int(t), int(p))] = (inf, phrase)
    return phrases


def tape(phrase):
    """The sentence as a person types it: no leading space, "que" in lower case."""
    phrase = phrase.strip()
    if phrase.startswith("Que ") or phrase.startswith("Qu'"):
        phrase = "q" + phrase[1:]
    return phrase


def textes(conjugaison, verbes):
    """[(class, text, verb index, infinitive, tense, person)] and the sentence tables."""
    tables = {"": tsv(conjugaison, [], verbes),
              "pronominale": tsv(conjugaison, ["--pronominale"], verbes),
              "interrogative": tsv(conjugaison, ["--interrogative"], verbes),
              # a verb that takes either auxiliary is read right with both
              "avoir": tsv(conjugaison, ["--auxiliaire=avoir"], verbes, True),
              "etre": tsv(conjugaison, ["--auxiliaire=etre"], verbes, True)}
    cas = []

    def ajoute(classe, table, temps, personnes=range(6)):
        for (v, t, p), (inf, phrase) in sorted(tables[table].items()):
            if t in temps and p in personnes and phrase.strip():
                if classe == "pronominal" and phrase == tables[""][(v, t, p)][1]:
                    continue  # an older build prints the active voice of such a verb
                cas.append((classe, tape(phrase), v, inf, t, p))

    ajoute("pronom", "", SIMPLE)
    ajoute("que", "", SUBJONCTIF)
    ajoute("auxiliaire", "", COMPOSE)
    ajoute("pronominal", "pronominale", PRONOMINAL)
    ajoute("inversion", "interrogative", INVERSION)
    return cas, tables


def analyse(conjugaison, lignes, accents):
    """{text: (verb, tense, person, pronominal, interrogative)} as recognised."""
    options = ["--analyse"] + (["--accents"] if accents else []) + ["-"]
    entree = "".join(l + "\n" for l in lignes)
    sortie = subprocess.run([conjugaison, *options], input=entree, check=True,
                            capture_output=True, text=True, encoding="utf-8").stdout
    resultats = {}
    for texte, ligne in zip(lignes, sortie.splitlines()):
        c = ligne.split("\t")
        resultats[texte] = (int(c[2]), int(c[4]), int(c[6]), c[8] == "1", c[9] == "1")
    return resultats


def juste(cas, lu, tables, infinitifs, plie=None):
    """Right verb, right person, and a tense in which the verb has the typed
    form: the same sentence as the typed tense's in the active or pronominal
    table, or that sentence with "que" before it (j'eusse mangé). With
    `plie` (the text was typed without accents) the sentences are compared
    without them too: either spelling of a verb that has two (accéderai,
    accèderai) is what was typed."""
    classe, texte, v, inf, t, p = cas
    verbe, temps, personne, pronominale, interrogative = lu
    if verbe < 0 or infinitifs.get(verbe) != inf or personne != p:
        return False
    if classe == "pronominal" and not pronominale:
        return False
    if classe == "inversion" and not interrogative:
        return False
    noms = ["pronominale"] if classe == "pronominal" else ["", "avoir", "etre"]
    tapee = tables[noms[0]].get((v, t, p))
    if not tapee:
        return False
    tapee = tape(tapee[1])
    if plie:
        tapee = tapee.translate(plie)
    for nom in noms:
        lue = tables.get(nom, {}).get((verbe, temps, personne))
        if not lue:
            continue
        lue = tape(lue[1])
        if plie:
            lue = lue.translate(plie)
        if lue in (tapee, "que " + tapee, "qu'" + tapee):
            return True
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--conjugaison", required=True)
    parser.add_argument("--minimum", type=float, default=99.5)
    parser.add_argument("--echecs", type=int, default=30)
    parser.add_argument("--table", help="write the typed texts here (class, text, infinitive, person)")
    args = parser.parse_args()

    verbes = common_verbs.read_list()
    cas, tables = textes(args.conjugaison, verbes)
    infinitifs = {v: inf for (v, _t, _p), (inf, _ph) in tables[""].items()}
    if args.table:
        with open(args.table, "w", encoding="utf-8") as f:
            for classe, texte, _v, inf, _t, p in cas:
                f.write("%s\t%s\t%s\t%d\n" % (classe, texte, inf, p))
    lignes = sorted({c[1] for c in cas})
    print("%d verbs, %d typed texts (%d distinct)" % (len(verbes), len(cas), len(lignes)))

    echec = False
    # The third run types the same texts without the accents that the
    # folding ignores (â é è ê î ï û ç), as many people do; it is reported,
    # not held to the minimum.
    plie = str.maketrans("âéèêîïûç", "aeeeiiuc")
    for accents, sans in ((False, False), (True, False), (False, True)):
        tapes = {c[1]: c[1].translate(plie) if sans else c[1] for c in cas}
        lus = analyse(args.conjugaison, sorted(set(tapes.values())), accents)
        lus = {texte: lus[tape] for texte, tape in tapes.items()}
        justes = collections.Counter()
        totaux = collections.Counter()
        echecs = []
        for c in cas:
            totaux[c[0]] += 1
            if juste(c, lus[c[1]], tables, infinitifs, plie if sans else None):
                justes[c[0]] += 1
            else:
                echecs.append(c)
        mode = "accents exacts" if accents else "accents ignores"
        if sans:
            mode += ", typed without accents"
        total, bons = sum(totaux.values()), sum(justes.values())
        taux = 100.0 * bons / total
        print("\n== %s: %d / %d read right, %.2f %%" % (mode, bons, total, taux))
        for classe in CLASSES:
            if totaux[classe]:
                print("  %-11s %6d / %6d  %6.2f %%" % (classe, justes[classe], totaux[classe],
                                                      100.0 * justes[classe] / totaux[classe]))
        for classe, texte, _v, inf, _t, p in echecs[:args.echecs]:
            v, t, pers, pron, inter = lus[texte]
            print("  wrong: %-11s %-32s %s/%d -> %s tense %d person %d%s%s" % (
                classe, texte, inf, p, infinitifs.get(v, "-"), t, pers,
                " pronominal" if pron else "", " interrogative" if inter else ""))
        if taux < args.minimum and not sans:
            print("  below the minimum of %.2f %%" % args.minimum)
            echec = True
    return 1 if echec else 0


if __name__ == "__main__":
    sys.exit(main())
