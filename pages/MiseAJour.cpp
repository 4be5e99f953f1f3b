/*
 * Compares dotted versions, reads the version file, and fetches a file with a small HTTP/1.1
 * client of its own on a QSslSocket. Lance arms the time limit and calls Connecte, which resets
 * the parse state, opens the socket and writes the request once connected or encrypted. Recoit
 * moves incoming bytes into `recu_` and drives Analyse, a state machine on `etape_` over the
 * headers and then a sized, chunked or open-ended body. At Fini, Reponse either follows a redirect
 * through Connecte again or writes the body, and every path ends in Finit, which emits `termine`
 * once.
 */
#include "pages/MiseAJour.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Fichier.h"
#include "resources/StringTable.h"

namespace quorvel {

namespace {

// Matched case-sensitively and only at the very start of a line.
constexpr std::string_view kDebutLigneVersion = "#version=";

// "4.0.1" -> {"4", "0", "1"}; false for anything but digits and single dots.
bool Nombres(std::string_view texte, std::vector<std::string_view>& nombres) {
    nombres.clear();
    std::size_t debut = 0;
    while (true) {
        std::size_t fin = texte.find('.', debut);
        std::string_view nombre = texte.substr(
            debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
        // An empty piece refuses the text: empty input, or a leading, trailing or doubled dot, as
        // in "4..1".
        if (nombre.empty())
            return false;
        for (char c : nombre)
            if (c < '0' || c > '9')
                return false;
        // Leading zeros do not count, so that numbers of any length compare
        // by their digits.
        while (nombre.size() > 1 && nombre.front() == '0')
            nombre.remove_prefix(1);
        // Pieces are views into `texte`, so they are valid only while that text lives.
        nombres.push_back(nombre);
        if (fin == std::string_view::npos)
            return true;
        debut = fin + 1;
    }
}

int CompareNombre(std::string_view a, std::string_view b) {
    // With leading zeros gone, a longer digit string is the larger number: "10" against "9" gives
    // 1. At equal length, comparing the characters gives the numeric order.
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
    // The shorter list is padded with "0": "4" against "4.0.0" gives 0, and "4.1" against "4.0.9"
    // gives 1 at the second piece.
    for (std::size_t i = 0; i < std::max(na.size(), nb.size()); ++i) {
        int c = CompareNombre(i < na.size() ? na[i] : "0", i < nb.size() ? nb[i] : "0");
        if (c != 0)
            return c;
    }
    return 0;
}

EtatMiseAJour LitFichierVersion(std::istream& fichier, std::string_view versionProgramme,
                                std::string* versionServeur) {
    EtatMiseAJour etat = EtatMiseAJour::SansLigneVersion;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        // Drops the CR of a CRLF line end, so that the version text carries no stray character.
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (!std::string_view(ligne).starts_with(kDebutLigneVersion))
            continue;
        std::string_view serveur = std::string_view(ligne).substr(kDebutLigneVersion.size());
        std::optional<int> ordre = CompareVersions(serveur, versionProgramme);
        // When either side is not a dotted number, any difference counts as newer: "4.1b" against
        // "4.1" gives Disponible.
        bool plusRecente = ordre ? *ordre > 0 : serveur != versionProgramme;
        // Every version line overwrites the state, so the last one decides.
        etat = plusRecente ? EtatMiseAJour::Disponible : EtatMiseAJour::AJour;
        if (versionServeur)
            *versionServeur = serveur;
    }
    return etat;
}

CTelechargement::CTelechargement(QObject* parent) : QObject(parent) {
    // Started only in Lance, so the single limit covers the whole download, redirects included.
    limite_.setSingleShot(true);
    limite_.setTimerType(Qt::PreciseTimer);
    connect(&limite_, &QTimer::timeout, this, [this] { Finit(false); });
}

CTelechargement::~CTelechargement() {
    FermeConnexion();
}

void CTelechargement::Lance(const QUrl& adresse, const QString& fichier,
                            std::chrono::milliseconds delai) {
    // A call made during a download is ignored and gets no `termine` of its own.
    if (enCours_)
        return;
    enCours_ = true;
    fichier_ = fichier;
    redirections_ = 0;
    limite_.start(delai);
    Connecte(adresse);
}

void CTelechargement::Connecte(const QUrl& adresse) {
    // Drops any previous connection, which is the case when a redirect is followed.
    FermeConnexion();
    const bool https = adresse.scheme() == QLatin1String("https");
    // Refuses an invalid address, an empty host, a scheme other than http or https, or https when
    // TLS is not available.
    if (!adresse.isValid() || adresse.host().isEmpty() ||
        (!https && adresse.scheme() != QLatin1String("http")) ||
        (https && !QSslSocket::supportsSsl())) {
        // Always after Lance has returned.
        QMetaObject::invokeMethod(
            this, [this] { Finit(false); }, Qt::QueuedConnection);
        return;
    }
    adresse_ = adresse;
    // The parse state starts afresh for each connection, so that a redirect's headers do not leak
    // into the next answer.
    recu_.clear();
    corps_.clear();
    etape_ = Etape::Entetes;
    statut_ = 0;
    longueur_ = -1;
    morceau_ = 0;
    morceaux_ = false;
    redirection_.clear();

    socket_ = new QSslSocket(this);
    // What Qt keeps unread is bounded too; the rest waits in the kernel.
    socket_->setReadBufferSize(16 * 1024);
    connect(socket_, &QSslSocket::readyRead, this, &CTelechargement::Recoit);
    connect(socket_, &QSslSocket::disconnected, this, &CTelechargement::FinDeConnexion);
    // A close by the server is treated as the end of the answer, because a body without a length
    // ends that way; any other error fails.
    connect(socket_, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError)
            FinDeConnexion();
        else
            Finit(false);
    });

    QByteArray hote = adresse.host(QUrl::FullyEncoded).toLatin1();
    // An IPv6 literal goes in brackets in the Host header.
    if (hote.contains(':'))
        hote = '[' + hote + ']';
    const int portDefaut = https ? 443 : 80;
    const int port = adresse.port(portDefaut);
    // The port appears in Host only when it is not the scheme's default, for example "h:8080".
    if (port != portDefaut)
        hote += ':' + QByteArray::number(port);
    QByteArray chemin = adresse.path(QUrl::FullyEncoded).toLatin1();
    if (chemin.isEmpty())
        chemin = "/";
    if (adresse.hasQuery())
        chemin += '?' + adresse.query(QUrl::FullyEncoded).toLatin1();
    // "Connection: close" makes the server end the connection after the answer, which ends a body
    // without a length; "identity" asks for no compression, which AnalyseEntetes would refuse.
    const QByteArray requete =
        "GET " + chemin + " HTTP/1.1\r\nHost: " + hote + "\r\nUser-Agent: Quorvel/" +
        QByteArray(Chaine(IDS_VERSION)) +
        "\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
    // Written once connected (or once the encryption is set up).
    if (https) {
        connect(socket_, &QSslSocket::encrypted, this,
                [this, requete] { socket_->write(requete); });
        socket_->connectToHostEncrypted(adresse.host(), static_cast<quint16>(port));
    } else {
        connect(socket_, &QSslSocket::connected, this,
                [this, requete] { socket_->write(requete); });
        socket_->connectToHost(adresse.host(), static_cast<quint16>(port));
    }
}

void CTelechargement::Recoit() {
    // Reads at most 16 KB at a time and parses after each read, so that a refusal stops reading at
    // once.
    while (socket_ && enCours_ && socket_->bytesAvailable() > 0) {
        recu_ += socket_->read(16 * 1024);
        if (!Analyse()) {
            Finit(false);
            return;
        }
        // The answer is handled as soon as it is complete; anything that still arrives is never
        // read.
        if (etape_ == Etape::Fini) {
            Reponse();
            return;
        }
    }
}

namespace {

// The line at the start of `tampon` without its CRLF (or LF), and its length
// with it; -1 when the line is not complete yet.
qsizetype Ligne(const QByteArray& tampon, QByteArray& ligne) {
    const qsizetype fin = tampon.indexOf('\n');
    if (fin < 0)
        return -1;
    ligne = tampon.left(fin);
    if (ligne.endsWith('\r'))
        ligne.chop(1);
    return fin + 1;
}

} // namespace

bool CTelechargement::Analyse() {
    for (;;) {
        switch (etape_) {
        case Etape::Entetes: {
            // Headers end at the first blank line, CRLF or bare LF, whichever comes first: "\n\n"
            // at 40 and "\r\n\r\n" at 100 give `fin` 40 and `saut` 2.
            qsizetype fin = recu_.indexOf("\r\n\r\n");
            qsizetype saut = 4;
            if (const qsizetype lf = recu_.indexOf("\n\n"); lf >= 0 && (fin < 0 || lf < fin)) {
                fin = lf;
                saut = 2;
            }
            if (fin < 0)
                return recu_.size() <= kTailleMaxEntetes;
            if (fin > kTailleMaxEntetes || !AnalyseEntetes(recu_.left(fin)))
                return false;
            // What remains in `recu_` is the start of the body, or of the next header block.
            recu_.remove(0, fin + saut);
            // An interim answer (100 Continue): the real one follows.
            if (statut_ >= 100 && statut_ < 200)
                break;
            // A redirect that has a Location ends without reading its body; a 3xx without one is
            // refused below.
            if (statut_ >= 300 && statut_ < 400 && !redirection_.isEmpty()) {
                etape_ = Etape::Fini;
                return true;
            }
            if (statut_ < 200 || statut_ > 299)
                return false;
            // A body announced too big is not waited for.
            if (longueur_ > kTailleMaximale)
                return false;
            etape_ = morceaux_ ? Etape::TailleMorceau : Etape::Corps;
            break;
        }
        case Etape::Corps: {
            // With a length, surplus bytes are cut off; without one, the body grows until
            // FinDeConnexion ends it.
            corps_ += recu_;
            recu_.clear();
            if (corps_.size() > kTailleMaximale)
                return false;
            if (longueur_ >= 0 && corps_.size() >= longueur_) {
                corps_.truncate(longueur_);
                etape_ = Etape::Fini;
            }
            return true;
        }
        case Etape::TailleMorceau: {
            QByteArray ligne;
            const qsizetype n = Ligne(recu_, ligne);
            // A size line that reaches 1024 bytes without its LF is refused.
            if (n < 0)
                return recu_.size() <= 1024;
            recu_.remove(0, n);
            const qsizetype extension = ligne.indexOf(';');
            bool ok = false;
            // The hexadecimal size comes before any ';' extension: "1a;x" gives 26.
            morceau_ =
                (extension < 0 ? ligne : ligne.left(extension)).trimmed().toLongLong(&ok, 16);
            if (!ok || morceau_ < 0 || morceau_ > kTailleMaximale)
                return false;
            etape_ = morceau_ == 0 ? Etape::Suite : Etape::Morceau;
            break;
        }
        case Etape::Morceau: {
            // Takes only what the current chunk still needs: with 26 left and 10 received, it
            // takes 10, leaves 16 and waits.
            const qsizetype n = std::min<qsizetype>(recu_.size(), morceau_);
            corps_ += recu_.left(n);
            recu_.remove(0, n);
            morceau_ -= n;
            if (corps_.size() > kTailleMaximale)
                return false;
            if (morceau_ > 0)
                return true;
            etape_ = Etape::FinMorceau;
            break;
        }
        case Etape::FinMorceau: {
            QByteArray ligne;
            const qsizetype n = Ligne(recu_, ligne);
            // The CRLF after the chunk data may still be in transit; more than 2 bytes without an
            // LF cannot be that empty line.
            if (n < 0)
                return recu_.size() <= 2;
            if (!ligne.isEmpty())
                return false;
            recu_.remove(0, n);
            etape_ = Etape::TailleMorceau;
            break;
        }
        case Etape::Suite: {
            // Trailer lines up to an empty one.
            QByteArray ligne;
            const qsizetype n = Ligne(recu_, ligne);
            if (n < 0)
                return recu_.size() <= kTailleMaxEntetes;
            recu_.remove(0, n);
            if (ligne.isEmpty()) {
                etape_ = Etape::Fini;
                return true;
            }
            break;
        }
        case Etape::Fini:
            return true;
        }
    }
}

bool CTelechargement::AnalyseEntetes(const QByteArray& entetes) {
    const QList<QByteArray> lignes = entetes.split('\n');
    // "HTTP/1.1 200 OK"
    const QList<QByteArray> etat = lignes.value(0).trimmed().split(' ');
    if (etat.size() < 2 || !etat[0].startsWith("HTTP/1."))
        return false;
    bool ok = false;
    statut_ = etat[1].toInt(&ok);
    // The code must be exactly three digits.
    if (!ok || etat[1].size() != 3)
        return false;
    // Reset for each header block, so that an interim answer's headers do not carry over.
    longueur_ = -1;
    morceaux_ = false;
    redirection_.clear();
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QByteArray ligne = lignes[i].trimmed();
        const qsizetype deuxPoints = ligne.indexOf(':');
        if (deuxPoints <= 0)
            return false;
        const QByteArray nom = ligne.left(deuxPoints).trimmed().toLower();
        const QByteArray valeur = ligne.mid(deuxPoints + 1).trimmed();
        if (nom == "content-length") {
            longueur_ = valeur.toLongLong(&ok);
            if (!ok || longueur_ < 0)
                return false;
        } else if (nom == "transfer-encoding") {
            // "chunked" anywhere in the value, in any case, switches to chunk parsing.
            morceaux_ = valeur.toLower().contains("chunked");
        } else if (nom == "location") {
            redirection_ = valeur;
        } else if (nom == "content-encoding" && valeur.toLower() != "identity") {
            return false; // compression that was not asked for
        }
    }
    return true;
}

void CTelechargement::FinDeConnexion() {
    if (!enCours_ || !socket_)
        return;
    // The rest of what came before the end; it may end the download, or
    // follow a redirection on a new connection.
    const QSslSocket* socket = socket_;
    Recoit();
    // Recoit may have ended the download, or replaced `socket_` by following a redirect; this end
    // then belongs to an older connection.
    if (!enCours_ || socket_ != socket)
        return;
    // A body without a length ends with the connection.
    if (etape_ == Etape::Corps && longueur_ < 0 && !morceaux_)
        etape_ = Etape::Fini;
    if (etape_ == Etape::Fini)
        Reponse();
    else
        Finit(false);
}

void CTelechargement::Reponse() {
    if (statut_ >= 300 && statut_ < 400) {
        const QUrl suivante = adresse_.resolved(QUrl::fromEncoded(redirection_));
        const bool moinsSure = adresse_.scheme() == QLatin1String("https") &&
                               suivante.scheme() != QLatin1String("https");
        // The counter is reset only in Lance, so it counts across the whole chain: the sixth
        // redirect fails.
        if (++redirections_ > kMaxRedirections || moinsSure) {
            Finit(false);
            return;
        }
        Connecte(suivante);
        return;
    }
    bool reussi = statut_ >= 200 && statut_ <= 299;
    if (reussi) {
        contenu_ = corps_;
        // The copy is kept when the cache can take it; the answer holds
        // either way.
        QDir().mkpath(QFileInfo(fichier_).absolutePath());
        RemplaceFichier(
            QFile::encodeName(fichier_).toStdString(),
            std::string_view(corps_.constData(), static_cast<std::size_t>(corps_.size())));
    }
    Finit(reussi);
}

void CTelechargement::FermeConnexion() {
    if (!socket_)
        return;
    QSslSocket* socket = socket_;
    // Cleared and disconnected before the abort, so that signals the socket emits while aborting
    // do not reach this object.
    socket_ = nullptr;
    socket->disconnect(this);
    // At once: nothing more is read, whatever the server still sends.
    socket->abort();
    // Deleted later, because the call may come from within one of the socket's own signals.
    socket->deleteLater();
}

void CTelechargement::Finit(bool reussi) {
    // The guard makes the timer, socket errors and the normal end all lead to a single `termine`
    // per download.
    if (!enCours_)
        return;
    enCours_ = false;
    limite_.stop();
    FermeConnexion();
    recu_.clear();
    // Squeezing releases the buffers' reserved memory as well as their contents.
    recu_.squeeze();
    corps_.clear();
    corps_.squeeze();
    etape_ = Etape::Fini;
    emit termine(reussi);
}

} // namespace quorvel
