#include "desktop/CanalLocal.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorvel {

namespace {

// Long enough for a request with a text (a typed form), short enough that a
// peer that sends no line is soon let go.
constexpr qint64 kLongueurMax = 1024;

// Creates `dossier` with mode 0700 if needed; false when it exists but
// belongs to someone else or is not a plain folder.
bool DossierPrive(const QString& dossier) {
    QByteArray chemin = QFile::encodeName(dossier);
    if (mkdir(chemin.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (lstat(chemin.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return false;
    if ((st.st_mode & 077) != 0 && chmod(chemin.constData(), 0700) != 0)
        return false;
    return true;
}

bool MemeUtilisateur(int fd) {
    ucred pair{};
    socklen_t taille = sizeof pair;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &pair, &taille) == 0 && pair.uid == getuid();
}

} // namespace

QString CheminCanalLocal() {
    QString base = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return QStringLiteral("/tmp/quorvel-%1/canal").arg(getuid());
    return base + QStringLiteral("/quorvel/canal");
}

bool EnvoieRequeteCanal(const QString& chemin, const QByteArray& ligne, long long* reponse,
                        int delaiMs) {
    if (ligne.size() >= kLongueurMax || ligne.contains('\n'))
        return false;
    QLocalSocket socket;
    socket.connectToServer(chemin);
    if (!socket.waitForConnected(delaiMs))
        return false;
    socket.write(ligne + '\n');
    if (!socket.waitForBytesWritten(delaiMs))
        return false;
    QByteArray recu;
    while (!recu.contains('\n')) {
        if (!socket.waitForReadyRead(delaiMs))
            return false;
        recu += socket.readAll();
    }
    bool nombre = false;
    const long long valeur = recu.left(recu.indexOf('\n')).toLongLong(&nombre);
    if (!nombre)
        return false;
    if (reponse)
        *reponse = valeur;
    return true;
}

CCanalLocal::CCanalLocal(Traitement traitement, QObject* parent)
    : QObject(parent), traitement_(std::move(traitement)) {}

CCanalLocal::~CCanalLocal() {
    Ferme();
}

bool CCanalLocal::Ecoute(const QString& chemin) {
    if (ecoute_ >= 0)
        return false;
    if (!DossierPrive(QFileInfo(chemin).path()))
        return false;
    const QByteArray nom = QFile::encodeName(chemin);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(nom.size()) >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));
    if (QFileInfo::exists(chemin)) {
        // Only a socket that refuses the connection was left by a run that
        // was killed. One that accepts it, or whose queue is full (EAGAIN),
        // belongs to an instance that is running: it is never taken. Nor is
        // anything else than a socket in its place.
        struct stat st;
        if (lstat(nom.constData(), &st) != 0 || !S_ISSOCK(st.st_mode))
            return false;
        const int essai = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (essai < 0)
            return false;
        const bool refuse =
            ::connect(essai, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 &&
            errno == ECONNREFUSED;
        close(essai);
        if (!refuse)
            return false;
        unlink(nom.constData());
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        chmod(nom.constData(), 0600) != 0 || listen(fd, kMaxClients) != 0) {
        close(fd);
        return false;
    }
    ecoute_ = fd;
    chemin_ = chemin;
    notifieur_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifieur_, &QSocketNotifier::activated, this, &CCanalLocal::Accepte);
    reprise_ = new QTimer(this);
    reprise_->setSingleShot(true);
    connect(reprise_, &QTimer::timeout, this, [this] {
        notifieur_->setEnabled(nbClients_ < kMaxClients);
        Accepte();
    });
    return true;
}

void CCanalLocal::Ferme() {
    if (ecoute_ < 0)
        return;
    delete notifieur_;
    notifieur_ = nullptr;
    close(ecoute_);
    ecoute_ = -1;
    unlink(QFile::encodeName(chemin_).constData());
    // The peers still connected go with the channel.
    for (QLocalSocket* client : findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly)) {
        client->disconnect(this);
        delete client;
    }
}

// The queue is left alone for a while: whatever made accept fail (no
// descriptor left, no memory) may pass, and the socket stays open meanwhile.
void CCanalLocal::Pause() {
    notifieur_->setEnabled(false);
    reprise_->start(kPauseAcceptationMs);
}

void CCanalLocal::Accepte() {
    while (ecoute_ >= 0 && nbClients_ < kMaxClients) {
        int fd = accept4(ecoute_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                Pause();
            return;
        }
        if (!MemeUtilisateur(fd)) {
            close(fd);
            continue;
        }
        auto* client = new QLocalSocket(this);
        if (!client->setSocketDescriptor(fd)) {
            delete client;
            close(fd);
            continue;
        }
        ++nbClients_;
        connect(client, &QObject::destroyed, this, [this] {
            --nbClients_;
            if (notifieur_ && !reprise_->isActive())
                notifieur_->setEnabled(true);
        });
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        auto* inactif = new QTimer(client);
        inactif->setObjectName(QStringLiteral("inactif"));
        inactif->setSingleShot(true);
        connect(inactif, &QTimer::timeout, client, [client] {
            client->abort();
            client->deleteLater();
        });
        inactif->start(attenteInactif_);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { Lit(client); });
        if (client->bytesAvailable() > 0)
            Lit(client);
    }
    // Full: the next peers wait in the socket's queue until one leaves.
    if (notifieur_ && nbClients_ >= kMaxClients)
        notifieur_->setEnabled(false);
}

void CCanalLocal::Lit(QLocalSocket* socket) {
    // A request is being answered for this peer (a message box is open): its
    // next lines wait until the answer has been sent, so answers keep the
    // order of the requests.
    if (socket->property("occupe").toBool())
        return;
    QPointer<QLocalSocket> client(socket);
    auto* inactif = client->findChild<QTimer*>(QStringLiteral("inactif"));
    bool repondu = false;
    while (client && client->canReadLine()) {
        const QByteArray ligne = client->readLine(kLongueurMax + 1);
        std::optional<RequeteCanal> requete;
        if (ligne.endsWith('\n'))
            requete = LitRequete(std::string_view(ligne.constData(), ligne.size() - 1));
        if (!requete) {
            client->disconnectFromServer();
            return;
        }
        // The handler may run a message box; the client waits for its answer
        // and is not idle meanwhile.
        inactif->stop();
        client->setProperty("occupe", true);
        long long resultat = 0;
        if (!requete->texte)
            resultat = traitement_(requete->message, requete->w, requete->l);
        else if (traitementTexte_)
            resultat = traitementTexte_(requete->message, QString::fromStdString(*requete->texte));
        if (!client)
            return; // the client went away meanwhile
        client->setProperty("occupe", false);
        client->write(QByteArray::number(resultat) + '\n');
        client->flush();
        repondu = true;
    }
    if (!client)
        return;
    if (client->bytesAvailable() > kLongueurMax)
        client->disconnectFromServer(); // no line in sight: not one of our clients
    else if (repondu || !inactif->isActive())
        // The time a peer may take runs from its last answer: bytes that
        // trickle in without ending a line do not keep it (16 such peers
        // would hold the channel).
        inactif->start(attenteInactif_);
}

} // namespace quorvel
