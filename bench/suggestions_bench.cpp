// Spelling suggestions and verbs guessed by analogy: the time of
// CSuggestions::Suggere for misspelt texts (target: under 5 ms in the worst
// case for a text of up to 30 letters), the worst time over a sweep of
// misspellings made from every verb's forms, the first-use cost of the
// skeleton index (built on the first suggestion, never at start-up) and
// its memory, the analogy's first guess (its endings built then), one guess,
// and CAnalogie::Reconnait of new verbs' forms.
//
//   build/bench/suggestions_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "platform/Codec.h"
#include "recognition/Analogie.h"
#include "recognition/ChercheForme.h"
#include "recognition/Suggestions.h"
#include "tests/support/TestDatabase.h"

using namespace quorvel;

namespace {

const CBaseVerbes& Base() {
    return quorvel::test::BaseEmbarquee();
}

const CReconnaisseur& Reco() {
    return quorvel::test::ReconnaisseurEmbarque();
}

const CSuggestions& Suggestions() {
    static CSuggestions* s = [] {
        auto* p = new CSuggestions(Reco());
        p->Suggere("mangger"); // builds the index
        return p;
    }();
    return *s;
}

void Suggere(benchmark::State& state, const char* texteUtf8) {
    const std::string texte = Utf8VersCp1252(texteUtf8);
    const CSuggestions& s = Suggestions();
    if (s.Suggere(texte).empty())
        state.SkipWithError("no suggestion");
    for (auto _ : state)
        benchmark::DoNotOptimize(s.Suggere(texte));
}

// Misspellings of every length up to 30 letters.
BENCHMARK_CAPTURE(Suggere, mangger, "mangger")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suggere, aler, "aler")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suggere, nous_mangons, "nous mangons")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suggere, ils_apelent, "ils apelent")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suggere, je_voirai, "je voirai")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suggere, texte_29_lettres, "que nous nous reconnaissiones pas")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Suggere, mot_compose, "nous contre-balancerrions")->Unit(benchmark::kMicrosecond);

double TempsCpuMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The worst time over misspellings made from forms of every verb: each a
// form of up to 30 letters with one letter doubled, left out, changed or
// an accent dropped, after a pronoun. Counters `pire_ms`: the slowest
// (wall time, which a loaded machine inflates), `pire_cpu_ms`: the most
// processor time that one text took (label: that text).
void PireCas(benchmark::State& state) {
    const CBaseVerbes& base = Base();
    const CSuggestions& s = Suggestions();
    std::mt19937 hasard(12345);
    std::vector<std::string> textes;
    char forme[kTailleForme];
    const char* pronoms[] = {"je ", "tu ", "il ", "nous ", "vous ", "ils ", ""};
    for (int v = 2; v < base.NbVerbes; v += 3) {
        const int t = kTempsRecherche[hasard() % kNbTempsRecherche];
        const int r = static_cast<int>(hasard() % 6);
        if (!moteur::FormeSimple(base, v, t, r, forme, sizeof forme, 0) || !forme[0])
            continue;
        std::string mot = forme;
        const std::size_t i = hasard() % mot.size();
        switch (hasard() % 4) {
        case 0:
            mot.insert(i, 1, mot[i]);
            break;
        case 1:
            if (mot.size() > 3)
                mot.erase(i, 1);
            break;
        case 2:
            mot[i] = static_cast<char>('a' + hasard() % 26);
            break;
        default:
            mot[i] = static_cast<char>(mot[i] == '\xE9' ? 'e' : mot[i]);
            break;
        }
        std::string texte = pronoms[r] + mot;
        if (texte.size() <= 30)
            textes.push_back(texte);
    }
    double pire = 0, pireCpu = 0; // wall time; this thread's CPU time
    std::string lePire;
    for (auto _ : state) {
        for (const std::string& t : textes) {
            const auto debut = std::chrono::steady_clock::now();
            const double debutCpu = TempsCpuMs();
            benchmark::DoNotOptimize(s.Suggere(t));
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                    .count();
            const double cpu = TempsCpuMs() - debutCpu;
            pire = std::max(pire, ms);
            if (cpu > pireCpu) {
                pireCpu = cpu;
                lePire = t;
            }
        }
    }
    state.counters["textes"] = static_cast<double>(textes.size());
    state.counters["pire_ms"] = pire;
    state.counters["pire_cpu_ms"] = pireCpu;
    state.SetLabel("le plus lent : " + Cp1252VersUtf8(lePire));
}
BENCHMARK(PireCas)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first suggestion of a run: the skeleton index is built then.
void PremiereSuggestion(benchmark::State& state) {
    std::size_t octets = 0;
    for (auto _ : state) {
        CSuggestions s(Reco());
        benchmark::DoNotOptimize(s.Suggere("mangger"));
        octets = s.Octets();
    }
    state.counters["index_Mo"] = static_cast<double>(octets) / (1024.0 * 1024.0);
}
BENCHMARK(PremiereSuggestion)->Unit(benchmark::kMillisecond);

// The first guess of a run: the analogy's endings, the verbs made with
// prefixes and the short endings' votes are built then.
void PremiereDevinette(benchmark::State& state) {
    const std::string googler = "googler";
    for (auto _ : state) {
        CAnalogie analogie(Reco());
        benchmark::DoNotOptimize(analogie.DevineModele(googler));
    }
}
BENCHMARK(PremiereDevinette)->Unit(benchmark::kMillisecond);

// One guess, the endings built.
void Devine(benchmark::State& state, const char* infinitifUtf8) {
    static CAnalogie analogie(Reco());
    const std::string infinitif = Utf8VersCp1252(infinitifUtf8);
    for (auto _ : state)
        benchmark::DoNotOptimize(analogie.DevineModele(infinitif));
}
BENCHMARK_CAPTURE(Devine, googler, "googler")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Devine, entre_saluer, "entre-saluer")->Unit(benchmark::kMicrosecond);

// A new verb's form read by analogy (the analogy's endings built once).
void ReconnaitNouveauVerbe(benchmark::State& state, const char* texteUtf8) {
    static CAnalogie analogie(Reco());
    const std::string texte = Utf8VersCp1252(texteUtf8);
    LectureDevinee l;
    if (!analogie.Reconnait(texte, false, l))
        state.SkipWithError("not recognised");
    for (auto _ : state)
        benchmark::DoNotOptimize(analogie.Reconnait(texte, false, l));
}
BENCHMARK_CAPTURE(ReconnaitNouveauVerbe, tu_as_google, "tu as googlé")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReconnaitNouveauVerbe, ils_spoilent, "ils spoilent")
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
