#include "detail/Tableaux.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTemporaryFile>
#include <sys/stat.h>

#include "database/BaseVerbes.h"
#include "desktop/PainterContext.h"
#include "desktop/Texte.h"
#include "detail/ConjugationSheet.h"
#include "detail/TableauxAccessible.h"
#include "platform/Contraste.h"
#include "platform/Fichier.h"
#include "platform/Messages.h"

namespace quorvel {

const char* const kNomDocument = "Impression d'une conjugaison";

namespace {

const char* const kAucuneImprimante =
    QT_TRANSLATE_NOOP("quorvel::CTableaux",
                      "Aucune imprimante disponible. Pour enregistrer la page dans un fichier PDF, "
                      "choisissez « Choix Imprimante » puis l'impression dans un fichier.");
const char* const kEchecImpression =
    QT_TRANSLATE_NOOP("quorvel::CTableaux", "L'impression a échoué.");

// A printer that writes a PDF file: A4, as a French user expects.
std::unique_ptr<QPrinter> ImprimantePdf(const QString& chemin) {
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    imprimante->setOutputFormat(QPrinter::PdfFormat);
    imprimante->setOutputFileName(chemin);
    imprimante->setPageSize(QPageSize(QPageSize::A4));
    return imprimante;
}

} // namespace

CTableaux::CTableaux(QWidget* parent) : QWidget(parent) {
    InstalleAccessibiliteTableaux();
    // The painting covers the whole area, background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Tableaux"));
}

void CTableaux::AfficheErreurTraduite(const char* source) {
    Messages().AfficheErreur(VersCp1252(QCoreApplication::translate("quorvel::CTableaux", source)));
}

void CTableaux::SetZoom(double facteur) {
    if (facteur == zoom_)
        return;
    zoom_ = facteur;
    update();
}

std::vector<int> CTableaux::TempsAffiches() const {
    std::vector<int> temps;
    if (!base || verbe < 0 || verbe >= base->NbVerbes)
        return temps;
    for (int t = 0; t < base->NbTemps; ++t)
        if (OngletMontreTemps(onglet, t))
            temps.push_back(t);
    return temps;
}

QString CTableaux::Infinitif() const {
    char texte[kTailleInfinitif] = "";
    if (base && verbe >= 0 && verbe < base->NbVerbes)
        base->Infinitif(verbe, texte, sizeof texte);
    return VersQString(texte);
}

QString CTableaux::NomTemps(int temps) const {
    char texte[kTailleNomTemps] = "";
    if (base)
        base->NomTemps(temps, texte, sizeof texte);
    return VersQString(texte);
}

QString CTableaux::Ligne(int temps, int ligne) const {
    char texte[kTaillePhrase] = "";
    if (base && verbe >= 0 && verbe < base->NbVerbes)
        LigneAffichee(*base, verbe, temps, ligne, FormesAffichees(*base, verbe, formes), texte,
                      sizeof texte);
    return VersQString(texte);
}

QRect CTableaux::Zoome(int x, int y, int largeur, int hauteur) const {
    const double f = zoom_;
    return QRect(qRound(x * f), qRound(y * f), qRound(largeur * f), qRound(hauteur * f));
}

QRect CTableaux::RectangleTemps(int temps) const {
    const Point o = OrigineCellule(temps);
    return Zoome(o.x - 10, o.y, 210, 92);
}

QRect CTableaux::RectangleLigne(int temps, int personne) const {
    const Point o = OrigineCellule(temps);
    return Zoome(o.x, o.y + 17 + 12 * personne, 196, 12);
}

CTableaux::~CTableaux() = default;

namespace {
Couleur VersCouleur(const QColor& c) {
    return Rvb(c.red(), c.green(), c.blue());
}
} // namespace

Couleur CTableaux::Fond() const {
    return VersCouleur(palette().color(QPalette::Button));
}

Couleur CTableaux::Texte() const {
    return AssureContraste(VersCouleur(palette().color(QPalette::ButtonText)), Fond());
}

Couleur CTableaux::Titres() const {
    // The blue of the tense names, lightened on a dark theme.
    return AssureContraste(kBleu, Fond());
}

void CTableaux::Dessine(CContexteDessin& dc) const {
    const Couleur fond = Fond();
    // The cells are laid out in pixels of the unzoomed area.
    const double f = zoom_;
    const int largeur = qRound(width() / f), hauteur = qRound(height() / f);
    if (!base || verbe < 0 || verbe >= base->NbVerbes) {
        dc.Rectangle(0, 0, largeur, hauteur, std::nullopt, fond);
        return;
    }
    DessineTableaux(dc, *base, verbe, onglet, formes, largeur, hauteur, fond, Texte(), Titres());
}

void CTableaux::Redessine() {
    repaint();
    AnnonceTableaux(this);
}

void CTableaux::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.scale(zoom_, zoom_);
    CContextePeintre dc(peintre);
    Dessine(dc);
    if (temoin_)
        Dessine(*temoin_);
    if (hasFocus()) {
        peintre.resetTransform();
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &peintre, this);
    }
}

void CTableaux::focusInEvent(QFocusEvent* evenement) {
    QWidget::focusInEvent(evenement);
    update();
}

void CTableaux::focusOutEvent(QFocusEvent* evenement) {
    QWidget::focusOutEvent(evenement);
    update();
}

std::unique_ptr<QPrinter> CTableaux::ImprimanteSysteme() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QPrinter* CTableaux::Cible(std::unique_ptr<QPrinter>& parDefaut) {
    if (!base || verbe < 0 || verbe >= base->NbVerbes)
        return nullptr;
    if (choisie_)
        return choisie_.get();
    parDefaut = parDefaut_ ? parDefaut_() : nullptr;
    if (!parDefaut)
        AfficheErreurTraduite(kAucuneImprimante);
    return parDefaut.get();
}

int CTableaux::Imprime() {
    std::unique_ptr<QPrinter> parDefaut;
    QPrinter* imprimante = Cible(parDefaut);
    if (!imprimante)
        return 0;
    if (!ImprimeSur(*imprimante)) {
        AfficheErreurTraduite(kEchecImpression);
        return 0;
    }
    return 1;
}

int CTableaux::ImprimeAvecApercu() {
    std::unique_ptr<QPrinter> parDefaut;
    QPrinter* imprimante = Cible(parDefaut);
    if (!imprimante)
        return 0;
    // A PDF file is replaced only once complete (ImprimePdf): while the
    // preview is open its printer writes to a scratch file, and the page is
    // written to the chosen file after the preview has been accepted.
    const QString fichierPdf = imprimante->outputFormat() == QPrinter::PdfFormat
                                   ? imprimante->outputFileName()
                                   : QString();
    QTemporaryFile brouillon;
    if (!fichierPdf.isEmpty()) {
        if (!brouillon.open()) {
            AfficheErreurTraduite(kEchecImpression);
            return 0;
        }
        imprimante->setOutputFileName(brouillon.fileName());
    }
    QPrintPreviewDialog apercu(imprimante, this);
    apercu.setWindowTitle(tr("Aperçu avant impression"));
    // The preview draws the page, and its print button prints it, through
    // the same request; the last one is the print's.
    int resultat = 0;
    connect(&apercu, &QPrintPreviewDialog::paintRequested, this,
            [this, &resultat](QPrinter* cible) {
                cible->setDocName(QString::fromLatin1(kNomDocument));
                resultat = DessineSur(*cible) && cible->printerState() != QPrinter::Error;
            });
    const bool accepte = apercu.exec() == QDialog::Accepted;
    if (!fichierPdf.isEmpty()) {
        imprimante->setOutputFileName(fichierPdf);
        if (accepte)
            resultat = ImprimePdf(*imprimante);
    }
    if (!accepte)
        return 0;
    if (!resultat) {
        AfficheErreurTraduite(kEchecImpression);
        return 0;
    }
    return 1;
}

bool CTableaux::DessineSur(QPagedPaintDevice& appareil) {
    QPainter peintre;
    if (!peintre.begin(&appareil))
        return false;
    // One page: what does not fit on it is cut off.
    CContextePeintre dc(peintre, CContextePeintre::Unites::DixiemesDeMillimetre);
    DessinePage(dc, *base, verbe, formes);
    return peintre.end();
}

int CTableaux::ImprimeSur(QPrinter& imprimante) {
    imprimante.setDocName(QString::fromLatin1(kNomDocument));
    if (imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty())
        return ImprimePdf(imprimante);
    return DessineSur(imprimante) && imprimante.printerState() != QPrinter::Error;
}

int CTableaux::ImprimePdf(const QPrinter& imprimante) {
    // The PDF is made in memory with the printer's page and resolution, and
    // replaces the file only once complete (platform/Fichier.h): a full disk
    // neither leaves a cut file nor destroys the previous one.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter ecrivain(&pdf);
        ecrivain.setResolution(imprimante.resolution());
        ecrivain.setPageLayout(imprimante.pageLayout());
        ecrivain.setTitle(imprimante.docName());
        ecrivain.setCreator(imprimante.creator());
        if (!DessineSur(ecrivain))
            return 0;
    }
    const QByteArray& octets = pdf.data();
    return RemplaceFichier(
               QFile::encodeName(imprimante.outputFileName()).toStdString(),
               std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())))
               ? 1
               : 0;
}

void CTableaux::SetFichierPdf(const QString& chemin) {
    choisie_ = ImprimantePdf(chemin);
}

namespace {

// The print dialog of the toolkit checks a file it is to print to by opening
// it for writing, which waits for ever on a named pipe: a path that exists
// and is no regular file (a pipe, a device, a folder) is refused here first,
// and the dialog stays open for another choice.
class CDialogueImpression : public QPrintDialog {
public:
    CDialogueImpression(QPrinter* imprimante, QWidget* parent, CMessages& messages)
        : QPrintDialog(imprimante, parent), messages_(messages) {}

    void accept() override {
        const auto* champ = findChild<QLineEdit*>(QStringLiteral("filename"));
        const QString chemin = champ && champ->isEnabled() ? champ->text() : QString();
        struct stat etat {};
        if (!chemin.isEmpty() && stat(QFile::encodeName(chemin).constData(), &etat) == 0 &&
            !S_ISREG(etat.st_mode)) {
            messages_.AfficheErreur(
                SaisieCp1252(QCoreApplication::translate(
                                 "quorvel::CTableaux",
                                 "Impossible d'écrire dans %1 : ce n'est pas un fichier ordinaire.")
                                 .arg(chemin)));
            return;
        }
        QPrintDialog::accept();
    }

private:
    CMessages& messages_;
};

} // namespace

int CTableaux::ChoixImprimante() {
    // The dialog works on a copy, so that cancelling keeps the last choice.
    std::unique_ptr<QPrinter> essai;
    if (choisie_) {
        if (choisie_->outputFormat() == QPrinter::PdfFormat) {
            essai = ImprimantePdf(choisie_->outputFileName());
        } else {
            essai = std::make_unique<QPrinter>(QPrinter::HighResolution);
            essai->setPrinterName(choisie_->printerName());
        }
        essai->setPageLayout(choisie_->pageLayout());
        essai->setCopyCount(choisie_->copyCount());
    } else if (std::unique_ptr<QPrinter> defaut = parDefaut_ ? parDefaut_() : nullptr) {
        essai = std::make_unique<QPrinter>(QPrinter::HighResolution);
        essai->setPrinterName(defaut->printerName());
    } else {
        // No printer: offer a PDF file named after the verb.
        char infinitif[kTailleInfinitif] = "";
        if (base)
            base->Infinitif(verbe, infinitif, sizeof infinitif);
        // The documents folder when it exists, else the home folder: a PDF
        // offered in a missing folder could not be written.
        QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (dossier.isEmpty() || !QDir(dossier).exists())
            dossier = QDir::homePath();
        QString nom = infinitif[0] ? VersQString(infinitif) : QStringLiteral("conjugaison");
        essai = ImprimantePdf(QDir(dossier).filePath(nom + QStringLiteral(".pdf")));
    }
    essai->setDocName(QString::fromLatin1(kNomDocument));

    CDialogueImpression dialogue(essai.get(), this, Messages());
    dialogue.setWindowTitle(tr("Choix Imprimante"));
    dialogue.setOptions(QAbstractPrintDialog::PrintToFile |
                        QAbstractPrintDialog::PrintShowPageSize);
    if (dialogue.exec() != QDialog::Accepted)
        return 0;
    choisie_ = std::move(essai);
    return 1;
}

} // namespace quorvel
