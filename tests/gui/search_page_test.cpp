// The "Rechercher" page, driven as a user drives it: keys typed into the
// edit box, clicks on the buttons, the tense list and the result view; the
// page is read back from its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/DlgSheet.h"
#include "desktop/Clavier.h"
#include "desktop/Zoom.h"
#include "detail/DlgDetail.h"
#include "detail/Tableaux.h"
#include "search_support.h"
#include "support/ContexteEnregistre.h"

using namespace quorvel;
using namespace quorvel::search_test;

namespace {

constexpr int kHautLigne0 = 45;

// A page whose popup menu is answered by the test instead of the user.
class CPropRechercheEssai : public CPropRecherche {
public:
    int choix = 0;
    // When not empty, the submenu entry chosen instead of `choix`.
    QString lectureChoisie;
    int menus = 0;
    QStringList textesMenu;
    QStringList autresLectures; // the entries of "Autres lectures"

protected:
    int SuitMenu(QMenu& menu, const QPoint&) override {
        ++menus;
        textesMenu.clear();
        autresLectures.clear();
        int sousChoix = 0;
        for (QAction* a : menu.actions()) {
            textesMenu << a->text();
            if (a->menu() && a->text() == "Autres lectures")
                for (QAction* lecture : a->menu()->actions()) {
                    autresLectures << lecture->text();
                    if (!lectureChoisie.isEmpty() && lecture->text() == lectureChoisie)
                        sousChoix = lecture->data().toInt();
                }
        }
        return lectureChoisie.isEmpty() ? choix : sousChoix;
    }
};

class PageRecherche : public ::testing::Test, public Recherche<CPropRechercheEssai> {
protected:
    PageRecherche() {
        page.resize(page.TailleModele());
        page.show();
    }

    QCheckBox* Negative() const { return page.Controle<QCheckBox>(1072); }
    QCheckBox* Interrogative() const { return page.Controle<QCheckBox>(1073); }
    QRadioButton* Voix(int id) const { return page.Controle<QRadioButton>(id); }

    void CliqueLigne(int ligne, Qt::MouseButton bouton = Qt::LeftButton) {
        QTest::mouseClick(&Vue(), bouton, {}, QPoint(30, kHautLigne0 + 15 * ligne + 7));
    }
    // Left-clicks `ligne`, then chooses `commande` in the popup menu.
    QString Copie(int ligne, int commande) {
        QGuiApplication::clipboard()->setText("avant");
        if (ligne >= 0)
            CliqueLigne(ligne);
        page.choix = commande;
        // The right click selects the line under it.
        CliqueLigne(ligne >= 0 ? ligne : Vue().ligneSelectionnee, Qt::RightButton);
        return QGuiApplication::clipboard()->text();
    }
    // Which of the five form buttons are enabled, and which checked, as
    // "NIAPR" letters (Négative, Interrogative, Active, Passive, Pronominale).
    QString Actifs() const {
        return Lettres([](QAbstractButton* b) { return b->isEnabled(); });
    }
    QString Coches() const {
        return Lettres([](QAbstractButton* b) { return b->isChecked(); });
    }

private:
    template <class Etat> QString Lettres(Etat etat) const {
        const QAbstractButton* boutons[] = {Negative(), Interrogative(), Voix(1075), Voix(1076),
                                            Voix(1077)};
        QString s;
        for (int i = 0; i < 5; ++i)
            s += etat(const_cast<QAbstractButton*>(boutons[i])) ? QChar("NIAPR"[i]) : QChar('-');
        return s;
    }
};

} // namespace

TEST_F(PageRecherche, AuDepartRienNEstReconnu) {
    ASSERT_EQ(ListeTemps()->count(), 21);
    EXPECT_EQ(ListeTemps()->currentIndex(), 0);
    EXPECT_EQ(ListeTemps()->currentText(), QString::fromUtf8("Indicatif Présent"));
    EXPECT_EQ(ListeTemps()->itemText(20), QString::fromUtf8("Participe Passé"));
    EXPECT_FALSE(ListeTemps()->isEnabled());
    EXPECT_EQ(Actifs(), "-----");
    EXPECT_TRUE(page.Controle(1050)->isEnabled());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Ligne(i), "") << i;
    EXPECT_EQ(Vue().ligneSelectionnee, -1);
    EXPECT_EQ(page.VerbeCourant().verbe(), -1);
}

TEST_F(PageRecherche, UnVerbeTapeMontreSaConjugaisonSonGroupeEtSaTransitivite) {
    struct Cas {
        const char* texte;
        int temps;
        int selection;
        const char* ligne0;
        const char* ligne3;
        const char* groupe;
        const char* transitivite;
    };
    // The transitivity is the verb list's: manger and finir are marked
    // both transitive and intransitive, laver transitive only.
    const Cas cas[] = {
        {"manger", 0, -1, "je mange", "nous mangeons", "1er groupe", "Transitif - Intransitif"},
        {"laver", 0, -1, "je lave", "nous lavons", "1er groupe", "Transitif"},
        {"finir", 0, -1, "je finis", "nous finissons", "2ème groupe", "Transitif - Intransitif"},
        {"partir", 0, -1, "je pars", "nous partons", "3ème groupe", "Intransitif"},
        {"pleuvoir", 0, -1, "", "", "3ème groupe", "Transitif - Intransitif"},
        {"être", 0, -1, "je suis", "nous sommes", "3ème groupe", ""},
        {"je mangeais", 2, 0, "je mangeais", "nous mangions", "1er groupe",
         "Transitif - Intransitif"},
        {"nous mangerons", 6, 3, "je mangerai", "nous mangerons", "1er groupe",
         "Transitif - Intransitif"},
        {"elles ont mangé", 1, 5, "j'ai mangé", "nous avons mangé", "1er groupe",
         "Transitif - Intransitif"},
        {"mangées", 20, 3, "mangé", "mangées", "1er groupe", "Transitif - Intransitif"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Remplace(QString::fromUtf8(c.texte));
        EXPECT_EQ(ListeTemps()->currentIndex(), c.temps);
        EXPECT_TRUE(ListeTemps()->isEnabled());
        EXPECT_EQ(Vue().ligneSelectionnee, c.selection);
        EXPECT_EQ(Ligne(0).trimmed(), QString::fromUtf8(c.ligne0));
        EXPECT_EQ(Ligne(3).trimmed(), QString::fromUtf8(c.ligne3));
        EXPECT_EQ(Ligne(7), QString::fromUtf8(c.groupe));
        EXPECT_EQ(Ligne(8), QString::fromUtf8(c.transitivite));
        EXPECT_EQ(Ligne(9), "");
    }
    Remplace("manger");
    EXPECT_EQ(Ligne(6), "manger");
    // The ending letters are marked for the view to colour.
    EXPECT_EQ(Brute(3), "nous man\x1Bg\x1B"
                        "e\x1Bo\x1Bn\x1Bs");
    EXPECT_EQ(Ligne(2), "il mange");
}

TEST_F(PageRecherche, UneEntreeDeLOrthographeDe1990LeDit) {
    const struct {
        const char* texte;
        const char* ligne;
        const char* orthographe;
    } cas[] = {
        {"il abrègera", "il abrègera", "orthographe de 1990"},
        {"il abrégera", "il abrégera", ""},
        {"il connait", "il connait", "orthographe de 1990"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        Remplace(QString::fromUtf8(c.texte));
        EXPECT_EQ(Vue().ligneSelectionnee, 2);
        EXPECT_EQ(Ligne(2).trimmed(), QString::fromUtf8(c.ligne));
        EXPECT_EQ(Ligne(9), QString::fromUtf8(c.orthographe));
    }
}

TEST_F(PageRecherche, SmallRechercheMontreLePresentEtGardeLaPersonne) {
    parametres.SmallRecherche = 1;
    Tape("nous mangerons");
    EXPECT_EQ(ListeTemps()->currentIndex(), 0);
    EXPECT_EQ(page.VerbeCourant().temps(), 0);
    EXPECT_EQ(Vue().ligneSelectionnee, 3);
    EXPECT_EQ(Ligne(3), "nous mangeons");

    // A participle's agreement row is no person of the present.
    Remplace(QString::fromUtf8("mangées"));
    EXPECT_EQ(ListeTemps()->currentIndex(), 0);
    EXPECT_EQ(Vue().ligneSelectionnee, -1);
    Remplace(QString::fromUtf8("elles ont mangé"));
    EXPECT_EQ(ListeTemps()->currentIndex(), 0);
    EXPECT_EQ(Vue().ligneSelectionnee, 5);

    // The list still offers every tense.
    QTest::keyClick(ListeTemps(), Qt::Key_End);
    EXPECT_EQ(ListeTemps()->currentIndex(), 20);
    EXPECT_EQ(Ligne(3), QString::fromUtf8(" mangées"));
}

TEST_F(PageRecherche, UnMotDeNegationCocheNegativeEtSonAbsenceLaDecoche) {
    Tape("je ne mangeais pas");
    EXPECT_EQ(Actifs().left(2), "NI");
    EXPECT_EQ(Coches().left(2), "N-");
    EXPECT_EQ(Ligne(0), "je ne mangeais pas");
    EXPECT_EQ(Ligne(2), "il ne mangeait pas");

    Remplace("je mangeais");
    EXPECT_EQ(Coches().left(2), "--");
    EXPECT_EQ(Ligne(0), "je mangeais");

    // Checked by the user, then the text changes: recognition decides.
    QTest::mouseClick(Negative(), Qt::LeftButton);
    EXPECT_EQ(Ligne(0), "je ne mangeais pas");
    EXPECT_EQ(Vue().ligneSelectionnee, 0);
    Remplace("nous mangions");
    EXPECT_EQ(Coches().left(2), "--");
    EXPECT_EQ(Ligne(3), "nous mangions");
}

TEST_F(PageRecherche, LesFormesSuiventChaqueTexte) {
    struct Cas {
        const char* texte;
        const char* coches;
        int ligne;
        const char* phrase;
    };
    // One after the other: what a text does not say is unchecked, whatever
    // the text before said.
    const Cas cas[] = {
        {"mange-t-il ?", "-IA--", 2, " mange-t-il ?"},
        {"il mange", "--A--", 2, "il mange"},
        {"ne se lave-t-il pas ?", "NI--R", 2, " ne se lave-t-il pas ?"},
        {"il est aimé", "---P-", 2, "il est aimé"},
        {"tu finis", "--A--", 1, "tu finis"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Remplace(QString::fromUtf8(c.texte));
        EXPECT_EQ(Coches(), c.coches);
        EXPECT_EQ(Ligne(c.ligne), QString::fromUtf8(c.phrase));
    }
}

TEST_F(PageRecherche, UneCocheALaMainTientJusquAuTexteSuivant) {
    Tape("je mangeais");
    QTest::mouseClick(Negative(), Qt::LeftButton);
    QTest::mouseClick(Interrogative(), Qt::LeftButton);
    ASSERT_EQ(Coches(), "NIA--");
    EXPECT_EQ(Ligne(2), " ne mangeait-il pas ?");
    // Another tense, Enter in the field: the text is the same, so are the
    // boxes.
    ListeTemps()->setCurrentIndex(kTempsIndicatifPresent);
    emit ListeTemps()->activated(kTempsIndicatifPresent);
    QTest::keyClick(Saisie(), Qt::Key_Return);
    EXPECT_EQ(Coches(), "NIA--");
    EXPECT_EQ(Ligne(2), " ne mange-t-il pas ?");

    Tape(" ");
    EXPECT_EQ(Coches(), "--A--");
    EXPECT_EQ(Ligne(0), "je mangeais");
}

TEST_F(PageRecherche, LesVoixSuiventLeVerbe) {
    struct Cas {
        const char* texte;
        const char* actifs; // of the three voice buttons
        const char* coches;
        const char* ligne0;
    };
    // Each verb after the previous one: a voice that the new verb lacks is
    // disabled and unchecked even when the previous verb had it.
    const Cas cas[] = {
        {"laver", "APR", "A--", "je lave"},
        {"pleuvoir", "A--", "A--", ""},
        {"je me souviens", "--R", "--R", "je me souviens"},
        {"finir", "AP-", "A--", "je finis"},
        {"laver", "APR", "A--", "je lave"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Remplace(QString::fromUtf8(c.texte));
        EXPECT_EQ(Actifs().mid(2), c.actifs);
        EXPECT_EQ(Coches().mid(2), c.coches);
        EXPECT_EQ(Ligne(0), QString::fromUtf8(c.ligne0));
    }

    // The user's voice applies to the lines; recognition resets it.
    QTest::mouseClick(Voix(1077), Qt::LeftButton);
    EXPECT_EQ(Coches().mid(2), "--R");
    EXPECT_EQ(Ligne(0), "je me lave");
    EXPECT_EQ(Ligne(2), "il se lave");
    Remplace("je lavais");
    EXPECT_EQ(Coches().mid(2), "A--");
}

TEST_F(PageRecherche, LesBoutonsSuiventLeTexteTape) {
    struct Cas {
        const char* texte;
        const char* coches; // N I A P R
        int temps;
        int ligne; // the line to read
        const char* phrase;
    };
    // In this order: a question's "Interrogative" is unchecked by the next
    // statement.
    const Cas cas[] = {
        {"je me lave", "----R", 0, 0, "je me lave"},
        {"lave-toi", "----R", 12, 0, " lave-toi"},
        {"elles ne se sont pas lavées", "N---R", 1, 5, "elles ne se sont pas lavées"},
        {"se souvenir", "----R", 0, 0, "je me souviens"}, // a pronominal-only verb
        {"je lave", "--A--", 0, 0, "je lave"},
        {"mange-t-il", "-IA--", 0, 2, " mange-t-il ?"},
        {"tu te laves ?", "-I--R", 0, 1, " te laves-tu ?"},
        {"je mange", "--A--", 0, 0, "je mange"},
        {"je me dors", "--A--", 0, 0, "je dors"}, // dormir has no pronominal voice
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Remplace(QString::fromUtf8(c.texte));
        EXPECT_EQ(Coches(), c.coches);
        EXPECT_EQ(ListeTemps()->currentIndex(), c.temps);
        EXPECT_EQ(Ligne(c.ligne), QString::fromUtf8(c.phrase));
    }
}

TEST_F(PageRecherche, EffacerLeTexteRevientARienSansToucherAuxCoches) {
    Tape("je ne mangeais pas");
    QTest::mouseClick(Interrogative(), Qt::LeftButton);
    ASSERT_EQ(Coches(), "NIA--");
    const int verbe = page.VerbeCourant().verbe();

    Efface();
    EXPECT_EQ(Saisie()->toPlainText(), "");
    EXPECT_FALSE(ListeTemps()->isEnabled());
    EXPECT_EQ(Actifs(), "-----");
    EXPECT_EQ(Coches(), "NIA--");
    EXPECT_EQ(Ligne(0), "");
    EXPECT_EQ(Ligne(6), "");
    // Nothing typed, nothing to say; the last verb stays current.
    CContexteEnregistre dc;
    Vue().Dessine(dc, 200, 130);
    EXPECT_EQ(dc.DuGenre(TraceDessin::TEXTE).size(), 0u);
    EXPECT_EQ(page.VerbeCourant().verbe(), verbe);

    // A text that is not a verb says so in the view.
    Tape("xyz");
    EXPECT_EQ(Actifs(), "-----");
    CContexteEnregistre dc2;
    Vue().Dessine(dc2, 200, 130);
    std::vector<TraceDessin> textes = dc2.DuGenre(TraceDessin::TEXTE);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].texte, "Verbe non trouv\xE9");
    EXPECT_EQ(page.VerbeCourant().verbe(), -1);
    Tape("   ");
    Efface();
    Tape("  ");
    CContexteEnregistre dc3;
    Vue().Dessine(dc3, 200, 130);
    EXPECT_EQ(dc3.DuGenre(TraceDessin::TEXTE).size(), 0u);
}

TEST_F(PageRecherche, UnTempsChoisiDansLaListeResélectionneLaPersonne) {
    Tape("je mangeais");
    CliqueLigne(4);
    EXPECT_EQ(Vue().ligneSelectionnee, 4);
    QTest::keyClick(ListeTemps(), Qt::Key_Down);
    EXPECT_EQ(ListeTemps()->currentIndex(), 3);
    EXPECT_EQ(page.VerbeCourant().temps(), 3);
    EXPECT_EQ(Ligne(0), "j'avais mangé");
    EXPECT_EQ(Ligne(3), "nous avions mangé");
    EXPECT_EQ(Vue().ligneSelectionnee, 0);

    // A form click also redraws and selects the recognised person again.
    CliqueLigne(5);
    QTest::mouseClick(Negative(), Qt::LeftButton);
    EXPECT_EQ(Ligne(0), "je n'avais pas mangé");
    EXPECT_EQ(Vue().ligneSelectionnee, 0);
}

TEST_F(PageRecherche, LesCopiesMettentLeTexteNuDansLePressePapiers) {
    struct Cas {
        const char* texte;
        bool negative;
        int ligne; // clicked; -1 keeps the line that recognition selected
        int commande;
        const char* attendu;
    };
    const Cas cas[] = {
        {"manger", false, 3, 32773, "mangeons"},
        {"manger", false, 3, 32774, "nous mangeons"},
        {"manger", true, 3, 32773, "mangeons"},
        {"manger", true, 3, 32774, "nous ne mangeons pas"},
        {"j'ai mangé", false, -1, 32773, "mangé"},
        {"j'ai mangé", false, -1, 32774, "j'ai mangé"},
        {"elles sont allées", false, -1, 32773, "allées"},
        {"elles sont allées", false, -1, 32774, "elles sont allées"},
        // The word as the line shows it: the pronominal participle agrees.
        {"ils se sont lavés", false, -1, 32773, "lavés"},
        {"ils se sont lavés", false, -1, 32774, "ils se sont lavés"},
        {"lave-toi", false, -1, 32773, "lave"},
        {"que nous soyons", false, 2, 32774, "Qu'il soit"},
        // A line that the tense lacks copies the empty text.
        {"il pleut", false, 0, 32774, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.texte) + " " + std::to_string(c.commande));
        Remplace(QString::fromUtf8(c.texte));
        if (Negative()->isChecked() != c.negative)
            QTest::mouseClick(Negative(), Qt::LeftButton);
        QString copie = Copie(c.ligne, c.commande);
        EXPECT_EQ(copie, QString::fromUtf8(c.attendu));
        EXPECT_FALSE(copie.contains('\n'));
        EXPECT_EQ(page.textesMenu,
                  QStringList({"Copier le verbe", "Copier la phrase", "Autres lectures"}));
    }

    // An interrogative sentence, copied without the view's leading space.
    Remplace("je mangeais");
    QTest::mouseClick(Interrogative(), Qt::LeftButton);
    EXPECT_EQ(Copie(2, 32774), "mangeait-il ?");
}

TEST_F(PageRecherche, AutresLecturesMontreLaLectureChoisie) {
    Tape("suis");
    ASSERT_EQ(Ligne(6), QString::fromUtf8("être"));
    page.lectureChoisie = "suivre, Indicatif Présent";
    CliqueLigne(0, Qt::RightButton);
    ASSERT_EQ(page.menus, 1);
    EXPECT_EQ(page.textesMenu.size(), 3);
    // Each verb and tense once, the one shown not among them.
    EXPECT_TRUE(page.autresLectures.contains("suivre, Indicatif Présent"))
        << page.autresLectures.join(" | ").toStdString();
    EXPECT_FALSE(page.autresLectures.contains(QString::fromUtf8("être, Indicatif Présent")));
    EXPECT_EQ(page.autresLectures.removeDuplicates(), 0);

    EXPECT_EQ(Ligne(6), "suivre");
    EXPECT_EQ(Ligne(0), "je suis");
    EXPECT_EQ(Vue().ligneSelectionnee, 0);
    EXPECT_EQ(ListeTemps()->currentIndex(), kTempsIndicatifPresent);
    EXPECT_EQ(std::string(Base().Verbes[page.VerbeCourant().verbe()].Infinitif), "suivre");
    // The text has not changed: être is now among the others.
    page.lectureChoisie.clear();
    CliqueLigne(0, Qt::RightButton);
    EXPECT_TRUE(page.autresLectures.contains(QString::fromUtf8("être, Indicatif Présent")));
    EXPECT_FALSE(page.autresLectures.contains("suivre, Indicatif Présent"));
    EXPECT_EQ(Saisie()->toPlainText(), "suis");
}

TEST_F(PageRecherche, SansLigneSelectionneeNiMenuNiCopie) {
    Tape("manger");
    ASSERT_EQ(Vue().ligneSelectionnee, -1);
    QGuiApplication::clipboard()->setText("avant");
    // A right click above the person lines selects none and opens no menu.
    QTest::mouseClick(&Vue(), Qt::RightButton, {}, QPoint(30, kHautLigne0 - 5));
    EXPECT_EQ(page.menus, 0);
    // A command that arrives anyway does nothing.
    page.OnCommande(32773);
    page.OnCommande(32774);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "avant");

    // A right click first selects the line under the pointer: the copy acts
    // on it, not on the line chosen before.
    CliqueLigne(1);
    page.choix = 32773;
    CliqueLigne(4, Qt::RightButton);
    EXPECT_EQ(page.menus, 1);
    EXPECT_EQ(Vue().ligneSelectionnee, 4);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "mangez");
    // The menu closed without a choice copies nothing.
    QGuiApplication::clipboard()->setText("avant");
    page.choix = 0;
    CliqueLigne(4, Qt::RightButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "avant");
}

TEST_F(PageRecherche, TableauxOuvreLeDetailSurLeVerbeCourant) {
    // What the modal dialog shows when it opens, then the user closes it.
    auto ouvre = [&]() -> QString {
        QString infinitif;
        QTimer::singleShot(0, [&] {
            auto* detail = qobject_cast<CDlgDetail*>(QApplication::activeModalWidget());
            if (!detail)
                return;
            if (QListWidgetItem* courant =
                    detail->Controle<QListWidget>(IDC_LISTE_VERBES)->currentItem())
                infinitif = courant->text();
            detail->close();
        });
        QTest::mouseClick(page.Controle(1050), Qt::LeftButton);
        return infinitif;
    };
    Tape("nous finissions");
    EXPECT_EQ(ouvre(), "finir");
    // The page is not refreshed by the dialog.
    EXPECT_EQ(Ligne(3), "nous finissions");
    EXPECT_EQ(Vue().ligneSelectionnee, 3);
    // Deleted text: recognition kept its last verb.
    Efface();
    EXPECT_EQ(ouvre(), "finir");
    // A text that is not a verb cleared it: the first verb of the base.
    Tape("xyz");
    EXPECT_EQ(ouvre(), "avoir");
}

TEST_F(PageRecherche, UnVerbeChoisiDansLeDetailEstMontreAvecSesVoix) {
    // The user picks `infinitif` in the dialog's list, then closes it.
    auto choisit = [&](const char* infinitif) {
        QTimer::singleShot(0, [&] {
            auto* detail = qobject_cast<CDlgDetail*>(QApplication::activeModalWidget());
            if (!detail)
                return;
            auto* liste = detail->Controle<QListWidget>(IDC_LISTE_VERBES);
            const int v = test::IndexVerbe(Base(), infinitif);
            liste->setCurrentRow(v);
            detail->close();
        });
        QTest::mouseClick(page.Controle(1050), Qt::LeftButton);
    };
    Tape("je ne vais pas");
    ASSERT_EQ(Coches(), "N-A--");
    choisit("souvenir");
    // As a search of "souvenir": its only voice, pronominal; the tense and
    // the form buttons of the text stay.
    EXPECT_EQ(Actifs().mid(2), "--R");
    EXPECT_EQ(Coches(), "N---R");
    EXPECT_EQ(Ligne(0), "je ne me souviens pas");
    EXPECT_EQ(Ligne(6), "souvenir");
    EXPECT_EQ(Vue().ligneSelectionnee, 0);
    // The field names the verb shown.
    EXPECT_EQ(Saisie()->toPlainText(), "souvenir");

    // Back to a verb with every voice: "Active" again.
    choisit("laver");
    EXPECT_EQ(Actifs().mid(2), "APR");
    EXPECT_EQ(Coches(), "N-A--");
    EXPECT_EQ(Ligne(0), "je ne lave pas");

    // After a text that is no verb, a verb picked in the dialog is shown.
    Remplace("xyz");
    choisit("finir");
    EXPECT_TRUE(ListeTemps()->isEnabled());
    EXPECT_EQ(ListeTemps()->currentIndex(), 0);
    EXPECT_EQ(Ligne(0), "je ne finis pas");
    EXPECT_EQ(Saisie()->toPlainText(), "finir");
}

// Tab enters the voices on the checked one, whichever it is.
TEST_F(PageRecherche, TabEntreDansLesVoixSurCelleQuiEstCochee) {
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    const struct {
        const char* texte;
        int voix;
    } cas[] = {
        {"je mange", 1075}, {"je me souviens", 1077}, {"je lave", 1075}, {"je me lave", 1077}};
    for (const auto& c : cas) {
        Remplace(c.texte);
        ASSERT_TRUE(Voix(c.voix)->isChecked()) << c.texte;
        Interrogative()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Interrogative(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Voix(c.voix)) << c.texte;
    }
}

TEST_F(PageRecherche, LaCouleurDesTerminaisonsSeRelitQuandLaPageRevient) {
    page.hide();
    parametres.CouleurVarnok = Rvb(0, 0, 255);
    page.show();
    EXPECT_EQ(Vue().couleurTerminaison, Rvb(0, 0, 255));
}

TEST(PageRechercheFeuille, EntreeNAjouteRienSansFermerEtTopMetLaFeuilleDevant) {
    // The sheet first, so that the page, destroyed before it, leaves it.
    CDlgSheet feuille("Quorvel");
    Recherche<> r;
    r.parametres.Top = 1;
    feuille.SetParametres(&r.parametres);
    feuille.AddPage(&r.page);
    feuille.show();
    QApplication::processEvents();
    EXPECT_TRUE(feuille.windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_TRUE(feuille.isVisible());

    // Enter adds nothing to the text and does not close the sheet.
    r.Tape("je ne mange pas");
    for (Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(r.Saisie(), touche);
    QApplication::processEvents();
    EXPECT_TRUE(feuille.isVisible());
    EXPECT_EQ(r.Saisie()->toPlainText(), "je ne mange pas");
    r.Efface();
    r.Tape("tu finis");
    EXPECT_EQ(r.Ligne(1), "tu finis");
    EXPECT_EQ(r.Vue().ligneSelectionnee, 1);

    // Pasted line breaks and tabs become spaces, the cursor after them.
    r.Efface();
    QGuiApplication::clipboard()->setText("nous\nmangions\t");
    QTest::keyClick(r.Saisie(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(r.Saisie()->toPlainText(), "nous mangions ");
    EXPECT_EQ(r.Ligne(3), "nous mangions");
    EXPECT_EQ(r.Vue().ligneSelectionnee, 3);
    r.Tape("pas");
    EXPECT_EQ(r.Saisie()->toPlainText(), "nous mangions pas");

    // Off by default: the sheet stays among the other windows.
    CDlgSheet autre("Quorvel");
    Recherche<> sans;
    autre.AddPage(&sans.page);
    autre.show();
    QApplication::processEvents();
    EXPECT_FALSE(autre.windowFlags() & Qt::WindowStaysOnTopHint);
}

// Every text of the page shows whole in its control, at any zoom.
void ChaqueTexteTient(Recherche<>& r, int zoom) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    // A check box or radio button: its mark, a gap, then its text.
    for (int id : {1072, 1073, 1075, 1076, 1077}) {
        auto* bouton = r.page.Controle<QAbstractButton>(id);
        QStyle* style = bouton->style();
        const bool radio = qobject_cast<QRadioButton*>(bouton);
        int marque = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                              : QStyle::PM_IndicatorWidth,
                                        nullptr, bouton);
        int ecart = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                             : QStyle::PM_CheckBoxLabelSpacing,
                                       nullptr, bouton);
        EXPECT_LE(marque + ecart +
                      bouton->fontMetrics().horizontalAdvance(SansMnemonique(bouton->text())),
                  bouton->width())
            << id;
        EXPECT_LE(bouton->fontMetrics().height(), bouton->height() + 2) << id;
    }
    for (QLabel* texte : r.page.findChildren<QLabel*>())
        EXPECT_LE(texte->sizeHint().width(), texte->width()) << texte->text().toStdString();
    auto* tableaux = r.page.Controle<QPushButton>(1050);
    EXPECT_LE(tableaux->sizeHint().width(), tableaux->width() + 2);
    EXPECT_LE(tableaux->sizeHint().height(), tableaux->height());
    // The typed line shows whole in the edit box.
    QPlainTextEdit* saisie = r.Saisie();
    EXPECT_LE(saisie->cursorRect().bottom(), saisie->viewport()->height());
    // The view holds its six lines and the labels, inside the page.
    EXPECT_GE(r.Vue().height(), qRound(138 * zoom / 100.0));
    EXPECT_GE(r.Vue().width(), qRound(217 * zoom / 100.0));
    EXPECT_LE(r.Vue().geometry().bottom(), r.page.height() - 1);
    // No two controls overlap.
    std::vector<QWidget*> controles;
    for (QWidget* w : r.page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            controles.push_back(w);
    for (std::size_t i = 0; i < controles.size(); ++i)
        for (std::size_t j = i + 1; j < controles.size(); ++j)
            EXPECT_FALSE(controles[i]->geometry().intersects(controles[j]->geometry()))
                << controles[i]->objectName().toStdString() << " "
                << controles[j]->objectName().toStdString();
}

TEST(PageRechercheFeuille, ApresJeMangeaisChaqueTexteTientDansSonControleAToutZoom) {
    CZoom leZoom;
    CDlgSheet feuille("Quorvel - 4.0.0");
    feuille.SetZoom(&leZoom);
    Recherche<> r;
    r.parametres.CouleurVarnok = Rvb(0, 0, 255);
    feuille.AddPage(&r.page);
    feuille.show();
    r.Tape("je mangeais");
    QApplication::processEvents();

    std::map<int, QSize> tailles, pages;
    for (int zoom : {100, 200, 300, 125, 100}) {
        leZoom.SetPourcent(zoom);
        QApplication::processEvents();
        // QUORVEL_CAPTURE=file.png keeps a picture of the sheet at each zoom
        // to look at (file-100.png, file-200.png...).
        if (QString chemin = qEnvironmentVariable("QUORVEL_CAPTURE"); !chemin.isEmpty())
            feuille.grab().save(QString(chemin).replace(".png", QString("-%1.png").arg(zoom)));
        ChaqueTexteTient(r, zoom);
        // The window takes the size its pages need, as far as the screen
        // holds it; beyond, it stays on the screen and the pages scroll.
        const QRect zone = feuille.screen()->availableGeometry();
        EXPECT_TRUE(zone.contains(feuille.geometry())) << zoom;
        if (feuille.TailleVoulue().width() < zone.width() - 8 &&
            feuille.TailleVoulue().height() <
                zone.height() - 2 * feuille.fontMetrics().height() - 4) {
            EXPECT_EQ(feuille.TailleVoulue(), feuille.size()) << zoom;
        }
        if (tailles.count(zoom)) {
            EXPECT_EQ(feuille.TailleVoulue(), tailles[zoom]) << "back to " << zoom;
        }
        tailles[zoom] = feuille.TailleVoulue();
        pages[zoom] = r.page.size();
    }
    // Fonts and dialog units grow together: the page is twice the size at
    // 200 %, three times at 300 % (to the pixel that rounding may add or
    // take at each control); the sheet around it too, but for the few
    // pixels of frame and tab padding that the style draws at any zoom.
    auto proche = [](QSize taille, QSize base, double f, double ecart) {
        return std::abs(taille.width() - base.width() * f) <= base.width() * f * ecart &&
               std::abs(taille.height() - base.height() * f) <= base.height() * f * ecart;
    };
    for (int zoom : {200, 300}) {
        const double f = zoom / 100.0;
        EXPECT_TRUE(proche(pages[zoom], pages[100], f, 0.01))
            << zoom << ": page " << pages[zoom].width() << "x" << pages[zoom].height();
        EXPECT_TRUE(proche(tailles[zoom], tailles[100], f, 0.05))
            << zoom << ": sheet " << tailles[zoom].width() << "x" << tailles[zoom].height();
    }
    std::printf("sheet: 100 %% %dx%d, 200 %% %dx%d, 300 %% %dx%d; page: %dx%d, %dx%d, %dx%d\n",
                tailles[100].width(), tailles[100].height(), tailles[200].width(),
                tailles[200].height(), tailles[300].width(), tailles[300].height(),
                pages[100].width(), pages[100].height(), pages[200].width(), pages[200].height(),
                pages[300].width(), pages[300].height());
}

// Without a mouse: Tab reaches the result view, the arrows choose a line,
// Ctrl+C copies its sentence, the menu key and Shift+F10 open the menu.
TEST_F(PageRecherche, AuClavierLaVueSeChoisitSeCopieEtOuvreSonMenu) {
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    Saisie()->setFocus();
    Tape("je mangeais");
    ASSERT_EQ(Vue().ligneSelectionnee, 0);

    // The edit box, the tense list, "Tableaux des conjugaisons", the view.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(page.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(page.focusWidget(), &Vue());

    const struct {
        Qt::Key touche;
        int ligne;
    } fleches[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
                   {Qt::Key_Up, 0},   {Qt::Key_Up, 0},   {Qt::Key_Down, 1}};
    for (const auto& f : fleches) {
        QTest::keyClick(&Vue(), f.touche);
        EXPECT_EQ(Vue().ligneSelectionnee, f.ligne);
    }
    QGuiApplication::clipboard()->setText("avant");
    QTest::keyClick(&Vue(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "tu mangeais");

    page.choix = 32773;
    QTest::keyClick(&Vue(), Qt::Key_Menu);
    EXPECT_EQ(page.menus, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "mangeais");
    page.choix = 0;
    QTest::keyClick(&Vue(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(page.menus, 2);
    EXPECT_EQ(page.textesMenu,
              QStringList({"Copier le verbe", "Copier la phrase", "Autres lectures"}));

    // The imperative fills rows 0, 3 and 4 only: the arrows pass over its
    // empty lines.
    ListeTemps()->setCurrentIndex(12);
    emit ListeTemps()->activated(12);
    const struct {
        Qt::Key touche;
        int ligne;
    } imperatif[] = {{Qt::Key_Down, 3}, {Qt::Key_Down, 4}, {Qt::Key_Down, 4}, {Qt::Key_Up, 3}};
    Vue().Selectionne(1);
    for (const auto& f : imperatif) {
        QTest::keyClick(&Vue(), f.touche);
        EXPECT_EQ(Vue().ligneSelectionnee, f.ligne);
    }

    // Nothing recognised: no line to choose, no menu, nothing copied.
    Saisie()->setFocus();
    Remplace("xyzzy");
    Vue().setFocus();
    QTest::keyClick(&Vue(), Qt::Key_Down);
    QTest::keyClick(&Vue(), Qt::Key_Menu);
    EXPECT_EQ(Vue().ligneSelectionnee, -1);
    EXPECT_EQ(page.menus, 2);
}

// What was typed is what is shown: the auxiliary of a verb that takes either
// (je suis sorti), the feminine (elle, elles, a feminine participle after
// être), the person's line selected; then the tables dialog opens with the
// same forms.
TEST_F(PageRecherche, LAuxiliaireEtLeGenreTapesSontMontres) {
    struct Cas {
        const char* texte;
        int ligne;
        const char* phrase;
        bool feminin;
        int auxiliaire; // 1081 "avoir" or 1082 "être", checked
        bool choix;     // the auxiliary buttons enabled
    };
    const Cas cas[] = {
        {"je suis sorti", 0, "je suis sorti", false, 1082, true},
        {"j'ai sorti", 0, "j'ai sorti", false, 1081, true},
        {"elles sont allées", 5, "elles sont allées", true, 1082, false},
        {"elle s'est lavée", 2, "elle s'est lavée", true, 1082, false},
        {"nous sommes montés", 3, "nous sommes montés", false, 1082, true},
        {"je suis sortie", 0, "je suis sortie", true, 1082, true},
        {"il a mangé", 2, "il a mangé", false, 1081, false},
    };
    QCheckBox* feminin = page.Controle<QCheckBox>(1080);
    for (const Cas& c : cas) {
        Remplace(QString::fromUtf8(c.texte));
        EXPECT_EQ(Ligne(c.ligne), QString::fromUtf8(c.phrase)) << c.texte;
        EXPECT_EQ(Vue().ligneSelectionnee, c.ligne) << c.texte;
        EXPECT_EQ(feminin->isChecked(), c.feminin) << c.texte;
        EXPECT_TRUE(Voix(c.auxiliaire)->isChecked()) << c.texte;
        EXPECT_EQ(Voix(1081)->isEnabled(), c.choix) << c.texte;
        EXPECT_EQ(Voix(1082)->isEnabled(), c.choix) << c.texte;
    }

    // The user switches the auxiliary and the gender; the copies follow.
    Remplace("je suis sorti");
    QTest::mouseClick(Voix(1081), Qt::LeftButton);
    EXPECT_EQ(Ligne(0), "j'ai sorti");
    QTest::mouseClick(Voix(1082), Qt::LeftButton);
    QTest::mouseClick(feminin, Qt::LeftButton);
    EXPECT_EQ(Ligne(2), QString::fromUtf8("elle est sortie"));
    EXPECT_EQ(page.VerbeCourant().formes() & (FORME_FEMININ | AUXILIAIRE_ETRE),
              FORME_FEMININ | AUXILIAIRE_ETRE);
    EXPECT_EQ(Copie(5, 32774), QString::fromUtf8("elles sont sorties"));
    EXPECT_EQ(Copie(5, 32773), QString::fromUtf8("sorties"));
    // Like "Négative", "Féminin" follows the next text typed.
    Remplace("je sortais");
    EXPECT_FALSE(feminin->isChecked());
    Remplace("qu'elle sorte");
    EXPECT_TRUE(feminin->isChecked());
}

TEST_F(PageRecherche, LesTableauxSOuvrentAvecLesFormesDeLaPage) {
    // What the dialog offers and draws when it opens from the page: the
    // "Pronominale" box, and the lines of the Passé Composé.
    struct Vu {
        bool pronominaleActive = false, pronominaleCochee = false, feminin = false;
        std::vector<std::string> passeCompose;
    };
    auto ouvre = [&]() {
        Vu vu;
        QTimer::singleShot(0, [&] {
            auto* detail = qobject_cast<CDlgDetail*>(QApplication::activeModalWidget());
            if (!detail)
                return;
            auto* pronominale = detail->Controle<QCheckBox>(IDC_PRONOMINALE);
            vu.pronominaleActive = pronominale->isEnabled();
            vu.pronominaleCochee = pronominale->isChecked();
            vu.feminin = detail->Controle<QCheckBox>(IDC_FEMININ)->isChecked();
            detail->Controle<QTabWidget>(IDC_ONGLETS)->setCurrentIndex(0);
            for (int p = 0; p < kPersonnes; ++p)
                vu.passeCompose.push_back(detail->Tableaux()->Ligne(1, p).trimmed().toStdString());
            detail->close();
        });
        QTest::mouseClick(page.Controle(1050), Qt::LeftButton);
        return vu;
    };
    Tape("elle s'est lavée");
    Vu vu = ouvre();
    EXPECT_TRUE(vu.pronominaleActive);
    EXPECT_TRUE(vu.pronominaleCochee);
    EXPECT_TRUE(vu.feminin);
    ASSERT_EQ(vu.passeCompose.size(), 6u);
    EXPECT_EQ(vu.passeCompose[2], "elle s'est lavée");
    EXPECT_EQ(vu.passeCompose[5], "elles se sont lavées");

    Remplace("elles sont allées");
    vu = ouvre();
    EXPECT_FALSE(vu.pronominaleActive); // aller has no pronominal voice
    ASSERT_EQ(vu.passeCompose.size(), 6u);
    EXPECT_EQ(vu.passeCompose[5], "elles sont allées");

    Remplace("se lever");
    vu = ouvre();
    EXPECT_TRUE(vu.pronominaleActive);
    EXPECT_TRUE(vu.pronominaleCochee);
    ASSERT_EQ(vu.passeCompose.size(), 6u);
    EXPECT_EQ(vu.passeCompose[0], "je me suis levé");
}
