// CDlgSheet: the main window, a sheet of tabbed pages without a button row,
// and the program's icon in the notification area. Its modal run is the
// program's main loop. The close command hides it when `BarreTache` is 1 and
// the notification icon is there to bring it back; otherwise it ends the run.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <memory>

class QEventLoop;
class QTabWidget;
class QVBoxLayout;

namespace quorvel {

class CPage;
class CParametres;
class CIconeNotification;

// Private messages of the sheet (window messages on the original platform).
constexpr int WM_ICONE_NOTIFICATION = 2024; // mouse events on the notification icon
constexpr int WM_CACHE_FEUILLE = 2025;      // any program may send it: hide the sheet
constexpr int ID_ICONE_NOTIFICATION = 2024;

class CDlgSheet : public QWidget {
    Q_OBJECT
public:
    CDlgSheet(const QString& titre, QWidget* parent = nullptr, int pageInitiale = 0);
    ~CDlgSheet() override;

    bool SetParametres(CParametres* parametres);
    // The sheet takes the icon (call before the run); without one it runs
    // with no notification icon.
    void SetIconeNotification(std::unique_ptr<CIconeNotification> icone);
    CIconeNotification* IconeNotification() const { return icone_.get(); }

    // Adds a page; its tab reads the page's caption. The sheet owns the page
    // from then on (its Qt parent) and deletes it with itself.
    void AddPage(CPage* page);
    QTabWidget* Onglets() const { return onglets_; }

    // Shows the sheet and runs until the run ends; returns the run's result.
    int DoModal();
    // Ends the modal run (also before it has started).
    void Termine(int resultat = 2);
    bool EnCours() const { return boucle_ && !fini_; }

    // A message from another program: 2025 hides the sheet.
    long long Message(int message, long long w, long long l);

    // Always on top (the search and Option pages switch it), without
    // moving, resizing or hiding the window.
    void MetAuPremierPlan(bool dessus);

    // Lays the sheet and its pages out again at the zoom of the moment;
    // runs by itself when the zoom changes.
    void AppliqueZoom();

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void InitDialog();
    bool IconePresente() const;

    QTabWidget* onglets_;
    QVBoxLayout* disposition_;
    int pageInitiale_;
    QIcon iconeFenetre_;
    std::unique_ptr<CIconeNotification> icone_;
    CParametres* parametres_ = nullptr;
    QEventLoop* boucle_ = nullptr;
    bool fini_ = false;
    int resultat_ = 0;
};

} // namespace quorvel
