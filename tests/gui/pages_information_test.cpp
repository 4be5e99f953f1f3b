// The Information page: the information text and the version, the web and
// mail buttons, and the update check against a real HTTP server on
// 127.0.0.1 that the test runs in the same event loop.
#include <gtest/gtest.h>

#include <QAccessible>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <sstream>

#include "app/DlgSheet.h"
#include "desktop/Texte.h"
#include "pages/Adresses.h"
#include "pages/MiseAJour.h"
#include "pages/Prop2.h"
#include "platform/DataBlocks.h"
#include "platform/Messages.h"
#include "resources/StringTable.h"

using namespace quorvel;

namespace {

// Messages are recorded as single-byte strings (for example "\xE9" for é); passing one through
// VersQString and back out with toStdString gives UTF-8, which can then be compared with the UTF-8
// literals of this file.
std::string Utf8(const std::string& cp1252) {
    return VersQString(cp1252).toStdString();
}

// Keeps the addresses that the page asks the desktop to open.
class COuvertures : public QObject {
    Q_OBJECT
public:
    // Registers this object for the three schemes, so QDesktopServices::openUrl calls the slot
    // Ouvre instead of starting a browser or mail program. The slot is named as a string, so it
    // must stay declared under "public slots".
    COuvertures() {
        for (const char* schema : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(schema, this, "Ouvre");
    }
    // The registration is global to the application, so it is removed here. Otherwise a later
    // openUrl would reach an object that no longer exists.
    ~COuvertures() override {
        for (const char* schema : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(schema);
    }
    // In the order the page opened them.
    QList<QUrl> adresses;

public slots:
    void Ouvre(const QUrl& adresse) { adresses << adresse; }
};

// Members are built in declaration order, so messages exists when the constructor hands it to the
// page. They are destroyed in reverse, so the page goes first and never outlives the recorder it
// points to.
struct Information {
    QLabel* Version() const { return page.Controle<QLabel>(1062); }
    QTextEdit* Texte() const { return page.Controle<QTextEdit>(1037); }
    QPushButton* Bouton(int id) const { return page.Controle<QPushButton>(id); }

    Information() { page.SetMessages(&messages); }
    CMessagesEnregistres messages;
    CProp2 page;
};

TEST(PageInformation, TexteEtVersion) {
    Information i;
    // Before the first show the label still holds its placeholder. The page fills the version and
    // the text only once it is shown, which the next two checks prove.
    EXPECT_EQ(i.Version()->text(), "---");
    i.page.show();
    EXPECT_EQ(i.Version()->text(), "4.0.0");
    EXPECT_TRUE(i.messages.textes.empty());

    const QStringList lignes = i.Texte()->toPlainText().split('\n');
    ASSERT_GT(lignes.size(), 10);
    EXPECT_TRUE(lignes[0].startsWith(QString::fromUtf8("Quorvel, dictionnaire de conjugaison "
                                                       "des verbes français.")));
    // The two addresses, each alone on an indented line.
    EXPECT_TRUE(lignes.contains("    " + QString::fromUtf8(kPageWeb)));
    EXPECT_TRUE(lignes.contains("    " + QString::fromUtf8(kAdresseMail)));
    // The history: one entry per release from the newest, each a title
    // underlined with asterisks, then lines that begin with "-".
    qsizetype h = lignes.indexOf("Historique des versions :");
    ASSERT_GE(h, 0);
    QStringList titres;
    for (qsizetype n = h + 1; n < lignes.size(); ++n) {
        const QString& ligne = lignes[n];
        if (ligne.isEmpty() || ligne.startsWith('-'))
            continue;
        ASSERT_TRUE(ligne.startsWith("Version ")) << ligne.toStdString();
        // This keeps lines[n + 2] in range before it is indexed.
        ASSERT_LT(n + 2, lignes.size());
        // "Version 4.0.0" has 13 characters, so its underline must be exactly 13 asterisks.
        EXPECT_EQ(lignes[n + 1], QString(ligne.size(), '*')) << ligne.toStdString();
        EXPECT_TRUE(lignes[n + 2].startsWith("- ")) << ligne.toStdString();
        titres << ligne;
        // Together with the loop's own ++n, this skips the underline so that it is never taken for
        // a title.
        ++n;
    }
    EXPECT_EQ(titres, QStringList{"Version 4.0.0"});
    EXPECT_TRUE(i.Texte()->isReadOnly());
}

TEST(PageInformation, SansLeTexteFichierNonTrouve) {
    CBlocsRemplaces blocs;
    // Removing the information block makes the page report "Fichier non trouvé." as a plain
    // message. The message goes into textes, with no error or information icon, and the version
    // stays "---".
    blocs.Retire(BLOC_INFORMATION);
    Information i;
    i.page.SetBlocs(blocs);
    i.page.show();
    EXPECT_EQ(i.messages.textes, std::vector<std::string>{"Fichier non trouv\xE9."});
    EXPECT_TRUE(i.messages.erreurs.empty());
    EXPECT_TRUE(i.messages.informations.empty());
    EXPECT_EQ(i.Version()->text(), "---");
    EXPECT_TRUE(i.Texte()->toPlainText().isEmpty());
}

TEST(PageInformation, PageWebEtMail) {
    // Declared before the page so the handlers are in place before the first click, and removed
    // only after the page is gone.
    COuvertures ouvertures;
    Information i;
    i.page.show();
    QTest::mouseClick(i.Bouton(1033), Qt::LeftButton);
    QTest::mouseClick(i.Bouton(1034), Qt::LeftButton);
    ASSERT_EQ(ouvertures.adresses.size(), 2);
    EXPECT_EQ(ouvertures.adresses[0], QUrl(QString::fromUtf8(kPageWeb)));
    // The space in the subject is percent-encoded, so it is compared as encoded bytes.
    EXPECT_EQ(ouvertures.adresses[1].toEncoded(),
              QByteArray("mailto:") + kAdresseMail + "?subject=Logiciel%20de%20Conjugaison");
}

// Without a program to open addresses (no xdg-open), the buttons say so.
TEST(PageInformation, SansProgrammePourOuvrirLesBoutonsLeDisent) {
    QTemporaryDir vide;
    const QByteArray chemin = qgetenv("PATH");
    // With PATH naming an empty folder, no program for opening addresses can be found.
    qputenv("PATH", vide.path().toUtf8());
    Information i;
    i.page.show();
    QTest::mouseClick(i.Bouton(1033), Qt::LeftButton);
    QTest::mouseClick(i.Bouton(1034), Qt::LeftButton);
    // PATH is restored before any ASSERT. A failing ASSERT returns at once and would otherwise
    // leave PATH empty for every later test.
    qputenv("PATH", chemin);
    ASSERT_EQ(i.messages.textes.size(), 2u);
    EXPECT_EQ(Utf8(i.messages.textes[0]),
              "Impossible d'ouvrir " + std::string(kPageWeb) +
                  " : aucun programme n'est installé pour l'ouvrir (xdg-open, du paquet "
                  "xdg-utils).");
    // Only the scheme is checked here, since the mail address also carries its subject query.
    EXPECT_NE(i.messages.textes[1].find("mailto:"), std::string::npos);
}

TEST(PageInformation, ChaqueControleEstNomme) {
    Information i;
    i.page.show();
    // Walks the controls in tab order. A control with an empty accessible name fails and is
    // reported by its object name.
    for (QWidget* w : i.page.ControlesDansLOrdre())
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
            << w->objectName().toStdString();
    EXPECT_EQ(i.Bouton(1035)->accessibleName(), QString::fromUtf8("Recherche de mise à jour"));
    // The version reads as itself, its caption as its description.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(i.Version())->text(QAccessible::Name), "4.0.0");
    EXPECT_EQ(i.Version()->accessibleDescription(), "Version Actuelle");
}

// Each text fits its control; QUORVEL_CAPTURES=folder keeps a picture of
// the page in a sheet.
TEST(PageInformation, ChaqueTexteTientDansSonControle) {
    CDlgSheet feuille("Quorvel - 4.0.0");
    Information i;
    feuille.AddPage(&i.page);
    feuille.show();
    // Lets the sheet lay out its pages before any size is measured or grabbed.
    QApplication::processEvents();
    // The picture is saved only when the variable names a folder.
    if (QString dossier = qEnvironmentVariable("QUORVEL_CAPTURES"); !dossier.isEmpty())
        feuille.grab().save(dossier + "/information.png");
    for (QLabel* texte : i.page.findChildren<QLabel*>())
        EXPECT_LE(texte->sizeHint().width(), texte->width()) << texte->text().toStdString();
    for (int id : {1033, 1034, 1035}) {
        QPushButton* b = i.Bouton(id);
        // The button text must fit in both directions, measured with the button's own font.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width()) << id;
        EXPECT_LE(b->fontMetrics().height(), b->height()) << id;
    }
    // The text shows whole lines, no horizontal scroll.
    EXPECT_FALSE(i.Texte()->horizontalScrollBar()->isVisible());
}

// A local HTTP server: each request is answered by `repond` with the
// request's path.
class CServeur {
public:
    CServeur() {
        // No port is given, so the system picks a free one. Base reads that port back.
        EXPECT_TRUE(serveur_.listen(QHostAddress::LocalHost));
        QObject::connect(&serveur_, &QTcpServer::newConnection, [this] {
            // One newConnection signal may stand for several waiting sockets, so the loop drains
            // them all.
            while (QTcpSocket* s = serveur_.nextPendingConnection())
                Accueille(s);
        });
    }
    QString Base() const {
        return QStringLiteral("http://127.0.0.1:%1/").arg(serveur_.serverPort());
    }

    // Builds a minimal HTTP/1.1 answer with an exact Content-Length and "Connection: close". Extra
    // headers must end in "\r\n" themselves, as the redirect case does. The socket closes once its
    // data is written.
    static void Envoie(QTcpSocket* s, const QByteArray& statut, const QByteArray& corps,
                       const QByteArray& entetes = {}) {
        s->write("HTTP/1.1 " + statut + "\r\nContent-Length: " + QByteArray::number(corps.size()) +
                 "\r\nConnection: close\r\n" + entetes + "\r\n" + corps);
        s->disconnectFromHost();
    }

    std::function<void(QTcpSocket*, const QByteArray& chemin)> repond;
    QList<QByteArray> chemins;

private:
    // The buffer is shared with the lambda and lives as long as the connection. The request counts
    // as complete once the blank line "\r\n\r\n" ending the headers has arrived.
    void Accueille(QTcpSocket* s) {
        auto recu = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, recu] {
            // Reads that come after the headers are done are ignored, so repond runs at most once
            // per connection.
            if (recu->contains("\r\n\r\n"))
                return;
            *recu += s->readAll();
            if (!recu->contains("\r\n\r\n"))
                return;
            // The path is the second space-separated word: "GET /quorvel/download/version.txt
            // HTTP/1.1" gives "/quorvel/download/version.txt". value(1) gives an empty array if
            // the word is missing.
            QByteArray chemin = recu->split(' ').value(1);
            chemins << chemin;
            if (repond)
                repond(s, chemin);
        });
        // Using the socket as the context drops both connections along with it.
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

    QTcpServer serveur_;
};

// The server's base address, in place of the build's, for a test.
class CServeurMiseAJour {
public:
    // Saves the variable's current value so the destructor can put it back. The test's base then
    // takes its place.
    explicit CServeurMiseAJour(const QString& base) : avant_(qgetenv("QUORVEL_SERVEUR_MAJ")) {
        qputenv("QUORVEL_SERVEUR_MAJ", base.toUtf8());
    }
    ~CServeurMiseAJour() {
        // When nothing was saved, the variable is removed rather than set to an empty value.
        if (avant_.isEmpty())
            qunsetenv("QUORVEL_SERVEUR_MAJ");
        else
            qputenv("QUORVEL_SERVEUR_MAJ", avant_);
    }

private:
    QByteArray avant_;
};

// The marker makes a missing copy visible in a failure message and compares unequal to "ancienne
// copie".
QByteArray LitCopie() {
    QFile f(CProp2::CheminCopie());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absente)");
}

void EcritCopie(const QByteArray& texte) {
    // Creates the cache folder first so the write also works on a fresh profile.
    QDir().mkpath(QFileInfo(CProp2::CheminCopie()).absolutePath());
    QFile f(CProp2::CheminCopie());
    // An ASSERT in a void helper only returns from the helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte);
}

// Which recorded list should gain exactly one entry. Aucune means the message appears only in
// textes.
enum class Icone { Aucune, Information, Erreur };

// The literal is split because a hex escape goes on through every following hex digit: "\xE9der"
// would read "\xE9de" as one escape.
constexpr const char* kInaccessible = "Impossible d'acc\xE9"
                                      "der \xE0 la mise \xE0 jour.";

TEST(MiseAJour, CasDuServeur) {
    using Reponse = std::function<void(QTcpSocket*)>;
    // Turns a body into a response that answers 200 OK with that body.
    auto corps = [](QByteArray texte) {
        return [texte](QTcpSocket* s) { CServeur::Envoie(s, "200 OK", texte); };
    };
    QByteArray dixMega;
    // Each line is 15 bytes, so the loop stops after 699051 lines, at 10485765 bytes, just over 10
    // MiB.
    while (dixMega.size() < 10 * 1024 * 1024)
        dixMega += "#version=4.0.0\n";
    QByteArray binaire;
    // A fixed pattern of 4096 bytes that is not text, the same on every run.
    for (int n = 0; n < 4096; ++n)
        binaire += char((n * 7919 + 13) % 256);

    const struct {
        const char* nom;
        Reponse reponse;
        std::string message;
        Icone icone;
        bool copieGardee; // the downloaded body is the new copy
        // Only the silent-server case lowers this, to 300 ms, so its timeout ends quickly.
        int delai = 5000; // ms that the download may take
    } cas[] = {
        {"4.0.0 avec fin de ligne", corps("#version=4.0.0\n"), Chaine(IDS_MAJ_AJOUR),
         Icone::Information, true},
        {"4.0.0 sans fin de ligne", corps("Quorvel\n#version=4.0.0"), Chaine(IDS_MAJ_AJOUR),
         Icone::Information, true},
        {"4.0.1", corps("#version=4.0.1\n"), MessageMiseAJour("4.0.1"), Icone::Information, true},
        {"3.9.9, plus ancienne", corps("#version=3.9.9\n"), Chaine(IDS_MAJ_AJOUR),
         Icone::Information, true},
        {"4.0.10 apres 4.0.9", corps("#version=4.0.10\n"), MessageMiseAJour("4.0.10"),
         Icone::Information, true},
        {"un texte autre", corps("#version=quatre\n"), MessageMiseAJour("quatre"),
         Icone::Information, true},
        {"#Version=", corps("#Version=4.0.0\n"), Chaine(IDS_MAJ_ILLISIBLE), Icone::Erreur, true},
        {"blanc avant #version=", corps(" #version=4.0.0\n"), Chaine(IDS_MAJ_ILLISIBLE),
         Icone::Erreur, true},
        {"3.9.9 puis 4.0.0", corps("#version=3.9.9\n#version=4.0.0\n"), Chaine(IDS_MAJ_AJOUR),
         Icone::Information, true},
        {"4.0.1 puis 4.0.0: la derniere compte", corps("#version=4.0.1\n#version=4.0.0\n"),
         Chaine(IDS_MAJ_AJOUR), Icone::Information, true},
        {"fins de ligne CRLF", corps("# Quorvel\r\n#version=4.0.0\r\n\r\n"), Chaine(IDS_MAJ_AJOUR),
         Icone::Information, true},
        {"sans ligne de version", corps("<html><body>Bienvenue</body></html>\n"),
         Chaine(IDS_MAJ_ILLISIBLE), Icone::Erreur, true},
        {"octets quelconques", corps(binaire), Chaine(IDS_MAJ_ILLISIBLE), Icone::Erreur, true},
        {"404, meme avec une ligne de version",
         [](QTcpSocket* s) { CServeur::Envoie(s, "404 Not Found", "#version=4.0.1\n"); },
         kInaccessible, Icone::Aucune, false},
        {"500", [](QTcpSocket* s) { CServeur::Envoie(s, "500 Internal Server Error", ""); },
         kInaccessible, Icone::Aucune, false},
        {"redirection suivie",
         [](QTcpSocket* s) {
             // The wrapper answers this path with 4.0.1, so following the redirect gives the 4.0.1
             // message. chemins[0] still holds the first request.
             CServeur::Envoie(s, "302 Found", "", "Location: /miroir/version.txt\r\n");
         },
         MessageMiseAJour("4.0.1"), Icone::Information, true},
        {"serveur qui se tait",
         [](QTcpSocket* s) {
             // Announces 100 bytes but sends 10 and never closes. Only the 300 ms download delay
             // ends the wait.
             s->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n#version=4");
         },
         kInaccessible, Icone::Aucune, false, 300},
        {"10 Mo sans longueur annoncee",
         [&](QTcpSocket* s) {
             s->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + dixMega);
             s->disconnectFromHost();
         },
         kInaccessible, Icone::Aucune, false},
        {"10 Mo annonces", [&](QTcpSocket* s) { CServeur::Envoie(s, "200 OK", dixMega); },
         kInaccessible, Icone::Aucune, false},
        {"corps en morceaux",
         [](QTcpSocket* s) {
             // Chunk sizes are hexadecimal: 5 bytes "#vers", then A (10) bytes "ion=4.0.1\n" with
             // an extension after ";", then the final 0. Put together this gives
             // "#version=4.0.1\n".
             s->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                      "5\r\n#vers\r\nA;x=y\r\nion=4.0.1\n\r\n0\r\n\r\n");
             s->disconnectFromHost();
         },
         MessageMiseAJour("4.0.1"), Icone::Information, true},
        // Compression was not asked for: a compressed body (a bomb, say) is
        // refused before it is read.
        {"corps compresse",
         [](QTcpSocket* s) {
             s->write("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 4\r\n\r\n"
                      "\x1f\x8b\x08\x00");
             s->disconnectFromHost();
         },
         kInaccessible, Icone::Aucune, false},
        {"pas du HTTP",
         [&](QTcpSocket* s) {
             s->write(binaire);
             s->disconnectFromHost();
         },
         kInaccessible, Icone::Aucune, false},
    };

    // The server, the base address and the shown page are shared by every case. Each case only
    // resets what it checks.
    CServeur serveur;
    CServeurMiseAJour base(serveur.Base() + "quorvel");
    Information i;
    i.page.show();
    QSignalSpy fin(&i.page, &CProp2::rechercheTerminee);
    for (const auto& c : cas) {
        // Reassigned for each case. Requests for the mirror path always get 4.0.1, and everything
        // else gets the case's response.
        serveur.repond = [&](QTcpSocket* s, const QByteArray& chemin) {
            if (chemin == "/miroir/version.txt")
                return corps("#version=4.0.1\n")(s);
            c.reponse(s);
        };
        // Each case starts from a known copy, empty message lists, no recorded paths and an empty
        // spy.
        EcritCopie("ancienne copie");
        i.messages = CMessagesEnregistres();
        serveur.chemins.clear();
        fin.clear();

        i.page.SetDelaiTelechargement(std::chrono::milliseconds(c.delai));
        QTest::mouseClick(i.Bouton(1035), Qt::LeftButton);
        // Ten seconds leaves room above the largest allowed download delay of 5000 ms.
        ASSERT_TRUE(fin.wait(10000)) << c.nom;
        EXPECT_EQ(i.messages.textes, std::vector<std::string>{c.message}) << c.nom;
        EXPECT_EQ(i.messages.informations.size(), c.icone == Icone::Information ? 1u : 0u) << c.nom;
        EXPECT_EQ(i.messages.erreurs.size(), c.icone == Icone::Erreur ? 1u : 0u) << c.nom;
        ASSERT_FALSE(serveur.chemins.isEmpty()) << c.nom;
        // The base has no trailing slash, yet the file is still looked up under "/quorvel/".
        EXPECT_EQ(serveur.chemins[0], "/quorvel/download/version.txt") << c.nom;
        // A failed download leaves the old copy whole.
        const QByteArray copie = LitCopie();
        // Prints the copy's size, which tells apart a missing file, the old copy and a large
        // download.
        EXPECT_EQ(copie != "ancienne copie", c.copieGardee) << c.nom << ": " << copie.size();
        // Whatever the outcome, the search ends with the button enabled again.
        EXPECT_TRUE(i.Bouton(1035)->isEnabled()) << c.nom;
    }
}

// A newer version is named, and the site's page opened when the user says
// yes.
TEST(MiseAJour, LaVersionDisponibleEtLaPageDuSite) {
    CServeur serveur;
    serveur.repond = [](QTcpSocket* s, const QByteArray&) {
        CServeur::Envoie(s, "200 OK", "#version=4.1.0\n");
    };
    CServeurMiseAJour base(serveur.Base());
    COuvertures ouvertures;
    // The same ouvertures collects addresses across both rounds. "No" must add nothing and "yes"
    // exactly one, which makes the total of 1 after the loop.
    for (bool oui : {false, true}) {
        Information i;
        // The recorded answer to the question the page asks.
        i.messages.reponse = oui;
        QSignalSpy fin(&i.page, &CProp2::rechercheTerminee);
        i.page.RechercheMiseAJour();
        ASSERT_TRUE(fin.wait(5000));
        ASSERT_EQ(i.messages.questions.size(), 1u);
        EXPECT_EQ(Utf8(i.messages.questions[0]),
                  "Une mise à jour est disponible sur le site.\nVersion disponible : 4.1.0 (vous "
                  "avez la version 4.0.0).\n\nOuvrir la page du site pour la télécharger ?");
        EXPECT_EQ(ouvertures.adresses.size(), oui ? 1 : 0);
    }
    ASSERT_EQ(ouvertures.adresses.size(), 1);
    EXPECT_EQ(ouvertures.adresses[0], QUrl(QString::fromUtf8(kPageWeb)));
}

TEST(MiseAJour, LaCopieEstLeFichierDuServeur) {
    CServeur serveur;
    serveur.repond = [](QTcpSocket* s, const QByteArray&) {
        CServeur::Envoie(s, "200 OK", "# Quorvel\n#version=4.0.0\n");
    };
    CServeurMiseAJour base(serveur.Base());
    EcritCopie("ancienne copie");
    Information i;
    QSignalSpy fin(&i.page, &CProp2::rechercheTerminee);
    i.page.RechercheMiseAJour();
    ASSERT_TRUE(fin.wait(5000));
    // The copy is the body byte for byte.
    EXPECT_EQ(LitCopie(), "# Quorvel\n#version=4.0.0\n");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(QFileInfo(CProp2::CheminCopie()).absolutePath()).entryList(QDir::Files),
              QStringList{"version.txt"});
}

// A cache that cannot keep the copy does not spoil the answer.
TEST(MiseAJour, UnCacheInscriptibleNEstPasNecessaire) {
    CServeur serveur;
    serveur.repond = [](QTcpSocket* s, const QByteArray&) {
        CServeur::Envoie(s, "200 OK", "#version=4.0.0\n");
    };
    CServeurMiseAJour base(serveur.Base());
    const QString dossier = QFileInfo(CProp2::CheminCopie()).absolutePath();
    // An existing cache folder is moved aside under this name and put back afterwards.
    const QString cache = dossier + ".essai";
    QDir().mkpath(QFileInfo(dossier).absolutePath());
    const bool existait = QDir(dossier).exists();
    if (existait)
        QDir().rename(dossier, cache);
    {
        // A file in place of the folder means the copy cannot be written there.
        QFile fichier(dossier); // a file where the cache folder should be
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    Information i;
    QSignalSpy fin(&i.page, &CProp2::rechercheTerminee);
    i.page.RechercheMiseAJour();
    const bool fini = fin.wait(5000);
    // Cleanup comes before the ASSERT on fini, so the folder is restored even when the wait
    // failed.
    QFile::remove(dossier);
    if (existait)
        QDir().rename(cache, dossier);
    ASSERT_TRUE(fini);
    EXPECT_EQ(i.messages.textes, std::vector<std::string>{Chaine(IDS_MAJ_AJOUR)});
}

TEST(MiseAJour, PortFerme) {
    quint16 port;
    {
        QTcpServer libre;
        ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
        // The server is destroyed at the end of the block, so nothing listens on this port when
        // the search runs.
        port = libre.serverPort();
    }
    CServeurMiseAJour base(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    Information i;
    QSignalSpy fin(&i.page, &CProp2::rechercheTerminee);
    i.page.RechercheMiseAJour();
    ASSERT_TRUE(fin.wait(5000));
    EXPECT_EQ(i.messages.textes, std::vector<std::string>{kInaccessible});
    // A refused connection gives the plain message, with neither icon.
    EXPECT_TRUE(i.messages.erreurs.empty() && i.messages.informations.empty());
}

// While the server has not answered, the sheet goes on: timers run, the
// user changes pages; the button waits and the cursor is busy until the
// answer comes.
TEST(MiseAJour, LaFeuilleResteUtilisablePendantLeTelechargement) {
    CServeur serveur;
    QTcpSocket* enAttente = nullptr;
    serveur.repond = [&](QTcpSocket* s, const QByteArray&) { enAttente = s; };
    CServeurMiseAJour base(serveur.Base());

    CDlgSheet feuille("Quorvel - 4.0.0");
    Information i;
    QWidget autre;
    feuille.AddPage(&i.page);
    feuille.Onglets()->addTab(&autre, "Autre");
    feuille.show();
    QSignalSpy fin(&i.page, &CProp2::rechercheTerminee);

    QTest::mouseClick(i.Bouton(1035), Qt::LeftButton);
    // These three hold right after the click, before the request has even reached the server.
    EXPECT_TRUE(i.page.RechercheEnCours());
    EXPECT_FALSE(i.Bouton(1035)->isEnabled());
    EXPECT_EQ(i.page.cursor().shape(), Qt::BusyCursor);

    int battements = 0;
    QTimer horloge;
    QObject::connect(&horloge, &QTimer::timeout, [&] { ++battements; });
    // A 10 ms timer must tick at least 5 times during the 200 ms wait. That only happens if the
    // event loop keeps running while the download is pending.
    horloge.start(10);
    QTRY_VERIFY_WITH_TIMEOUT(enAttente != nullptr, 5000);
    QTest::qWait(200);
    EXPECT_GE(battements, 5);
    feuille.Onglets()->setCurrentIndex(1);
    EXPECT_EQ(feuille.Onglets()->currentWidget(), &autre);
    EXPECT_TRUE(i.page.RechercheEnCours());
    EXPECT_TRUE(fin.isEmpty());

    CServeur::Envoie(enAttente, "200 OK", "#version=4.0.1\n");
    ASSERT_TRUE(fin.wait(5000));
    EXPECT_EQ(i.messages.textes, std::vector<std::string>{MessageMiseAJour("4.0.1")});
    EXPECT_TRUE(i.Bouton(1035)->isEnabled());
    EXPECT_EQ(i.page.cursor().shape(), Qt::ArrowCursor);
    feuille.Onglets()->removeTab(1);
}

TEST(MiseAJour, AdresseDuFichierSousLaBase) {
    const struct {
        const char* base;
        const char* fichier;
    } cas[] = {{"http://miroir.example.net/quorvel",
                "http://miroir.example.net/quorvel/download/version.txt"},
               {"http://miroir.example.net/quorvel/",
                "http://miroir.example.net/quorvel/download/version.txt"},
               {"https://example.net", "https://example.net/download/version.txt"}};
    // Each iteration sets its own base and restores the previous value when the iteration ends.
    for (const auto& c : cas) {
        CServeurMiseAJour base(c.base);
        // With or without a trailing slash on the base, the file lands under the base's last
        // segment.
        EXPECT_EQ(CProp2::AdresseMiseAJour().toString(), c.fichier) << c.base;
    }
    qunsetenv("QUORVEL_SERVEUR_MAJ");
    EXPECT_EQ(CProp2::AdresseMiseAJour(),
              QUrl(QString::fromUtf8(kServeurMiseAJour)).resolved(QUrl("download/version.txt")));
}

TEST(MiseAJour, ComparaisonDesVersions) {
    const struct {
        const char* a;
        const char* b;
        std::optional<int> ordre;
    } cas[] = {{"4.0.0", "4.0.0", 0},
               {"4.0.1", "4.0.0", 1},
               {"3.9.9", "4.0.0", -1},
               {"4.0.10", "4.0.9", 1},
               {"10.0", "9.9.9", 1},
               {"4.0", "4.0.0", 0},
               {"04.00.00", "4.0.0", 0},
               {"4.0.0", "4.0.0.1", -1},
               {"99999999999999999999.0", "99999999999999999998.9", 1},
               {"4.0.0 ", "4.0.0", std::nullopt},
               {"4..0", "4.0.0", std::nullopt},
               {"", "4.0.0", std::nullopt},
               {"v4.0.0", "4.0.0", std::nullopt}};
    // Parts are compared as numbers and missing parts count as zero, so "4.0" equals "4.0.0" and
    // "04" equals "4". Parts beyond 64 bits still compare: "99999999999999999999" is above 2^64,
    // about 1.8e19. An empty part, a space or a letter gives no order.
    for (const auto& c : cas)
        EXPECT_EQ(CompareVersions(c.a, c.b), c.ordre) << c.a << " / " << c.b;
}

} // namespace

#include "pages_information_test.moc"
