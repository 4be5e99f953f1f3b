// The "Détail du verbe" dialog: its opening, the verb list shared with the
// analyser, the tabs and the sentence forms, checked through what the table
// area draws (a recording context that sees every paint).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <map>
#include <vector>

#include "database/BaseVerbes.h"
#include "desktop/Clavier.h"
#include "desktop/VerbeCourant.h"
#include "detail/ConjugationSheet.h"
#include "detail/DlgDetail.h"
#include "detail/Tableaux.h"
#include "detail_support.h"
#include "engine/Moteur.h"
#include "support/ContexteEnregistre.h"

using namespace quorvel;
using namespace quorvel::detail_test;

namespace {

class DlgDetail : public ::testing::Test {
protected:
    void SetUp() override {
        dlg.SetBase(Base());
        dlg.SetVerbeCourant(courant);
        dlg.Tableaux()->SetTemoin(&dessin);
    }
    void TearDown() override { dlg.Tableaux()->SetTemoin(nullptr); }

    void Ouvre() {
        dlg.show();
        QApplication::processEvents();
    }
    QListWidget* Liste() { return dlg.Controle<QListWidget>(IDC_LISTE_VERBES); }
    QTabWidget* Onglets() { return dlg.Controle<QTabWidget>(IDC_ONGLETS); }
    QCheckBox* Case(int id) { return dlg.Controle<QCheckBox>(id); }

    // What the last paint drew (it begins with the background): tense name
    // -> its six lines, UTF-8, without the leading space some forms have.
    std::map<std::string, std::vector<std::string>> Tableaux() const {
        std::size_t debut = 0;
        for (std::size_t i = 0; i < dessin.traces.size(); ++i)
            if (dessin.traces[i].genre == TraceDessin::RECTANGLE && !dessin.traces[i].trait)
                debut = i;
        std::map<std::string, std::vector<std::string>> tableaux;
        std::string nom;
        for (std::size_t i = debut; i < dessin.traces.size(); ++i) {
            const TraceDessin& t = dessin.traces[i];
            if (t.genre != TraceDessin::TEXTE)
                continue;
            if (t.couleur == kBleu)
                nom = Utf8(t.texte);
            else
                tableaux[nom].push_back(SansEspace(Utf8(t.texte)));
        }
        return tableaux;
    }
    static std::string SansEspace(std::string texte) {
        if (!texte.empty() && texte[0] == ' ')
            texte.erase(0, 1);
        return texte;
    }
    static std::string Forme(int verbe, int temps, int personne, std::int32_t formes) {
        char texte[kTaillePhrase];
        moteur::Conjugue(Base(), verbe, temps, personne, texte, sizeof texte, formes, 0);
        return SansEspace(Utf8(texte));
    }
    static std::string NomTemps(int temps) {
        char nom[kTailleNomTemps];
        Base().NomTemps(temps, nom, sizeof nom);
        return Utf8(nom);
    }

    CVerbeCourant courant;
    CDlgDetail dlg;
    CContexteEnregistre dessin;
};

TEST_F(DlgDetail, SansVerbeReconnuOuvreSurLePremierVerbe) {
    ASSERT_EQ(courant.verbe(), -1);
    Ouvre();
    EXPECT_EQ(courant.verbe(), 0);
    EXPECT_EQ(Liste()->currentRow(), 0);
    EXPECT_EQ(Tableaux().at("Indicatif Présent")[0], "j'ai");

    // The whole base, in its own order: a position is a verb index.
    ASSERT_EQ(Liste()->count(), Base().NbVerbes);
    EXPECT_FALSE(Liste()->isSortingEnabled());
    for (int v : {0, 1, Verbe("aller"), Base().NbVerbes - 1})
        EXPECT_EQ(Liste()->item(v)->text().toStdString(), Utf8(Base().Verbes[v].Infinitif)) << v;
    // An entry of the 1990 spelling says so: the second abréger (il abrègera).
    EXPECT_EQ(Liste()->item(Verbe("abréger") + 1)->text().toStdString(),
              "abréger (orthographe de 1990)");

    EXPECT_EQ(dlg.windowTitle(), "Détail du verbe");
    const char* onglets[] = {"Indicatif", "Subjonctif", "Conditionnel",
                             "Infinitif / Impératif / Participe"};
    ASSERT_EQ(Onglets()->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Onglets()->tabText(i).toStdString(), onglets[i]);
    EXPECT_EQ(Onglets()->currentIndex(), 0);
    EXPECT_EQ(SansMnemonique(dlg.Controle<QPushButton>(IDC_IMPRIMER)->text()), "Imprimer");
    EXPECT_EQ(SansMnemonique(dlg.Controle<QPushButton>(IDC_CHOIX_IMPRIMANTE)->text()),
              "Choix Imprimante");
}

TEST_F(DlgDetail, UnVerbeChoisiResteLeVerbeCourantApresLaFermeture) {
    const int aller = Verbe("aller"), prendre = Verbe("prendre");
    courant.SetVerbe(aller);
    Ouvre();
    EXPECT_EQ(Liste()->currentRow(), aller);
    EXPECT_EQ(Tableaux().at("Indicatif Présent")[0], "je vais");

    dessin.traces.clear();
    Liste()->setCurrentRow(prendre);
    EXPECT_EQ(courant.verbe(), prendre);
    // Redrawn before the change returns.
    EXPECT_EQ(Tableaux().at("Indicatif Présent")[0], "je prends");

    Onglets()->setCurrentIndex(2);
    Case(IDC_NEGATIVE)->click();
    dlg.reject();
    EXPECT_EQ(courant.verbe(), prendre);

    // The next opening starts on that verb, on tab 0, with the forms clear.
    Ouvre();
    EXPECT_EQ(Liste()->currentRow(), prendre);
    EXPECT_EQ(Onglets()->currentIndex(), 0);
    EXPECT_EQ(dlg.Tableaux()->onglet, 0);
    EXPECT_EQ(dlg.Tableaux()->formes, 0);
    EXPECT_FALSE(Case(IDC_NEGATIVE)->isChecked());
    EXPECT_EQ(Liste()->count(), Base().NbVerbes);
}

TEST_F(DlgDetail, ChaqueOngletDessineSesTempsAuxOriginesDesCellules) {
    struct Cellule {
        int temps, x, y;
    };
    const std::vector<Cellule> onglets[] = {
        {{0, 10, 10},
         {1, 225, 10},
         {2, 10, 120},
         {3, 225, 120},
         {4, 10, 230},
         {5, 225, 230},
         {6, 10, 340},
         {7, 225, 340}},
        {{8, 10, 10}, {9, 225, 10}, {10, 10, 120}, {11, 225, 120}},
        // The conditional: three boxes, one under the other, left column.
        {{14, 10, 10}, {15, 10, 120}, {16, 10, 230}},
        {{12, 10, 120}, {13, 225, 120}, {17, 10, 10}, {18, 225, 10}, {19, 10, 230}, {20, 225, 230}},
    };
    Ouvre();
    for (int onglet : {2, 1, 3, 0}) {
        SCOPED_TRACE(onglet);
        dessin.traces.clear();
        Onglets()->setCurrentIndex(onglet);
        EXPECT_EQ(dlg.Onglet(), onglet);
        EXPECT_EQ(dlg.Tableaux()->onglet, onglet);

        std::vector<TraceDessin> rects = dessin.DuGenre(TraceDessin::RECTANGLE);
        std::vector<TraceDessin> textes = dessin.DuGenre(TraceDessin::TEXTE);
        const std::vector<Cellule>& cellules = onglets[onglet];
        // The background, then one box per shown tense.
        ASSERT_EQ(rects.size(), cellules.size() + 1);
        EXPECT_FALSE(rects[0].trait);
        EXPECT_EQ(rects[0].x2, dlg.Tableaux()->width());
        EXPECT_EQ(rects[0].y2, dlg.Tableaux()->height());
        ASSERT_EQ(textes.size(), cellules.size() * 7);
        for (std::size_t i = 0; i < cellules.size(); ++i) {
            const Cellule& c = cellules[i];
            const TraceDessin& r = rects[i + 1];
            EXPECT_EQ(r.trait, kNoir);
            EXPECT_EQ(r.remplissage, rects[0].remplissage);
            EXPECT_EQ((std::vector<int>{r.x1, r.y1, r.x2, r.y2}),
                      (std::vector<int>{c.x - 10, c.y, c.x + 200, c.y + 92}));
            const TraceDessin& nom = textes[i * 7];
            EXPECT_EQ(Utf8(nom.texte), NomTemps(c.temps));
            EXPECT_EQ(nom.couleur, kBleu);
            EXPECT_EQ(nom.police.taille, 10);
            EXPECT_EQ(nom.x1, c.x);
            EXPECT_EQ(nom.y1, c.y);
            for (int p = 0; p < 6; ++p) {
                const TraceDessin& ligne = textes[i * 7 + 1 + p];
                EXPECT_EQ(ligne.couleur, kNoir);
                EXPECT_EQ(ligne.police.taille, 8);
                EXPECT_EQ(ligne.x1, c.x);
                EXPECT_EQ(ligne.y1, c.y + 17 + 12 * p);
            }
        }
    }
    // Whatever the dialog font, the area holds every box, inside the tabs
    // and the dialog.
    QWidget* tableaux = dlg.Tableaux();
    EXPECT_GE(tableaux->width(), 225 + 200);
    EXPECT_GE(tableaux->height(), 340 + 92);
    EXPECT_TRUE(Onglets()->geometry().contains(tableaux->geometry()));
    EXPECT_TRUE(dlg.rect().contains(Onglets()->geometry()));
}

TEST_F(DlgDetail, NegativeEtInterrogativeRedessinentChaqueTemps) {
    const int aimer = Verbe("aimer");
    courant.SetVerbe(aimer);
    Ouvre();
    struct {
        std::vector<int> cases; // clicked in this order
        std::int32_t formes;
    } const etapes[] = {
        {{IDC_NEGATIVE}, FORME_NEGATIVE},
        {{IDC_INTERROGATIVE}, FORME_NEGATIVE | FORME_INTERROGATIVE},
        {{IDC_NEGATIVE, IDC_INTERROGATIVE}, 0},
    };
    for (const auto& etape : etapes) {
        for (int id : etape.cases)
            Case(id)->click();
        EXPECT_EQ(dlg.Tableaux()->formes, etape.formes);
        for (int onglet = 0; onglet < 4; ++onglet) {
            dessin.traces.clear();
            Onglets()->setCurrentIndex(onglet);
            if (dessin.traces.empty()) // already on that tab: no change
                dlg.Tableaux()->Redessine();
            auto tableaux = Tableaux();
            for (int t = 0; t < 21; ++t) {
                if (!OngletMontreTemps(onglet, t))
                    continue;
                // The imperative's persons (rows 0, 3 and 4) on its first
                // three lines.
                const bool imperatif = t == 12 || t == 13;
                const int rangs[6] = {0, imperatif ? 3 : 1, imperatif ? 4 : 2, 3, 4, 5};
                for (int l = 0; l < 6; ++l)
                    EXPECT_EQ(tableaux.at(NomTemps(t)).at(l),
                              imperatif && l >= 3 ? "" : Forme(aimer, t, rangs[l], etape.formes))
                        << "onglet " << onglet << " temps " << t << " ligne " << l;
            }
        }
        Onglets()->setCurrentIndex(0);
    }
    // What the user reads, checked by hand.
    Case(IDC_NEGATIVE)->click();
    Case(IDC_INTERROGATIVE)->click();
    auto tableaux = Tableaux();
    EXPECT_EQ(tableaux.at("Indicatif Passé Composé")[2], "n'a-t-il pas aimé ?");
    EXPECT_EQ(tableaux.at("Indicatif Présent")[0], "n'aimé-je pas ?");
    Case(IDC_NEGATIVE)->click();
    Case(IDC_INTERROGATIVE)->click();
    EXPECT_EQ(Tableaux().at("Indicatif Présent")[0], "j'aime");
}

TEST_F(DlgDetail, PronominaleEstDesactiveeEtUnVerbeSansVoixActiveSeMontrePronominal) {
    Ouvre();
    QCheckBox* pronominale = Case(IDC_PRONOMINALE);
    EXPECT_TRUE(pronominale->isVisible());
    EXPECT_FALSE(pronominale->isEnabled());
    EXPECT_EQ(SansMnemonique(pronominale->text()), "Pronominale");
    EXPECT_EQ(SansMnemonique(Case(IDC_NEGATIVE)->text()), "Négative");
    EXPECT_EQ(SansMnemonique(Case(IDC_INTERROGATIVE)->text()), "Interrogative");
    pronominale->click();
    EXPECT_FALSE(pronominale->isChecked());
    EXPECT_EQ(dlg.Tableaux()->formes & VOIX_PRONOMINALE, 0);

    // "s'abstenir" has no active voice: its forms take the reflexive pronoun,
    // while the dialog's own flags stay clear of the pronominal voice.
    const int abstenir = Verbe("abstenir"), laver = Verbe("laver");
    ASSERT_EQ(Base().Verbes[abstenir].Voix & 1, 0);
    ASSERT_NE(Base().Verbes[laver].Voix & 1, 0);
    Liste()->setCurrentRow(abstenir);
    EXPECT_EQ(Tableaux().at("Indicatif Présent")[0], "je m'abstiens");
    EXPECT_EQ(Tableaux().at("Indicatif Passé Composé")[3], "nous nous sommes abstenus");
    Case(IDC_NEGATIVE)->click();
    EXPECT_EQ(Tableaux().at("Indicatif Présent")[0], "je ne m'abstiens pas");
    EXPECT_EQ(dlg.Tableaux()->formes, FORME_NEGATIVE);
    // A verb with an active voice stays as it is.
    Liste()->setCurrentRow(laver);
    EXPECT_EQ(Tableaux().at("Indicatif Présent")[0], "je ne lave pas");
}

// The dialog opens on the forms the program shows, and offers every one:
// the voices the verb has (one at a time), the feminine, the auxiliary of a
// verb that takes either.
TEST_F(DlgDetail, ToutesLesFormesEtLAuxiliaireDepuisLaConjugaisonCourante) {
    const int laver = Verbe("laver"), monter = Verbe("monter"), aller = Verbe("aller");
    auto radio = [&](int id) { return dlg.Controle<QRadioButton>(id); };
    courant.SetVerbe(laver);
    courant.SetFormes(VOIX_PRONOMINALE | FORME_FEMININ);
    Ouvre();
    EXPECT_TRUE(Case(IDC_PRONOMINALE)->isEnabled());
    EXPECT_TRUE(Case(IDC_PRONOMINALE)->isChecked());
    EXPECT_TRUE(Case(IDC_FEMININ)->isChecked());
    EXPECT_EQ(Tableaux().at("Indicatif Passé Composé")[2], "elle s'est lavée");
    EXPECT_TRUE(radio(IDC_AUXILIAIRE_ETRE)->isChecked()); // the pronominal voice's
    EXPECT_FALSE(radio(IDC_AUXILIAIRE_ETRE)->isEnabled());

    Case(IDC_PASSIVE)->click();
    EXPECT_FALSE(Case(IDC_PRONOMINALE)->isChecked());
    EXPECT_EQ(Tableaux().at("Indicatif Passé Composé")[2], "elle a été lavée");

    // A verb that takes either auxiliary: the choice, in the active voice.
    Liste()->setCurrentRow(monter);
    Case(IDC_PASSIVE)->click();
    EXPECT_EQ(dlg.Tableaux()->formes & (VOIX_PASSIVE | VOIX_PRONOMINALE), 0);
    EXPECT_TRUE(radio(IDC_AUXILIAIRE_AVOIR)->isEnabled());
    EXPECT_TRUE(radio(IDC_AUXILIAIRE_ETRE)->isChecked()); // its usual one
    EXPECT_EQ(Tableaux().at("Indicatif Passé Composé")[2], "elle est montée");
    radio(IDC_AUXILIAIRE_AVOIR)->click();
    EXPECT_EQ(Tableaux().at("Indicatif Passé Composé")[2], "elle a monté");

    // A verb without that choice nor a passive: both shown, disabled.
    Liste()->setCurrentRow(aller);
    EXPECT_FALSE(Case(IDC_PASSIVE)->isEnabled());
    EXPECT_FALSE(radio(IDC_AUXILIAIRE_AVOIR)->isEnabled());
    EXPECT_TRUE(radio(IDC_AUXILIAIRE_ETRE)->isChecked());
    EXPECT_EQ(Tableaux().at("Indicatif Passé Composé")[5], "elles sont allées");
}

// With QUORVEL_CAPTURES set to a folder, the dialog on tab 0 for "aller" is
// saved there as an image, to look at.
TEST_F(DlgDetail, CaptureDAller) {
    QString dossier = qEnvironmentVariable("QUORVEL_CAPTURES");
    if (dossier.isEmpty())
        GTEST_SKIP() << "QUORVEL_CAPTURES not set";
    courant.SetVerbe(Verbe("aller"));
    Ouvre();
    for (int onglet : {3, 2, 1, 0}) {
        Onglets()->setCurrentIndex(onglet);
        QApplication::processEvents();
        EXPECT_TRUE(dlg.grab().save(
            QDir(dossier).filePath(QStringLiteral("detail-aller-onglet%1.png").arg(onglet))));
    }
}

} // namespace
