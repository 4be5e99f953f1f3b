// The interface's language: English for a user whose languages put English
// first, French otherwise, through the same installation as start-up; the
// conjugation itself French in both; Qt's own dialogs in the same language;
// the English translation holding every text of the templates, menus and
// string table.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include "app/DlgSheet.h"
#include "desktop/Clavier.h"
#include "desktop/MessagesBoite.h"
#include "desktop/ModeleDialogue.h"
#include "desktop/Traduction.h"
#include "desktop/VerbeCourant.h"
#include "detail/DlgDetail.h"
#include "pages/Config.h"
#include "pages/Prop2.h"
#include "pages/PropJeux.h"
#include "resources/Ids.h"
#include "resources/Menus.h"
#include "resources/StringTable.h"
#include "search_support.h"

using namespace quorvel;
using namespace quorvel::search_test;

namespace {

TEST(Langue, AnglaisSeulementPourUnUtilisateurAnglophone) {
    const struct {
        QLocale locale;
        Langue attendue;
    } cas[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), Langue::Anglais},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), Langue::Anglais},
        {QLocale(QLocale::English, QLocale::Canada), Langue::Anglais},
        {QLocale(QLocale::French, QLocale::France), Langue::Francais},
        {QLocale(QLocale::French, QLocale::Canada), Langue::Francais},
        // Neither: the program's own language.
        {QLocale(QLocale::German, QLocale::Germany), Langue::Francais},
        {QLocale::c(), Langue::Francais},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LangueInterface(c.locale), c.attendue) << c.locale.name().toStdString();
}

// The caption of a control as shown, without its mnemonic nor the line
// breaks of a multi-line button.
QString Legende(QWidget* w) {
    QString texte;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        texte = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w))
        texte = l->text();
    return SansMnemonique(texte).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// A label of a page found by the template's text.
QString Etiquette(QWidget& page, const char* texteModele) {
    for (QLabel* l : page.findChildren<QLabel*>())
        if (l->property("texteModele") == QString::fromUtf8(texteModele))
            return Legende(l);
    return QStringLiteral("<absent>");
}

// What a message box of the program shows: its text and its buttons.
struct BoiteVue {
    QString texte;
    QStringList boutons;
};
BoiteVue Question(const std::string& texteCp1252) {
    BoiteVue vue;
    QTimer::singleShot(0, [&vue] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vue.texte = boite->text();
        for (QAbstractButton* b : boite->buttons())
            vue.boutons << SansMnemonique(b->text());
        boite->button(QMessageBox::No)->click();
    });
    CMessagesBoite().Question(texteCp1252);
    return vue;
}

// The main window as start-up builds it, in the language installed first.
struct Fenetre {
    Fenetre() : feuille("Quorvel - 4.0.0") {
        jeux->SetBase(&Base());
        config->SetParametres(&recherche.parametres);
        feuille.AddPage(&recherche.page);
        feuille.AddPage(config);
        feuille.AddPage(prop2);
        feuille.AddPage(jeux);
        feuille.show();
        QApplication::processEvents();
    }
    ~Fenetre() {
        // The search page is the test's, not the sheet's.
        recherche.page.setParent(nullptr);
    }
    QStringList Onglets() const {
        QStringList onglets;
        auto* tabs = feuille.findChild<QTabWidget*>();
        for (int i = 0; tabs && i < tabs->count(); ++i)
            onglets << SansMnemonique(tabs->tabText(i));
        return onglets;
    }

    Recherche<> recherche;
    CConfig* config = new CConfig;
    CProp2* prop2 = new CProp2;
    CPropJeux* jeux = new CPropJeux;
    CDlgSheet feuille;
};

class Interface : public ::testing::Test {
protected:
    void TearDown() override { RetireTraductions(); }
};

TEST_F(Interface, AnglaisePourUnUtilisateurAnglophone) {
    ASSERT_EQ(InstalleTraductions(QLocale(QLocale::English, QLocale::UnitedKingdom)),
              Langue::Anglais);
    ASSERT_EQ(LangueInstallee(), Langue::Anglais);
    Fenetre f;
    EXPECT_EQ(f.Onglets(), QStringList({"Search", "Options", "Information", "Quiz"}));
    CPropRecherche& page = f.recherche.page;
    EXPECT_EQ(Etiquette(page, "Je recherche :"), "Search for:");
    EXPECT_EQ(Legende(page.Controle(IDC_TABLEAUX)), "Conjugation tables");
    EXPECT_EQ(Legende(page.Controle(IDC_NEGATIVE)), "Negative");
    EXPECT_EQ(Legende(page.Controle(IDC_VOIX_PRONOMINALE)), "Pronominal");
    // The label is still found by its template text, whatever is shown.
    EXPECT_EQ(page.Controle(IDC_TEXTE)->accessibleName(), "Search for");

    // The conjugation and the tense names stay French; what describes the
    // verb is English.
    f.recherche.Tape("je mange");
    EXPECT_EQ(f.recherche.Ligne(0), "je mange");
    EXPECT_EQ(f.recherche.ListeTemps()->currentText(), "Indicatif Présent");
    EXPECT_EQ(f.recherche.Ligne(7), "1st group");
    f.recherche.Remplace("xqzwv");
    EXPECT_EQ(f.recherche.Vue().Message(), "Verb not found");

    EXPECT_EQ(Legende(f.config->Controle(IDC_TOP)), "Always on top");
    EXPECT_EQ(Etiquette(*f.config, "Couleur du texte :"), "Text colour:");
    EXPECT_EQ(Legende(f.prop2->Controle(IDC_SITE)), "Click here");
    EXPECT_EQ(Legende(f.jeux->Controle(IDC_JEU_VALIDE)), "Check my answer");
    EXPECT_EQ(f.jeux->Controle<QComboBox>(IDC_JEU_CHOIX_VERBES)->itemText(0), "Common verbs");
    EXPECT_TRUE(f.jeux->Controle<QLabel>(IDC_JEU_VERBE)->text().startsWith("Verb: "));

    // A message of the core, whole and with a variable end, and Qt's own
    // buttons.
    const BoiteVue vue = Question(Chaine(IDS_MAJ_DISPO));
    EXPECT_EQ(vue.texte, "An update is available on the website.");
    EXPECT_EQ(vue.boutons, QStringList({"Yes", "No"}));
    EXPECT_EQ(QColorDialog().windowTitle(), "Select Color");
    EXPECT_EQ(TexteMessage("Impossible de lire la configuration /tmp/x/y"),
              "Cannot read the settings file /tmp/x/y");
    EXPECT_EQ(TexteMessage("Erreur Lecture : verbe.txt"), "Read error: verbe.txt");
    EXPECT_EQ(TexteMessage("un texte inconnu"), "un texte inconnu");

    // The tables dialog: its captions English, its mood tabs French.
    CVerbeCourant courant;
    CDlgDetail detail;
    detail.SetBase(Base());
    detail.SetVerbeCourant(courant);
    detail.show();
    QApplication::processEvents();
    EXPECT_EQ(detail.windowTitle(), "Verb details");
    EXPECT_EQ(Legende(detail.Controle(IDC_IMPRIMER)), "Print");
    EXPECT_EQ(Legende(detail.Controle(IDC_CHOIX_IMPRIMANTE)), "Choose printer");
    EXPECT_EQ(detail.Controle<QTabWidget>(IDC_ONGLETS)->tabText(0), "Indicatif");
    if (const QString dossier = qEnvironmentVariable("QUORVEL_CAPTURES"); !dossier.isEmpty()) {
        EXPECT_TRUE(detail.grab().save(QDir(dossier).filePath("detail-anglais.png")));
    }
    detail.close();

    // The help page.
    QWidget* aide = AfficheAide(&f.feuille);
    EXPECT_EQ(aide->windowTitle(), "Quorvel Help");
    EXPECT_TRUE(aide->findChild<QWidget*>("texteAide")
                    ->property("plainText")
                    .toString()
                    .contains("Conjugation tables"));
    aide->close();

    // With QUORVEL_CAPTURES set to a folder, the English main window is
    // saved there, to look at.
    const QString dossier = qEnvironmentVariable("QUORVEL_CAPTURES");
    if (!dossier.isEmpty()) {
        f.recherche.Remplace("je mange");
        QApplication::processEvents();
        EXPECT_TRUE(f.feuille.grab().save(QDir(dossier).filePath("fenetre-anglais.png")));
        auto* onglets = f.feuille.findChild<QTabWidget*>();
        for (int i = 1; i < onglets->count(); ++i) {
            onglets->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_TRUE(f.feuille.grab().save(
                QDir(dossier).filePath(QStringLiteral("fenetre-anglais-onglet%1.png").arg(i))));
        }
    }
}

TEST_F(Interface, FrancaiseSinonAvecLesDialoguesDeQtEnFrancais) {
    for (const QLocale& locale :
         {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        ASSERT_EQ(InstalleTraductions(locale), Langue::Francais);
        Fenetre f;
        EXPECT_EQ(f.Onglets(), QStringList({"Rechercher", "Option", "Information", "Jouer"}));
        EXPECT_EQ(Etiquette(f.recherche.page, "Je recherche :"), "Je recherche :");
        EXPECT_EQ(Legende(f.recherche.page.Controle(IDC_TABLEAUX)), "Tableaux des conjugaisons");
        EXPECT_EQ(Legende(f.jeux->Controle(IDC_JEU_VALIDE)), "Je valide ma réponse.");
        const BoiteVue vue = Question(Chaine(IDS_MAJ_DISPO));
        EXPECT_EQ(vue.texte, "Une mise à jour est disponible sur le site.");
        // Qt's French, from Debian's qt6-translations-l10n.
        EXPECT_EQ(vue.boutons, QStringList({"Oui", "Non"}));
        EXPECT_EQ(QColorDialog().windowTitle(), "Sélectionner une couleur");
        CDlgDetail detail;
        EXPECT_EQ(detail.windowTitle(), "Détail du verbe");
        EXPECT_EQ(Legende(detail.Controle(IDC_IMPRIMER)), "Imprimer");
    }
}

// Every text that the program shows from its data (templates, menus, the
// string table) is in the compiled English translation: lupdate cannot
// see them, so a text added there and forgotten in the .ts fails here.
TEST(TraductionAnglaise, TientChaqueTexteDesModelesMenusEtChaines) {
    QTranslator anglais;
    ASSERT_TRUE(anglais.load(QStringLiteral(":/traductions/quorvel_en.qm")));
    auto traduit = [&anglais](const char* contexte, const std::string& texte) {
        const bool lettre = std::any_of(texte.begin(), texte.end(), [](unsigned char c) {
            return std::isalpha(c) || c >= 0x80;
        });
        return !lettre || !anglais.translate(contexte, texte.c_str()).isNull();
    };
    const QStringList modeles = QDir(QStringLiteral(":/dialogues")).entryList({"*.rc"});
    ASSERT_FALSE(modeles.isEmpty());
    for (const QString& fichier : modeles) {
        ModeleDialogue modele;
        ASSERT_TRUE(ChargeModele(fichier.section('.', 0, 0).toInt(), modele))
            << fichier.toStdString();
        EXPECT_TRUE(traduit("Dialogues", modele.legende)) << modele.legende;
        for (const ControleModele& c : modele.controles)
            EXPECT_TRUE(traduit("Dialogues", c.texte)) << c.texte;
    }
    for (const MenuPopup& menu : kMenus)
        for (const ElementMenu& element : menu.elements)
            EXPECT_TRUE(traduit("Menus", element.texte)) << element.texte;
    for (int id = IDS_MEMOIRE; id <= IDS_LECTURE; ++id) {
        if (id != IDS_VERSION) {
            EXPECT_TRUE(traduit("Messages", VersQString(Chaine(id)).toStdString())) << id;
        }
    }
}

} // namespace
