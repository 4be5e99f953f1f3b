// Request lines of the local channel: any bytes are parsed without harm, and
// a request written back in its canonical form reads as the same request.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/RequeteCanal.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    auto requete = LitRequete(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    if (!requete)
        return 0;
    const std::string canonique =
        requete->texte ? EcritRequete(requete->message, *requete->texte)
                       : std::to_string(requete->message) + " " + std::to_string(requete->w) +
                             " " + std::to_string(requete->l);
    auto relue = LitRequete(canonique);
    if (!relue || relue->message != requete->message || relue->w != requete->w ||
        relue->l != requete->l || relue->texte != requete->texte)
        std::abort();
    return 0;
}
