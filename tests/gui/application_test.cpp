// Start-up and the main sheet: the three outcomes of a start, the order of
// the steps, the close command, the notification icon, the requests of
// other programs over the local socket and the end of the session.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QShortcut>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Application.h"
#include "app/DlgSheet.h"
#include "desktop/IconeNotification.h"
#include "desktop/MessagesBoite.h"
#include "desktop/VerbeCourant.h"
#include "desktop/Zoom.h"
#include "pages/Config.h"
#include "pages/Couleur.h"
#include "pages/PropJeux.h"
#include "platform/DataBlocks.h"
#include "platform/Environnement.h"
#include "platform/Messages.h"
#include "resources/Ids.h"
#include "search/PropRecherche.h"
#include "search/Resultat.h"
#include "settings/Parametres.h"
#include "settings/Registre.h"
#include "tests/support/TestDatabase.h"

using namespace quorvel;

namespace {

// A notification area that the test controls.
class CIconeFactice : public CIconeNotification {
public:
    explicit CIconeFactice(bool zone, CIconeFactice** suivi = nullptr)
        : zone_(zone), suivi_(suivi) {}
    ~CIconeFactice() override {
        if (suivi_)
            *suivi_ = nullptr; // the sheet frees its icon: nobody may read it after that
    }
    bool Ajoute(const QIcon& icone, const QString& texte) override {
        ajoutee = !icone.isNull();
        bulle = texte;
        return Visible();
    }
    void Supprime() override { ajoutee = false; }
    bool Visible() const override { return zone_ && ajoutee; }
    bool ajoutee = false;
    QString bulle;

private:
    bool zone_;
    CIconeFactice** suivi_;
};

class CApplicationEssai : public CApplication {
public:
    explicit CApplicationEssai(const CEnvironnement& environnement) : CApplication(environnement) {}
    std::vector<std::string> etapes;
    // Runs when the sheet is about to run; it schedules what the user does.
    std::function<void(CDlgSheet&)> pendant;
    bool zoneNotification = true;
    CIconeFactice* icone = nullptr;
    QString canal;

protected:
    void Etape(const char* nom) override { etapes.push_back(nom); }
    int ExecuteFeuille(CDlgSheet& feuille) override {
        if (pendant)
            pendant(feuille);
        // Whatever happens, a failing test must not hang.
        QTimer::singleShot(20000, &feuille, [&feuille] { feuille.Termine(); });
        return CApplication::ExecuteFeuille(feuille);
    }
    std::unique_ptr<CIconeNotification> CreeIconeNotification() override {
        auto i = std::make_unique<CIconeFactice>(zoneNotification, &icone);
        icone = i.get();
        return i;
    }
    QString CheminCanal() override { return canal.isEmpty() ? CApplication::CheminCanal() : canal; }
};

class Demarrage : public ::testing::Test {
protected:
    QString Reglages() const { return dossier.path() + "/config/quorvel.reg"; }
    bool ReglagesEcrits() const { return QFile::exists(Reglages()); }
    QByteArray LitReglages() const {
        QFile f(Reglages());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void EcritReglages(const QByteArray& texte) {
        QDir(dossier.path()).mkpath("config");
        QFile f(Reglages());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte);
    }
    static bool FenetreVisible() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                return true;
        return false;
    }

    QTemporaryDir dossier;
    CMessagesEnregistres messages;
    // The settings file of the test's folder; the messages recorded.
    const CEnvironnement environnement{messages, BlocsEmbarques(), Reglages().toStdString()};
    CApplicationEssai application{environnement};
};

// What an interactive run must respect, whatever order the code builds its
// objects in: the database first; the settings read before the sheet runs;
// after the run, the pages gone before the settings are saved, and the end
// last. Each step once.
::testing::AssertionResult RunInteractiveOrdonnee(const std::vector<std::string>& etapes) {
    auto position = [&etapes](const char* nom) -> long {
        auto it = std::find(etapes.begin(), etapes.end(), nom);
        return it == etapes.end() ? -1 : it - etapes.begin();
    };
    for (const char* nom : {"ChargeBase", "Charger", "DoModal", "finPages", "Sauvegarder", "fin"})
        if (std::count(etapes.begin(), etapes.end(), nom) != 1)
            return ::testing::AssertionFailure() << nom << " not run exactly once";
    if (position("ChargeBase") != 0)
        return ::testing::AssertionFailure() << "the database is not loaded first";
    if (position("Charger") > position("DoModal"))
        return ::testing::AssertionFailure() << "the settings are read after the run";
    if (!(position("DoModal") < position("finPages") &&
          position("finPages") < position("Sauvegarder")))
        return ::testing::AssertionFailure() << "the pages outlive the saving of the settings";
    if (position("fin") != static_cast<long>(etapes.size()) - 1)
        return ::testing::AssertionFailure() << "steps after the end";
    return ::testing::AssertionSuccess();
}

TEST_F(Demarrage, SlashCmdNeFaitQueLaReconstruction) {
    // An empty current directory: the rebuild stops at its first source.
    auto precedent = std::filesystem::current_path();
    std::filesystem::current_path(dossier.path().toStdString());
    application.InitInstance({"/cmd"});
    std::filesystem::current_path(precedent);

    EXPECT_EQ(application.etapes, std::vector<std::string>{"reconstruction"});
    EXPECT_EQ(messages.textes,
              (std::vector<std::string>{"Mise \xE0 jour des bases", "Fichier non trouv\xE9."}));
    EXPECT_EQ(application.CodeSortie(), 1);
    EXPECT_FALSE(ReglagesEcrits());
    EXPECT_FALSE(FenetreVisible());
}

TEST_F(Demarrage, TouteAutreLigneDeCommandeLanceLeProgramme) {
    for (const QStringList& ligne : {QStringList{}, QStringList{"/CMD"}, QStringList{" /cmd"},
                                     QStringList{"/cmd", "x"}, QStringList{"/cmd "}}) {
        CApplicationEssai essai(environnement);
        essai.pendant = [](CDlgSheet& f) { QTimer::singleShot(0, &f, [&f] { f.close(); }); };
        essai.InitInstance(ligne);
        EXPECT_TRUE(RunInteractiveOrdonnee(essai.etapes)) << ligne.join('|').toStdString();
    }
}

TEST_F(Demarrage, UnEchecDeChargementMontreSonMessageEtFinitSansFenetre) {
    for (int bloc : {BLOC_TEMPS, BLOC_VERBES, BLOC_MODELES}) {
        CBlocsRemplaces blocs;
        blocs.Retire(bloc);
        const CEnvironnement sansBloc{messages, blocs, Reglages().toStdString()};
        CApplicationEssai essai(sansBloc);
        bool feuilleLancee = false;
        essai.pendant = [&](CDlgSheet& f) {
            feuilleLancee = true;
            f.Termine();
        };
        messages.textes.clear();
        essai.InitInstance({});
        // The run stops at the load: nothing else is done.
        EXPECT_EQ(essai.etapes, std::vector<std::string>{"ChargeBase"}) << bloc;
        EXPECT_EQ(messages.textes, std::vector<std::string>{"Fichier non trouv\xE9."}) << bloc;
        EXPECT_FALSE(feuilleLancee);
        EXPECT_FALSE(FenetreVisible());
        // Neither read nor written.
        EXPECT_FALSE(ReglagesEcrits());
    }
}

TEST_F(Demarrage, LaFeuilleATitreEtOngletsPuisLesReglagesSontSauves) {
    EcritReglages("[Software\\Quorvel]\n\"Top\"=dword:00000002\n");
    QString titre;
    QStringList onglets;
    int courant = -1;
    bool visible = false, rangee = true;
    QString bulle;
    application.pendant = [&](CDlgSheet& f) {
        QTimer::singleShot(0, &f, [&] {
            // The icon belongs to the sheet: it is read while both exist.
            bulle = application.icone->bulle;
            titre = f.windowTitle();
            for (int i = 0; i < f.Onglets()->count(); ++i)
                onglets << f.Onglets()->tabText(i);
            courant = f.Onglets()->currentIndex();
            visible = f.isVisible();
            rangee = !f.findChildren<QDialogButtonBox*>().isEmpty();
            f.close();
        });
    };
    application.InitInstance({});

    EXPECT_TRUE(RunInteractiveOrdonnee(application.etapes));
    EXPECT_EQ(titre, "Quorvel - 4.0.0");
    EXPECT_EQ(onglets, (QStringList{"Rechercher", "Option", "Information", "Jouer"}));
    EXPECT_EQ(courant, 0);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(rangee);
    // "Accès rapide dans la barre des tâches" is off: no icon.
    EXPECT_EQ(bulle, "");
    EXPECT_TRUE(messages.textes.empty());
    QByteArray texte = LitReglages();
    EXPECT_TRUE(texte.contains("\"Top\"=dword:00000002"));
    EXPECT_TRUE(texte.contains("\"BarreTache\"=dword:00000000"));
    EXPECT_FALSE(FenetreVisible());
}

// The close command as the user gives it (close box, Alt+F4), for each
// setting and with or without a notification area.
TEST_F(Demarrage, CommandeDeFermeture) {
    const struct {
        int barreTache;
        bool zone;
        bool cachee; // hidden, the run going on; else the run ends
    } cas[] = {{0, true, false}, {1, true, true}, {1, false, false}, {2, true, false}};
    for (const auto& c : cas) {
        EcritReglages(QByteArray("[Software\\Quorvel]\n\"BarreTache\"=dword:0000000") +
                      QByteArray::number(c.barreTache) + "\n");
        CApplicationEssai essai(environnement);
        essai.zoneNotification = c.zone;
        bool finie = false, cachee = false;
        essai.pendant = [&](CDlgSheet& f) {
            QTimer::singleShot(0, &f, [&] {
                f.close();
                finie = !f.EnCours();
                cachee = f.EnCours() && !f.isVisible();
                if (f.EnCours())
                    f.Termine();
            });
        };
        essai.InitInstance({});
        EXPECT_EQ(finie, !c.cachee) << c.barreTache << c.zone;
        EXPECT_EQ(cachee, c.cachee) << c.barreTache << c.zone;
        EXPECT_TRUE(ReglagesEcrits());
    }
}

// The notification icon is there exactly while "Accès rapide dans la barre
// des tâches" is ticked, as the Option page's box changes it.
TEST_F(Demarrage, LIconeSuitLOptionDeLaBarreDesTaches) {
    EcritReglages("[Software\\Quorvel]\n\"BarreTache\"=dword:00000001\n");
    std::vector<bool> presente;
    QString bulle;
    application.pendant = [&](CDlgSheet& f) {
        QTimer::singleShot(0, &f, [&] {
            presente.push_back(application.icone->ajoutee);
            bulle = application.icone->bulle;
            f.Onglets()->setCurrentIndex(1);
            auto* boite = f.Onglets()->widget(1)->findChild<QCheckBox*>("controle1058");
            boite->click();
            presente.push_back(application.icone->ajoutee);
            // Without the icon the close box ends the run.
            f.close();
            presente.push_back(f.EnCours());
            if (f.EnCours())
                f.Termine();
        });
    };
    application.InitInstance({});
    EXPECT_EQ(presente, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(bulle, "Quorvel");
}

// The sheet's keys, typed into the search field as the user would.
TEST_F(Demarrage, CtrlLEtF1) {
    bool saisieFocalisee = false, texteSelectionne = false, aide = false;
    int onglet = -1;
    application.pendant = [&](CDlgSheet& f) {
        QTimer::singleShot(0, &f, [&] {
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            auto* saisie =
                f.findChild<QPlainTextEdit*>(QStringLiteral("controle%1").arg(IDC_TEXTE));
            saisie->setPlainText("manger");
            f.Onglets()->setCurrentIndex(2);
            // From another page: the search field, its text selected.
            QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
            onglet = f.Onglets()->currentIndex();
            saisieFocalisee = saisie->hasFocus();
            texteSelectionne = saisie->textCursor().selectedText() == "manger";
            QTest::keyClick(saisie, Qt::Key_F1);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "aide" && w->isVisible()) {
                    aide = w->findChild<QTextBrowser*>()->toPlainText().contains("Ctrl+L");
                    w->close();
                }
            f.Termine();
        });
    };
    application.InitInstance({});
    EXPECT_EQ(onglet, 0);
    EXPECT_TRUE(saisieFocalisee);
    EXPECT_TRUE(texteSelectionne);
    EXPECT_TRUE(aide);
}

// Escape and Ctrl+W put the window away into the notification area when
// the option asks for it; Ctrl+W then ends the run as the close box does,
// Escape never; Ctrl+Q ends it whatever the option.
TEST_F(Demarrage, FermerAuClavier) {
    const struct {
        QKeyCombination touches;
        int barreTache;
        bool enCours, visible;
    } cas[] = {
        {QKeyCombination(Qt::Key_Escape), 1, true, false},
        {QKeyCombination(Qt::Key_Escape), 0, true, true},
        {Qt::CTRL | Qt::Key_W, 1, true, false},
        {Qt::CTRL | Qt::Key_W, 0, false, false}, // the run ends
        {Qt::CTRL | Qt::Key_Q, 1, false, false},
    };
    for (const auto& c : cas) {
        EcritReglages(QByteArray("[Software\\Quorvel]\n\"BarreTache\"=dword:0000000") +
                      QByteArray::number(c.barreTache) + "\n");
        CApplicationEssai essai(environnement);
        bool enCours = false, visible = false;
        essai.pendant = [&](CDlgSheet& f) {
            QTimer::singleShot(0, &f, [&] {
                f.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
                auto* saisie =
                    f.findChild<QPlainTextEdit*>(QStringLiteral("controle%1").arg(IDC_TEXTE));
                QTest::keyClick(saisie, c.touches.key(), c.touches.keyboardModifiers());
                enCours = f.EnCours();
                visible = f.isVisible();
                if (f.EnCours())
                    f.Termine();
            });
        };
        essai.InitInstance({});
        EXPECT_EQ(enCours, c.enCours) << c.barreTache << " " << c.touches.key();
        if (c.enCours) {
            EXPECT_EQ(visible, c.visible) << c.barreTache << " " << c.touches.key();
        }
    }
}

TEST_F(Demarrage, LIconeMontreLaFeuilleEtQuitterFinitLeProgrammeEnSauvant) {
    EcritReglages("[Software\\Quorvel]\n\"BarreTache\"=dword:00000001\n");
    bool montree = false;
    int page = -1;
    application.pendant = [&](CDlgSheet& f) {
        QTimer::singleShot(0, &f, [&] {
            f.Onglets()->setCurrentIndex(2);
            f.close();
            ASSERT_FALSE(f.isVisible());
            emit application.icone->clicGauche();
            montree = f.isVisible();
            page = f.Onglets()->currentIndex();
            f.close();
            emit application.icone->quitteDemande();
        });
    };
    application.InitInstance({});
    EXPECT_TRUE(montree);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(application.etapes.back(), "fin");
    EXPECT_TRUE(LitReglages().contains("\"BarreTache\"=dword:00000001"));
}

// "Toujours en avant-plan." puts the sheet above the other windows and
// releases it at once, in place: same native window, position, size and
// page. Changing the flag through QWidget remakes the native window on X11
// only: run under xvfb-run with QT_QPA_PLATFORM=xcb to see that fault.
TEST_F(Demarrage, ToujoursEnAvantPlanSansDeplacerLaFeuille) {
    struct Etat {
        bool drapeau, drapeauNatif, visible;
        WId fenetre;
        QRect geometrie;
        int page;
    };
    std::vector<Etat> etats;
    application.pendant = [&](CDlgSheet& f) {
        QTimer::singleShot(0, &f, [&] {
            f.move(140, 90);
            f.Onglets()->setCurrentIndex(1);
            auto* boite = f.Onglets()->widget(1)->findChild<QCheckBox*>("controle1055");
            ASSERT_TRUE(boite);
            auto etat = [&] {
                etats.push_back({f.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                                 f.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint),
                                 f.isVisible(), f.winId(), QRect(f.pos(), f.size()),
                                 f.Onglets()->currentIndex()});
            };
            etat();
            QTest::mouseClick(boite, Qt::LeftButton);
            QApplication::processEvents();
            etat();
            QTest::mouseClick(boite, Qt::LeftButton);
            QApplication::processEvents();
            etat();
            f.close();
        });
    };
    application.InitInstance({});
    ASSERT_EQ(etats.size(), 3u);
    for (std::size_t i = 0; i < etats.size(); ++i) {
        EXPECT_EQ(etats[i].drapeau, i == 1) << i;
        EXPECT_EQ(etats[i].drapeauNatif, i == 1) << i;
        EXPECT_TRUE(etats[i].visible) << i;
        EXPECT_EQ(etats[i].fenetre, etats[0].fenetre) << i;
        EXPECT_EQ(etats[i].geometrie, etats[0].geometrie) << i;
        EXPECT_EQ(etats[i].page, 1) << i;
    }
    EXPECT_EQ(etats[0].geometrie.topLeft(), QPoint(140, 90));
    EXPECT_TRUE(LitReglages().contains("\"Top\"=dword:00000000"));
}

// A first run shows the endings in red; a colour chosen on the Option page
// is the search page's when it is shown again, and is saved.
TEST_F(Demarrage, PremierLancementTerminaisonsEnRougePuisCouleurChoisie) {
    ASSERT_FALSE(ReglagesEcrits());
    Couleur recherche = 0, nuancier = 0, apres = 0;
    application.pendant = [&](CDlgSheet& f) {
        QTimer::singleShot(0, &f, [&] {
            auto* page = qobject_cast<CPropRecherche*>(f.Onglets()->widget(0));
            ASSERT_TRUE(page);
            recherche = page->Resultat()->couleurTerminaison;
            f.Onglets()->setCurrentIndex(1);
            auto* config = qobject_cast<CConfig*>(f.Onglets()->widget(1));
            nuancier = config->CouleurTerminaisons()->couleur;
            QTimer::singleShot(0, [] {
                if (auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                    d->setCurrentColor(Qt::blue);
                    d->accept();
                }
            });
            QTest::mouseClick(config->CouleurTerminaisons(), Qt::LeftButton);
            f.Onglets()->setCurrentIndex(0);
            apres = page->Resultat()->couleurTerminaison;
            f.close();
        });
    };
    application.InitInstance({});
    EXPECT_EQ(recherche, 0x000000FFu);
    EXPECT_EQ(nuancier, 0x000000FFu);
    EXPECT_EQ(apres, 0x00FF0000u);
    EXPECT_TRUE(LitReglages().contains("\"CouleurVarnok\"=dword:00ff0000"));
}

// The quiz reads its answers with its own recognition: an answer never
// becomes what the search page shows, copies or opens.
TEST_F(Demarrage, UneReponseAuJeuNeChangePasLaConjugaisonAffichee) {
    QString copie, ligne0;
    int verbeAffiche = -2;
    application.pendant = [&](CDlgSheet& f) {
        QTimer::singleShot(0, &f, [&] {
            auto* recherche = qobject_cast<CPropRecherche*>(f.Onglets()->widget(0));
            ASSERT_TRUE(recherche);
            recherche->Controle<QPlainTextEdit>(IDC_TEXTE)->setPlainText("je mange");
            f.Onglets()->setCurrentIndex(3);
            auto* jeux = qobject_cast<CPropJeux*>(f.Onglets()->widget(3));
            ASSERT_TRUE(jeux);
            jeux->Controle<QLineEdit>(1041)->setText("je finis");
            jeux->VerifieReponse();
            f.Onglets()->setCurrentIndex(0);
            recherche->CopiePhrase();
            copie = QGuiApplication::clipboard()->text();
            verbeAffiche = recherche->VerbeCourant().verbe();
            f.close();
        });
    };
    application.InitInstance({});
    EXPECT_EQ(copie, "je mange");
    EXPECT_EQ(verbeAffiche, test::IndexVerbe(test::BaseEmbarquee(), "manger"));
}

TEST_F(Demarrage, SigtermFinitLeProgrammeNormalement) {
    application.pendant = [](CDlgSheet& f) {
        QTimer::singleShot(0, &f, [] { std::raise(SIGTERM); });
    };
    application.InitInstance({});
    EXPECT_TRUE(RunInteractiveOrdonnee(application.etapes));
    EXPECT_TRUE(ReglagesEcrits());
}

TEST_F(Demarrage, RequetesDAutresProgrammesParLeCanalLocal) {
    // With the notification icon, which brings a hidden sheet back.
    EcritReglages("[Software\\Quorvel]\n\"BarreTache\"=dword:00000001\n");
    QDir(dossier.path()).mkpath("run");
    application.canal = dossier.path() + "/run/quorvel/canal";
    QList<QByteArray> reponses;
    bool cachee = false;
    mode_t modeDossier = 0;
    application.pendant = [&](CDlgSheet& f) {
        struct stat st;
        if (stat(QFile::encodeName(dossier.path() + "/run/quorvel").constData(), &st) == 0)
            modeDossier = st.st_mode & 0777;
        auto* client = new QLocalSocket(&f);
        QObject::connect(client, &QLocalSocket::readyRead, &f, [&, client] {
            while (client->canReadLine()) {
                reponses << client->readLine().trimmed();
                if (reponses.size() == 1)
                    cachee = !f.isVisible();
                if (reponses.size() == 3)
                    f.Termine();
            }
        });
        QObject::connect(client, &QLocalSocket::connected, client,
                         [client] { client->write("2025\n2026 0 0\n1234\n"); });
        client->connectToServer(application.canal);
    };
    application.InitInstance({});

    EXPECT_EQ(reponses, (QList<QByteArray>{"0", "12345", "0"}));
    EXPECT_TRUE(cachee);
    EXPECT_EQ(messages.textes, std::vector<std::string>{"demande"});
    EXPECT_EQ(modeDossier, 0700u);
    // The socket goes with the run.
    EXPECT_FALSE(QFile::exists(application.canal));
}

// A second launch of the program, hidden sheet or not: the running sheet
// comes back on its search page with the second launch's words as its
// text, and the second process ends at once without touching the settings.
TEST_F(Demarrage, UnSecondLancementMontreLePremierAvecSonTexte) {
    QDir(dossier.path()).mkpath("run");
    application.canal = dossier.path() + "/run/quorvel/canal";
    const QString reglagesSecond = dossier.path() + "/second";
    struct Resultat {
        int statut = -1;
        bool visible = false;
        int onglet = -1;
        QString texte;
    };
    std::vector<Resultat> resultats;
    application.pendant = [&](CDlgSheet& f) {
        auto* texte = f.findChild<QPlainTextEdit*>(QStringLiteral("controle%1").arg(IDC_TEXTE));
        ASSERT_NE(texte, nullptr);
        // Launches `arguments` once the sheet runs, hidden and on another
        // page; then the next case, then the end.
        struct Lancement {
            QStringList arguments;
            bool cachee;
        };
        static const std::vector<Lancement> lancements = {
            {{"je", "mange"}, true}, {{}, false}, {{"finir"}, false}};
        auto lance = std::make_shared<std::function<void(std::size_t)>>();
        // The function holds itself weakly (no cycle); the pending
        // process's connection keeps it alive until the next step.
        *lance = [&, texte, faible = std::weak_ptr(lance)](std::size_t i) {
            if (i == lancements.size()) {
                f.Termine();
                return;
            }
            f.Onglets()->setCurrentIndex(1);
            f.setVisible(!lancements[i].cachee);
            auto* second = new QProcess(&f);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_RUNTIME_DIR", dossier.path() + "/run");
            env.insert("XDG_CONFIG_HOME", reglagesSecond);
            env.insert("QT_QPA_PLATFORM", "offscreen");
            second->setProcessEnvironment(env);
            QObject::connect(second, &QProcess::finished, &f,
                             [&, second, texte, lance = faible.lock(), i](int statut) {
                                 resultats.push_back({statut, f.isVisible(),
                                                      f.Onglets()->currentIndex(),
                                                      texte->toPlainText()});
                                 second->deleteLater();
                                 (*lance)(i + 1);
                             });
            second->start(QUORVEL_PATH, lancements[i].arguments);
        };
        QTimer::singleShot(0, &f, [lance] { (*lance)(0); });
    };
    application.InitInstance({});

    ASSERT_EQ(resultats.size(), 3u);
    const Resultat attendus[] = {
        {0, true, 0, "je mange"}, {0, true, 0, "je mange"}, {0, true, 0, "finir"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(resultats[i].statut, attendus[i].statut) << i;
        EXPECT_EQ(resultats[i].visible, attendus[i].visible) << i;
        EXPECT_EQ(resultats[i].onglet, attendus[i].onglet) << i;
        EXPECT_EQ(resultats[i].texte, attendus[i].texte) << i;
    }
    EXPECT_FALSE(QDir(reglagesSecond).exists());
    EXPECT_TRUE(RunInteractiveOrdonnee(application.etapes));
}

// The words of the command line are the search page's first text.
TEST_F(Demarrage, LesMotsDeLaLigneDeCommandeSontLaRecherche) {
    QString texte;
    int verbe = -1;
    application.pendant = [&](CDlgSheet& f) {
        QTimer::singleShot(0, &f, [&] {
            auto* page = qobject_cast<CPropRecherche*>(f.Onglets()->widget(0));
            texte = page->findChild<QPlainTextEdit*>(QStringLiteral("controle%1").arg(IDC_TEXTE))
                        ->toPlainText();
            verbe = page->VerbeCourant().verbe();
            f.Termine();
        });
    };
    application.InitInstance({"nous", "finissons"});
    EXPECT_EQ(texte, "nous finissons");
    EXPECT_GE(verbe, 0);
}

// Real message boxes: a request "demande" opens one; while it is open, more
// requests get their answer at once without a box; SIGTERM closes the box
// and ends the run the normal way, settings saved.
TEST_F(Demarrage, UneSeuleBoiteDemandeEtSigtermLaFerme) {
    CMessagesBoite boites;
    const CEnvironnement avecBoites{boites, BlocsEmbarques(), Reglages().toStdString()};
    CApplicationEssai programme(avecBoites);
    QDir(dossier.path()).mkpath("run");
    programme.canal = dossier.path() + "/run/quorvel/canal";
    QByteArray reponsePremier, reponsesAutres;
    int boitesOuvertes = 0, maxBoites = 0;
    auto compteBoites = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<QMessageBox*>(w) && w->isVisible();
        return n;
    };
    programme.pendant = [&](CDlgSheet& f) {
        auto* premier = new QLocalSocket(&f);
        QObject::connect(premier, &QLocalSocket::readyRead, &f,
                         [&, premier] { reponsePremier += premier->readAll(); });
        QObject::connect(premier, &QLocalSocket::connected, premier,
                         [premier] { premier->write("2026\n"); });
        premier->connectToServer(programme.canal);
        // Once the box is up, ten more requests, then SIGTERM.
        auto* veille = new QTimer(&f);
        QObject::connect(veille, &QTimer::timeout, &f, [&, veille] {
            maxBoites = std::max(maxBoites, compteBoites());
            if (compteBoites() == 0 || veille->property("lance").toBool())
                return;
            veille->setProperty("lance", true);
            for (int i = 0; i < 10; ++i) {
                auto* autre = new QLocalSocket(&f);
                QObject::connect(autre, &QLocalSocket::readyRead, &f, [&, autre] {
                    reponsesAutres += autre->readAll();
                    if (reponsesAutres.count('\n') == 10) {
                        boitesOuvertes = compteBoites();
                        std::raise(SIGTERM);
                    }
                });
                QObject::connect(autre, &QLocalSocket::connected, autre,
                                 [autre] { autre->write("2026\n"); });
                autre->connectToServer(programme.canal);
            }
        });
        veille->start(20);
    };
    programme.InitInstance({});

    EXPECT_EQ(reponsesAutres, QByteArray("0\n").repeated(10));
    EXPECT_EQ(boitesOuvertes, 1);
    EXPECT_EQ(maxBoites, 1);
    EXPECT_EQ(compteBoites(), 0);
    EXPECT_TRUE(RunInteractiveOrdonnee(programme.etapes));
    EXPECT_TRUE(ReglagesEcrits());
}

// The program itself, as a script runs it: with no real display the
// rebuild writes on stderr, waits for nobody, and its status tells failure
// from success.
TEST(Programme, SlashCmdSansAffichageReelEtSonStatut) {
    QTemporaryDir dossier;
    struct Cas {
        const char* plateforme;
        bool sources;
        int statut;
        QByteArray erreurs;
    } cas[] = {
        {"offscreen", false, 1, "Mise \xC3\xA0 jour des bases\nFichier non trouv\xC3\xA9.\n"},
        {"minimal", false, 1, "Mise \xC3\xA0 jour des bases\nFichier non trouv\xC3\xA9.\n"},
        {"offscreen", true, 0,
         "Mise \xC3\xA0 jour des bases\nMise \xC3\xA0 jour base verbe effectu\xC3\xA9"
         "e\n"
         "Mise \xC3\xA0 jour base pronom effectu\xC3\xA9"
         "e\nMise \xC3\xA0 jour base varnok effectu\xC3\xA9"
         "e\n"
         "Mise \xC3\xA0 jour base version effectu\xC3\xA9"
         "e\nMise \xC3\xA0 jour toutes bases effectu\xC3\xA9"
         "e\n"},
    };
    for (const Cas& c : cas) {
        if (c.sources)
            for (const char* nom : {"verbe.txt", "pronom.txt", "varnok.txt", "version.txt"})
                QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/") + nom, dossier.path() + "/" + nom);
        QProcess programme;
        programme.setWorkingDirectory(dossier.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", c.plateforme);
        env.insert("DISPLAY", ":99");
        programme.setProcessEnvironment(env);
        programme.start(QUORVEL_PATH, {"/cmd"});
        ASSERT_TRUE(programme.waitForFinished(30000)) << c.plateforme; // nobody clicks
        EXPECT_EQ(programme.exitCode(), c.statut) << c.plateforme;
        EXPECT_EQ(programme.readAllStandardError(), c.erreurs) << c.plateforme;
    }
}

// A save that fails after a request to end (SIGTERM, SIGHUP, SIGINT) holds
// nothing back: the message goes to stderr, no box waits for a click, and
// the process ends.
TEST(Programme, UneSauvegardeImpossibleNeRetientPasLaFin) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        QTemporaryDir dossier;
        QFile fichier(dossier.filePath("config"));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly)); // the config folder is a file
        fichier.close();
        QDir(dossier.path()).mkpath("run");
        QProcess programme;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", dossier.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", dossier.filePath("run"));
        env.insert("XDG_CACHE_HOME", dossier.filePath("cache"));
        programme.setProcessEnvironment(env);
        programme.start(QUORVEL_PATH, {});
        ASSERT_TRUE(programme.waitForStarted(10000));
        // The channel is open once the sheet is about to run.
        QElapsedTimer montre;
        montre.start();
        while (!QFile::exists(dossier.filePath("run/quorvel/canal")) && montre.elapsed() < 20000)
            QThread::msleep(20);
        ASSERT_TRUE(QFile::exists(dossier.filePath("run/quorvel/canal")));
        ::kill(static_cast<pid_t>(programme.processId()), signal);
        const bool fini = programme.waitForFinished(10000);
        if (!fini) {
            programme.kill();
            programme.waitForFinished();
        }
        EXPECT_TRUE(fini) << "signal " << signal;
        EXPECT_TRUE(
            programme.readAllStandardError().contains("Impossible de sauvegarder la configuration"))
            << "signal " << signal;
    }
}

// Without a display the program says so and ends with status 1, where Qt
// alone would abort with a core.
TEST(Programme, SansAffichageUnMessageEtLeStatut1) {
    QProcess programme;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    programme.setProcessEnvironment(env);
    programme.start(QUORVEL_PATH, {});
    ASSERT_TRUE(programme.waitForFinished(30000));
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 1);
    EXPECT_TRUE(programme.readAllStandardError().contains("quorvel : aucun affichage utilisable"));
}

TEST(Feuille, SansZoneDeNotificationLeMessage2025MetLaFeuilleEnIcone) {
    CDlgSheet f("Essai");
    f.SetIconeNotification(std::make_unique<CIconeFactice>(false));
    CParametres p;
    f.SetParametres(&p);
    bool cachee = true, reduite = false;
    QTimer::singleShot(0, &f, [&] {
        f.Message(WM_CACHE_FEUILLE, 0, 0);
        cachee = !f.isVisible();
        reduite = f.isMinimized();
        f.Termine();
    });
    f.DoModal();
    EXPECT_FALSE(cachee);
    EXPECT_TRUE(reduite);
}

} // namespace

// The window manager shows each title as the program sets it: Qt appends the
// application's display name to every title once one is set, so the
// program's identity sets none (the display name then follows the name).
TEST(Identite, AucunNomNEstAjouteAuxTitres) {
    IdentifieApplication();
    EXPECT_EQ(QApplication::applicationName(), "quorvel");
    EXPECT_EQ(QApplication::desktopFileName(), "quorvel");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    QApplication::setApplicationName("autre");
    EXPECT_EQ(QApplication::applicationDisplayName(), "autre");
    QApplication::setApplicationName("quorvel");
}

// The zoom left at the end of a run is the zoom of the next one.
TEST_F(Demarrage, LeZoomDUneSessionEstCeluiDeLaSuivante) {
    EcritReglages("[Software\\Quorvel\\Affichage]\n\"Zoom\"=dword:000000c8\n");
    int auDebut = 0;
    application.pendant = [&](CDlgSheet& f) {
        QTimer::singleShot(0, &f, [&] {
            auDebut = f.Zoom()->Pourcent();
            f.Zoom()->Reduit();
            f.close();
        });
    };
    application.InitInstance({});
    EXPECT_EQ(auDebut, 200);
    EXPECT_TRUE(LitReglages().contains("\"Zoom\"=dword:000000af")) << LitReglages().toStdString();
    EXPECT_TRUE(LitReglages().contains("\"BarreTache\"=dword:00000000"));
}
