/*
 * Reads dialog templates written in a subset of resource-script syntax and builds Qt widgets from
 * them. LitModele walks the text line by line: Decoupe turns each line into tokens, and a
 * three-state reader takes the header, then the properties up to BEGIN, then one control per line
 * up to END. Arguments, Evalue and LitControle handle each control statement and style expression.
 * Construit picks the dialog font, derives dialog units from its letter width and height, and
 * converts each control's rectangle to pixels. It then creates the widget and applies radio
 * grouping, focus and tab order, recording each widget in CControles by id and in template order.
 */
#include "platform/qt/ModeleDialogue.h"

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
#include <cctype>
#include <map>

namespace quorvel {

using namespace style;

namespace {

// --- Reading resource-script text -------------------------------------------

struct Jeton {
    // nombre is set only for Nombre tokens; texte holds the source spelling, or the unescaped
    // contents for Chaine.
    enum Genre { Mot, Nombre, Chaine, Virgule, Barre } genre;
    std::string texte;
    long nombre = 0;
};

// Appends the tokens of one line to jetons, e.g. PUSHBUTTON "OK", 1 gives a word, a string, a
// comma and a number. On an unterminated string or an unknown character it stops with erreur set
// and returns false.
bool Decoupe(const std::string& ligne, std::vector<Jeton>& jetons, std::string& erreur) {
    std::size_t i = 0;
    while (i < ligne.size()) {
        unsigned char c = static_cast<unsigned char>(ligne[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '/' && i + 1 < ligne.size() && ligne[i + 1] == '/') {
            break;
        } else if (c == ',') {
            jetons.push_back({Jeton::Virgule, ","});
            ++i;
        } else if (c == '|') {
            jetons.push_back({Jeton::Barre, "|"});
            ++i;
        } else if (c == '"') {
            // A doubled quote stands for one quote, as in resource scripts.
            std::string texte;
            ++i;
            for (;;) {
                // Reaching the end of the line inside a string is an error, not an implicit close.
                if (i >= ligne.size()) {
                    erreur = "unterminated string";
                    return false;
                }
                if (ligne[i] == '"') {
                    if (i + 1 < ligne.size() && ligne[i + 1] == '"') {
                        texte += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                texte += ligne[i++];
            }
            jetons.push_back({Jeton::Chaine, texte});
        } else if (std::isdigit(c) || (c == '-' && i + 1 < ligne.size() &&
                                       std::isdigit(static_cast<unsigned char>(ligne[i + 1])))) {
            std::size_t fin = 0;
            // Base 0 accepts decimal, 0x hex and leading-zero octal, e.g. "0x40" gives 64 with fin
            // 4. A '-' counts as part of a number only when a digit follows it.
            long valeur = std::stol(ligne.substr(i), &fin, 0);
            jetons.push_back({Jeton::Nombre, ligne.substr(i, fin), valeur});
            i += fin;
        } else if (std::isalpha(c) || c == '_') {
            std::size_t debut = i;
            while (i < ligne.size() &&
                   (std::isalnum(static_cast<unsigned char>(ligne[i])) || ligne[i] == '_'))
                ++i;
            jetons.push_back({Jeton::Mot, ligne.substr(debut, i - debut)});
        } else {
            // Anything else, such as a lone '-' or a '+', stops the line.
            erreur = std::string("unexpected character '") + ligne[i] + "'";
            return false;
        }
    }
    return true;
}

// Built once on the first call; a name not listed here is reported as an unknown style.
const std::map<std::string, std::uint32_t>& Constantes() {
    static const std::map<std::string, std::uint32_t> constantes = {
        {"WS_POPUP", WS_POPUP},
        {"WS_CHILD", WS_CHILD},
        {"WS_VISIBLE", WS_VISIBLE},
        {"WS_DISABLED", WS_DISABLED},
        {"WS_CAPTION", WS_CAPTION},
        {"WS_BORDER", WS_BORDER},
        {"WS_VSCROLL", WS_VSCROLL},
        {"WS_HSCROLL", WS_HSCROLL},
        {"WS_SYSMENU", WS_SYSMENU},
        {"WS_GROUP", WS_GROUP},
        {"WS_TABSTOP", WS_TABSTOP},
        {"DS_SETFONT", DS_SETFONT},
        {"DS_MODALFRAME", DS_MODALFRAME},
        {"BS_PUSHBUTTON", BS_PUSHBUTTON},
        {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
        {"BS_CHECKBOX", BS_CHECKBOX},
        {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
        {"BS_RADIOBUTTON", BS_RADIOBUTTON},
        {"BS_GROUPBOX", BS_GROUPBOX},
        {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
        {"BS_MULTILINE", BS_MULTILINE},
        {"BS_FLAT", BS_FLAT},
        {"ES_LEFT", ES_LEFT},
        {"ES_CENTER", ES_CENTER},
        {"ES_RIGHT", ES_RIGHT},
        {"ES_MULTILINE", ES_MULTILINE},
        {"ES_AUTOVSCROLL", ES_AUTOVSCROLL},
        {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
        {"ES_READONLY", ES_READONLY},
        {"ES_WANTRETURN", ES_WANTRETURN},
        {"SS_LEFT", SS_LEFT},
        {"SS_CENTER", SS_CENTER},
        {"SS_RIGHT", SS_RIGHT},
        {"SS_BLACKRECT", SS_BLACKRECT},
        {"SS_GRAYRECT", SS_GRAYRECT},
        {"SS_WHITERECT", SS_WHITERECT},
        {"SS_BLACKFRAME", SS_BLACKFRAME},
        {"SS_GRAYFRAME", SS_GRAYFRAME},
        {"SS_WHITEFRAME", SS_WHITEFRAME},
        {"SS_NOTIFY", SS_NOTIFY},
        {"SS_SUNKEN", SS_SUNKEN},
        {"CBS_SIMPLE", CBS_SIMPLE},
        {"CBS_DROPDOWN", CBS_DROPDOWN},
        {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
        {"CBS_SORT", CBS_SORT},
        {"LBS_NOTIFY", LBS_NOTIFY},
        {"LBS_SORT", LBS_SORT},
        {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
    };
    return constantes;
}

using Argument = std::vector<Jeton>;

// "A | NOT B | 0x40": NOT clears bits of the statement's default style.
bool Evalue(const Argument& arg, std::uint32_t& style, std::string& erreur) {
    // Terms are separated by '|'. NOT applies to the next term only and clears its bits in the
    // style passed in, e.g. starting from 0x10, "NOT 0x10 | 0x40" leaves 0x40.
    bool non = false;
    bool attendTerme = true;
    for (const Jeton& j : arg) {
        if (j.genre == Jeton::Barre) {
            // A '|' with no term before it, whether at the start or doubled, is refused.
            if (attendTerme) {
                erreur = "misplaced '|'";
                return false;
            }
            attendTerme = true;
            continue;
        }
        // Two terms in a row need a '|' between them.
        if (!attendTerme) {
            erreur = "missing '|' before " + j.texte;
            return false;
        }
        if (j.genre == Jeton::Mot && j.texte == "NOT") {
            non = true;
            continue;
        }
        std::uint32_t valeur = 0;
        if (j.genre == Jeton::Nombre) {
            valeur = static_cast<std::uint32_t>(j.nombre);
        } else if (j.genre == Jeton::Mot) {
            auto it = Constantes().find(j.texte);
            if (it == Constantes().end()) {
                erreur = "unknown style " + j.texte;
                return false;
            }
            valeur = it->second;
        } else {
            erreur = "style expected";
            return false;
        }
        style = non ? (style & ~valeur) : (style | valeur);
        non = false;
        attendTerme = false;
    }
    // An expression ending in '|' or NOT fails; an empty argument passes and leaves style as it
    // was.
    if (attendTerme && !arg.empty()) {
        erreur = "style expression ends early";
        return false;
    }
    return true;
}

// Only a single number token qualifies; a negative number is one token, so "-5" passes.
bool Entier(const Argument& arg, int& valeur) {
    if (arg.size() != 1 || arg[0].genre != Jeton::Nombre)
        return false;
    valeur = static_cast<int>(arg[0].nombre);
    return true;
}

bool Texte(const Argument& arg, std::string& valeur) {
    if (arg.size() != 1 || arg[0].genre != Jeton::Chaine)
        return false;
    valeur = arg[0].texte;
    return true;
}

// Splits the tokens from debut into arguments at each comma. Nothing after debut gives no
// argument, and each comma opens a new one, so "a, , b" gives three arguments with an empty
// middle.
std::vector<Argument> Arguments(const std::vector<Jeton>& jetons, std::size_t debut) {
    std::vector<Argument> args;
    if (debut >= jetons.size())
        return args;
    args.emplace_back();
    for (std::size_t i = debut; i < jetons.size(); ++i) {
        if (jetons[i].genre == Jeton::Virgule)
            args.emplace_back();
        else
            args.back().push_back(jetons[i]);
    }
    return args;
}

// One short-form control statement: its keyword, the control class it makes and the styles it adds
// by default.
struct Instruction {
    const char* mot;
    const char* classe;
    std::uint32_t style; // besides WS_CHILD | WS_VISIBLE
    bool texte;          // the statement starts with the control's text
};

const Instruction kInstructions[] = {
    {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON | WS_TABSTOP, true},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON | WS_TABSTOP, true},
    {"GROUPBOX", "Button", BS_GROUPBOX, true},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
    {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false},
};

// Classes accepted in CONTROL. A match is case-insensitive but is stored with this spelling, which
// CreeControle compares exactly.
const char* const kClasses[] = {"Button",          "Edit",    "Static", "ComboBox", "ListBox",
                                "SysTabControl32", "RICHEDIT"};

// Reads one control line whose first token is its keyword. On success c holds class, text, id,
// style and rectangle in dialog units; otherwise erreur says why.
bool LitControle(const std::vector<Jeton>& jetons, ControleModele& c, std::string& erreur) {
    const std::string& mot = jetons[0].texte;
    std::vector<Argument> args = Arguments(jetons, 1);
    // Every control starts as WS_CHILD | WS_VISIBLE and the statement's style is added on top, so
    // a NOT term can still clear either.
    c.style = WS_CHILD | WS_VISIBLE;
    if (mot == "CONTROL") {
        // CONTROL "text", id, class, style, x, y, w, h
        std::string classe;
        if (args.size() != 8 || !Texte(args[0], c.texte) || !Entier(args[1], c.id) ||
            !Texte(args[2], classe)) {
            erreur = "CONTROL takes text, id, class, style, x, y, w, h";
            return false;
        }
        for (const char* connue : kClasses)
            if (QString::fromStdString(classe).compare(connue, Qt::CaseInsensitive) == 0)
                c.classe = connue;
        if (c.classe.empty()) {
            erreur = "unknown control class " + classe;
            return false;
        }
        if (!Evalue(args[3], c.style, erreur))
            return false;
        // Drops the text, id, class and style arguments, leaving the four rectangle arguments.
        args.erase(args.begin(), args.begin() + 4);
    } else {
        const Instruction* ins = nullptr;
        for (const Instruction& i : kInstructions)
            if (mot == i.mot)
                ins = &i;
        if (!ins) {
            erreur = "unknown statement " + mot;
            return false;
        }
        c.classe = ins->classe;
        c.style |= ins->style;
        // n counts the arguments without the optional trailing style: text, id, x, y, w, h is 6,
        // and 5 without the text. For example, EDITTEXT 101, 5, 5, 80, 12, ES_AUTOHSCROLL has 6
        // arguments, which is n + 1, so args[5] is the style.
        std::size_t n = ins->texte ? 6 : 5;
        if ((args.size() != n && args.size() != n + 1) ||
            (ins->texte && !Texte(args[0], c.texte)) || !Entier(args[ins->texte ? 1 : 0], c.id)) {
            erreur = mot + (ins->texte ? " takes text, id, x, y, w, h [, style]"
                                       : " takes id, x, y, w, h [, style]");
            return false;
        }
        // The trailing style is applied on top of the defaults already in c.style, so NOT
        // WS_TABSTOP removes a default tab stop.
        if (args.size() == n + 1 && !Evalue(args[n], c.style, erreur))
            return false;
        // Keeps only x, y, w and h, so both branches meet the same check below.
        std::vector<Argument> rect(args.begin() + (ins->texte ? 2 : 1), args.begin() + n);
        args = std::move(rect);
    }
    if (args.size() != 4 || !Entier(args[0], c.x) || !Entier(args[1], c.y) ||
        !Entier(args[2], c.largeur) || !Entier(args[3], c.hauteur)) {
        erreur = "a rectangle x, y, w, h is expected";
        return false;
    }
    return true;
}

// Computes a * b / c in 64 bits, rounding halves away from zero, e.g. MulDiv(7, 6, 4) = (42 + 2) /
// 4 = 11; c must not be zero.
int MulDiv(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

// BS_MULTILINE: the caption wraps at word boundaries to the button's width.
QString Coupe(const QString& texte, const QFontMetrics& fm, int largeur) {
    // Greedy fill: each word joins the current line while the line still fits. A word wider than
    // largeur still gets a line of its own, and runs of spaces collapse.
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

// Rectangle kinds fill the background with their colour, and frame kinds draw a plain box in it.
// SS_SUNKEN is applied last and replaces either frame style with a sunken panel.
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

// Makes the Qt widget for a template control from its class and style bits. rect is used only to
// wrap multi-line button captions, and an unknown class gives an empty QFrame.
QWidget* CreeControle(const ControleModele& c, QWidget* parent, const QRect& rect) {
    const QString texte = QString::fromStdString(c.texte);
    const std::uint32_t st = c.style;
    if (c.classe == "Static") {
        std::uint32_t type = st & SS_TYPEMASK;
        // Static types beyond SS_RIGHT, except 0x0B, are drawn as rectangles or frames instead of
        // text.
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
            return new QCheckBox(texte, parent);
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            auto* r = new QRadioButton(texte, parent);
            r->setAutoExclusive(false); // the template's groups decide, below
            return r;
        }
        case BS_GROUPBOX:
            return new QGroupBox(texte, parent);
        default: {
            auto* b = new QPushButton(parent);
            // Multi-line captions are wrapped, in the parent's font, to the button width less 6
            // pixels.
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
        // ES_AUTOHSCROLL turns wrapping off; each scroll bar appears only when its WS_ style bit
        // is set.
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
        // The low two style bits select the alignment; any value other than ES_CENTER or ES_RIGHT
        // is left-aligned.
        e->setAlignment((st & 3) == ES_CENTER  ? Qt::AlignHCenter
                        : (st & 3) == ES_RIGHT ? Qt::AlignRight
                                               : Qt::AlignLeft);
        return e;
    }
    if (c.classe == "ComboBox") {
        auto* cb = new QComboBox(parent);
        // Only CBS_DROPDOWNLIST in the low two bits gives a non-editable list.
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

// Static controls take focus only with SS_NOTIFY or WS_TABSTOP, group boxes never, and every other
// control always.
bool Focalisable(const ControleModele& c) {
    if (c.classe == "Static")
        return c.style & (SS_NOTIFY | WS_TABSTOP);
    if (c.classe == "Button")
        return (c.style & BS_TYPEMASK) != BS_GROUPBOX;
    return true;
}

} // namespace

// Returns the first control with that id, or null when none has it.
const ControleModele* ModeleDialogue::Controle(int id) const {
    for (const ControleModele& c : controles)
        if (c.id == id)
            return &c;
    return nullptr;
}

// Reads a whole template. modele is reset first, so a failure leaves it partly filled, and the
// optional erreur receives "line N: reason". Lines after END are not read.
bool LitModele(const std::string& texte, ModeleDialogue& modele, std::string* erreur) {
    modele = ModeleDialogue();
    enum { Entete, Proprietes, Controles, Fini } etat = Entete;
    std::string raison;
    int numero = 0;
    std::size_t debut = 0;
    // The <= lets a last line without a line feed be read; an empty tail at the end of the text
    // stops the loop below.
    while (debut <= texte.size() && etat != Fini) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos)
            fin = texte.size();
        std::string ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        ++numero;
        std::vector<Jeton> jetons;
        if (!Decoupe(ligne, jetons, raison))
            break;
        // Blank or comment-only lines are skipped, except at the end of the text, where reading
        // stops.
        if (jetons.empty()) {
            if (debut > texte.size())
                break;
            continue;
        }
        bool ok = true;
        if (etat == Entete) {
            // <id> DIALOG[EX] x, y, w, h
            std::vector<Argument> args = Arguments(jetons, 2);
            int x = 0, y = 0;
            ok = jetons.size() > 2 && jetons[0].genre == Jeton::Nombre &&
                 jetons[1].genre == Jeton::Mot &&
                 (jetons[1].texte == "DIALOG" || jetons[1].texte == "DIALOGEX") &&
                 args.size() == 4 && Entier(args[0], x) && Entier(args[1], y) &&
                 Entier(args[2], modele.largeur) && Entier(args[3], modele.hauteur);
            if (ok) {
                modele.id = static_cast<int>(jetons[0].nombre);
                etat = Proprietes;
            } else {
                raison = "<id> DIALOG x, y, w, h expected";
            }
        } else if (etat == Proprietes) {
            const std::string& mot = jetons[0].texte;
            std::vector<Argument> args = Arguments(jetons, 1);
            // BEGIN must stand alone on its line.
            if (mot == "BEGIN" && jetons.size() == 1) {
                etat = Controles;
            } else if (mot == "STYLE") {
                ok = args.size() == 1 && Evalue(args[0], modele.style, raison);
            } else if (mot == "CAPTION") {
                ok = args.size() == 1 && Texte(args[0], modele.legende);
            } else if (mot == "FONT") {
                // FONT needs at least a size and a face; any further arguments are accepted and
                // ignored.
                ok = args.size() >= 2 && Entier(args[0], modele.points) &&
                     Texte(args[1], modele.police);
            } else if (mot == "EXSTYLE") {
                // EXSTYLE is checked as a style expression and then dropped.
                std::uint32_t ignore = 0;
                ok = args.size() == 1 && Evalue(args[0], ignore, raison);
            } else {
                ok = false;
                raison = "unknown statement " + mot;
            }
            // Gives a general reason when the failing check set none.
            if (!ok && raison.empty())
                raison = "bad " + mot + " statement";
        } else {
            if (jetons[0].genre != Jeton::Mot) {
                ok = false;
                raison = "statement expected";
            } else if (jetons[0].texte == "END" && jetons.size() == 1) {
                etat = Fini;
            } else {
                ControleModele c;
                ok = LitControle(jetons, c, raison);
                if (ok)
                    modele.controles.push_back(std::move(c));
            }
        }
        // The first bad line ends reading, and its number is the one reported.
        if (!ok)
            break;
    }
    if (etat != Fini) {
        // With no reason, the reader ran out of lines: before any header that gives "no template",
        // after one "END missing".
        if (raison.empty())
            raison = etat == Entete ? "no template" : "END missing";
        if (erreur)
            *erreur = "line " + std::to_string(numero) + ": " + raison;
        return false;
    }
    return true;
}

// Loads the template from the Qt resource :/dialogues/<id>.rc, e.g. id 120 reads
// :/dialogues/120.rc. It fails when the file's header carries another id.
bool ChargeModele(int id, ModeleDialogue& modele) {
    QFile f(QStringLiteral(":/dialogues/%1.rc").arg(id));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray texte = f.readAll();
    return LitModele(texte.toStdString(), modele) && modele.id == id;
}

QFont PoliceDialogue(const std::string& face, int points) {
    // The faces the templates name come from Windows; metric-compatible
    // free faces stand in for them when they are not installed.
    static const bool substitutions = [] {
        QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"});
        QFont::insertSubstitutions("MS Shell Dlg", {"Liberation Sans", "Arimo", "DejaVu Sans"});
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
        return true;
    }();
    (void)substitutions;
    QFont police(QString::fromStdString(face));
    police.setStyleHint(QFont::SansSerif);
    // For example, 8 points at 96 dpi give MulDiv(8, 96, 72) = (768 + 36) / 72 = 11 pixels; 96 dpi
    // is kept when there is no primary screen.
    int dpi = 96;
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        dpi = qRound(ecran->logicalDotsPerInchY());
    // As a negative LOGFONT height: the em size, points at the screen's dpi.
    police.setPixelSize(MulDiv(points, dpi, 72));
    return police;
}

// The horizontal base is the average width of the 52 letters, rounded: for 312 pixels, 312 / 26 =
// 12, then (12 + 1) / 2 = 6. The vertical base is the font height.
UnitesDialogue BaseUnites(const QFont& police) {
    QFontMetrics fm(police);
    int largeur = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(largeur / 26 + 1) / 2, fm.height()};
}

// A horizontal dialog unit is a quarter of base.x and a vertical one an eighth of base.y. For
// example, with base {6, 13}, x 10 becomes MulDiv(10, 6, 4) = 15 and a height of 8 becomes 13.
QRect EnPixels(const UnitesDialogue& base, int x, int y, int largeur, int hauteur) {
    return QRect(MulDiv(x, base.x, 4), MulDiv(y, base.y, 8), MulDiv(largeur, base.x, 4),
                 MulDiv(hauteur, base.y, 8));
}

// The dialog's client size in pixels, from the same font and units that Construit uses.
QSize TailleEnPixels(const ModeleDialogue& modele) {
    UnitesDialogue base = BaseUnites(PoliceDialogue(modele.police, modele.points));
    return EnPixels(base, 0, 0, modele.largeur, modele.hauteur).size();
}

// Builds every template control as a child of parent, in template order. The font is set on parent
// first, so each new widget inherits it and the units match its metrics.
void CConstructeurDialogue::Construit(const ModeleDialogue& modele, QWidget* parent,
                                      CControles& controles) const {
    const QFont police = PoliceDialogue(modele.police, modele.points);
    parent->setFont(police);
    const UnitesDialogue base = BaseUnites(police);

    QWidget* precedent = nullptr;
    QButtonGroup* groupeRadio = nullptr;
    std::vector<QWidget*> enDessous;
    for (const ControleModele& c : modele.controles) {
        const QRect rect = EnPixels(base, c.x, c.y, c.largeur, c.hauteur);
        // A factory registered for the id replaces CreeControle; its widget then gets the same
        // geometry and settings as any other.
        auto fabrique = fabriques_.find(c.id);
        QWidget* w =
            fabrique != fabriques_.end() ? (*fabrique)(c, parent) : CreeControle(c, parent, rect);
        // Each widget can be found by the name controle<id> or by the idControle property.
        w->setObjectName(QStringLiteral("controle%1").arg(c.id));
        w->setProperty("idControle", c.id);
        w->setGeometry(rect);
        if (auto* cb = qobject_cast<QComboBox*>(w)) {
            // The template gives the height with the list dropped down.
            int fermee = cb->sizeHint().height();
            w->setGeometry(rect.x(), rect.y(), rect.width(), std::min(rect.height(), fermee));
            // Each list line is taken as the font height plus 2. For example, a 100-pixel
            // rectangle with a 24-pixel closed box and a 13-pixel font shows (100 - 24) / 15 = 5
            // items; the minimum is 1.
            int ligne = std::max(1, QFontMetrics(police).height() + 2);
            cb->setMaxVisibleItems(std::max(1, (rect.height() - fermee) / ligne));
        }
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
        // Unfocusable controls take no focus; the others take Tab focus with WS_TABSTOP and only
        // click focus without it.
        if (!Focalisable(c))
            w->setFocusPolicy(Qt::NoFocus);
        else if (c.style & WS_TABSTOP)
            w->setFocusPolicy(Qt::StrongFocus);
        else
            w->setFocusPolicy(Qt::ClickFocus);
        // Tab stops are chained in template order, from first to last.
        if (c.style & WS_TABSTOP && Focalisable(c)) {
            if (precedent)
                QWidget::setTabOrder(precedent, w);
            precedent = w;
        }
        // Controls with id -1 are kept in order but are not registered by id.
        if (c.id != -1)
            controles.parId_.insert(c.id, w);
        controles.ordre_.push_back(w);
    }
    // Lowered only after all widgets exist, so tab widgets and group boxes stay beneath the
    // controls drawn on them.
    for (QWidget* w : enDessous)
        w->lower();
}

} // namespace quorvel
