/*
 * Loads the embedded database once per process and finds verbs by infinitive, converting UTF-8
 * test literals to the core's cp1252 before comparing.
 */
#include "support/TestDatabase.h"

#include <cstdlib>
#include <cstring>
#include <cstdio>

#include "platform/Codec.h"

namespace quorvel::test {

const CBaseVerbes& BaseEmbarquee() {
    static CBaseVerbes* base = [] {
        auto* b = new CBaseVerbes;
        // The three loads run in order and stop at the first failure, which aborts the run. The
        // base is never freed.
        if (!b->ChargeTemps() || !b->ChargeVerbes() || !b->ChargeModeles()) {
            std::fprintf(stderr, "the embedded database does not load\n");
            std::abort();
        }
        return b;
    }();
    return *base;
}

int IndexVerbe(const CBaseVerbes& base, const std::string& infinitifUtf8) {
    std::string cible = Cp(infinitifUtf8);
    // The scan is linear over all NbVerbes entries, so it returns the first match.
    for (int v = 0; v < base.NbVerbes; ++v)
        if (cible == base.Verbes[v].Infinitif)
            return v;
    return -1;
}

std::string Cp(const std::string& utf8) { return Utf8VersCp1252(utf8); }
std::string Utf8(const std::string& cp1252) { return Cp1252VersUtf8(cp1252); }

} // namespace quorvel::test
