#!/usr/bin/env python3
"""Read data/verbe.txt and data/varnok.txt and build the simple form of a
verb the way the program's engine does (stem cut by the model's pattern,
"." capture, "x" for a missing form, "p" for the past participle with its
agreement row).  Used to check the tables without the C++ build and by
tools/compare_conjugator.py when the `conjugaison` program is not built.

Usage: python3 tools/forms.py VERBE...   prints the 21 tenses of each verb.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")

TENSES = ["Indicatif Présent", "Indicatif Passé Composé", "Indicatif Imparfait",
          "Indicatif Plus-que-parfait", "Indicatif Passé Simple", "Indicatif Passé Antérieur",
          "Indicatif Futur Simple", "Indicatif Futur Antérieur", "Subjonctif Présent",
          "Subjonctif Passé", "Subjonctif Imparfait", "Subjonctif Plus-que-parfait",
          "Impératif Présent", "Impératif Passé", "Conditionnel Présent",
          "Conditionnel Passé 1ère Forme", "Conditionnel Passé 2ème Forme",
          "Infinitif Présent", "Infinitif Passé", "Participe Présent", "Participe Passé"]


def read_models(path=None):
    """List of models; each model is 7 sections of 21 fields."""
    path = path or os.path.join(DATA, "varnok.txt")
    with open(path, encoding="cp1252", newline="") as f:
        lines = [l[:-1] if l.endswith("\n") else l for l in f if not l.startswith("#")]
    models = []
    for i in range(0, len(lines) - len(lines) % 7, 7):
        models.append([lines[i + s].split("\t") for s in range(7)])
    return models


def read_verbs(path=None):
    """List of verb entries as dicts, in file order."""
    path = path or os.path.join(DATA, "verbe.txt")
    verbs = []
    with open(path, encoding="cp1252", newline="") as f:
        for line in f:
            if line.startswith("#") or line.startswith("\t") or not line.strip():
                continue
            c = line.rstrip("\n").split("\t")
            verbs.append(dict(inf=c[0], aux=int(c[1]) if c[1] in "123" else 0,
                              elision=c[2] == "1", trans=c[3] == "1", intrans=c[4] == "1",
                              active=c[5] == "1", passive=c[6] == "1", pronominal=c[7] == "1",
                              model=int(c[8]) & 255))
    return verbs


def cut(infinitive, pattern):
    """Return (stem, captured) for the pattern, or None if it does not fit."""
    if not pattern.startswith("-"):
        return infinitive, ""  # the empty models: every field is "x"
    i = len(infinitive) - 1
    k = len(pattern) - 1
    captured = ""
    while k >= 0 and pattern[k] != "-":
        p = pattern[k]
        if p == ".":
            anchor = pattern[k - 1]
            start = i
            while i >= 0 and infinitive[i] != anchor:
                i -= 1
            if i < 0:
                return None
            captured = infinitive[i + 1:start + 1]
        else:
            i -= 1
            if i < -1:
                return None
        k -= 1
    return infinitive[:i + 1], captured


def forme_simple(verb, tense, person, models):
    """The word of a verb entry for a tense and person row ('' if none)."""
    m = verb["model"]
    if m == 0 or m == 255 or m > len(models):
        return ""
    model = models[m - 1]
    ending = model[person + 1][tense]
    if ending.startswith("x"):
        return ""
    if ending == "p":
        agree = 0 if person < 3 else (2 if verb["aux"] == 2 else 0)
        ending = model[agree + 1][20]
        if ending.startswith("x"):
            return ""
    r = cut(verb["inf"], model[0][1])
    if r is None:
        return ""
    stem, captured = r
    return stem + ending.replace(".", captured)


def main():
    models = read_models()
    verbs = read_verbs()
    for name in sys.argv[1:]:
        for v in verbs:
            if v["inf"] != name:
                continue
            print("== %s (model %d)" % (name, v["model"]))
            for t in range(21):
                print("  %-30s %s" % (TENSES[t], " | ".join(
                    forme_simple(v, t, p, models) for p in range(6))))


if __name__ == "__main__":
    main()
