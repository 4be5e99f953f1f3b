/*
 * Gives Alt+letter mnemonics to the controls of a dialog and opens the help window.
 * AttribueMnemoniques reads each caption through TexteDe, first reserves the letters that captions
 * already mark with "&", then picks a free letter for each unmarked caption with ChoisitLettre and
 * writes the caption back with the mark added. LettreDe folds a character to the plain a-z letter
 * that is typed, so taken letters compare by key. AfficheAide keeps a single help dialog at a time
 * in a static guarded pointer.
 */
#include "desktop/Clavier.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "desktop/Traduction.h"

namespace quorvel {

namespace {

// The letter a-z that Alt+letter reaches for `c`, accents folded; 0 for
// none.
QChar LettreDe(QChar c) {
    // Form D splits an accented letter into its base letter and a combining accent, so the first
    // character is the base: 'É' gives 'E', then 'e'.
    const QString plie = QString(c).normalized(QString::NormalizationForm_D);
    const QChar base = plie.isEmpty() ? c : plie[0];
    const QChar minuscule = base.toLower();
    // Digits, punctuation and letters outside a-z give the null QChar, which the callers test with
    // isNull.
    return (minuscule >= QLatin1Char('a') && minuscule <= QLatin1Char('z')) ? minuscule : QChar();
}

// The position in `texte` of the letter to mark, or -1.
int ChoisitLettre(const QString& texte, const QString& prises) {
    auto libre = [&](int i) {
        const QChar l = LettreDe(texte[i]);
        // A letter with an accent is shown with it but typed without.
        return !l.isNull() && texte[i].toLower() == l && !prises.contains(l);
    };
    // First pass: only letters that begin a word (at the start, or after a non-letter). With "t"
    // taken, "Tout effacer" gets its 'e' at position 5.
    for (int i = 0; i < texte.size(); ++i)
        if ((i == 0 || !texte[i - 1].isLetter()) && libre(i))
            return i;
    // Reached only when no word start is free: the first free letter anywhere.
    for (int i = 0; i < texte.size(); ++i)
        if (libre(i))
            return i;
    return -1;
}

// The position of the letter that `texte` marks with "&", or -1.
int LettreMarquee(const QString& texte) {
    // A final "&" marks nothing. "&&" is skipped whole, and an "&" before punctuation is not a
    // mark.
    for (int i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i] != QLatin1Char('&'))
            continue;
        if (texte[i + 1] == QLatin1Char('&'))
            ++i; // a shown "&"
        else if (texte[i + 1].isLetterOrNumber())
            return i + 1;
    }
    return -1;
}

// Only buttons and plain-text labels with a buddy have a caption here; any other control gives an
// empty text and is skipped.
QString TexteDe(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy() && l->textFormat() != Qt::RichText)
        return l->text();
    return {};
}

void EcritTexte(QWidget* w, const QString& texte) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(texte);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(texte);
}

} // namespace

QString SansMnemonique(const QString& texte) {
    QString resultat;
    for (int i = 0; i < texte.size(); ++i) {
        // Each "&" is dropped and the character after it is kept as it is, so "&&" leaves one "&"
        // and a final "&" stays.
        if (texte[i] == QLatin1Char('&') && i + 1 < texte.size())
            ++i;
        resultat += texte[i];
    }
    return resultat;
}

void AttribueMnemoniques(const std::vector<QWidget*>& controles, QString prises) {
    // The letters that captions mark already stay theirs.
    for (QWidget* w : controles) {
        const QString texte = TexteDe(w);
        // All existing marks are reserved before any letter is chosen, so an earlier control
        // cannot take the letter that a later caption already marks.
        if (const int i = LettreMarquee(texte); i >= 0)
            prises += LettreDe(texte[i]);
    }
    for (QWidget* w : controles) {
        const QString texte = TexteDe(w);
        if (texte.isEmpty() || LettreMarquee(texte) >= 0)
            continue;
        const int i = ChoisitLettre(texte, prises);
        if (i < 0)
            continue;
        prises += LettreDe(texte[i]);
        QString marque = texte;
        // With "p" taken, "Pain & vin" gets 'v' at 7; the one "&" before it is doubled, so the
        // mark goes in at 8: "Pain && &vin".
        marque.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The doubled marks before the letter move it on.
        const int decalage = static_cast<int>(texte.left(i).count(QLatin1Char('&')));
        marque.insert(i + decalage, QLatin1Char('&'));
        EcritTexte(w, marque);
    }
}

QWidget* AfficheAide(QWidget* parent) {
    // The pointer clears itself when the dialog deletes itself on close, so the next call builds a
    // new window.
    static QPointer<QDialog> ouverte;
    if (!ouverte) {
        auto* aide = new QDialog(parent, Qt::Window);
        aide->setAttribute(Qt::WA_DeleteOnClose);
        aide->setObjectName(QStringLiteral("aide"));
        aide->setWindowTitle(QCoreApplication::translate("Aide", "Aide de Quorvel"));
        auto* texte = new QTextBrowser(aide);
        texte->setObjectName(QStringLiteral("texteAide"));
        texte->setOpenExternalLinks(false);
        QFile page(LangueInstallee() == Langue::Anglais ? QStringLiteral(":/aide/aide_en.html")
                                                        : QStringLiteral(":/aide/aide.html"));
        // When the page cannot be opened, the window opens with an empty browser.
        if (page.open(QIODevice::ReadOnly))
            texte->setHtml(QString::fromUtf8(page.readAll()));
        auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, aide);
        QObject::connect(boutons, &QDialogButtonBox::rejected, aide, &QDialog::close);
        auto* disposition = new QVBoxLayout(aide);
        disposition->addWidget(texte);
        disposition->addWidget(boutons);
        // Sized in text lines (36 by 32), so the window follows the font size.
        const int ligne = texte->fontMetrics().height();
        aide->resize(ligne * 36, ligne * 32);
        ouverte = aide;
    }
    ouverte->show();
    ouverte->raise();
    ouverte->activateWindow();
    return ouverte;
}

} // namespace quorvel
