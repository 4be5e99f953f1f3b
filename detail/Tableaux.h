// CTableaux: the table area of the detail dialog. It paints the tenses of
// the current tab for the current verb, and prints the verb's
// whole conjugation on one page. Screen readers see it as a group named
// after the verb holding one list per tense shown, named after the tense,
// whose items are its six lines (detail/TableauxAccessible.h).
#pragma once

#include <QPrinter>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/DrawingContext.h"
#include "platform/Messages.h"

namespace quorvel {

class CBaseVerbes;
class CContexteDessin;

// The document name printers and print queues show.
extern const char* const kNomDocument;

class CTableaux : public QWidget {
    Q_OBJECT
public:
    explicit CTableaux(QWidget* parent = nullptr);
    ~CTableaux() override;

    // Where printing failures are told; none: stderr.
    void SetMessages(CMessages* messages) { messages_.Donne(messages); }
    CMessages& Messages() const { return messages_.Sink(); }

    // The zoom the tables are painted at (1 for 100 %); the dialog sets it.
    void SetZoom(double facteur);
    double Zoom() const { return zoom_; }

    // Written directly by the dialog.
    // The form flags of the dialog: voices, FORME_NEGATIVE,
    // FORME_INTERROGATIVE, FORME_FEMININ, the auxiliary's flag.
    std::int32_t formes = 0;
    std::int32_t onglet = 0; // 0-3
    const CBaseVerbes* base = nullptr;
    std::int32_t verbe = -1; // the verb shown, -1 for none

    // Paints the current tab on `dc`, over the control's whole area.
    void Dessine(CContexteDessin& dc) const;

    // Invalidates, erases and repaints before returning; accessibility
    // clients hear of the new content.
    void Redessine();

    // What the current tab shows, as read: the tenses in order, a tense's
    // name and its six lines (no marks; the imperative's three persons on
    // the first three), and where they stand in the widget (zoom applied).
    std::vector<int> TempsAffiches() const;
    QString Infinitif() const;
    QString NomTemps(int temps) const;
    QString Ligne(int temps, int ligne) const;
    QRect RectangleTemps(int temps) const;
    QRect RectangleLigne(int temps, int ligne) const;

    // The colours painted, from the desktop's palette (light or dark
    // theme): the button face behind, its text colour for the lines and
    // frames, blue for the tense names; the last two brought to a readable
    // contrast with the face.
    Couleur Fond() const;
    Couleur Texte() const;
    Couleur Titres() const;

    // Prints the current verb on one page: on the printer chosen with
    // ChoixImprimante while the dialog is open, else on the system's default
    // printer. Tells the user when there is no printer or printing fails.
    // Returns 1 when the page was printed.
    int Imprime();
    // The same, after a preview of the page in which the user chooses to
    // print it or not. Returns 1 when the page was printed.
    int ImprimeAvecApercu();
    // Shows the print dialog; an accepted choice (a printer, or a PDF file)
    // is kept for the following prints. Returns 1 when the user accepted.
    int ChoixImprimante();

    // Prints to the PDF file `chemin` from now on, as if "Print to File
    // (PDF)" had been chosen in the print dialog.
    void SetFichierPdf(const QString& chemin);
    // The printer chosen so far, or null.
    QPrinter* ImprimanteChoisie() const { return choisie_.get(); }

    // Where the default printer comes from: null when there is none. The
    // system's default printer unless replaced (tests).
    using SourceImprimante = std::function<std::unique_ptr<QPrinter>()>;
    void SetImprimanteParDefaut(SourceImprimante source) { parDefaut_ = std::move(source); }
    static std::unique_ptr<QPrinter> ImprimanteSysteme();

    // Every paint is also drawn on `temoin` (tests read what was drawn).
    void SetTemoin(CContexteDessin* temoin) { temoin_ = temoin; }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    // The focus frame comes and goes.
    void focusInEvent(QFocusEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

private:
    int ImprimeSur(QPrinter& imprimante);
    // The printer of the next print: the one chosen, else the default
    // printer (kept in `parDefaut`); null, the user told, when there is none.
    QPrinter* Cible(std::unique_ptr<QPrinter>& parDefaut);
    int ImprimePdf(const QPrinter& imprimante);
    bool DessineSur(QPagedPaintDevice& appareil);
    // Tells a failure of this file, in the interface's language.
    void AfficheErreurTraduite(const char* source);
    // A rectangle of the unzoomed layout, at the zoom.
    QRect Zoome(int x, int y, int largeur, int hauteur) const;

    std::unique_ptr<QPrinter> choisie_;
    SourceImprimante parDefaut_ = &CTableaux::ImprimanteSysteme;
    CContexteDessin* temoin_ = nullptr;
    double zoom_ = 1.0;
    CMessagesDonnes messages_;
};

} // namespace quorvel
