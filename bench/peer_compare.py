#!/usr/bin/env python3
"""Whole processes of `conjugaison` against Debian's programs of the verbiste
package, on the same jobs, paired and alternated in one run so that the load
of the machine falls on both alike.

    python3 bench/peer_compare.py [--build BUILD_DIR] [--before OTHER_BUILD_DIR]
                                  [--runs N] [--all-forms]

For each pair it prints the median wall time (spawn to exit) and the median
CPU time (user + system, from the kernel's accounting of the child) of each
program, and the ratios of the medians; CPU time is what a loaded machine
disturbs least. With --before, the conjugaison of another build (an older
version) runs in the same alternation, for a before/after comparison. The
jobs:

  conjugaison aimer                  french-conjugator aimer
  conjugaison --analyse - < FORMES   french-deconjugator < FORMES
  conjugaison --tsv --tout           (alone: every form of every verb)

FORMES is the peer's own forms: every form that french-conjugator prints for
all its verbs ("a, b" alternatives split), one per line; a fifth of them
(every fifth line) unless --all-forms is given. Standard library only.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(argv, stdin_path):
    """(wall seconds, cpu seconds) of one run; its output goes to /dev/null."""
    with open(stdin_path, "rb") as entree, open(os.devnull, "wb") as nul:
        debut = time.perf_counter()
        pid = os.posix_spawnp(argv[0], argv, os.environ,
                              file_actions=[(os.POSIX_SPAWN_DUP2, entree.fileno(), 0),
                                            (os.POSIX_SPAWN_DUP2, nul.fileno(), 1),
                                            (os.POSIX_SPAWN_DUP2, nul.fileno(), 2)])
        _, statut, usage = os.wait4(pid, 0)
        fin = time.perf_counter()
    if os.waitstatus_to_exitcode(statut) != 0:
        sys.exit(f"{' '.join(argv)} failed")
    return fin - debut, usage.ru_utime + usage.ru_stime


def line(label, wall, cpu):
    print(f"  {label:<46} wall {wall * 1000:9.1f} ms   cpu {cpu * 1000:9.1f} ms")


def median_of(commandes, stdin_path, runs):
    """Runs the commands in turn, the order rotating at each round; returns
    (median wall, median cpu) for each."""
    mesures = [[] for _ in commandes]
    for i in range(runs):
        for j in range(len(commandes)):
            k = (i + j) % len(commandes)
            mesures[k].append(run_once(commandes[k], stdin_path))
    return [(statistics.median(w for w, _ in m), statistics.median(c for _, c in m))
            for m in mesures]


def ratio(label, a, b):
    (wa, ca), (wb, cb) = a, b
    cpu = f", cpu {cb / ca:.1f}x" if ca > 0 else ""
    print(f"  ratio ({label}): wall {wb / wa:.1f}x{cpu}")


def pair(title, ours, theirs, stdin_path, runs, before=None):
    commandes = [ours, theirs] + ([before] if before else [])
    medianes = median_of(commandes, stdin_path, runs)
    print(f"== {title} ({runs} runs each, alternated)")
    for k, c in enumerate(commandes):
        line(" ".join(c), *medianes[k])
    ratio("peer / ours", medianes[0], medianes[1])
    if before:
        ratio("peer / before", medianes[2], medianes[1])
        ratio("before / ours", medianes[0], medianes[2])


def main():
    racine = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--build", default=os.environ.get("QUORVEL_BUILD_DIR",
                                                     os.path.join(racine, "build")))
    p.add_argument("--before", help="another build whose conjugaison runs alongside")
    p.add_argument("--runs", type=int, default=21)
    p.add_argument("--all-forms", action="store_true")
    a = p.parse_args()
    conjugaison = os.path.join(a.build, "cli", "conjugaison")
    avant = os.path.join(a.before, "cli", "conjugaison") if a.before else None
    for programme in [conjugaison] + ([avant] if avant else []):
        if not os.access(programme, os.X_OK):
            sys.exit(f"missing {programme}: build the project first")

    with tempfile.TemporaryDirectory() as travail:
        infinitifs = subprocess.run(["french-conjugator", "--all-infinitives"], check=True,
                                    capture_output=True).stdout
        sortie = subprocess.run(["french-conjugator"], input=infinitifs, check=True,
                                capture_output=True).stdout.decode("utf-8")
        formes = []
        for l in sortie.splitlines():
            if l and not l.startswith("- "):
                formes.extend(l.split(", "))
        if not a.all_forms:
            formes = formes[::5]
        chemin = os.path.join(travail, "formes.txt")
        with open(chemin, "w", encoding="utf-8") as f:
            f.write("\n".join(formes) + "\n")

        pair("one verb", [conjugaison, "aimer"], ["french-conjugator", "aimer"], os.devnull,
             a.runs, avant and [avant, "aimer"])
        pair(f"recognition of the peer's forms ({len(formes)} words)",
             [conjugaison, "--analyse", "-"], ["french-deconjugator"], chemin, a.runs,
             avant and [avant, "--analyse", "-"])

        n = max(3, a.runs // 3)
        commandes = [[conjugaison, "--tsv", "--tout"]] + ([[avant, "--tsv", "--tout"]]
                                                          if avant else [])
        medianes = median_of(commandes, os.devnull, n)
        lignes = subprocess.run(commandes[0], check=True,
                                capture_output=True).stdout.count(b"\n")
        print(f"== conjugaison --tsv --tout ({lignes} lines, {n} runs each)")
        for k, c in enumerate(commandes):
            line(" ".join(c), *medianes[k])
        if avant:
            ratio("before / ours", medianes[0], medianes[1])


if __name__ == "__main__":
    main()
