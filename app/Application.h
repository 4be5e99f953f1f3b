// CApplication: runs the whole program from `InitInstance`, either the
// "/cmd" rebuild of the data blocks in the current directory, or an
// interactive run: load the database and the settings, build the pages and
// the main sheet, run the sheet, save the settings and tear down in order.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/Environnement.h"

namespace quorvel {

class CDlgSheet;
class CIconeNotification;

// The program's identity for the desktop: its name, its desktop entry (which
// gives its icon and name to the window manager and the accessibility bus)
// and its window icon. No display name is set: Qt would append it to every
// window title ("Quorvel - 4.0.0 — Quorvel").
void IdentifieApplication();

class CApplication {
public:
    // `environnement`: where the run's messages go, its data blocks come
    // from and its settings are kept.
    explicit CApplication(const CEnvironnement& environnement) : env_(environnement) {}
    virtual ~CApplication() = default;
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // `arguments`: the command line without the program's name. Exactly
    // "/cmd" runs the rebuild; anything else an interactive run, whose
    // words, joined by blanks, are the search page's text. When the program
    // already runs for this user, that run is shown in front with the text
    // and this one ends at once. Returns false, always: the process ends
    // when it returns.
    bool InitInstance(const QStringList& arguments);

    // The process's exit status after `InitInstance`: 1 when the rebuild
    // did not complete every step cleanly, else 0.
    int CodeSortie() const { return codeSortie_; }

protected:
    // Called as each step of the start-up and the end of a run is reached.
    virtual void Etape(const char* nom) { (void)nom; }
    // Runs the sheet modally; its result is not used.
    virtual int ExecuteFeuille(CDlgSheet& feuille);
    virtual std::unique_ptr<CIconeNotification> CreeIconeNotification();
    // Where the channel for other programs listens.
    virtual QString CheminCanal();

private:
    void ExecuteInteractif(const QString& texte);
    // Hands the run over to the program already running for this user: it
    // comes in front, with `texte` on its search page. False when none
    // answers.
    bool ConfieAuProgrammeOuvert(const QString& texte);

    const CEnvironnement& env_;
    int codeSortie_ = 0;
};

} // namespace quorvel
