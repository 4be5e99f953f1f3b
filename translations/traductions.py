#!/usr/bin/env python3
"""The English translation of the desktop program, translations/quorvel_en.ts.

    python3 translations/traductions.py verifie [--ts FICHIER]
        Checks the translation: every message finished and translated, none
        left over from texts the program no longer has, the same %1..%9 in
        the source and its translation, and every text of the dialog
        templates (resources/dialogues/*.rc, context "Dialogues") and of the
        menus (resources/Menus.h, context "Menus") there. Status 1 and one
        line per fault otherwise. ctest runs it.

    python3 translations/traductions.py met-a-jour [--lupdate PROGRAMME]
        Brings the .ts up to date with the sources: lupdate reads the
        program's tr() and translate() calls, and the template and menu
        texts, which live in data that lupdate cannot read, through a list
        written for it. New texts come in unfinished, for Qt Linguist
        (linguist-qt6) or an editor; texts gone are dropped.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS = os.path.join(RACINE, "translations", "quorvel_en.ts")
DOSSIERS_GUI = ["app", "search", "detail", "pages", "desktop"]
# Controls whose first string is no text shown to the user.
SANS_TEXTE = {"EDITTEXT", "COMBOBOX", "LISTBOX"}
CHAINE = re.compile(r'"((?:[^"]|"")*)"')
PARAMETRE = re.compile(r"%\d")


def textes_modeles():
    """The texts of the dialog templates that hold a letter, in order."""
    dossier = os.path.join(RACINE, "resources", "dialogues")
    textes = []
    for nom in sorted(os.listdir(dossier)):
        if not nom.endswith(".rc"):
            continue
        dedans = False
        with open(os.path.join(dossier, nom), encoding="utf-8") as f:
            for ligne in f:
                ligne = ligne.strip()
                if ligne.startswith("//") or not ligne:
                    continue
                mot = ligne.split()[0]
                if mot == "BEGIN":
                    dedans = True
                    continue
                if mot == "END":
                    dedans = False
                    continue
                if mot == "CAPTION" or (dedans and mot not in SANS_TEXTE):
                    trouve = CHAINE.search(ligne)
                    if trouve:
                        textes.append(trouve.group(1).replace('""', '"'))
    return [t for t in textes if any(c.isalpha() for c in t)]


def textes_menus():
    """The items of the menus of resources/Menus.h."""
    with open(os.path.join(RACINE, "resources", "Menus.h"), encoding="utf-8") as f:
        source = f.read()
    return re.findall(r'\{\s*ID_\w+\s*,\s*"((?:[^"\\]|\\.)*)"\s*\}', source)


def uniques(textes):
    vus = []
    for t in textes:
        if t not in vus:
            vus.append(t)
    return vus


def verifie(chemin):
    fautes = []
    arbre = ET.parse(chemin)
    presents = {}
    for contexte in arbre.getroot().iter("context"):
        nom = contexte.findtext("name")
        for message in contexte.iter("message"):
            source = message.findtext("source") or ""
            traduction = message.find("translation")
            presents.setdefault(nom, set()).add(source)
            etiquette = f"{nom}: {source!r}"
            if traduction is None:
                fautes.append(f"{etiquette}: no translation")
                continue
            genre = traduction.get("type")
            if genre:
                fautes.append(f"{etiquette}: {genre}")
            texte = traduction.text or ""
            if not texte.strip():
                fautes.append(f"{etiquette}: empty translation")
            if sorted(PARAMETRE.findall(source)) != sorted(PARAMETRE.findall(texte)):
                fautes.append(f"{etiquette}: the %N differ in {texte!r}")
    for contexte, textes in (("Dialogues", textes_modeles()), ("Menus", textes_menus())):
        for texte in uniques(textes):
            if texte not in presents.get(contexte, set()):
                fautes.append(f"{contexte}: {texte!r} is missing")
    for faute in fautes:
        print(f"{os.path.relpath(chemin, RACINE)}: {faute}")
    return 0 if not fautes else 1


def echappe_cpp(texte):
    return texte.replace("\\", "\\\\").replace('"', '\\"')


def met_a_jour(lupdate):
    programme = lupdate or shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate"
    with tempfile.TemporaryDirectory() as dossier:
        liste = os.path.join(dossier, "textes_des_donnees.cpp")
        with open(liste, "w", encoding="utf-8") as f:
            for contexte, textes in (("Dialogues", textes_modeles()), ("Menus", textes_menus())):
                for texte in uniques(textes):
                    f.write(f'QT_TRANSLATE_NOOP("{contexte}", "{echappe_cpp(texte)}");\n')
        commande = [programme, "-silent", "-no-obsolete", "-locations", "none", "-I", RACINE,
                    "-source-language", "fr_FR", "-target-language", "en"]
        commande += [os.path.join(RACINE, d) for d in DOSSIERS_GUI] + [liste, "-ts", TS]
        return subprocess.call(commande)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("commande", choices=["verifie", "met-a-jour"])
    parser.add_argument("--ts", default=TS)
    parser.add_argument("--lupdate")
    args = parser.parse_args()
    if args.commande == "verifie":
        return verifie(args.ts)
    return met_a_jour(args.lupdate)


if __name__ == "__main__":
    sys.exit(main())
