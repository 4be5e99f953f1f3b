// Recognition of typed forms: the time of CAnalyseur::Analyse for
// typical typed texts, every reading of each word weighed by the context of
// the whole text (target: at most 1 µs median each), the time and memory of
// the index of forms built at run time (target: at most 150 ms and 40 MB)
// and of the mapped file that start-up uses, the reference scan for
// contrast, and the allocations per search (must be 0).
//
//   build/bench/recognition_bench --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
//
// `recognition_bench --formes` instead writes every distinct form that the
// search tries (FormeSimple over all verbs, tenses 20, 0, 2, ..., 14, 17 and
// 19, rows 0 to 5), one per line in UTF-8: the word list of
// bench/deconjugator_compare.sh.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <string>

#include "bench/Tas.h"
#include "database/BaseVerbes.h"
#include "platform/Codec.h"
#include "recognition/Analyseur.h"
#include "recognition/ChercheForme.h"
#include "recognition/IndexFormes.h"
#include "tests/support/TestDatabase.h"

using namespace quorvel;

// Every operator new of this program is counted. (GCC takes the free() of
// the replaced operator delete for a mismatch once it inlines it.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t taille) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(taille ? taille : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// The nothrow forms too, so that every allocation and its release go
// through the same pair (a sanitizer otherwise sees its own nothrow new
// released by this free).
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(taille ? taille : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

const CBaseVerbes& Base() {
    return quorvel::test::BaseEmbarquee();
}

// Analyse of one typed text (UTF-8 here), with the Accent setting `accent`.
void Analyse(benchmark::State& state, const char* texteUtf8, int accent) {
    const std::string texte = Utf8VersCp1252(texteUtf8);
    CAnalyseur analyseur(quorvel::test::ReconnaisseurEmbarque(), accent == 1);
    if (!analyseur.Analyse(texte.c_str()))
        state.SkipWithError("the text is not recognised");
    long avant = g_allocations.load();
    for (auto _ : state) {
        CLecture lecture = analyseur.Analyse(texte.c_str());
        benchmark::DoNotOptimize(lecture);
    }
    long allocations = g_allocations.load() - avant;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0)
        state.SkipWithError("Analyse allocated memory");
}

void Reference(benchmark::State& state, const char* motUtf8, int accents) {
    const std::string mot = Utf8VersCp1252(motUtf8);
    int v, t, p;
    for (auto _ : state) {
        int r = ChercheFormeReference(Base(), mot.c_str(), &v, &t, &p, accents);
        benchmark::DoNotOptimize(r);
    }
}

// The index built at run time on the loaded database, as a database
// rebuilt from other blocks gets it (time, and heap kept afterwards).
void BM_ConstruitIndex(benchmark::State& state) {
    const CBaseVerbes& base = Base();
    std::size_t octets = 0;
    std::unique_ptr<CIndexFormes> index;
    for (auto _ : state) {
        index.reset();
        std::size_t avant = Tas();
        index = CIndexFormes::Construit(base);
        octets = Tas() - avant;
        if (!index)
            state.SkipWithError("the index was not built");
    }
    state.counters["heap_MB"] = static_cast<double>(octets) / (1024.0 * 1024.0);
    state.counters["index_MB"] =
        static_cast<double>(index ? index->Octets() : 0) / (1024.0 * 1024.0);
    state.counters["formes_exactes"] = static_cast<double>(index ? index->NbFormes(1) : 0);
    state.counters["formes_pliees"] = static_cast<double>(index ? index->NbFormes(0) : 0);
}

// The index of the embedded tables as start-up opens it: the mapped file,
// read in place (time, and heap kept afterwards).
void BM_IndexEmbarque(benchmark::State& state) {
    const CBaseVerbes& base = Base();
    std::size_t octets = 0;
    for (auto _ : state) {
        std::size_t avant = Tas();
        const std::shared_ptr<const CIndexFormes> index = OuvreIndexFormes(base);
        octets = Tas() - avant;
        if (!index)
            state.SkipWithError("no index");
    }
    state.counters["heap_bytes"] = static_cast<double>(octets);
}

// Every distinct form that the search tries, UTF-8, one per line.
int EcritFormes() {
    const CBaseVerbes& base = Base();
    std::set<std::string> vues;
    char f[kTailleForme];
    for (int v = 0; v < base.NbVerbes; ++v)
        for (int t : kTempsRecherche)
            for (int r = 0; r < kPersonnes; ++r) {
                moteur::FormeSimple(base, v, t, r, f, sizeof f, 0);
                if (f[0] && vues.insert(f).second) {
                    std::string ligne = Cp1252VersUtf8(f) + "\n";
                    std::fwrite(ligne.data(), 1, ligne.size(), stdout);
                }
            }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

BENCHMARK_CAPTURE(Analyse, un_mot_plie, "mange", 0);
BENCHMARK_CAPTURE(Analyse, un_mot_exact, "mange", 1);
BENCHMARK_CAPTURE(Analyse, je_ne_mange_pas_plie, "je ne mange pas", 0);
BENCHMARK_CAPTURE(Analyse, je_ne_mange_pas_exact, "je ne mange pas", 1);
BENCHMARK_CAPTURE(Analyse, elles_ne_se_sont_pas_lavees_plie, "elles ne se sont pas lavées", 0);
BENCHMARK_CAPTURE(Analyse, elles_ne_se_sont_pas_lavees_exact, "elles ne se sont pas lavées", 1);
BENCHMARK_CAPTURE(Analyse, que_nous_finissions_plie, "que nous finissions", 0);
BENCHMARK_CAPTURE(Analyse, tu_aurais_eu_plie, "tu aurais eu", 0);
BENCHMARK_CAPTURE(Analyse, mange_t_il_plie, "mange-t-il ?", 0);
BENCHMARK_CAPTURE(Analyse, lave_toi_plie, "lave-toi", 0);
// A description without subject, and a noun group whose adjective is read
// again as part of the subject (the second reading of the text).
BENCHMARK_CAPTURE(Analyse, quitte_en_cas_d_erreur_plie, "quitte en cas d'erreur", 0);
BENCHMARK_CAPTURE(Analyse, saisie_complete_n_est_arrivee_plie,
                  "aucune saisie de ligne complète n'est arrivée", 0);
BENCHMARK_CAPTURE(Reference, reference_mange_plie, "mange", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, reference_inconnu_plie, "xyz", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstruitIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexEmbarque)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--formes") == 0)
        return EcritFormes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
