#include "desktop/ModeleDialogue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>

#include "desktop/Accessibilite.h"
#include "desktop/Polices.h"
#include "desktop/Traduction.h"
#include <cctype>
#include <map>

namespace quorvel {

using namespace style;

namespace {

int MulDiv(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

// BS_MULTILINE: the caption wraps at word boundaries to the button's width.
QString Coupe(const QString& texte, const QFontMetrics& fm, int largeur) {
    QStringList lignes;
    QString ligne;
    for (const QString& mot : texte.split(' ', Qt::SkipEmptyParts)) {
        QString essai = ligne.isEmpty() ? mot : ligne + ' ' + mot;
        if (!ligne.isEmpty() && fm.horizontalAdvance(essai) > largeur) {
            lignes << ligne;
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    if (!ligne.isEmpty())
        lignes << ligne;
    return lignes.join('\n');
}

QFrame* Cadre(std::uint32_t st, QWidget* parent) {
    auto* cadre = new QFrame(parent);
    QPalette p = cadre->palette();
    switch (st & SS_TYPEMASK) {
    case SS_WHITERECT:
        cadre->setAutoFillBackground(true);
        p.setColor(QPalette::Window, Qt::white);
        break;
    case SS_BLACKRECT:
        cadre->setAutoFillBackground(true);
        p.setColor(QPalette::Window, Qt::black);
        break;
    case SS_GRAYRECT:
        cadre->setAutoFillBackground(true);
        p.setColor(QPalette::Window, Qt::gray);
        break;
    case SS_WHITEFRAME:
        cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
        p.setColor(QPalette::WindowText, Qt::white);
        break;
    case SS_BLACKFRAME:
        cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
        p.setColor(QPalette::WindowText, Qt::black);
        break;
    case SS_GRAYFRAME:
        cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
        p.setColor(QPalette::WindowText, Qt::gray);
        break;
    default:
        break;
    }
    if (st & SS_SUNKEN)
        cadre->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cadre->setPalette(p);
    return cadre;
}

QWidget* CreeControle(const ControleModele& c, QWidget* parent, const QRect& rect) {
    const QString texte = TexteModele(c.texte);
    const std::uint32_t st = c.style;
    if (c.classe == "Static") {
        std::uint32_t type = st & SS_TYPEMASK;
        if (type > SS_RIGHT && type != 0x0B)
            return Cadre(st, parent);
        auto* l = new QLabel(texte, parent);
        l->setWordWrap(true);
        l->setAlignment((type == SS_CENTER  ? Qt::AlignHCenter
                         : type == SS_RIGHT ? Qt::AlignRight
                                            : Qt::AlignLeft) |
                        Qt::AlignTop);
        if (st & SS_SUNKEN)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return l;
    }
    if (c.classe == "Button") {
        switch (st & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
            return new CCaseACocher(texte, parent);
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            // The template's groups decide, below.
            return new CBoutonRadio(texte, parent);
        }
        case BS_GROUPBOX:
            return new QGroupBox(texte, parent);
        default: {
            auto* b = new QPushButton(parent);
            b->setText((st & BS_MULTILINE)
                           ? Coupe(texte, QFontMetrics(parent->font()), rect.width() - 6)
                           : texte);
            b->setFlat(st & BS_FLAT);
            b->setDefault((st & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            return b;
        }
        }
    }
    if (c.classe == "Edit" && (st & ES_MULTILINE)) {
        auto* e = new QPlainTextEdit(parent);
        e->setLineWrapMode((st & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap
                                                 : QPlainTextEdit::WidgetWidth);
        e->setVerticalScrollBarPolicy((st & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy((st & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
        e->setFrameStyle((st & WS_BORDER) ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
        e->document()->setDocumentMargin(1);
        e->setTabChangesFocus(true);
        e->setReadOnly(st & ES_READONLY);
        e->setPlainText(texte);
        return e;
    }
    if (c.classe == "Edit") {
        auto* e = new QLineEdit(texte, parent);
        e->setFrame(st & WS_BORDER);
        e->setReadOnly(st & ES_READONLY);
        e->setAlignment((st & 3) == ES_CENTER  ? Qt::AlignHCenter
                        : (st & 3) == ES_RIGHT ? Qt::AlignRight
                                               : Qt::AlignLeft);
        return e;
    }
    if (c.classe == "ComboBox") {
        auto* cb = new QComboBox(parent);
        cb->setEditable((st & 3) != CBS_DROPDOWNLIST);
        return cb;
    }
    if (c.classe == "ListBox") {
        auto* l = new QListWidget(parent);
        l->setSortingEnabled(st & LBS_SORT);
        l->setFrameStyle((st & WS_BORDER) ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
        l->setVerticalScrollBarPolicy((st & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
        return l;
    }
    if (c.classe == "SysTabControl32")
        return new QTabWidget(parent);
    if (c.classe == "RICHEDIT") {
        auto* e = new QTextEdit(parent);
        e->setAcceptRichText(false);
        e->setReadOnly(st & ES_READONLY);
        e->setFrameStyle((st & WS_BORDER) ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
        e->setVerticalScrollBarPolicy((st & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
        e->setPlainText(texte);
        return e;
    }
    return new QFrame(parent);
}

// Puts `w` on `rect`, its pixels at the dialog font `police`.
void Place(QWidget* w, const QRect& rect, const QFont& police) {
    w->setGeometry(rect);
    if (auto* cb = qobject_cast<QComboBox*>(w)) {
        // The template gives the height with the list dropped down.
        int fermee = cb->sizeHint().height();
        w->setGeometry(rect.x(), rect.y(), rect.width(), std::min(rect.height(), fermee));
        int ligne = std::max(1, QFontMetrics(police).height() + 2);
        cb->setMaxVisibleItems(std::max(1, (rect.height() - fermee) / ligne));
    }
}

bool Focalisable(const ControleModele& c) {
    if (c.classe == "Static")
        return c.style & (SS_NOTIFY | WS_TABSTOP);
    if (c.classe == "Button")
        return (c.style & BS_TYPEMASK) != BS_GROUPBOX;
    return true;
}

} // namespace

bool ChargeModele(int id, ModeleDialogue& modele) {
    QFile f(QStringLiteral(":/dialogues/%1.rc").arg(id));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray texte = f.readAll();
    return LitModele(texte.toStdString(), modele) && modele.id == id;
}

QFont PoliceDialogue(const std::string& face, int points, double zoom) {
    QFont police = PoliceDeFace(face);
    int dpi = 96;
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        dpi = qRound(ecran->logicalDotsPerInchY());
    // As a negative LOGFONT height: the em size, points at the screen's dpi.
    police.setPixelSize(std::max(1, qRound(MulDiv(points, dpi, 72) * zoom)));
    return police;
}

UnitesDialogue BaseUnites(const QFont& police) {
    // Measured once per font: every layout asks for the pages' sizes, and
    // measuring the text is the slow part of them.
    static QHash<QString, UnitesDialogue> mesurees;
    const QString cle = police.key();
    if (const auto trouvee = mesurees.constFind(cle); trouvee != mesurees.cend())
        return *trouvee;
    QFontMetrics fm(police);
    int largeur = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const UnitesDialogue base{(largeur / 26 + 1) / 2, fm.height()};
    mesurees.insert(cle, base);
    return base;
}

UnitesDialogue BaseUnites(const ModeleDialogue& modele, double zoom) {
    UnitesDialogue base = BaseUnites(PoliceDialogue(modele.police, modele.points));
    base.zoom = zoom;
    return base;
}

QRect EnPixels(const UnitesDialogue& base, int x, int y, int largeur, int hauteur) {
    auto pixels = [&base](int unites, int unite, int parUnite) {
        return base.zoom == 1.0 ? MulDiv(unites, unite, parUnite)
                                : qRound(unites * unite * base.zoom / parUnite);
    };
    return QRect(pixels(x, base.x, 4), pixels(y, base.y, 8), pixels(largeur, base.x, 4),
                 pixels(hauteur, base.y, 8));
}

QSize TailleEnPixels(const ModeleDialogue& modele, double zoom) {
    UnitesDialogue base = BaseUnites(modele, zoom);
    return EnPixels(base, 0, 0, modele.largeur, modele.hauteur).size();
}

void DisposeControles(const ModeleDialogue& modele, QWidget* parent, const CControles& controles,
                      const Ancrages& ancrages, QSize croissance, double zoom) {
    const QFont police = PoliceDialogue(modele.police, modele.points, zoom);
    if (parent->font() != police)
        parent->setFont(police);
    const UnitesDialogue base = BaseUnites(modele, zoom);
    const std::vector<QWidget*>& ordre = controles.Ordre();
    const int dx = std::max(0, croissance.width());
    const int dy = std::max(0, croissance.height());
    for (std::size_t i = 0; i < ordre.size() && i < modele.controles.size(); ++i) {
        const ControleModele& c = modele.controles[i];
        QRect rect = EnPixels(base, c.x, c.y, c.largeur, c.hauteur);
        if (const std::uint8_t bords = ancrages.value(static_cast<int>(i), 0)) {
            rect.adjust((bords & kAncreGauche) ? dx : 0, (bords & kAncreHaut) ? dy : 0,
                        (bords & kAncreDroite) ? dx : 0, (bords & kAncreBas) ? dy : 0);
        }
        auto* bouton = qobject_cast<QPushButton*>(ordre[i]);
        if (bouton && (c.style & BS_MULTILINE)) {
            // The caption as it stands (with its mnemonic), wrapped anew.
            QString legende = bouton->text();
            legende.replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (legende.isEmpty())
                legende = TexteModele(c.texte);
            bouton->setText(Coupe(legende, QFontMetrics(police), rect.width() - 6));
        }
        Place(ordre[i], rect, police);
    }
}

void CConstructeurDialogue::Construit(const ModeleDialogue& modele, QWidget* parent,
                                      CControles& controles, double zoom) const {
    InstalleAccessibiliteCommune();
    const QFont police = PoliceDialogue(modele.police, modele.points, zoom);
    parent->setFont(police);
    const UnitesDialogue base = BaseUnites(modele, zoom);

    QWidget* precedent = nullptr;
    QButtonGroup* groupeRadio = nullptr;
    std::vector<QWidget*> enDessous;
    for (const ControleModele& c : modele.controles) {
        const QRect rect = EnPixels(base, c.x, c.y, c.largeur, c.hauteur);
        auto fabrique = fabriques_.find(c.id);
        QWidget* w =
            fabrique != fabriques_.end() ? (*fabrique)(c, parent) : CreeControle(c, parent, rect);
        w->setObjectName(QStringLiteral("controle%1").arg(c.id));
        w->setProperty("idControle", c.id);
        // The template's own text, whatever the language shown: code finds
        // a label by it.
        w->setProperty("texteModele", QString::fromStdString(c.texte));
        Place(w, rect, police);
        if (qobject_cast<QTabWidget*>(w) || qobject_cast<QGroupBox*>(w))
            enDessous.push_back(w); // later siblings are drawn inside them

        // Radio buttons are exclusive within a group, which runs from one
        // WS_GROUP control to the next.
        if (c.style & WS_GROUP)
            groupeRadio = nullptr;
        if (auto* r = qobject_cast<QRadioButton*>(w)) {
            if (!groupeRadio) {
                groupeRadio = new QButtonGroup(parent);
                groupeRadio->setExclusive(true);
            }
            groupeRadio->addButton(r, c.id);
        }

        w->setEnabled(!(c.style & WS_DISABLED));
        w->setVisible(c.style & WS_VISIBLE);
        if (!Focalisable(c))
            w->setFocusPolicy(Qt::NoFocus);
        else if (c.style & WS_TABSTOP)
            w->setFocusPolicy(Qt::StrongFocus);
        else
            w->setFocusPolicy(Qt::ClickFocus);
        if (c.style & WS_TABSTOP && Focalisable(c)) {
            if (precedent)
                QWidget::setTabOrder(precedent, w);
            precedent = w;
        }
        if (c.id != -1)
            controles.parId_.insert(c.id, w);
        controles.ordre_.push_back(w);
    }
    for (QWidget* w : enDessous)
        w->lower();
}

} // namespace quorvel
