#include "pages/MiseAJour.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QFile>
#include <string>
#include <vector>

#include "platform/Fichier.h"
#include "resources/StringTable.h"

namespace quorvel {

namespace {

constexpr std::string_view kDebutLigneVersion = "#version=";

// "4.0.1" -> {"4", "0", "1"}; false for anything but digits and single dots.
bool Nombres(std::string_view texte, std::vector<std::string_view>& nombres) {
    nombres.clear();
    std::size_t debut = 0;
    while (true) {
        std::size_t fin = texte.find('.', debut);
        std::string_view nombre = texte.substr(
            debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
        if (nombre.empty())
            return false;
        for (char c : nombre)
            if (c < '0' || c > '9')
                return false;
        // Leading zeros do not count, so that numbers of any length compare
        // by their digits.
        while (nombre.size() > 1 && nombre.front() == '0')
            nombre.remove_prefix(1);
        nombres.push_back(nombre);
        if (fin == std::string_view::npos)
            return true;
        debut = fin + 1;
    }
}

int CompareNombre(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace

std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
    std::vector<std::string_view> na, nb;
    if (!Nombres(a, na) || !Nombres(b, nb))
        return std::nullopt;
    for (std::size_t i = 0; i < std::max(na.size(), nb.size()); ++i) {
        int c = CompareNombre(i < na.size() ? na[i] : "0", i < nb.size() ? nb[i] : "0");
        if (c != 0)
            return c;
    }
    return 0;
}

EtatMiseAJour LitFichierVersion(std::istream& fichier, std::string_view versionProgramme) {
    EtatMiseAJour etat = EtatMiseAJour::SansLigneVersion;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (!std::string_view(ligne).starts_with(kDebutLigneVersion))
            continue;
        std::string_view serveur = std::string_view(ligne).substr(kDebutLigneVersion.size());
        std::optional<int> ordre = CompareVersions(serveur, versionProgramme);
        bool plusRecente = ordre ? *ordre > 0 : serveur != versionProgramme;
        etat = plusRecente ? EtatMiseAJour::Disponible : EtatMiseAJour::AJour;
    }
    return etat;
}

CTelechargement::CTelechargement(QObject* parent) : QObject(parent) {
    limite_.setSingleShot(true);
    limite_.setTimerType(Qt::PreciseTimer);
    connect(&limite_, &QTimer::timeout, this, [this] {
        if (reponse_)
            reponse_->abort();
    });
}

CTelechargement::~CTelechargement() {
    // The manager deletes the reply after this object's members are gone:
    // nothing of it may reach them any more.
    if (reponse_)
        reponse_->disconnect(this);
}

void CTelechargement::Lance(const QUrl& adresse, const QString& fichier,
                            std::chrono::milliseconds delai) {
    if (enCours_)
        return;
    enCours_ = true;
    tropGrand_ = false;
    corps_.clear();
    fichier_ = fichier;
    if (!adresse.isValid() ||
        (adresse.scheme() != QLatin1String("http") && adresse.scheme() != QLatin1String("https"))) {
        QMetaObject::invokeMethod(
            this, [this] { Finit(false); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest requete(adresse);
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    requete.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Quorvel/%1").arg(QLatin1String(Chaine(IDS_VERSION))));
    reponse_ = reseau_.get(requete);
    // The reply holds no more than this much unread; the rest waits in the
    // connection, so a huge body never fills the memory.
    reponse_->setReadBufferSize(16 * 1024);
    connect(reponse_, &QNetworkReply::metaDataChanged, this, [this] {
        // A body announced too big is not waited for.
        bool ok = false;
        qint64 longueur = reponse_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && longueur > kTailleMaximale &&
            !reponse_->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) {
            tropGrand_ = true;
            reponse_->abort();
        }
    });
    connect(reponse_, &QNetworkReply::readyRead, this, &CTelechargement::Recoit);
    connect(reponse_, &QNetworkReply::finished, this, &CTelechargement::Fin);
    limite_.start(delai);
}

void CTelechargement::Recoit() {
    if (!reponse_ || tropGrand_ || !reponse_->isOpen())
        return;
    corps_ += reponse_->read(kTailleMaximale + 1 - corps_.size());
    if (corps_.size() > kTailleMaximale) {
        tropGrand_ = true;
        reponse_->abort();
    }
}

void CTelechargement::Fin() {
    if (!reponse_)
        return;
    Recoit();
    if (!reponse_) // the rest went over the limit and ended the download
        return;
    const int statut = reponse_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool reussi = !tropGrand_ && reponse_->error() == QNetworkReply::NoError && statut >= 200 &&
                  statut <= 299;
    if (reussi) {
        // The old copy stays whole until the new one is complete.
        QDir().mkpath(QFileInfo(fichier_).absolutePath());
        reussi = static_cast<bool>(RemplaceFichier(QFile::encodeName(fichier_).toStdString(),
                                                   std::string_view(corps_.constData(),
                                                                    static_cast<std::size_t>(corps_.size()))));
    }
    Finit(reussi);
}

void CTelechargement::Finit(bool reussi) {
    if (!enCours_)
        return;
    enCours_ = false;
    limite_.stop();
    if (reponse_) {
        reponse_->disconnect(this);
        reponse_->deleteLater();
        reponse_ = nullptr;
    }
    corps_.clear();
    emit termine(reussi);
}

} // namespace quorvel
