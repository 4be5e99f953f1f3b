// Time and memory to load the three embedded data blocks and open the index
// of forms, as the desktop program's start-up does.
#include <benchmark/benchmark.h>

#include "bench/Tas.h"

#include "database/BaseVerbes.h"
#include "database/Chargement.h"
#include "recognition/Reconnaisseur.h"

using quorvel::CBaseVerbes;
using quorvel::ChargeBase;

static void BM_ChargeTroisBlocs(benchmark::State& state) {
    std::size_t octets = 0;
    for (auto _ : state) {
        std::size_t avant = Tas();
        CBaseVerbes base;
        const bool ok = ChargeBase(base, quorvel::BlocsEmbarques()).Reussi();
        const quorvel::CReconnaisseur reconnaisseur(base);
        octets = Tas() - avant;
        benchmark::DoNotOptimize(ok);
        if (!ok || !reconnaisseur.Index())
            state.SkipWithError("the embedded database does not load");
    }
    state.counters["heap_bytes"] = static_cast<double>(octets);
}
BENCHMARK(BM_ChargeTroisBlocs)->Unit(benchmark::kMicrosecond);

// The decoding of the blocks alone, without the index of forms (what
// `conjugaison VERBE` does).
static void BM_DecodeSansIndex(benchmark::State& state) {
    std::size_t octets = 0;
    for (auto _ : state) {
        std::size_t avant = Tas();
        CBaseVerbes base;
        const bool ok = ChargeBase(base, quorvel::BlocsEmbarques()).Reussi();
        octets = Tas() - avant;
        benchmark::DoNotOptimize(ok);
        if (!ok)
            state.SkipWithError("the blocks do not load");
    }
    state.counters["heap_bytes"] = static_cast<double>(octets);
}
BENCHMARK(BM_DecodeSansIndex)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
