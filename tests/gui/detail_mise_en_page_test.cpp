// The tables and the printed page with real fonts: every line stays inside
// its box or its column, the longest forms of the base included.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "database/BaseVerbes.h"
#include "desktop/ModeleDialogue.h"
#include "desktop/PainterContext.h"
#include "detail/ConjugationSheet.h"
#include "detail_support.h"

using namespace quorvel;
using namespace quorvel::detail_test;

namespace {

// Paints with Qt and keeps, for every text, where it starts and how wide it
// came out.
class CContexteMesure : public CContextePeintre {
public:
    using CContextePeintre::CContextePeintre;
    struct Ligne {
        int x, y, largeur, taille;
        std::string texte;
    };
    std::vector<Ligne> lignes;

    void Texte(int x, int y, std::string_view cp1252, const Police& police, Couleur couleur,
               Alignement alignement) override {
        if (alignement != Alignement::CentreLigneDeBase && !cp1252.empty())
            lignes.push_back(
                {x, y, LargeurTexte(cp1252, police), police.taille, Utf8(std::string(cp1252))});
        CContextePeintre::Texte(x, y, cp1252, police, couleur, alignement);
    }
};

struct Cas {
    const char* infinitif;
    std::int32_t formes;
};
// The longest lines of the base are the negative pluperfect subjunctives of
// long pronominal verbs.
const Cas kCas[] = {
    {"aimer", 0},
    {"autosuggestionner", 0},
    {"autosuggestionner", FORME_NEGATIVE},
    {"désinstitutionnaliser", FORME_NEGATIVE | FORME_INTERROGATIVE},
};

TEST(MiseEnPage, ChaqueLigneTientDansSaCase) {
    PoliceDialogue("MS Sans Serif", 8); // the face substitutions of the dialogs
    QImage image(kLargeurTableaux, kHauteurTableaux, QImage::Format_RGB32);
    for (const Cas& c : kCas) {
        const int v = Verbe(c.infinitif);
        ASSERT_GE(v, 0) << c.infinitif;
        for (int onglet = 0; onglet < 4; ++onglet) {
            QPainter peintre(&image);
            CContexteMesure dc(peintre);
            DessineTableaux(dc, Base(), v, onglet, c.formes, image.width(), image.height(), kBlanc);
            for (const auto& l : dc.lignes) {
                // The box's right outline is at x + 199.
                EXPECT_LE(l.largeur, 198) << c.infinitif << ": " << l.texte;
                EXPECT_GE(l.taille, 6) << l.texte;
                if (std::string(c.infinitif) == "aimer") {
                    EXPECT_GE(l.taille, 8) << l.texte; // nothing shrinks that fits
                }
            }
        }
    }
}

TEST(MiseEnPage, ChaqueLigneTientDansSaColonneSurLaPage) {
    QTemporaryDir dossier;
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFileName(dossier.filePath("page.pdf"));
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    QPainter peintre;
    ASSERT_TRUE(peintre.begin(&imprimante));
    const int bords[] = {585, 1010, 1445, 1950};
    for (const Cas& c : kCas) {
        CContexteMesure dc(peintre, CContextePeintre::Unites::DixiemesDeMillimetre);
        DessinePage(dc, Base(), Verbe(c.infinitif), c.formes);
        ASSERT_GE(dc.lignes.size(), 21u);
        for (const auto& l : dc.lignes) {
            int bord =
                *std::find_if(std::begin(bords), std::end(bords), [&](int b) { return b > l.x; });
            EXPECT_LT(l.x + l.largeur, bord) << c.infinitif << ": " << l.texte;
            EXPECT_GE(l.taille, 5) << l.texte;
        }
        imprimante.newPage();
    }
    peintre.end();
}

} // namespace
