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
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

class QNetworkReply;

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
// without blocking the event loop. Redirects are followed; anything but a
// 2xx answer, a body over `kTailleMaximale` or a download that is not over
// in the time given is a failure, and then the file is left as it was. The
// file is replaced through a temporary file and a rename.
class CTelechargement : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kTailleMaximale = 64 * 1024;

    explicit CTelechargement(QObject* parent = nullptr);
    ~CTelechargement() override;

    // Starts the download; `termine` follows, always after this returns.
    void Lance(const QUrl& adresse, const QString& fichier, std::chrono::milliseconds delai);
    bool EnCours() const { return enCours_; }

signals:
    void termine(bool reussi);

private:
    void Recoit();
    void Fin();
    void Finit(bool reussi);

    QNetworkAccessManager reseau_;
    QPointer<QNetworkReply> reponse_;
    QTimer limite_;
    QByteArray corps_;
    QString fichier_;
    bool enCours_ = false;
    bool tropGrand_ = false;
};

} // namespace quorvel
