// The update check against a hostile server on 127.0.0.1: whatever the
// server does, the download ends within its limit and the connection is
// closed then, so that nothing keeps reading, growing or holding the exit.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "pages/MiseAJour.h"

using namespace quorvel;

namespace {

// A server of one connection in a thread of its own, speaking raw bytes:
// after the request, `envoie(n)` gives the bytes of its n-th write (empty:
// nothing more for now). It notes when the client closes the connection.
class CServeurHostile {
public:
    explicit CServeurHostile(std::function<std::string(int)> envoie) : envoie_(std::move(envoie)) {
        ecoute_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t l = sizeof a;
        EXPECT_EQ(bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        EXPECT_EQ(listen(ecoute_, 4), 0);
        getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &l);
        port_ = ntohs(a.sin_port);
        fil_ = std::thread([this] { Sert(); });
    }
    // Setting arret_ ends each of Sert's loops within one poll timeout (20 ms while waiting for a
    // client, 5 or 50 ms after). The thread is joined before the socket is closed, so it never
    // polls a closed descriptor.
    ~CServeurHostile() {
        arret_ = true;
        shutdown(ecoute_, SHUT_RDWR);
        fil_.join();
        close(ecoute_);
    }
    QUrl Adresse() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/v.txt").arg(port_)); }
    bool Ferme() const { return ferme_; }
    long long Envoyes() const { return envoyes_; }

private:
    // Only one connection is ever accepted. It is non-blocking, so recv and send return at once
    // and arret_ is checked on every turn. Answers start only once the blank line ending the
    // request has arrived. envoie_ is asked for a new write only when the previous one has gone
    // out entirely, and n grows on each call, even when the answer is empty.
    void Sert() {
        pollfd p{ecoute_, POLLIN, 0};
        while (!arret_ && poll(&p, 1, 20) == 0) {
        }
        if (arret_)
            return;
        const int fd = accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        std::string requete, attente;
        int n = 0;
        while (!arret_) {
            char tampon[4096];
            const ssize_t lus = recv(fd, tampon, sizeof tampon, 0);
            // A zero read means the client closed the connection, and any error other than
            // would-block counts the same way. This is what Ferme reports.
            if (lus == 0 || (lus < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                ferme_ = true;
                break;
            }
            if (lus > 0)
                requete.append(tampon, static_cast<std::size_t>(lus));
            if (requete.find("\r\n\r\n") != std::string::npos) {
                if (attente.empty())
                    attente = envoie_(n++);
                if (!attente.empty()) {
                    // MSG_NOSIGNAL turns writing to a client that has gone into an EPIPE error
                    // instead of a SIGPIPE that would end the test process.
                    const ssize_t e = send(fd, attente.data(), attente.size(), MSG_NOSIGNAL);
                    if (e < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                        ferme_ = true;
                        break;
                    }
                    if (e > 0) {
                        // A partial send drops only the bytes that went out, and envoyes_ counts
                        // only bytes actually sent.
                        attente.erase(0, static_cast<std::size_t>(e));
                        envoyes_ += e;
                    }
                }
            }
            // Writes as fast as the client reads; otherwise waits for it.
            pollfd q{fd, static_cast<short>(POLLIN | (attente.empty() ? 0 : POLLOUT)), 0};
            // With nothing pending, the short timeout asks envoie_ again soon. With bytes pending,
            // the thread waits until the client reads.
            poll(&q, 1, attente.empty() ? 5 : 50);
        }
        close(fd);
    }

    std::function<std::string(int)> envoie_;
    int ecoute_ = -1;
    int port_ = 0;
    std::thread fil_;
    std::atomic<bool> arret_{false};
    std::atomic<bool> ferme_{false};
    std::atomic<long long> envoyes_{0};
};

// Each case keeps the response from ever ending. With a 700 ms limit, termine must come within 5 s
// and less than 3 s after the start, with a false first argument. The client must close the
// connection, and no v.txt may be left.
TEST(MiseAJourHostile, LaConnexionEstFermeeALaLimiteOuAuRefus) {
    const std::string entete = "HTTP/1.1 200 OK\r\n";
    const std::string ligneEntete = "X-Remplissage: " + std::string(1000, 'a') + "\r\n";
    const std::string blocCorps(16384, '#');
    std::string blocEntetes;
    // Each line is 1018 bytes, so 65 of them, 66170 bytes, go into each write.
    while (blocEntetes.size() < 65536)
        blocEntetes += ligneEntete;
    const struct {
        const char* nom;
        std::function<std::string(int)> envoie;
    } cas[] = {
        {"en-tetes sans fin", [&](int n) { return n == 0 ? entete : blocEntetes; }},
        {"corps sans fin",
         [&](int n) { return n == 0 ? entete + "Connection: close\r\n\r\n" : blocCorps; }},
        {"serveur muet apres la ligne d'etat",
         [&](int n) { return n == 0 ? entete : std::string(); }},
        {"corps au goutte-a-goutte",
         [&](int n) {
             // The blank line ends the headers without a length, so the body runs until the
             // connection closes. The sleep runs in the server thread, which spaces the bytes 50
             // ms apart.
             if (n == 0)
                 return entete + "\r\n";
             std::this_thread::sleep_for(std::chrono::milliseconds(50));
             return std::string("#");
         }},
    };
    QTemporaryDir dossier;
    for (const auto& c : cas) {
        // A fresh server and download for each case, so no connection or state carries over to the
        // next.
        CServeurHostile serveur(c.envoie);
        CTelechargement telechargement;
        QSignalSpy fin(&telechargement, &CTelechargement::termine);
        QElapsedTimer montre;
        montre.start();
        telechargement.Lance(serveur.Adresse(), dossier.filePath("v.txt"),
                             std::chrono::milliseconds(700));
        // wait runs the event loop, which is what lets the download progress and time out.
        ASSERT_TRUE(fin.wait(5000)) << c.nom;
        EXPECT_LT(montre.elapsed(), 3000) << c.nom;
        EXPECT_FALSE(fin.at(0).at(0).toBool()) << c.nom;
        // The connection goes with the download, not at the end of the program.
        while (!serveur.Ferme() && montre.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(serveur.Ferme()) << c.nom << ": " << serveur.Envoyes() << " bytes sent";
        EXPECT_FALSE(QFile::exists(dossier.filePath("v.txt"))) << c.nom;
    }
}

} // namespace
