// The settings file. What is read, written and read again is what was read
// the first time: the text form of the keys read back unchanged, and a save
// through the key (one value changed, every other line kept) reads back as
// the first reading with that one value changed.
//
// The file lives in a folder of this run's own, made in /dev/shm (else
// /tmp) under a random name: a process id is no unique name where
// containers share /dev/shm, and another run writing the same file would
// change it under this one. When the machine cannot hold the file (a full
// or failing file system), the input is skipped: that says nothing of the
// store. A broken property is named on stderr before the abort, so that
// the log of a run says which one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdlib.h>
#include <string>

#include "settings/Registre.h"

using namespace quorvel;

namespace {

using Contenu = std::map<std::string, std::map<std::string, std::pair<std::uint32_t, std::string>>>;

std::string Minuscules(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool Lit(const std::string& texte, Contenu& contenu) {
    std::vector<SectionRegistre> cles;
    if (!AnalyseTexte(texte, cles))
        return false;
    contenu.clear();
    for (const SectionRegistre& cle : cles)
        for (const ValeurRegistre& v : cle.valeurs)
            contenu[Minuscules(cle.nom)][Minuscules(v.nom)] = {v.type, v.octets};
    for (const SectionRegistre& cle : cles)
        contenu[Minuscules(cle.nom)];
    return true;
}

bool Ecrit(const std::string& chemin, const std::string& texte) {
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f)
        return false;
    const bool ecrit = std::fwrite(texte.data(), 1, texte.size(), f) == texte.size();
    return std::fclose(f) == 0 && ecrit;
}

std::string dossierDuPassage;

void EffaceDossierDuPassage() {
    std::filesystem::remove_all(dossierDuPassage);
}

// The settings file of this run, in its own folder, removed at exit; empty
// when no folder could be made.
std::string FichierDuPassage() {
    for (const char* racine : {"/dev/shm", "/tmp"}) {
        std::string modele = std::string(racine) + "/quorvel-fuzz-XXXXXX";
        if (mkdtemp(modele.data())) {
            dossierDuPassage = modele;
            std::atexit(EffaceDossierDuPassage);
            return modele + "/quorvel.reg";
        }
    }
    return {};
}

[[noreturn]] void Echoue(const char* propriete) {
    std::fprintf(stderr, "fuzz_reglages: %s\n", propriete);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const std::string chemin = FichierDuPassage();
    if (chemin.empty())
        return 0;
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);

    Contenu premier;
    if (!Lit(texte, premier))
        return 0;
    std::vector<SectionRegistre> cles;
    AnalyseTexte(texte, cles);
    Contenu forme;
    if (!Lit(FormeTexte(cles), forme) || forme != premier)
        Echoue("the text form does not read back as the text it was made from");

    if (!Ecrit(chemin, texte))
        return 0;
    CCleRegistre cle;
    if (!cle.Cree(chemin, "Software\\Quorvel")) {
        // A file that reads as settings is never refused; a folder that
        // cannot take the temporary file right now is the machine's state.
        if (cle.Illisible())
            Echoue("the store refused a file that reads as settings");
        return 0;
    }
    const unsigned char top[4] = {0x78, 0x56, 0x34, 0x12};
    cle.EcritValeur("Top", REG_DWORD, top, sizeof top);
    Contenu apres;
    if (!Lit(cle.Texte(), apres))
        Echoue("the text the key would write is no settings file");
    premier["software\\quorvel"]["top"] = {REG_DWORD, std::string("\x78\x56\x34\x12", 4)};
    if (apres != premier)
        Echoue("the text the key would write lost or changed another value");
    return 0;
}
