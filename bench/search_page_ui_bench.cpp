// Time from a keystroke in the search text to the result view repainted:
// the key event, the recognition of the whole text, the six sentences and
// the painting of the view, on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise. Each iteration is one keystroke; a letter
// and a Backspace alternate, so the text goes back and forth between two
// states. "peintures/frappe" shows that every keystroke was painted.
//
//   build/bench/search_page_ui_bench
#include <QApplication>
#include <benchmark/benchmark.h>

#include "tests/gui/search_support.h"

using namespace quorvel;
using namespace quorvel::search_test;

namespace {

class CCompteurPeintures : public QObject {
public:
    int peintures = 0;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint)
            ++peintures;
        return false;
    }
};

struct Banc {
    Banc() {
        r.parametres.CouleurVarnok = Rvb(0, 0, 255);
        r.page.resize(r.page.sizeHint());
        r.page.show();
        r.Vue().installEventFilter(&compteur);
        QApplication::processEvents();
    }
    Recherche<> r;
    CCompteurPeintures compteur;
};

Banc& LeBanc() {
    static Banc* banc = new Banc;
    return *banc;
}

void BM_FrappeJusquAuDessin(benchmark::State& state, const char* texte, char touche) {
    Banc& banc = LeBanc();
    banc.r.Remplace(QString::fromUtf8(texte));
    QApplication::processEvents();
    QPlainTextEdit* saisie = banc.r.Saisie();
    const int avant = banc.compteur.peintures;
    bool ajoute = true;
    for (auto _ : state) {
        if (ajoute)
            QTest::keyClick(saisie, touche);
        else
            QTest::keyClick(saisie, Qt::Key_Backspace);
        ajoute = !ajoute;
        // The repaint that the search asked for.
        QApplication::processEvents();
    }
    state.counters["peintures/frappe"] = static_cast<double>(banc.compteur.peintures - avant) /
                                         static_cast<double>(state.iterations());
}
// "je mangeai" <-> "je mangeais": both recognised, two words.
BENCHMARK_CAPTURE(BM_FrappeJusquAuDessin, je_mangeais, "je mangeai", 's')
    ->Unit(benchmark::kMicrosecond);
// Seven words, a pronominal verb in a compound tense.
BENCHMARK_CAPTURE(BM_FrappeJusquAuDessin, phrase_longue, "que nous ne nous fussions pas souvenu",
                  's')
    ->Unit(benchmark::kMicrosecond);
// Not recognised: "Verbe non trouvé".
BENCHMARK_CAPTURE(BM_FrappeJusquAuDessin, non_reconnu, "xyz", 'w')->Unit(benchmark::kMicrosecond);

// The repaint of the view alone, as the search asks for it.
void BM_DessinDeLaVue(benchmark::State& state, const char* texte) {
    Banc& banc = LeBanc();
    banc.r.Remplace(QString::fromUtf8(texte));
    QApplication::processEvents();
    CResultat& vue = banc.r.Vue();
    const int avant = banc.compteur.peintures;
    for (auto _ : state)
        vue.repaint();
    state.counters["peintures"] = static_cast<double>(banc.compteur.peintures - avant) /
                                  static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_DessinDeLaVue, je_mangeais, "je mangeais")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DessinDeLaVue, phrase_longue, "que nous ne nous fussions pas souvenus")
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
