// Dialog templates (resource-script text): any bytes are read without harm
// and without an exception; a text that is refused says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ModeleRessource.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    ModeleDialogue modele;
    std::string erreur;
    // An exception escaping here ends the run as a finding.
    if (!LitModele(texte, modele, &erreur) && erreur.empty())
        std::abort();
    return 0;
}
