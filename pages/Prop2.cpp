#include "pages/Prop2.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QUrlQuery>
#include <cstring>
#include <sstream>
#include <string>

#include "desktop/MessagesBoite.h"
#include "desktop/Texte.h"
#include "pages/Adresses.h"
#include "pages/MiseAJour.h"
#include "pages/NomsAccessibles.h"
#include "platform/DataBlocks.h"
#include "platform/Messages.h"
#include "resources/Ids.h"
#include "resources/StringTable.h"

namespace quorvel {

namespace {

constexpr const char* kMiseAJourInaccessible =
    QT_TRANSLATE_NOOP("quorvel::CProp2", "Impossible d'accéder à la mise à jour.");

} // namespace

std::string MessageMiseAJour(const std::string& version) {
    // The server's text, as far as a message can hold it.
    const std::string montree = version.size() > 40 ? version.substr(0, 40) + "..." : version;
    return VersCp1252(
        TexteMessage(Chaine(IDS_MAJ_DISPO)) +
        QCoreApplication::translate("quorvel::CProp2",
                                    "\nVersion disponible : %1 (vous avez la version %2).\n\n"
                                    "Ouvrir la page du site pour la télécharger ?")
            .arg(VersQString(montree), VersQString(Chaine(IDS_VERSION))));
}

CProp2::CProp2(QWidget* parent)
    : CPage(kModele, parent), telechargement_(new CTelechargement(this)) {
    ConstruitControles();
    // A larger window gives its room to the information text.
    SetAncrages({{8, kAncreDroite | kAncreBas}});
    version_ = Controle<QLabel>(IDC_VERSION);
    information_ = Controle<QTextEdit>(IDC_INFORMATION);
    miseAJour_ = Controle<QPushButton>(IDC_MISE_A_JOUR);

    // Flat buttons keep a thin frame, as flat buttons of dialog templates
    // have; without it "Cliquez ici" reads as a plain label.
    for (int id : {IDC_SITE, IDC_MAIL, IDC_MISE_A_JOUR})
        Controle<QPushButton>(id)->setStyleSheet(QStringLiteral(
            "QPushButton { border: 1px solid palette(dark); background: palette(button); }"
            "QPushButton:pressed { background: palette(mid); }"));
    connect(Controle<QPushButton>(IDC_SITE), &QPushButton::clicked, this, &CProp2::OuvrePageWeb);
    connect(Controle<QPushButton>(IDC_MAIL), &QPushButton::clicked, this, &CProp2::EnvoieMail);
    connect(miseAJour_, &QPushButton::clicked, this, &CProp2::RechercheMiseAJour);
    connect(telechargement_, &CTelechargement::termine, this, &CProp2::Annonce);

    information_->setAccessibleName(tr("Information et historique des versions"));
    NommeControles(*this);
}

void CProp2::OnInitDialog() {
    if (initialisee_)
        return;
    initialisee_ = true;
    BlocDonnees bloc;
    if (!blocs_->Trouve(BLOC_INFORMATION, bloc)) {
        Messages().Affiche(Chaine(IDS_FICHIER));
        return;
    }
    // The block is one text ending in a zero byte.
    const char* texte = reinterpret_cast<const char*>(bloc.octets);
    information_->setPlainText(VersQString(std::string(texte, strnlen(texte, bloc.taille))));
    version_->setText(VersQString(Chaine(IDS_VERSION)));
}

void CProp2::showEvent(QShowEvent* event) {
    CPage::showEvent(event);
    OnInitDialog();
}

void CProp2::OuvrePageWeb() {
    Ouvre(QUrl(QString::fromUtf8(kPageWeb)));
}

void CProp2::Ouvre(const QUrl& adresse) {
    // Whether a browser or a mail program started is not known; that none
    // could be asked (no xdg-open) is said.
    if (!QDesktopServices::openUrl(adresse))
        Messages().Affiche(
            SaisieCp1252(tr("Impossible d'ouvrir %1 : aucun programme n'est installé pour "
                            "l'ouvrir (xdg-open, du paquet xdg-utils).")
                             .arg(adresse.toString())));
}

QUrl CProp2::AdresseMail() {
    QUrl adresse;
    adresse.setScheme(QStringLiteral("mailto"));
    adresse.setPath(QString::fromUtf8(kAdresseMail));
    QUrlQuery requete;
    requete.addQueryItem(QStringLiteral("subject"), QStringLiteral("Logiciel de Conjugaison"));
    adresse.setQuery(requete);
    return adresse;
}

void CProp2::EnvoieMail() {
    Ouvre(AdresseMail());
}

QUrl CProp2::AdresseMiseAJour() {
    QString base = qEnvironmentVariable("QUORVEL_SERVEUR_MAJ");
    if (base.isEmpty())
        base = QString::fromUtf8(kServeurMiseAJour);
    // The file is below the base, whether it ends in "/" or not.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return QUrl(base).resolved(QUrl(QStringLiteral("download/version.txt")));
}

QString CProp2::CheminCopie() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/quorvel/version.txt");
}

bool CProp2::RechercheEnCours() const {
    return telechargement_->EnCours();
}

void CProp2::RechercheMiseAJour() {
    if (telechargement_->EnCours())
        return;
    // One check at a time; the rest of the sheet stays usable.
    miseAJour_->setEnabled(false);
    setCursor(Qt::BusyCursor);
    telechargement_->Lance(AdresseMiseAJour(), CheminCopie(), delai_);
}

void CProp2::Annonce(bool telecharge) {
    miseAJour_->setEnabled(true);
    unsetCursor();
    // What was downloaded is read, whether the cache could keep its copy
    // or not.
    if (!telecharge) {
        Messages().Affiche(VersCp1252(tr(kMiseAJourInaccessible)));
    } else {
        const QByteArray& contenu = telechargement_->Contenu();
        std::istringstream copie(
            std::string(contenu.constData(), static_cast<std::size_t>(contenu.size())));
        std::string version;
        switch (LitFichierVersion(copie, Chaine(IDS_VERSION), &version)) {
        case EtatMiseAJour::AJour:
            Messages().AfficheInformation(Chaine(IDS_MAJ_AJOUR));
            break;
        case EtatMiseAJour::Disponible:
            if (Messages().Question(MessageMiseAJour(version)))
                OuvrePageWeb();
            break;
        case EtatMiseAJour::SansLigneVersion:
            Messages().AfficheErreur(Chaine(IDS_MAJ_ILLISIBLE));
            break;
        }
    }
    emit rechercheTerminee();
}

} // namespace quorvel
