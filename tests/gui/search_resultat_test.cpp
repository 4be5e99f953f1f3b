// The result view and the colour swatch: what they draw, read through the
// recording context, and how the result view takes the mouse.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "support/ContexteEnregistre.h"
#include "pages/Couleur.h"
#include "search/Resultat.h"

using namespace quorvel;

namespace {

constexpr int kLargeur = 217;
constexpr int kHauteur = 138;
constexpr Couleur kRouge = Rvb(255, 0, 0);

// The letters drawn on the person line whose top is `y`, in order.
std::vector<TraceDessin> LettresALaHauteur(const CContexteEnregistre& dc, int y) {
    std::vector<TraceDessin> lettres;
    for (const TraceDessin& t : dc.DuGenre(TraceDessin::TEXTE))
        if (t.y1 == y && t.police == CResultat::kPoliceLignes)
            lettres.push_back(t);
    return lettres;
}

std::vector<TraceDessin> Dessine(const CResultat& vue) {
    CContexteEnregistre dc;
    vue.Dessine(dc, kLargeur, kHauteur);
    return dc.traces;
}

} // namespace

TEST(ResultatDessin, LesLettresMarqueesPrennentLaCouleurDesTerminaisons) {
    CResultat vue;
    vue.couleurTerminaison = kRouge;
    vue.SetLigne(3, "nous man\x1Bg\x1B"
                    "e\x1Bo\x1Bn\x1Bs");
    CContexteEnregistre dc;
    vue.Dessine(dc, kLargeur, kHauteur);

    // Line 3 has its top at 45 + 15 x 3; one text call per letter, side by
    // side from x = 2, without the marks.
    std::vector<TraceDessin> lettres = LettresALaHauteur(dc, 90);
    ASSERT_EQ(lettres.size(), 13u);
    std::string lu;
    for (std::size_t i = 0; i < lettres.size(); ++i) {
        lu += lettres[i].texte;
        EXPECT_EQ(lettres[i].x1, 2 + static_cast<int>(i) * CContexteEnregistre::kLargeurCaractere);
        // Red reads at 4.0:1 on white: a shade darker (search/README.md).
        EXPECT_EQ(lettres[i].couleur, i < 8 ? kNoir : vue.Terminaison())
            << i << " " << lettres[i].texte;
        EXPECT_EQ(lettres[i].alignement, Alignement::HautGauche);
    }
    EXPECT_EQ(lu, "nous mangeons");
}

TEST(ResultatDessin, ChampBlancCadreNoirPuisLignesSixAHuit) {
    CResultat vue;
    vue.SetLigne(6, "manger");
    vue.SetLigne(7, "1er groupe");
    vue.SetLigne(8, "Transitif\x1B"); // no marks here: the ESC is a character
    std::vector<TraceDessin> traces = Dessine(vue);

    ASSERT_FALSE(traces.empty());
    const TraceDessin& fond = traces.front();
    EXPECT_EQ(fond.genre, TraceDessin::RECTANGLE);
    EXPECT_EQ(std::tie(fond.x1, fond.y1, fond.x2, fond.y2),
              std::make_tuple(0, 0, kLargeur, kHauteur));
    EXPECT_EQ(fond.trait, kNoir);
    EXPECT_EQ(fond.remplissage, kBlanc);

    struct Attendu {
        std::string texte;
        int x, y;
        Police police;
    };
    const Attendu attendus[] = {
        {"manger", 2, 0, {"Arial", 16, true, 700}},
        {"1er groupe", 150, 0, {"Arial", 8, false, 400}},
        {"Transitif\x1B", 10, 20, {"Arial", 8, false, 400}},
    };
    for (const Attendu& a : attendus) {
        auto t = std::find_if(traces.begin(), traces.end(),
                              [&](const TraceDessin& t) { return t.texte == a.texte; });
        ASSERT_NE(t, traces.end()) << a.texte;
        EXPECT_EQ(t->x1, a.x) << a.texte;
        EXPECT_EQ(t->y1, a.y) << a.texte;
        EXPECT_EQ(t->police, a.police) << a.texte;
        EXPECT_EQ(t->couleur, kNoir) << a.texte;
        EXPECT_EQ(t->alignement, Alignement::HautGauche) << a.texte;
    }
    // Nothing else: the empty person lines draw nothing.
    EXPECT_EQ(traces.size(), 4u);
}

TEST(ResultatDessin, LaLigneSelectionneeEstEncadreeSiElleNEstPasVide) {
    CResultat vue;
    vue.SetLigne(2, "il mange");
    vue.ligneSelectionnee = 2;
    std::vector<TraceDessin> traces = Dessine(vue);
    std::vector<TraceDessin> cadres;
    for (const TraceDessin& t : traces)
        if (t.genre == TraceDessin::RECTANGLE)
            cadres.push_back(t);
    ASSERT_EQ(cadres.size(), 2u);
    const TraceDessin& cadre = cadres[1];
    EXPECT_EQ(std::tie(cadre.x1, cadre.y1, cadre.x2, cadre.y2),
              std::make_tuple(0, 75, kLargeur, 90));
    EXPECT_EQ(cadre.trait, kNoir);
    EXPECT_EQ(cadre.remplissage, kBlanc);
    // The frame is drawn before the line, which stays readable on it.
    auto positionCadre = std::find_if(traces.begin(), traces.end(), [](const TraceDessin& t) {
        return t.genre == TraceDessin::RECTANGLE && t.y1 == 75;
    });
    auto premiereLettre = std::find_if(traces.begin(), traces.end(), [](const TraceDessin& t) {
        return t.y1 == 75 && t.genre == TraceDessin::TEXTE;
    });
    EXPECT_LT(positionCadre, premiereLettre);

    // A selected empty line gets no frame.
    vue.ligneSelectionnee = 4;
    int rectangles = 0;
    for (const TraceDessin& t : Dessine(vue))
        rectangles += t.genre == TraceDessin::RECTANGLE;
    EXPECT_EQ(rectangles, 1);
}

TEST(ResultatDessin, UneMarqueSeuleEnFinDeLigneNeDessineRien) {
    CResultat vue;
    vue.couleurTerminaison = kRouge;
    vue.SetLigne(0, "ab\x1B");
    CContexteEnregistre dc;
    vue.Dessine(dc, kLargeur, kHauteur);
    std::vector<TraceDessin> lettres = LettresALaHauteur(dc, 45);
    ASSERT_EQ(lettres.size(), 2u);
    EXPECT_EQ(lettres[0].texte, "a");
    EXPECT_EQ(lettres[1].texte, "b");
    EXPECT_EQ(lettres[1].couleur, kNoir);
}

TEST(ResultatDessin, LeMessageSeLitALaPlaceDesLignes) {
    CResultat vue;
    vue.SetMessage("Verbe non trouv\xE9");
    CContexteEnregistre dc;
    vue.Dessine(dc, kLargeur, kHauteur);
    std::vector<TraceDessin> textes = dc.DuGenre(TraceDessin::TEXTE);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].texte, "Verbe non trouv\xE9");
    EXPECT_EQ(textes[0].y1, 45);
    vue.Vide();
    EXPECT_EQ(Dessine(vue).size(), 1u); // the field alone
}

TEST(ResultatDessin, UneLigneTropLongueEstCoupeeA254Caracteres) {
    CResultat vue;
    std::string longue(300, 'a');
    vue.SetLigne(0, longue.c_str());
    EXPECT_EQ(std::string(vue.Ligne(0)).size(), 254u);
}

TEST(ResultatClic, LaLigneSousLeClicSeCalculeDepuisY) {
    const std::pair<int, int> cas[] = {{-5, -1}, {0, -1}, {44, -1}, {45, 0},
                                       {59, 0},  {60, 1}, {134, 5}, {135, -1}};
    for (auto [y, ligne] : cas)
        EXPECT_EQ(CResultat::LigneAuPoint(y), ligne) << "y = " << y;
}

TEST(ResultatClic, UnClicSelectionneLaLigneLeClicDroitDemandeEnPlusLeMenu) {
    CResultat vue;
    vue.resize(kLargeur, kHauteur);
    vue.show();
    int menus = 0;
    vue.menuDemande = [&](QPoint) { ++menus; };

    // A right click outside the person lines selects none and asks for
    // nothing.
    QTest::mouseClick(&vue, Qt::RightButton, {}, QPoint(50, 30));
    EXPECT_EQ(vue.ligneSelectionnee, -1);
    EXPECT_EQ(menus, 0);

    // The x coordinate does not count, and an empty line can be selected.
    const std::pair<int, int> clics[] = {{44, -1}, {45, 0}, {134, 5}, {135, -1}, {100, 3}};
    for (auto [y, ligne] : clics) {
        QTest::mouseClick(&vue, Qt::LeftButton, {}, QPoint(y % 200, y));
        EXPECT_EQ(vue.ligneSelectionnee, ligne) << "y = " << y;
    }

    // A right click on a line selects it, then asks for the menu.
    QTest::mouseClick(&vue, Qt::RightButton, {}, QPoint(10, 50));
    EXPECT_EQ(vue.ligneSelectionnee, 0);
    EXPECT_EQ(menus, 1);
}

TEST(ResultatPeinture, LeRenduQtMontreCadreChampEtTerminaisons) {
    // The same painting through the QPainter back end, read pixel by pixel.
    CResultat vue;
    vue.resize(kLargeur, kHauteur);
    vue.couleurTerminaison = kRouge;
    vue.SetLigne(3, "nous man\x1Bg\x1B"
                    "e\x1Bo\x1Bn\x1Bs");
    vue.SetLigne(6, "manger");
    QImage image = vue.grab().toImage();
    ASSERT_EQ(image.size(), QSize(kLargeur, kHauteur));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(kLargeur - 1, kHauteur - 1), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(kLargeur / 2, kHauteur - 5), QColor(Qt::white));

    // Red only in the band of line 3, and there only right of "nous man".
    int rougesDansLaBande = 0, rougesAilleurs = 0, gaucheRouge = kLargeur;
    for (int y = 0; y < kHauteur; ++y)
        for (int x = 0; x < kLargeur; ++x) {
            QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100) {
                if (y >= 90 && y < 105) {
                    ++rougesDansLaBande;
                    gaucheRouge = std::min(gaucheRouge, x);
                } else {
                    ++rougesAilleurs;
                }
            }
        }
    EXPECT_GT(rougesDansLaBande, 20);
    EXPECT_EQ(rougesAilleurs, 0);
    EXPECT_GT(gaucheRouge, 30);

    // The bold infinitive fits its 16-pixel cell at the top.
    int basInfinitif = -1;
    for (int y = 1; y < 45; ++y)
        for (int x = 1; x < 100; ++x)
            if (image.pixelColor(x, y).lightness() < 100)
                basInfinitif = y;
    EXPECT_GT(basInfinitif, 5);
    EXPECT_LT(basInfinitif, 16);
}

TEST(CouleurDessin, LaCouleurDansUnCadreNoir) {
    CCouleur pastille;
    pastille.couleur = kBleu;
    CContexteEnregistre dc;
    pastille.Dessine(dc, 40, 20);
    ASSERT_EQ(dc.traces.size(), 1u);
    const TraceDessin& t = dc.traces[0];
    EXPECT_EQ(t.genre, TraceDessin::RECTANGLE);
    EXPECT_EQ(std::tie(t.x1, t.y1, t.x2, t.y2), std::make_tuple(0, 0, 40, 20));
    EXPECT_EQ(t.trait, kNoir);
    EXPECT_EQ(t.remplissage, kBleu);
}
