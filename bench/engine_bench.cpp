// Time per call of the conjugation engine on the embedded database:
// `FormeSimple` and `Conjugue` over every verb, tense (0-20) and person row
// (0-5), in database order. One benchmark iteration is one call, and each
// repetition makes exactly one pass over all of them, so the median of the
// repetitions is the median time per call over the whole database.
//
//   build/bench/engine_bench                       all, 15 repetitions
//   build/bench/engine_bench --benchmark_filter=FormeSimple
//
// Targets on the development machine: FormeSimple at most 150 ns, Conjugue
// at most 600 ns (median).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "database/BaseVerbes.h"
#include "database/Chargement.h"
#include "engine/Moteur.h"

using namespace quorvel;

namespace {

struct Appel {
    int verbe, temps, personne;
};

const CBaseVerbes* g_base = nullptr;
std::vector<Appel> g_appels;

void FormeSimple(benchmark::State& state, int marques) {
    const CBaseVerbes& base = *g_base;
    std::size_t i = 0;
    char out[kTaillePhrase];
    for (auto _ : state) {
        const Appel& a = g_appels[i];
        if (++i == g_appels.size())
            i = 0;
        benchmark::DoNotOptimize(
            moteur::FormeSimple(base, a.verbe, a.temps, a.personne, out, sizeof out, marques));
        benchmark::ClobberMemory();
    }
}

void Conjugue(benchmark::State& state, std::int32_t formes, int marques) {
    const CBaseVerbes& base = *g_base;
    std::size_t i = 0;
    char out[kTaillePhrase];
    for (auto _ : state) {
        const Appel& a = g_appels[i];
        if (++i == g_appels.size())
            i = 0;
        benchmark::DoNotOptimize(
            moteur::Conjugue(base, a.verbe, a.temps, a.personne, out, sizeof out, formes, marques));
        benchmark::ClobberMemory();
    }
}

void Enregistre(benchmark::internal::Benchmark* b) {
    b->Iterations(static_cast<benchmark::IterationCount>(g_appels.size()))
        ->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->DisplayAggregatesOnly(true)
        ->Unit(benchmark::kNanosecond);
}

} // namespace

int main(int argc, char** argv) {
    static CBaseVerbes base;
    if (!ChargeBase(base, BlocsEmbarques())) {
        std::fprintf(stderr, "the embedded database does not load\n");
        return 1;
    }
    g_base = &base;
    for (int v = 0; v < base.NbVerbes; ++v)
        for (int t = 0; t < kChampsSection; ++t)
            for (int p = 0; p < kPersonnes; ++p)
                g_appels.push_back({v, t, p});

    Enregistre(benchmark::RegisterBenchmark("FormeSimple", FormeSimple, 0));
    Enregistre(benchmark::RegisterBenchmark("FormeSimple/marques", FormeSimple, 1));
    Enregistre(benchmark::RegisterBenchmark("Conjugue", Conjugue, 0, 0));
    Enregistre(benchmark::RegisterBenchmark("Conjugue/marques", Conjugue, 0, 1));
    Enregistre(benchmark::RegisterBenchmark("Conjugue/negative+interrogative+pronominale", Conjugue,
                                            FORME_NEGATIVE | FORME_INTERROGATIVE | VOIX_PRONOMINALE,
                                            1));
    Enregistre(benchmark::RegisterBenchmark("Conjugue/passive+negative", Conjugue,
                                            VOIX_PASSIVE | FORME_NEGATIVE, 1));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("verbs", std::to_string(base.NbVerbes));
    benchmark::AddCustomContext("calls per repetition", std::to_string(g_appels.size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
