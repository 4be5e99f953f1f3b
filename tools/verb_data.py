#!/usr/bin/env python3
"""Read data/verbe.txt and data/varnok.txt for the data scripts: the verb
entries, the models, and whether a model's pattern fits an infinitive.
Forms are the program's business: a script that needs them reads what
`conjugaison --tsv --tout` writes (program_forms).
"""
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")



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


def cp1252_literal(text):
    """A C string literal of the code page 1252 bytes of `text`."""
    out = []
    for b in text.encode("cp1252"):
        out.append(chr(b) if 32 <= b < 127 and chr(b) not in '"\\' else "\\x%02X\"\"" % b)
    return '"' + "".join(out) + '"'


CONSONANTS = "(?:[^aeiouyàâäéèêëîïôöûùüœæ]|(?<=[gq])u)+"  # the u of gu, qu too: léguer


def fits(infinitive, pattern):
    """Whether the infinitive ends as the pattern spells it: its letters,
    and consonants where it has a "." (céder and léguer fit "-é.er", recéler
    does not fit "-e.er")."""
    if not pattern.startswith("-"):
        return True
    regex = "".join(CONSONANTS if c == "." else re.escape(c) for c in pattern[1:])
    return re.search(regex + "$", infinitive) is not None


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


def program_forms(program):
    """Every form that `program --tsv --tout` writes, as (entry index,
    infinitive, tense, row, word) with an empty word where a form does not
    exist; None when the program fails."""
    p = subprocess.run([program, "--tsv", "--tout"], capture_output=True, text=True)
    if p.returncode != 0 or not p.stdout:
        return None
    forms = []
    for line in p.stdout.split("\n"):
        c = line.split("\t")
        if len(c) < 5 or not c[0].isdigit():
            continue
        forms.append((int(c[0]), c[1], int(c[2]), int(c[3]), c[4]))
    return forms
