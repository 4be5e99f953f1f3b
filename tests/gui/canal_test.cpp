// The local channel under load and faults: many peers at once, silent peers,
// no file descriptor left, and the request lines it accepts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "desktop/CanalLocal.h"

using namespace quorvel;

namespace {

TEST(Canal, LignesDeRequete) {
    struct Cas {
        std::string ligne;
        bool valide;
        int message = 0;
        long long w = 0, l = 0;
        std::optional<std::string> texte = std::nullopt;
    } cas[] = {
        {"2026", true, 2026},
        {"  2025\t 1  -2 \r", true, 2025, 1, -2},
        {"65535 9223372036854775807 -9223372036854775808", true, 65535, 9223372036854775807LL,
         -9223372036854775807LL - 1},
        {"+7", true, 7},
        {"", false},
        {"   ", false},
        {"1 2 3 4", false},
        {"65536", false},
        {"-1", false},
        {"20x26", false},
        {"1 9223372036854775808", false},
        {"1 -", false},
        {std::string("2026\0", 5), false},
        // A text in place of the numbers.
        {"2027 \"je mange\"", true, 2027, 0, 0, "je mange"},
        {"2027 \"\"  ", true, 2027, 0, 0, ""},
        {"2027\t\"a\\\\b\\\"c\\nd\\re\\tf\"", true, 2027, 0, 0, "a\\b\"c\nd\re\tf"},
        {"2027 \"que nous soyons\xC3\xA9\"", true, 2027, 0, 0, "que nous soyons\xC3\xA9"},
        {"2027 \"ouvert", false},
        {"2027 \"a\" 1", false},
        {"2027 1 \"a\"", false},
        {"2027 \"a\\x\"", false},
        {"2027 \"a\\", false},
        {std::string("2027 \"a\0b\"", 10), false},
        {"\"a\"", false},
        {"65536 \"a\"", false},
    };
    for (const Cas& c : cas) {
        auto r = LitRequete(c.ligne);
        ASSERT_EQ(r.has_value(), c.valide) << c.ligne;
        if (r) {
            EXPECT_EQ(r->message, c.message) << c.ligne;
            EXPECT_EQ(r->w, c.w) << c.ligne;
            EXPECT_EQ(r->l, c.l) << c.ligne;
            EXPECT_EQ(r->texte, c.texte) << c.ligne;
        }
    }
    // Whatever the text holds, the line written for it reads back as it.
    for (const std::string texte : {"", "je mange", "\"\\\n\r\t\"", "\\n", "a\"b"}) {
        auto r = LitRequete(EcritRequete(2027, texte));
        ASSERT_TRUE(r && r->texte) << texte;
        EXPECT_EQ(*r->texte, texte);
        EXPECT_EQ(r->message, 2027);
    }
}

// A peer of the channel with a plain socket, driven from the test's loop.
class CPair {
public:
    CPair() = default;
    CPair(const CPair&) = delete;
    CPair& operator=(const CPair&) = delete;
    ~CPair() { Ferme(); }
    // Connects without waiting; false while the channel's queue is full.
    bool Connecte(const QString& chemin) {
        if (fd_ < 0)
            fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0)
            return false;
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        QByteArray nom = QFile::encodeName(chemin);
        std::memcpy(a.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));
        connecte_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        return connecte_;
    }
    bool Connecte() const { return connecte_; }
    void Envoie(const char* texte) {
        [[maybe_unused]] ssize_t n = send(fd_, texte, std::strlen(texte), MSG_NOSIGNAL);
    }
    // Reads what has come; false once the channel has closed the connection.
    bool Recoit() {
        char tampon[256];
        while (true) {
            ssize_t n = recv(fd_, tampon, sizeof tampon, 0);
            if (n > 0)
                recu.append(tampon, static_cast<std::size_t>(n));
            else if (n == 0)
                return !(ferme = true);
            else
                return true;
        }
    }
    void Ferme() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }
    std::string recu;
    bool ferme = false;

private:
    int fd_ = -1;
    bool connecte_ = false;
};

// Runs the event loop until `fini` holds or `ms` have passed.
bool Attend(const std::function<bool()>& fini, int ms) {
    QElapsedTimer montre;
    montre.start();
    while (!fini()) {
        if (montre.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        usleep(1000);
    }
    return true;
}

class CanalSousCharge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        chemin = dossier.path() + "/canal/c";
        canal.SetAttenteInactif(300);
        ASSERT_TRUE(canal.Ecoute(chemin));
    }
    QTemporaryDir dossier;
    QString chemin;
    CCanalLocal canal{[](int message, long long, long long) { return message * 2LL; }};
};

// Forty peers at once, each sending one request and staying connected: at
// most 16 are served at a time, the others wait their turn, and each silent
// peer is let go so that the next one gets its answer.
TEST_F(CanalSousCharge, BeaucoupDeClientsServisChacunSonTour) {
    std::vector<CPair> pairs(40);
    int maxClients = 0;
    bool tous = Attend(
        [&] {
            maxClients = std::max(maxClients, canal.NbClients());
            bool fini = true;
            for (CPair& p : pairs) {
                if (!p.Connecte()) {
                    if (p.Connecte(chemin))
                        p.Envoie("21\n");
                    fini = false;
                    continue;
                }
                p.Recoit();
                fini = fini && p.recu == "42\n";
            }
            return fini;
        },
        15000);
    EXPECT_TRUE(tous);
    EXPECT_LE(maxClients, CCanalLocal::kMaxClients);
    EXPECT_GE(maxClients, 2);
    // Silent, they are all let go in the end.
    EXPECT_TRUE(Attend([&] { return canal.NbClients() == 0; }, 3000));
    for (CPair& p : pairs) {
        p.Recoit();
        EXPECT_TRUE(p.ferme);
    }
}

// A second instance takes the channel's place only from a run that was
// killed (the socket refuses connections): not while the running one's
// queue is full, nor when something else than a socket is there.
TEST_F(CanalSousCharge, UnSecondCanalNePrendQueLaPlaceDUnCanalMort) {
    // The queue fills while the channel's loop does not run.
    std::vector<CPair> file(CCanalLocal::kMaxClients * 4);
    std::size_t n = 0;
    while (n < file.size() && file[n].Connecte(chemin))
        ++n;
    ASSERT_LT(n, file.size()) << "the queue never filled";
    CCanalLocal second([](int, long long, long long) { return -1LL; });
    EXPECT_FALSE(second.Ecoute(chemin));
    file.clear();
    CPair pair;
    ASSERT_TRUE(Attend([&] { return pair.Connecte() || pair.Connecte(chemin); }, 3000));
    pair.Envoie("21\n");
    EXPECT_TRUE(Attend([&] { return pair.Recoit() && pair.recu == "42\n"; }, 3000))
        << "the first channel no longer answers";

    // A socket nobody listens on any more is taken; a file never is.
    const QString mort = dossier.path() + "/canal/mort", fichier = dossier.path() + "/canal/f";
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray nom = QFile::encodeName(mort);
        std::memcpy(a.sun_path, nom.constData(), static_cast<std::size_t>(nom.size()));
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        close(fd);
    }
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a moi");
    f.close();
    CCanalLocal troisieme([](int, long long, long long) { return -1LL; });
    EXPECT_FALSE(troisieme.Ecoute(fichier));
    EXPECT_TRUE(QFile::exists(fichier));
    EXPECT_TRUE(troisieme.Ecoute(mort));
}

// Requests that are not lines of numbers, or no line at all, end the
// connection; the channel goes on for the others.
TEST_F(CanalSousCharge, PairsQuiNeParlentPasLeProtocole) {
    const std::string longue(300, '1');
    const char* envois[] = {"bonjour\n", "1 2 3 4\n", "", "123456789012345678901234567890",
                            longue.c_str()};
    std::vector<CPair> pairs(std::size(envois));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        ASSERT_TRUE(pairs[i].Connecte(chemin));
        pairs[i].Envoie(envois[i]);
    }
    EXPECT_TRUE(Attend(
        [&] {
            bool tousFermes = true;
            for (CPair& p : pairs)
                tousFermes = !p.Recoit() && tousFermes;
            return tousFermes;
        },
        3000));
    for (CPair& p : pairs)
        EXPECT_EQ(p.recu, "");
    CPair poli;
    ASSERT_TRUE(poli.Connecte(chemin));
    poli.Envoie("1\n2 0 0\n");
    EXPECT_TRUE(Attend([&] { return poli.Recoit() && poli.recu == "2\n4\n"; }, 3000));
}

// Sixteen peers that trickle a byte at a time and never end a line: the
// time a peer may take counts from its last answer, not from its last byte,
// so they are let go at the idle limit and a real request gets its answer.
TEST_F(CanalSousCharge, DesPairsQuiEgrenentLeurRequeteNeBloquentPasLeCanal) {
    std::vector<CPair> lents(CCanalLocal::kMaxClients);
    for (CPair& p : lents)
        ASSERT_TRUE(p.Connecte(chemin));
    ASSERT_TRUE(Attend([&] { return canal.NbClients() == CCanalLocal::kMaxClients; }, 3000));
    CPair poli;
    QElapsedTimer montre;
    montre.start();
    qint64 dernierOctet = -1000;
    bool repondu = Attend(
        [&] {
            // A byte every 100 ms, well within the idle limit of 300 ms.
            if (montre.elapsed() - dernierOctet >= 100) {
                dernierOctet = montre.elapsed();
                for (CPair& p : lents)
                    if (!p.ferme) {
                        p.Envoie("1");
                        p.Recoit();
                    }
            }
            if (!poli.Connecte() && poli.Connecte(chemin))
                poli.Envoie("21\n");
            return poli.Recoit() && poli.recu == "42\n";
        },
        3000);
    EXPECT_TRUE(repondu) << "the trickling peers held the channel";
}

int DescripteursOuverts() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d))
            ++n;
        closedir(d);
    }
    return n;
}

// No descriptor left when a peer comes: the channel keeps its socket,
// waits, and serves the peer once descriptors are free again.
TEST_F(CanalSousCharge, SansDescripteurLibreLeCanalAttendPuisRepond) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers test whether memory is readable through a pipe; with no
    // descriptor left they report valid objects as invalid.
    GTEST_SKIP() << "no descriptor left for the sanitizers' own checks";
#endif
    rlimit avant{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &avant), 0);
    rlimit bas = avant;
    bas.rlim_cur = static_cast<rlim_t>(DescripteursOuverts() + 16);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &bas), 0);

    CPair pair;
    ASSERT_TRUE(pair.Connecte(chemin));
    std::vector<int> bouchons;
    for (int fd; (fd = dup(0)) >= 0;)
        bouchons.push_back(fd);
    ASSERT_EQ(errno, EMFILE);
    pair.Envoie("5\n");
    // Accepting fails meanwhile; the channel must neither spin nor give up.
    Attend([] { return false; }, 800);
    EXPECT_TRUE(canal.EnEcoute());
    EXPECT_TRUE(QFile::exists(chemin));
    pair.Recoit();
    EXPECT_EQ(pair.recu, "");

    for (int fd : bouchons)
        close(fd);
    setrlimit(RLIMIT_NOFILE, &avant);
    EXPECT_TRUE(Attend([&] { return pair.Recoit() && pair.recu == "10\n"; }, 3000));
    CPair suivant;
    ASSERT_TRUE(suivant.Connecte(chemin));
    suivant.Envoie("6\n");
    EXPECT_TRUE(Attend([&] { return suivant.Recoit() && suivant.recu == "12\n"; }, 3000));
}

} // namespace
