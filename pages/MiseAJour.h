// The update check: the download of the server's version file into the
// cache, and its reading.
//
// The file is a text of lines; the lines that begin with "#version=" (with
// that case, nothing before it) carry the version of the latest release, and
// the last of them counts. When both it and the program's version are
// dotted numbers (4.0.1) they are compared number by number, so that an
// older server version does not announce an update; any other text only
// compares equal or not.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

enum class EtatMiseAJour {
    SansLigneVersion, // no "#version=" line
    AJour,            // the same version, or an older one
    Disponible,       // a newer version, or another text
};

// Reads the version file from `fichier` (any line ends: LF, CRLF);
// `versionServeur`, when given, receives the version that the last version
// line carries.
EtatMiseAJour LitFichierVersion(std::istream& fichier, std::string_view versionProgramme,
                                std::string* versionServeur = nullptr);

// -1, 0 or 1 as `a` is older than, the same as or newer than `b`, when both
// are dotted numbers ("4", "4.0.1"; missing numbers count as 0); nothing
// when either is any other text.
std::optional<int> CompareVersions(std::string_view a, std::string_view b);

// One download at a time of a small file over http or https into a file,
// without blocking the event loop. Redirects are followed (never from https
// to http, at most kMaxRedirections); anything but a 2xx answer, headers
// over kTailleMaxEntetes, a body over `kTailleMaximale` or a download that is
// not over in the time given is a failure, and then the file is left as it
// was. The file is replaced whole (platform/Fichier.h).
//
// The HTTP exchange is the program's own, on a socket of the event loop's
// thread: at the limit or at any refusal the connection is closed at once
// and its memory freed, whatever the server goes on sending; the body is
// asked for without compression, so that 64 KB are 64 KB.
class CTelechargement : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kTailleMaximale = 64 * 1024;
    static constexpr qint64 kTailleMaxEntetes = 16 * 1024;
    static constexpr int kMaxRedirections = 5;

    explicit CTelechargement(QObject* parent = nullptr);
    ~CTelechargement() override;

    // Starts the download; `termine` follows, always after this returns.
    void Lance(const QUrl& adresse, const QString& fichier, std::chrono::milliseconds delai);
    bool EnCours() const { return enCours_; }
    // The body of the last download that succeeded, as it was received,
    // even when the file could not be written.
    const QByteArray& Contenu() const { return contenu_; }

signals:
    // `reussi`: the server gave the file (see Contenu()).
    void termine(bool reussi);

private:
    enum class Etape { Entetes, Corps, TailleMorceau, Morceau, FinMorceau, Suite, Fini };

    void Connecte(const QUrl& adresse);
    void Recoit();
    bool Analyse(); // false: the answer is refused
    bool AnalyseEntetes(const QByteArray& entetes);
    void FinDeConnexion();
    void Reponse();
    void Finit(bool reussi);
    void FermeConnexion();

    QPointer<QSslSocket> socket_;
    QTimer limite_;
    QUrl adresse_;
    QString fichier_;
    QByteArray recu_;    // received, not yet read
    QByteArray corps_;   // the body so far
    QByteArray contenu_; // the body of the last success
    Etape etape_ = Etape::Fini;
    int statut_ = 0;
    qint64 longueur_ = -1; // Content-Length, -1 when none was given
    qint64 morceau_ = 0;   // bytes left of the current chunk
    bool morceaux_ = false;
    QByteArray redirection_;
    int redirections_ = 0;
    bool enCours_ = false;
};
} // namespace quorvel
