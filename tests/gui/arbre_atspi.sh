#!/usr/bin/env bash
# Prints what a screen reader sees of the running program: starts quorvel on
# a virtual display with the desktop's accessibility bus (AT-SPI), types
# "je mangeais" into the search box through that bus, and prints the tree of
# roles, names and descriptions. Not a test (ctest does not run it); needs
# xvfb, at-spi2-core and python3-pyatspi:
#     bash tests/gui/arbre_atspi.sh [build/app/quorvel]
set -euo pipefail
programme=$(realpath "${1:-build/app/quorvel}")
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cat > "$dossier/arbre.py" <<'PYTHON'
import sys, time
import pyatspi

def programme():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        a = bureau.getChildAtIndex(i)
        if a is not None and a.name and 'quorvel' in a.name.lower():
            return a

def parcours(objet, profondeur, sortie):
    for i in range(objet.childCount):
        enfant = objet.getChildAtIndex(i)
        if enfant is not None:
            sortie.append((profondeur, enfant))
            parcours(enfant, profondeur + 1, sortie)
    return sortie

for _ in range(40):
    app = programme()
    if app:
        break
    time.sleep(0.25)
else:
    sys.exit("quorvel is not on the accessibility bus")
saisie = [o for _, o in parcours(app, 0, []) if o.getRoleName() == 'text']
saisie[0].queryEditableText().setTextContents("je mangeais")
time.sleep(1)
for profondeur, o in parcours(app, 0, []):
    if o.getRoleName() == 'list item' and o.parent.parent.getRoleName() == 'combo box':
        continue  # the 21 tenses of the drop-down list
    etats = [n for n, e in (('selected', pyatspi.STATE_SELECTED), ('checked', pyatspi.STATE_CHECKED))
             if o.getState().contains(e)]
    print('  ' * profondeur + f'{o.getRoleName()}: {o.name!r} {o.description!r} {" ".join(etats)}')
PYTHON
cat > "$dossier/lance.sh" <<'SHELL'
export XDG_CONFIG_HOME="$DOSSIER/config" XDG_RUNTIME_DIR="$DOSSIER/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAMME" & pid=$!
sleep 2
/usr/bin/python3 "$DOSSIER/arbre.py" || true
kill $pid $bus
SHELL
DOSSIER=$dossier PROGRAMME=$programme xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-run-session bash "$dossier/lance.sh" 2>/dev/null
