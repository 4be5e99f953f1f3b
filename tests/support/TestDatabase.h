// Shared test helpers: the database loaded from the embedded blocks, and
// small conversions between test literals (UTF-8) and the core's cp1252.
// Header-only, so that the core tests, the widget tests and the benchmarks
// all use the same loader.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/BaseVerbes.h"
#include "database/Chargement.h"
#include "platform/Codec.h"
#include "recognition/Reconnaisseur.h"

namespace quorvel::test {

// UTF-8 test literal -> cp1252, and back.
inline std::string Cp(const std::string& utf8) {
    return Utf8VersCp1252(utf8);
}
inline std::string Utf8(const std::string& cp1252) {
    return Cp1252VersUtf8(cp1252);
}

// The database loaded once from the embedded blocks (ends the test run when
// it cannot load). Shared by every test of the process; never changed.
inline const CBaseVerbes& BaseEmbarquee() {
    static const CBaseVerbes* base = [] {
        auto* b = new CBaseVerbes;
        if (!ChargeBase(*b, BlocsEmbarques())) {
            std::fprintf(stderr, "the embedded database does not load\n");
            std::abort();
        }
        return b;
    }();
    return *base;
}

// Recognition over that database, with its index of forms, as the programs
// have it.
inline const CReconnaisseur& ReconnaisseurEmbarque() {
    static const CReconnaisseur* reconnaisseur = new CReconnaisseur(BaseEmbarquee());
    return *reconnaisseur;
}

// Index of the first entry whose infinitive is `infinitifUtf8`, or -1.
inline int IndexVerbe(const CBaseVerbes& base, const std::string& infinitifUtf8) {
    std::string cible = Cp(infinitifUtf8);
    for (int v = 0; v < base.NbVerbes; ++v)
        if (cible == base.Verbes[v].Infinitif)
            return v;
    return -1;
}

} // namespace quorvel::test
