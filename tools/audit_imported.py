#!/usr/bin/env python3
"""Check the verbs that the import took from hunspell-fr (not from verbiste)
against the model of the verb they are built on.

A verb such as "reparcourir" is made of a prefix and a verb of the list
("re" + "parcourir"); it conjugates as that verb.  For every entry of
data/verbe.txt whose source is hunspell-fr, the base verb is the longest
ending of its infinitive that is a verbiste verb, after a known prefix (or a
hyphen or an apostrophe).  An entry whose model differs from its base verb's
is a finding; models with the same endings (6 and 15, 9 and 12) count as
one.  Findings that are right as they are go in ACCEPTED with their reason.

Usage: python3 tools/audit_imported.py      exit status 1 on an unexplained finding
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import verb_data  # noqa: E402
import import_verbs  # noqa: E402

SAME_ENDINGS = [{6, 15}, {9, 12}]

# Entries whose model rightly differs from the verb their infinitive ends with.
ACCEPTED = {
    "accroire": "infinitive only (faire accroire): model 115",
    "suraller": "il suralle (hunting): a first-group verb of its own, not aller with a prefix",
}
for _v in ("contre-pousser", "entraccorder", "entraccuser", "entradmirer", "entre-frapper",
           "entre-louer"):
    ACCEPTED[_v] = "reciprocal only (hunspell-fr tag r): the endings of its base verb in the plural persons (model 92)"


def same(a, b):
    return a == b or any(a in s and b in s for s in SAME_ENDINGS)


def base_verb(inf, known):
    for k in range(1, len(inf) - 2):
        prefix, tail = inf[:k], inf[k:]
        if prefix[-1] not in "-'" and prefix not in import_verbs.VERB_PREFIXES:
            continue
        if tail in known:
            return tail
    return None


def findings():
    verbs, _ = import_verbs.build(None)
    known = {}
    for e in verbs:
        if e["source"].startswith("verbiste:"):
            known.setdefault(e["inf"], e["model"])
    checked, out = 0, []
    for e in verbs:
        if e["source"] != "hunspell-fr":
            continue
        base = base_verb(e["inf"], known)
        if base is None:
            continue
        checked += 1
        if not same(e["model"], known[base]):
            out.append((e["inf"], e["model"], base, known[base]))
    return checked, out


def main():
    checked, found = findings()
    bad = 0
    for inf, model, base, base_model in found:
        reason = ACCEPTED.get(inf)
        if reason is None:
            bad += 1
        print("%s\tmodel %d\tbase %s\tmodel %d\t%s" % (inf, model, base, base_model,
                                                      reason or "UNEXPLAINED"))
    print("%d imported verbs with a base verb checked, %d findings, %d unexplained"
          % (checked, len(found), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
