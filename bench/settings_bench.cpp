// Reading the settings file: CParametres::Charger over files of 5,000 to
// 80,000 values under the key. The time per value stays flat when reading
// is linear in the file's size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "settings/Parametres.h"
#include "settings/Registre.h"

using namespace quorvel;

static void BM_ChargerGrandFichier(benchmark::State& etat) {
    const std::string chemin = "/tmp/quorvel-settings-bench-" + std::to_string(getpid()) + ".reg";
    {
        std::ofstream f(chemin, std::ios::binary);
        f << "[Software\\Quorvel]\n";
        for (int i = 0; i < etat.range(0); ++i)
            f << "\"Valeur" << i << "\"=dword:00000001\n";
        f << "\"Top\"=dword:00000001\n";
    }
    for (auto _ : etat) {
        CParametres p;
        benchmark::DoNotOptimize(p.Charger(chemin));
        benchmark::DoNotOptimize(p.Top);
    }
    etat.SetItemsProcessed(etat.iterations() * etat.range(0));
    std::remove(chemin.c_str());
}
BENCHMARK(BM_ChargerGrandFichier)
    ->RangeMultiplier(2)
    ->Range(5000, 80000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
