// CProp2: the "Information" page (template 161): the information text and
// release history, the current version, the maker's web page and mail, and
// the update check. The check is the program's only network access; it runs
// in the background, so the sheet stays usable meanwhile.
#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <string>

#include "desktop/Page.h"
#include "platform/DataBlocks.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace quorvel {

class CTelechargement;

// The message that announces the server's version `version` (cp1252) and
// asks whether to open the site's page to fetch it.
std::string MessageMiseAJour(const std::string& version);

class CProp2 : public CPage {
    Q_OBJECT
public:
    static constexpr int kModele = 161; // the page's dialog template
    explicit CProp2(QWidget* parent = nullptr);

    // Where the information text comes from: the program's own blocks
    // unless another source is given (before the page is shown).
    void SetBlocs(const CSourceBlocs& blocs) { blocs_ = &blocs; }

    // Fills the information text and the version label; it runs by itself
    // when the page is first shown.
    void OnInitDialog();

    // The three buttons.
    void OuvrePageWeb();
    // Opens `adresse` with the user's programs; says so when none can.
    void Ouvre(const QUrl& adresse);
    void EnvoieMail();
    // Starts the update check; its message follows when the download is
    // over, then `rechercheTerminee`.
    void RechercheMiseAJour();
    bool RechercheEnCours() const;

    // The file asked of the update server: download/version.txt below the
    // base address of the build, or of QUORVEL_SERVEUR_MAJ when it is set.
    static QUrl AdresseMiseAJour();
    static QUrl AdresseMail();
    // Where the downloaded copy is kept: quorvel/version.txt in the XDG
    // cache folder.
    static QString CheminCopie();

    // The longest a download may take (10 s); tests shorten it.
    void SetDelaiTelechargement(std::chrono::milliseconds delai) { delai_ = delai; }

signals:
    void rechercheTerminee();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Annonce(bool telecharge);

    QLabel* version_ = nullptr;        // 1062
    QTextEdit* information_ = nullptr; // 1037
    QPushButton* miseAJour_ = nullptr; // 1035
    CTelechargement* telechargement_ = nullptr;
    std::chrono::milliseconds delai_{10000};
    bool initialisee_ = false;
    const CSourceBlocs* blocs_ = &BlocsEmbarques();
};

} // namespace quorvel
