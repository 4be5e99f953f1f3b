#!/usr/bin/env python3
"""Audit the voices and auxiliaries of every verb of data/verbe.txt, and write
the table of particulars that the engine compiles in (data/particularites.inc).

The rules (tools/voices.py holds the lists and their reasons):
  1. pronominal voice: hunspell-fr's tag q (a pronominal use), p (pronominal
     only) or r (reciprocal only); not e (s'en aller: the engine cannot write
     "en") nor x (il s'agit, il se peut, ça se mange: third person only),
     except the x verbs of voices.PRONOMINAL_X;
  2. a verb that exists only as pronominal has no active and no passive
     voice, the pronominal bit, and "être";
  3. passive voice: only with a direct object, never for the verbs of
     voices.NO_PASSIVE, nor for the impersonal models (falloir 46,
     pleuvoir 45, the weather verbs 91);
  4. elision: not before a consonant y (je yodle);
  5. the verbs of data/particularites.inc with a pronominal particular
     (invariable participle, no compound tenses, impersonal) have the
     pronominal voice;
  6. every verb that takes either auxiliary has its usual one in
     voices.USUAL_AUXILIARY, and only those.
Each rule is checked over the whole list; a breach is printed and makes the
exit status 1.  --quiet prints the counts only.

Usage: python3 tools/audit_voices.py [--quiet] [--inc data/particularites.inc]
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
sys.path.insert(0, HERE)
import verb_data  # noqa: E402
import import_verbs  # noqa: E402
import voices  # noqa: E402

IMPERSONAL_MODELS = voices.IMPERSONAL_MODELS


def write_inc(path, verbs):
    table = voices.particulars(verbs)
    lines = ["// What the flag byte of a verb cannot say, written by tools/audit_voices.py",
             "// from tools/voices.py; do not edit by hand.",
             "// infinitive (cp1252), properties: pronominal voice 1 invariable participle",
             "// (ils se sont parle), 2 no compound tenses, 4 impersonal (il s'agit);",
             "// 8 usual auxiliary etre of a verb that takes either; 16 impersonal verb",
             "// (il neige: never elle).",
             "// Sorted by byte value for a binary search."]
    for inf in sorted(table, key=lambda s: s.encode("cp1252")):
        lines.append("{%s, %d}, // %s" % (verb_data.cp1252_literal(inf), table[inf], inf))
    text = "\n".join(lines) + "\n"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def audit(verbs, hun):
    breaches = []
    counts = {}

    def rule(name, ok, verb, detail):
        counts[name] = counts.get(name, 0) + 1
        if not ok:
            breaches.append("%s: %s (%s)" % (name, verb["inf"], detail))

    table = voices.particulars()
    groups = [int(m[0][3] or 0) for m in verb_data.read_models()]
    # verb_overrides.tsv corrects the tags of a few verbs, with its reasons
    overrides = import_verbs.read_tsv("verb_overrides.tsv")
    overridden = {row[0] for row in overrides if "pronominal=" in row[1]}
    passive_set = {row[0] for row in overrides if "passive=1" in row[1]}
    seen = set()
    for v in verbs:
        inf = v["inf"]
        group = groups[v["model"] - 1] if 0 < v["model"] <= len(groups) else 3
        # the tags of the entries of the verb's own group, as the import reads them
        own = [e for e in hun.get(inf, []) if e["group"] == group] or hun.get(inf, [])
        first = inf not in seen  # the tags describe the first entry
        seen.add(inf)
        if own and first and inf not in overridden:
            want = voices.pronominal(inf, own)
            rule("1 pronominal voice from the tags", v["pronominal"] == want, v,
                 "tags %s" % "".join(e["pron"] or "_" for e in own))
        if not v["active"]:
            rule("2 pronominal only", v["pronominal"] and not v["passive"] and v["aux"] == 2, v,
                 "pronominal %d passive %d aux %d" % (v["pronominal"], v["passive"], v["aux"]))
        if v["passive"]:
            rule("3 passive needs a direct object",
                 inf not in voices.NO_PASSIVE and v["model"] not in IMPERSONAL_MODELS
                 and (not own or inf in passive_set or any(e["trans"] for e in own)), v,
                 "model %d" % v["model"])
        if inf[0] == "y":
            rule("4 elision before y", v["elision"] != voices.consonant_y(inf), v,
                 "elision %d" % v["elision"])
        pron_bits = voices.INVARIABLE_BIT | voices.NO_COMPOUND_BIT | voices.IMPERSONAL_BIT
        if table.get(inf, 0) & pron_bits:
            rule("5 table of pronominal particulars", v["pronominal"], v, "no pronominal voice")
        if first and (v["aux"] == 3 or inf in voices.USUAL_AUXILIARY):
            rule("6 usual auxiliary of the verbs that take either",
                 v["aux"] == 3 and inf in voices.USUAL_AUXILIARY, v, "aux %d" % v["aux"])
    return counts, breaches


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--quiet", action="store_true")
    ap.add_argument("--inc", default=os.path.join(ROOT, "data", "particularites.inc"))
    args = ap.parse_args()
    verbs = verb_data.read_verbs()
    hun = import_verbs.hunspell_verbs()
    counts, breaches = audit(verbs, hun)
    write_inc(args.inc, verbs)
    for name in sorted(counts):
        print("rule %s: %d verbs checked" % (name, counts[name]))
    if not args.quiet:
        print("pronominal voice refused by the tags e/x: %s" % " ".join(sorted(
            v["inf"] for v in verbs if not v["pronominal"]
            and any(e["pron"] in ("e", "x") for e in hun.get(v["inf"], [])))))
        print("no passive despite a direct object: %s" % " ".join(sorted(voices.NO_PASSIVE)))
    for b in breaches:
        print("BREACH " + b)
    print("%d verbs, %d breaches" % (len(verbs), len(breaches)))
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
