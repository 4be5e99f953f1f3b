// One data block, given whole to the loader of the program as if the
// executable embedded it: the decoder must refuse any malformed block with
// its message, and what it accepts must be usable.
//
// Built three times, with QUORVEL_FUZZ_BLOC set to the block's id.
#include <cstddef>
#include <cstdint>
#include <string>

#include "database/BaseVerbes.h"
#include "platform/DataBlocks.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    CBlocsRemplaces blocs;
    blocs.Remplace(QUORVEL_FUZZ_BLOC, std::string(reinterpret_cast<const char*>(donnees), taille));
    CBaseVerbes base;
    char texte[256];
    switch (QUORVEL_FUZZ_BLOC) {
    case BLOC_TEMPS:
        if (base.ChargeTemps(blocs))
            for (int t = 0; t < base.NbTemps; ++t)
                base.NomTemps(t, texte, sizeof texte);
        break;
    case BLOC_VERBES:
        if (base.ChargeVerbes(blocs))
            for (int v = 0; v < base.NbVerbes; ++v)
                base.Infinitif(v, texte, sizeof texte);
        break;
    case BLOC_MODELES:
        (void)base.ChargeModeles(blocs);
        break;
    }
    return 0;
}
