#include "app/Application.h"

#include <QApplication>
#include <QDialog>
#include <QSessionManager>

#include "app/DlgSheet.h"
#include "database/BaseVerbes.h"
#include "database/Chargement.h"
#include "desktop/CanalLocal.h"
#include "desktop/FinSession.h"
#include "desktop/IconeNotification.h"
#include "desktop/Texte.h"
#include "desktop/VerbeCourant.h"
#include "desktop/Zoom.h"
#include "pages/Config.h"
#include "pages/Prop2.h"
#include "pages/PropJeux.h"
#include "platform/Messages.h"
#include "platform/RequeteCanal.h"
#include "rebuild/Rebuild.h"
#include "recognition/Analyseur.h"
#include "recognition/Reconnaisseur.h"
#include "resources/Icones.h"
#include "resources/StringTable.h"
#include "search/PropRecherche.h"
#include "settings/Parametres.h"

namespace quorvel {

namespace {

constexpr int WM_DEMANDE = 2026; // answered by the search page

// Ends the run of every dialog open over the program (message boxes, the
// detail, print and colour dialogs) but `sauf`; each nested loop then
// returns as soon as the one inside it has.
void FermeDialoguesOuverts(QWidget* sauf) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialogue = qobject_cast<QDialog*>(w);
            dialogue && dialogue != sauf && dialogue->isVisible())
            dialogue->done(QDialog::Rejected);
}

// Tells the user why the settings store failed, with the error icon; an
// empty reason is a failure already told.
void Signale(CMessages& messages, const CCompteRendu& compteRendu) {
    if (!compteRendu && !compteRendu.Raison().empty())
        messages.AfficheErreur(compteRendu.Raison());
}

} // namespace

void IdentifieApplication() {
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    QApplication::setDesktopFileName(QStringLiteral("quorvel"));
    QApplication::setWindowIcon(IconeProgramme(IDI_PROGRAMME));
}

bool CApplication::InitInstance(const QStringList& arguments) {
    // Exactly "/cmd", nothing before or after it, selects the rebuild.
    if (arguments.size() == 1 && arguments[0] == QStringLiteral("/cmd")) {
        Etape("reconstruction");
        const BilanReconstruction bilan = ExecuteReconstruction();
        for (const AvisReconstruction& avis : bilan.avis)
            avis.erreur ? env_.messages.AfficheErreur(avis.texte)
                        : env_.messages.Affiche(avis.texte);
        codeSortie_ = bilan.reussi ? 0 : 1;
        return false;
    }
    ExecuteInteractif(arguments.join(QLatin1Char(' ')));
    return false;
}

int CApplication::ExecuteFeuille(CDlgSheet& feuille) {
    return feuille.DoModal();
}

std::unique_ptr<CIconeNotification> CApplication::CreeIconeNotification() {
    return std::make_unique<CIconeNotificationQt>();
}

QString CApplication::CheminCanal() {
    return CheminCanalLocal();
}

bool CApplication::ConfieAuProgrammeOuvert(const QString& texte) {
    const QByteArray ligne =
        texte.isEmpty()
            ? QByteArray::number(WM_MONTRE_FEUILLE)
            : QByteArray::fromStdString(EcritRequete(WM_MONTRE_FEUILLE, texte.toStdString()));
    return EnvoieRequeteCanal(CheminCanal(), ligne);
}

void CApplication::ExecuteInteractif(const QString& texte) {
    // One run per user: a second launch shows the first and ends before it
    // has read anything, so it can never save settings over the first's.
    if (ConfieAuProgrammeOuvert(texte)) {
        Etape("programmeOuvert");
        return;
    }

    // A load that fails is said; the run then ends with no window and the
    // settings untouched.
    auto base = std::make_unique<CBaseVerbes>();
    Etape("ChargeBase");
    if (const CCompteRendu charge = ChargeBase(*base, env_.blocs); !charge) {
        env_.messages.Affiche(charge.Raison());
        return;
    }

    auto parametres = std::make_unique<CParametres>();
    Etape("Charger");
    const std::string& reglages = env_.fichierReglages;
    Signale(env_.messages, parametres->Charger(reglages));
    // The zoom has a key of its own; the sheet lays the pages out at it.
    auto zoom = std::make_unique<CZoom>();
    zoom->Charge(reglages);

    Etape("CAnalyseur");
    // Recognition searches the index of forms: the installed file, nothing
    // to build.
    auto reconnaisseur = std::make_unique<CReconnaisseur>(*base);
    // The search page's; the quiz has its own.
    auto analyseur = std::make_unique<CAnalyseur>(*reconnaisseur);

    // The conjugation the program shows: the search page sets it, the
    // result view, the copies and the detail dialog read it.
    auto courant = std::make_unique<CVerbeCourant>();

    // The sheet owns its pages (their Qt parent); they go with it, before
    // the settings are saved. The window opens on the search page; the
    // others are made right after its first paint (`AddPageDifferee`), so
    // that the window shows sooner.
    Etape("pages");
    auto* recherche = new CPropRecherche;
    recherche->SetBase(base.get());
    recherche->SetParametres(parametres.get());
    recherche->SetAnalyseur(analyseur.get());
    recherche->SetVerbeCourant(courant.get());
    recherche->SetZoom(zoom.get());
    recherche->SetMessages(&env_.messages);

    const QString titre = QStringLiteral("Quorvel - ") + VersQString(Chaine(IDS_VERSION));
    Etape("CDlgSheet");
    auto feuille = std::make_unique<CDlgSheet>(titre, nullptr, 0);
    feuille->SetParametres(parametres.get());
    feuille->SetZoom(zoom.get());
    feuille->AddPage(recherche);
    feuille->AddPageDifferee(CConfig::kModele, [this, b = base.get(), p = parametres.get()] {
        auto* config = new CConfig;
        config->SetMessages(&env_.messages);
        config->SetParametres(p);
        config->NbVerbes = CConfig::NbInfinitifs(*b);
        return config;
    });
    feuille->AddPageDifferee(CProp2::kModele, [this] {
        auto* prop2 = new CProp2;
        prop2->SetBlocs(env_.blocs);
        prop2->SetMessages(&env_.messages);
        return prop2;
    });
    feuille->AddPageDifferee(CPropJeux::kModele, [this, b = base.get()] {
        auto* jeux = new CPropJeux;
        jeux->SetMessages(&env_.messages);
        jeux->SetBase(b);
        return jeux;
    });
    feuille->SetIconeNotification(CreeIconeNotification());
    feuille->ChargeGeometrie(reglages);

    bool autreRun = false;
    bool finParSignal = false;
    {
        // Requests from other programs, for the length of the run. One box
        // "demande" at a time: a request that comes while it is open gets
        // its answer at once, without a box.
        bool demandeOuverte = false;
        CCanalLocal canal([&](int message, long long w, long long l) -> long long {
            if (message == WM_CACHE_FEUILLE || message == WM_MONTRE_FEUILLE)
                return feuille->Message(message, w, l);
            if (message == WM_DEMANDE && !demandeOuverte) {
                demandeOuverte = true;
                long long resultat = recherche->Demande();
                demandeOuverte = false;
                return resultat;
            }
            return 0;
        });
        // A second launch hands its text over.
        canal.SetTraitementTexte([&](int message, const QString& recu) -> long long {
            if (message != WM_MONTRE_FEUILLE)
                return 0;
            feuille->Message(message, 0, 0);
            recherche->Cherche(recu);
            return 0;
        });
        // Another run that started at the same moment got the channel first:
        // this one gives way to it.
        if (!canal.Ecoute(CheminCanal()) && ConfieAuProgrammeOuvert(texte)) {
            Etape("programmeOuvert");
            autreRun = true;
        }
        if (!texte.isEmpty())
            recherche->Cherche(texte);

        // Logout, shutdown, Ctrl+C: the run ends the normal way.
        CFinSession finSession;
        QObject::connect(&finSession, &CFinSession::finDemandee, feuille.get(),
                         [&finParSignal] { finParSignal = true; });
        // The dialogs and message boxes that run inside the sheet's run are
        // closed first, or their own loops would hold the end back.
        auto termine = [&feuille] {
            FermeDialoguesOuverts(feuille.get());
            feuille->Termine();
        };
        QObject::connect(&finSession, &CFinSession::finDemandee, feuille.get(), termine);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, feuille.get(), termine);
#ifndef QT_NO_SESSIONMANAGER
        // The session manager may end the process without a signal after
        // this request, so the settings are saved now.
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, feuille.get(),
                         [this, &reglages, &parametres, &zoom, &feuille](QSessionManager&) {
                             Signale(env_.messages, parametres->Sauvegarder(reglages));
                             zoom->Sauvegarde(reglages);
                             feuille->SauvegardeGeometrie(reglages);
                         });
#endif

        if (!autreRun) {
            Etape("DoModal");
            ExecuteFeuille(*feuille);
        }
    }

    // The window's place and size, read before the window goes with its
    // pages.
    if (!autreRun)
        feuille->SauvegardeGeometrie(reglages);
    Etape("finPages");
    feuille.reset();

    if (!autreRun) {
        Etape("Sauvegarder");
        // After a request to end, nobody is there to click a box away: a
        // failed save says so on stderr and the process still ends.
        CMessagesConsole console;
        Signale(finParSignal ? console : env_.messages, parametres->Sauvegarder(reglages));
        zoom->Sauvegarde(reglages);
    }

    Etape("fin");
    courant.reset();
    zoom.reset();
    analyseur.reset();
    reconnaisseur.reset();
    parametres.reset();
    base.reset();
}

} // namespace quorvel
