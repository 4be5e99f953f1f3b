/*
 * Implements the local request channel. Ecoute makes the socket's folder private, gives up when a
 * live instance already answers at the path, removes a stale socket file and then listens. Accepte
 * refuses peers of other users and wires each kept client to Lit. Lit reads complete lines, turns
 * each into up to three numbers, calls the handler and writes its result back as one decimal line.
 */
#include "platform/qt/CanalLocal.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

// Caps the bytes taken for one request line and the bytes that may wait without a line feed.
constexpr qint64 kLongueurMax = 128;

// Creates `dossier` with mode 0700 if needed; false when it exists but
// belongs to someone else or is not a plain folder.
bool DossierPrive(const QString& dossier) {
    QByteArray chemin = QFile::encodeName(dossier);
    if (mkdir(chemin.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    // lstat does not follow a link, so a symbolic link in place of the folder is refused, as is a
    // folder owned by another uid.
    if (lstat(chemin.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return false;
    if ((st.st_mode & 077) != 0 && chmod(chemin.constData(), 0700) != 0)
        return false;
    return true;
}

bool MemeUtilisateur(QLocalSocket* client) {
    ucred pair{};
    socklen_t taille = sizeof pair;
    int fd = static_cast<int>(client->socketDescriptor());
    // SO_PEERCRED gives the credentials of the connecting process; a missing descriptor or a
    // failed query refuses the peer.
    return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &pair, &taille) == 0 &&
           pair.uid == getuid();
}

} // namespace

QString CheminCanalLocal() {
    QString base = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return QStringLiteral("/tmp/quorvel-%1/canal").arg(getuid());
    return base + QStringLiteral("/quorvel/canal");
}

CCanalLocal::CCanalLocal(Traitement traitement, QObject* parent)
    : QObject(parent), traitement_(std::move(traitement)) {}

CCanalLocal::~CCanalLocal() {
    if (serveur_)
        serveur_->close(); // removes the socket file
}

bool CCanalLocal::Ecoute(const QString& chemin) {
    if (serveur_)
        return false;
    if (!DossierPrive(QFileInfo(chemin).path()))
        return false;
    // A socket file that accepts a connection within 200 ms belongs to a running instance. One
    // that does not is removed before listening.
    if (QFileInfo::exists(chemin)) {
        QLocalSocket essai;
        essai.connectToServer(chemin);
        if (essai.waitForConnected(200))
            return false;                   // another instance answers there
        QLocalServer::removeServer(chemin); // left by a run that was killed
    }
    auto* serveur = new QLocalServer(this);
    serveur->setSocketOptions(QLocalServer::UserAccessOption);
    if (!serveur->listen(chemin)) {
        delete serveur;
        return false;
    }
    serveur_ = serveur;
    chemin_ = chemin;
    // Connected only after serveur_ is set, because Accepte reads it.
    connect(serveur_, &QLocalServer::newConnection, this, &CCanalLocal::Accepte);
    return true;
}

void CCanalLocal::Accepte() {
    while (QLocalSocket* client = serveur_->nextPendingConnection()) {
        // Connected before the user check, so refused and kept sockets alike are deleted once they
        // report disconnection.
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        if (!MemeUtilisateur(client)) {
            client->abort();
            continue;
        }
        connect(client, &QLocalSocket::readyRead, this, [this, client] { Lit(client); });
        // Bytes may be buffered before readyRead was connected; they are read now instead of
        // waiting for more data.
        if (client->bytesAvailable() > 0)
            Lit(client);
    }
}

void CCanalLocal::Lit(QLocalSocket* socket) {
    // Guards against deletion of the socket while the handler runs, since deleteLater can take
    // effect in a nested event loop.
    QPointer<QLocalSocket> client(socket);
    while (client && client->canReadLine()) {
        // Blanks are collapsed and trimmed before splitting, e.g. " 2026  5 -3" gives 2026, 5 and
        // -3. An empty line gives one empty field, which fails to convert.
        QList<QByteArray> champs = client->readLine(kLongueurMax).simplified().split(' ');
        bool ok = champs.size() <= 3;
        long long valeurs[3] = {0, 0, 0};
        for (qsizetype i = 0; ok && i < champs.size(); ++i)
            valeurs[i] = champs[i].toLongLong(&ok);
        // Any malformed line, or a message outside 0 to 65535, closes the connection with no
        // answer.
        if (!ok || valeurs[0] < 0 || valeurs[0] > 0xFFFF) {
            client->disconnectFromServer();
            return;
        }
        // The handler may run a message box; the client waits for its answer.
        long long resultat = traitement_(static_cast<int>(valeurs[0]), valeurs[1], valeurs[2]);
        if (!client)
            return; // the client went away meanwhile
        client->write(QByteArray::number(resultat) + '\n');
        client->flush();
    }
    if (client && client->bytesAvailable() > kLongueurMax)
        client->disconnectFromServer(); // no line in sight: not one of our clients
}

} // namespace quorvel
