// Requests from other programs. Linux has no window messages, so the program
// listens on a local socket that only its own user can reach:
// $XDG_RUNTIME_DIR/quorvel/canal (else /tmp/quorvel-<uid>/canal), in a folder
// of mode 0700, and a peer of another user is refused. A request is one line
// "<message> [<wparam> [<lparam>]]" in decimal; the answer is one line with the
// message's result, e.g. "2026\n" -> "12345\n".
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace quorvel {

// The channel's socket for the current user.
QString CheminCanalLocal();

class CCanalLocal : public QObject {
    Q_OBJECT
public:
    using Traitement = std::function<long long(int message, long long w, long long l)>;

    explicit CCanalLocal(Traitement traitement, QObject* parent = nullptr);
    ~CCanalLocal() override;

    // Listens at `chemin`. False when the folder is not private to the user
    // or when another running instance already answers there; the program
    // then runs without the channel.
    bool Ecoute(const QString& chemin = CheminCanalLocal());
    QString Chemin() const { return chemin_; }

private:
    void Accepte();
    void Lit(QLocalSocket* client);

    Traitement traitement_;
    QLocalServer* serveur_ = nullptr;
    QString chemin_;
};

} // namespace quorvel
