// Requests from other programs. Linux has no window messages, so the program
// listens on a local socket that only its own user can reach:
// $XDG_RUNTIME_DIR/quorvel/canal (else /tmp/quorvel-<uid>/canal), in a folder
// of mode 0700, and a peer of another user is refused. A request is one line
// "<message> [<wparam> [<lparam>]]" in decimal; the answer is one line with the
// message's result, e.g. "2026\n" -> "12345\n". A request may carry a text
// instead of the numbers: '2027 "je mange"' (platform/RequeteCanal.h).
//
// Whatever the peers do, the channel stays open for the whole run: a failed
// accept (no descriptor left) pauses accepting and tries again later, at most
// kMaxClients peers are served at once (the next ones wait in the queue of
// the socket), and a peer that sends nothing for a while is let go.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "platform/RequeteCanal.h"

class QLocalSocket;
class QSocketNotifier;
class QTimer;

namespace quorvel {

// The channel's socket for the current user.
QString CheminCanalLocal();

// Sends one request line (without its line feed) to the program listening
// at `chemin` and waits at most `delaiMs` for the answer. False when nobody
// answers there (no program, or it did not answer in time).
bool EnvoieRequeteCanal(const QString& chemin, const QByteArray& ligne,
                        long long* reponse = nullptr, int delaiMs = 2000);

class CCanalLocal : public QObject {
    Q_OBJECT
public:
    using Traitement = std::function<long long(int message, long long w, long long l)>;
    using TraitementTexte = std::function<long long(int message, const QString& texte)>;

    static constexpr int kMaxClients = 16;
    static constexpr int kAttenteInactifMs = 5000;
    static constexpr int kPauseAcceptationMs = 250;

    explicit CCanalLocal(Traitement traitement, QObject* parent = nullptr);
    ~CCanalLocal() override;

    // Who answers the requests that carry a text; without one they are
    // answered 0.
    void SetTraitementTexte(TraitementTexte traitement) {
        traitementTexte_ = std::move(traitement);
    }

    // Listens at `chemin`. False when the folder is not private to the user
    // or when another running instance already answers there; the program
    // then runs without the channel.
    bool Ecoute(const QString& chemin = CheminCanalLocal());
    QString Chemin() const { return chemin_; }

    // How long a peer may stay silent before it is let go (tests shorten it).
    void SetAttenteInactif(int ms) { attenteInactif_ = ms; }
    int NbClients() const { return nbClients_; }
    bool EnEcoute() const { return ecoute_ >= 0; }

private:
    void Accepte();
    void Pause();
    void Lit(QLocalSocket* client);
    void Ferme();

    Traitement traitement_;
    TraitementTexte traitementTexte_;
    QString chemin_;
    int ecoute_ = -1;
    QSocketNotifier* notifieur_ = nullptr;
    QTimer* reprise_ = nullptr;
    int nbClients_ = 0;
    int attenteInactif_ = kAttenteInactifMs;
};

} // namespace quorvel
