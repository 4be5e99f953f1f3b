// One text source of the rebuild command through its conversion; the block
// it makes then goes through the decoder the program loads it with.
//
// Built four times, with QUORVEL_FUZZ_SOURCE the index of the step (verbe,
// pronom, varnok, version).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "database/BlockDecoders.h"
#include "rebuild/Rebuild.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    std::istringstream source(std::string(reinterpret_cast<const char*>(donnees), taille));
    std::ostringstream cible;
    BilanConversion bilan;
    const EtapeReconstruction& etape = kEtapesReconstruction[QUORVEL_FUZZ_SOURCE];
    if (!etape.conversion(source, cible, bilan))
        return 0;
    (void)ResumeRefus(etape.source, bilan);
    const std::string bloc = cible.str();
    const auto* octets = reinterpret_cast<const unsigned char*>(bloc.data());
    std::string raison;
    switch (QUORVEL_FUZZ_SOURCE) {
    case 0: {
        static auto verbes = std::make_unique<EntreeVerbe[]>(kMaxVerbes);
        std::int32_t nb = 0;
        DecodeVerbes(octets, bloc.size(), verbes.get(), nb, raison);
        break;
    }
    case 1: {
        static auto noms = std::make_unique<char[][kTailleNomTemps]>(kMaxTemps);
        static auto libelles = std::make_unique<char[][kPersonnes][kTailleLibelle]>(kMaxTemps);
        std::int32_t nb = 0;
        DecodeTemps(octets, bloc.size(), noms.get(), libelles.get(), nb, raison);
        break;
    }
    case 2: {
        static auto modeles = std::make_unique<ModeleConjugaison[]>(kMaxModeles);
        std::int32_t nb = 0;
        DecodeModeles(octets, bloc.size(), modeles.get(), nb, raison);
        break;
    }
    default:
        break;
    }
    return 0;
}
