#!/usr/bin/env python3
"""Compare Quorvel's simple forms with Debian's french-conjugator (verbiste).

For every verb that both know, every simple form that either side gives is
compared: the tenses present, imperfect, simple past, future of the
indicative, present of the conditional, present and imperfect of the
subjunctive, present of the imperative, the infinitive and both participles.
A form agrees when ours is one of the variants that french-conjugator lists.

Our forms come from `conjugaison --tsv --tout` (build/cli/conjugaison by
default): the program's own engine, never a copy of it.

Every difference is given a reason from tools/comparison_reasons.tsv (by
verb, or by model); a difference without a reason is listed as such and
makes the script exit with status 1.

Usage: python3 tools/compare_conjugator.py [--report data/comparison-report.md]
                                           [--program build/cli/conjugaison]
"""
import argparse
import collections
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
import verb_data  # noqa: E402

VERBISTE = "/usr/share/verbiste-0.1/verbs-fr.xml"

# french-conjugator section -> (our tense, our person rows in its order)
SECTIONS = {
    "infinitive present": (17, [0]),
    "indicative present": (0, [0, 1, 2, 3, 4, 5]),
    "indicative imperfect": (2, [0, 1, 2, 3, 4, 5]),
    "indicative future": (6, [0, 1, 2, 3, 4, 5]),
    "indicative past": (4, [0, 1, 2, 3, 4, 5]),
    "conditional present": (14, [0, 1, 2, 3, 4, 5]),
    "subjunctive present": (8, [0, 1, 2, 3, 4, 5]),
    "subjunctive imperfect": (10, [0, 1, 2, 3, 4, 5]),
    "imperative present": (12, [0, 3, 4]),
    "participle present": (19, [0]),
    "participle past": (20, [0, 2, 1, 3]),  # ms, mp, fs, fp
}
TENSE_NAMES = dict((t, n) for n, (t, _) in SECTIONS.items())
PERSONS = ["je", "tu", "il", "nous", "vous", "ils"]


def reference(verbs):
    """infinitive -> {(tense, row): [variants]} from french-conjugator."""
    out = subprocess.run(["french-conjugator"], input="\n".join(verbs) + "\n",
                         capture_output=True, text=True, check=True).stdout
    result = {}
    wanted = set(verbs)
    cur = None
    section = None
    idx = 0
    for line in out.split("\n"):
        if line.startswith("- ") and line.endswith(":"):
            section = line[2:-1]
            idx = 0
            if section == "infinitive present":
                cur = {}
            continue
        if line == "-":
            section = None
            continue
        if section is None or cur is None:
            continue
        tense, rows = SECTIONS[section]
        if idx < len(rows):
            variants = [v.strip() for v in line.split(",") if v.strip()]
            cur[(tense, rows[idx])] = variants
            if section == "infinitive present":
                # "asseoir, assoir" for assoir: the block belongs to the verb asked for
                names = [v for v in variants if v in wanted and v not in result] or variants[:1]
                if names:
                    result[names[0]] = cur
        idx += 1
    return result


def ours_from_program(program):
    """infinitive -> {(tense,row): form} for the first entry of each infinitive."""
    forms = verb_data.program_forms(program)
    if forms is None:
        return None
    result = {}
    seen_index = {}
    for index, inf, tense, row, word in forms:
        if seen_index.setdefault(inf, index) != index:
            continue
        result.setdefault(inf, {})[(tense, row)] = word
    return result


def read_reasons():
    """(kind, key) -> reason; kind is 'verb' or 'model'."""
    reasons = {}
    with open(os.path.join(HERE, "comparison_reasons.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            kind, key, category, text = line.split("\t")
            reasons[(kind, key)] = (category, text)
    return reasons


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--report", default=os.path.join(ROOT, "data", "comparison-report.md"))
    ap.add_argument("--program", default=os.path.join(ROOT, "build", "cli", "conjugaison"))
    args = ap.parse_args()

    verbiste = [v.find("i").text for v in ET.parse(VERBISTE).getroot().findall("v")]
    ref = reference(verbiste)
    ours = ours_from_program(args.program) if os.access(args.program, os.X_OK) else None
    if not ours:
        sys.exit("%s does not answer: build the program first" % args.program)
    source = "`conjugaison --tsv --tout`"
    verbs = verb_data.read_verbs()
    model_of = {}
    for v in verbs:
        model_of.setdefault(v["inf"], v["model"])
    reasons = read_reasons()

    compared = agreed = 0
    diffs = collections.OrderedDict()  # verb -> list of (tense,row, ours, ref)
    missing = []
    for inf in verbiste:
        if inf not in ours:
            missing.append(inf)
            continue
        r = ref.get(inf)
        if r is None:
            continue
        mine = ours[inf]
        for key in sorted(set(r) | set(k for k in mine if k in r or mine[k])):
            if key not in r and key[0] not in TENSE_NAMES:
                continue
            want = r.get(key, [])
            got = mine.get(key, "")
            if not want and not got:
                continue
            compared += 1
            if got in want:
                agreed += 1
            else:
                diffs.setdefault(inf, []).append((key, got, want))

    unexplained = []
    by_reason = collections.OrderedDict()
    diffs_inv = {}
    invariable = ("accepted variant", "invariable past participle: our table repeats it in the "
                  "four participle slots (masculine and feminine, singular and plural)")
    for inf in list(diffs):
        items = diffs[inf]
        ms = ours[inf].get((20, 0), "")
        rest = [d for d in items if not (d[0][0] == 20 and d[0][1] > 0 and d[1] == ms and ms
                                         and not any(w != ms for w in d[2]))]
        if len(rest) != len(items):
            by_reason.setdefault(invariable, []).append(inf)
            diffs_inv[inf] = [d for d in items if d not in rest]
        if rest:
            diffs[inf] = rest
        else:
            del diffs[inf]
    for inf, items in diffs.items():
        reason = reasons.get(("verb", inf)) or reasons.get(("model", str(model_of.get(inf))))
        if reason is None:
            unexplained.append(inf)
            reason = ("unexplained", "no reason recorded")
        by_reason.setdefault(reason, []).append(inf)

    pct = 100.0 * agreed / compared if compared else 0.0
    lines = ["# Comparison with french-conjugator", "",
             "Generated by `python3 tools/compare_conjugator.py`; do not edit by hand.", "",
             "Our forms: %s. Reference: `french-conjugator` of Debian's verbiste package, "
             "with its data in /usr/share/verbiste-0.1." % source, "",
             "Compared: every simple form that either side gives, for every verb that both know "
             "(indicative present, imperfect, simple past, future; conditional present; subjunctive "
             "present and imperfect; imperative present; infinitive; present and past participles). "
             "A form agrees when ours is one of the variants that the reference lists.", "",
             "## Figures", "",
             "| | |", "|---|---|",
             "| verbs in our list | %d |" % len(verbs),
             "| verbs known to verbiste | %d |" % len(verbiste),
             "| verbs compared | %d |" % sum(1 for v in verbiste if v in ours and v in ref),
             "| forms compared | %d |" % compared,
             "| forms that agree | %d |" % agreed,
             "| forms that differ | %d |" % (compared - agreed),
             "| agreement | %.2f %% |" % pct,
             "| verbs with a difference | %d |" % len(set(diffs) | set(diffs_inv)),
             "| verbs with an unexplained difference | %d |" % len(unexplained), ""]
    lines += ["## Differences, by reason", ""]
    order = ["reference error", "accepted variant", "defective", "model limit", "unexplained"]
    for (category, text), infs in sorted(by_reason.items(), key=lambda kv: order.index(kv[0][0])):
        n = sum(len(diffs_inv[i] if (category, text) == invariable else diffs[i]) for i in infs)
        lines.append("### %s: %s (%d verbs, %d forms)" % (category, text, len(infs), n))
        lines.append("")
        for inf in infs:
            parts = []
            items = diffs_inv[inf] if (category, text) == invariable else diffs[inf]
            for (t, row), got, want in items:
                where = "%s %s" % (TENSE_NAMES[t], PERSONS[row] if t not in (17, 19, 20) else
                                   ["ms", "fs", "mp", "fp"][row] if t == 20 else "")
                parts.append("%s: %s / %s" % (where.strip(), got or "—", ", ".join(want) or "—"))
            lines.append("- *%s* (model %s): %s" % (inf, model_of.get(inf), "; ".join(parts)))
        lines.append("")
    lines += ["## Verbiste verbs missing from our list", ""]
    if missing:
        for inf in missing:
            r = reasons.get(("missing", inf), ("", "no reason recorded"))
            lines.append("- *%s*: %s" % (inf, r[1]))
    else:
        lines.append("None: every verb that verbiste knows is in our list, with its forms (the "
                     "defective ones with the forms French has; their differences are above).")
    lines.append("")
    with open(args.report, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print("forms compared %d, agree %d (%.2f %%), verbs with differences %d, unexplained %d, missing %d"
          % (compared, agreed, pct, len(set(diffs) | set(diffs_inv)), len(unexplained), len(missing)))
    if unexplained:
        print("unexplained:", " ".join(unexplained[:80]))
    return 1 if unexplained else 0


if __name__ == "__main__":
    sys.exit(main())
