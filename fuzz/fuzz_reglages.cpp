// The settings file. What is read, written and read again is what was read
// the first time: the text form of the keys read back unchanged, and a save
// through the key (one value changed, every other line kept) reads back as
// the first reading with that one value changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const std::string chemin =
        (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
        "/quorvel-fuzz-" + std::to_string(getpid()) + ".reg";
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);

    Contenu premier;
    if (!Lit(texte, premier))
        return 0;
    std::vector<SectionRegistre> cles;
    AnalyseTexte(texte, cles);
    Contenu forme;
    if (!Lit(FormeTexte(cles), forme) || forme != premier)
        std::abort();

    { std::ofstream(chemin, std::ios::binary | std::ios::trunc) << texte; }
    CCleRegistre cle;
    if (!cle.Cree(chemin, "Software\\Quorvel"))
        std::abort();
    const unsigned char top[4] = {0x78, 0x56, 0x34, 0x12};
    cle.EcritValeur("Top", REG_DWORD, top, sizeof top);
    Contenu apres;
    if (!Lit(cle.Texte(), apres))
        std::abort();
    premier["software\\quorvel"]["top"] = {REG_DWORD, std::string("\x78\x56\x34\x12", 4)};
    if (apres != premier)
        std::abort();
    return 0;
}
