// Shared by the detail dialog's tests: the embedded database, loaded once,
// and verb lookups by infinitive.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/BaseVerbes.h"
#include "platform/Codec.h"

namespace quorvel::detail_test {

inline const CBaseVerbes& Base() {
    static CBaseVerbes* base = [] {
        auto* b = new CBaseVerbes;
        if (!b->ChargeTemps() || !b->ChargeVerbes() || !b->ChargeModeles()) {
            std::fprintf(stderr, "the embedded database does not load\n");
            std::abort();
        }
        return b;
    }();
    return *base;
}

// Index of the first verb spelt `infinitifUtf8`, or -1.
inline int Verbe(const std::string& infinitifUtf8) {
    const CBaseVerbes& base = Base();
    std::string cible = Utf8VersCp1252(infinitifUtf8);
    for (int v = 0; v < base.NbVerbes; ++v)
        if (cible == base.Verbes[v].Infinitif)
            return v;
    return -1;
}

inline std::string Utf8(const std::string& cp1252) {
    return Cp1252VersUtf8(cp1252);
}

} // namespace quorvel::detail_test
