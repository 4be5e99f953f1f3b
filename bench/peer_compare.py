#!/usr/bin/env python3
"""Whole processes of `conjugaison` against Debian's programs of the verbiste
package, on the same jobs, paired and alternated in one run so that the load
of the machine falls on both alike.

    python3 bench/peer_compare.py [--build BUILD_DIR] [--runs N] [--all-forms]

For each pair it prints the median wall time (spawn to exit) and the median
CPU time (user + system, from the kernel's accounting of the child) of each
program, and the ratios of the medians; CPU time is what a loaded machine
disturbs least. The jobs:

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


def pair(title, ours, theirs, stdin_path, runs):
    mesures = {0: [], 1: []}
    commandes = (ours, theirs)
    for i in range(runs):
        ordre = (0, 1) if i % 2 == 0 else (1, 0)
        for k in ordre:
            mesures[k].append(run_once(commandes[k], stdin_path))
    medianes = [(statistics.median(w for w, _ in mesures[k]),
                 statistics.median(c for _, c in mesures[k])) for k in (0, 1)]
    print(f"== {title} ({runs} runs each, alternated)")
    for k in (0, 1):
        line(" ".join(commandes[k]), *medianes[k])
    (wa, ca), (wb, cb) = medianes
    cpu = f", cpu {cb / ca:.1f}x" if ca > 0 else ""
    print(f"  ratio (peer / ours): wall {wb / wa:.1f}x{cpu}")


def main():
    racine = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--build", default=os.environ.get("QUORVEL_BUILD_DIR",
                                                     os.path.join(racine, "build")))
    p.add_argument("--runs", type=int, default=21)
    p.add_argument("--all-forms", action="store_true")
    a = p.parse_args()
    conjugaison = os.path.join(a.build, "cli", "conjugaison")
    if not os.access(conjugaison, os.X_OK):
        sys.exit(f"missing {conjugaison}: build the project first")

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
             a.runs)
        pair(f"recognition of the peer's forms ({len(formes)} words)",
             [conjugaison, "--analyse", "-"], ["french-deconjugator"], chemin, a.runs)

        n = max(3, a.runs // 3)
        tsv = [run_once([conjugaison, "--tsv", "--tout"], os.devnull) for _ in range(n)]
        lignes = subprocess.run([conjugaison, "--tsv", "--tout"], check=True,
                                capture_output=True).stdout.count(b"\n")
        print(f"== conjugaison --tsv --tout ({lignes} lines, {n} runs)")
        line(f"{conjugaison} --tsv --tout", statistics.median(w for w, _ in tsv),
             statistics.median(c for _, c in tsv))


if __name__ == "__main__":
    main()
