/*
 * Parses the resource-script text of one dialog template into a ModeleDialogue, line by line.
 * Decoupe cuts a line into tokens (words, numbers, strings, commas and bars); Arguments splits a
 * statement's tokens at its commas, and Entier, Texte, Identifiant and Evalue each read one
 * argument, Evalue combining style names from the QUORVEL_STYLES list. LitModele walks the lines
 * through a header, property statements up to BEGIN and control statements up to END, handing each
 * control line to LitControle. Any failure stops the reading at its line with a short English
 * reason.
 */
#include "platform/ModeleRessource.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <map>

#include "resources/Ids.h"

namespace quorvel {

using namespace style;

namespace {

// --- Reading resource-script text -------------------------------------------

struct Jeton {
    // texte is the word, the number as written, or a string's content with its doubled quotes
    // undone; nombre is set only for Nombre tokens and stays 0 for the others.
    enum Genre { Mot, Nombre, Chaine, Virgule, Barre } genre;
    std::string texte;
    long nombre = 0;
};

// Appends the tokens of one line to jetons and stops at a // comment; returns false with a reason
// on an unclosed string, an out-of-range number or any other character, such as '+', '(', a lone
// '/' or a '-' not followed by a digit. isspace also skips a '\r' left by CRLF line ends.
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
                // Strings never span lines: reaching the end of the line inside one is an error.
                if (i >= ligne.size()) {
                    erreur = "unterminated string";
                    return false;
                }
                if (ligne[i] == '"') {
                    // The source "a""b" thus yields the three characters a"b.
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
            // Decimal, 0x hexadecimal or 0 octal, as in resource scripts;
            // a number is at most 32 bits, signed or not.
            const char* debut = ligne.c_str() + i;
            char* fin = nullptr;
            errno = 0;
            // Base 0 lets strtoll take the base from the prefix (0x1F is 31, 017 is 15); it stops
            // at the first character that cannot continue the number, so 12abc becomes the number
            // 12 followed by the word abc.
            const long long valeur = std::strtoll(debut, &fin, 0);
            // The range admits every signed and every unsigned 32-bit value, so a style written as
            // -1 still gives the pattern 0xFFFFFFFF when Evalue narrows it to 32 bits.
            if (errno == ERANGE || valeur < -0x80000000LL || valeur > 0xFFFFFFFFLL) {
                erreur = "number out of range";
                return false;
            }
            const std::size_t longueur = static_cast<std::size_t>(fin - debut);
            jetons.push_back({Jeton::Nombre, ligne.substr(i, longueur), static_cast<long>(valeur)});
            i += longueur;
        } else if (std::isalpha(c) || c == '_') {
            std::size_t debut = i;
            while (i < ligne.size() &&
                   (std::isalnum(static_cast<unsigned char>(ligne[i])) || ligne[i] == '_'))
                ++i;
            jetons.push_back({Jeton::Mot, ligne.substr(debut, i - debut)});
        } else {
            erreur = std::string("unexpected character '") + ligne[i] + "'";
            return false;
        }
    }
    return true;
}

// Every style name that a template may use, from the one list of styles.
const std::map<std::string, std::uint32_t>& Constantes() {
    // Built once on first use; the X-macro turns each QUORVEL_STYLES entry into its spelled name
    // paired with the style constant, so every listed style is known to templates.
    static const std::map<std::string, std::uint32_t> constantes = {
#define QUORVEL_STYLE_NOM(nom, valeur) {#nom, nom},
        QUORVEL_STYLES(QUORVEL_STYLE_NOM)
#undef QUORVEL_STYLE_NOM
    };
    return constantes;
}

// The control ids named in resources/Ids.h.
const std::map<std::string, int>& Identifiants() {
    // The same pattern over QUORVEL_IDS_CONTROLES, pairing each name with its number.
    static const std::map<std::string, int> identifiants = {
#define QUORVEL_ID_NOM(nom, valeur) {#nom, valeur},
        QUORVEL_IDS_CONTROLES(QUORVEL_ID_NOM)
#undef QUORVEL_ID_NOM
    };
    return identifiants;
}

using Argument = std::vector<Jeton>;

// "A | NOT B | 0x40": NOT clears bits of the statement's default style.
bool Evalue(const Argument& arg, std::uint32_t& style, std::string& erreur) {
    // non marks that the next term clears bits; attendTerme is true where a term must come, at the
    // start and after each '|'.
    bool non = false;
    bool attendTerme = true;
    for (const Jeton& j : arg) {
        if (j.genre == Jeton::Barre) {
            if (attendTerme) {
                erreur = "misplaced '|'";
                return false;
            }
            attendTerme = true;
            continue;
        }
        if (!attendTerme) {
            erreur = "missing '|' before " + j.texte;
            return false;
        }
        // NOT is not a term: it only sets non and keeps attendTerme, so A NOT B and NOT B C are
        // both refused for a missing '|'.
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
        // Terms apply left to right to the style passed in: with a control's default 0x50020000
        // (WS_CHILD | WS_VISIBLE | WS_GROUP), NOT WS_GROUP | SS_NOTIFY leaves 0x50000100.
        style = non ? (style & ~valeur) : (style | valeur);
        non = false;
        attendTerme = false;
    }
    // An empty argument leaves the style unchanged; a non-empty one must not end on '|' or NOT.
    if (attendTerme && !arg.empty()) {
        erreur = "style expression ends early";
        return false;
    }
    return true;
}

// True only for exactly one number token; a negative number is one token, since Decoupe joins the
// '-' to its digits.
bool Entier(const Argument& arg, int& valeur) {
    if (arg.size() != 1 || arg[0].genre != Jeton::Nombre)
        return false;
    valeur = static_cast<int>(arg[0].nombre);
    return true;
}

// A control id: a number, or a name of resources/Ids.h.
bool Identifiant(const Argument& arg, int& valeur) {
    if (Entier(arg, valeur))
        return true;
    // A name absent from resources/Ids.h fails without a reason, like any malformed argument; the
    // callers word their own.
    if (arg.size() != 1 || arg[0].genre != Jeton::Mot)
        return false;
    auto it = Identifiants().find(arg[0].texte);
    if (it == Identifiants().end())
        return false;
    valeur = it->second;
    return true;
}

// Exactly one string token, whose content Decoupe has already unescaped.
bool Texte(const Argument& arg, std::string& valeur) {
    if (arg.size() != 1 || arg[0].genre != Jeton::Chaine)
        return false;
    valeur = arg[0].texte;
    return true;
}

// Splits the tokens from debut on at every comma: 1, 2 gives two arguments and 1,, 2 three, the
// middle one empty; no token from debut on gives no argument, not one empty argument.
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

// One short control statement: its keyword, the class it creates, the style added to WS_CHILD |
// WS_VISIBLE, and whether a text argument comes before the id.
struct Instruction {
    const char* mot;
    const char* classe;
    std::uint32_t style; // besides WS_CHILD | WS_VISIBLE
    bool texte;          // the statement starts with the control's text
};

// Matched by exact, case-sensitive keyword; any other keyword but CONTROL is an unknown statement.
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

// The classes CONTROL accepts, in the spelling stored in the template whatever case the script
// uses.
const char* const kClasses[] = {"Button",          "Edit",    "Static", "ComboBox", "ListBox",
                                "SysTabControl32", "RICHEDIT"};

// ASCII comparison without regard to case, as class names compare.
bool EgalSansCasse(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Equal only when both strings end together, so Buttons does not match Button.
    return i == a.size() && !b[i];
}

// Fills c from one control statement whose keyword is jetons[0]; c must arrive with an empty
// class, as the CONTROL branch tells a known class by c.classe being set. Both branches reduce
// args to the four rectangle arguments checked at the end.
bool LitControle(const std::vector<Jeton>& jetons, ControleModele& c, std::string& erreur) {
    const std::string& mot = jetons[0].texte;
    std::vector<Argument> args = Arguments(jetons, 1);
    // Every control starts as a visible child; a style argument adds to this base or, with NOT,
    // clears from it, WS_VISIBLE included.
    c.style = WS_CHILD | WS_VISIBLE;
    if (mot == "CONTROL") {
        // CONTROL "text", id, class, style, x, y, w, h
        std::string classe;
        if (args.size() != 8 || !Texte(args[0], c.texte) || !Identifiant(args[1], c.id) ||
            !Texte(args[2], classe)) {
            erreur = "CONTROL takes text, id, class, style, x, y, w, h";
            return false;
        }
        // The names differ even without case, so at most one matches.
        for (const char* connue : kClasses)
            if (EgalSansCasse(classe, connue))
                c.classe = connue;
        if (c.classe.empty()) {
            erreur = "unknown control class " + classe;
            return false;
        }
        // CONTROL's style sits at argument 3 and is evaluated onto WS_CHILD | WS_VISIBLE alone; an
        // empty argument there leaves that base.
        if (!Evalue(args[3], c.style, erreur))
            return false;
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
        // n counts the fixed arguments: text, id and four rectangle values, or five without text.
        // Example: PUSHBUTTON "OK", 1, 10, 20, 50, 14 has n = 6, and a seventh argument is the
        // style.
        std::size_t n = ins->texte ? 6 : 5;
        // The size is tested first so that args[0] and args[1] are never read out of range.
        if ((args.size() != n && args.size() != n + 1) ||
            (ins->texte && !Texte(args[0], c.texte)) ||
            !Identifiant(args[ins->texte ? 1 : 0], c.id)) {
            erreur = mot + (ins->texte ? " takes text, id, x, y, w, h [, style]"
                                       : " takes id, x, y, w, h [, style]");
            return false;
        }
        // The optional style is the last argument and builds on the statement's default, so NOT
        // WS_TABSTOP removes the tab stop a PUSHBUTTON gets.
        if (args.size() == n + 1 && !Evalue(args[n], c.style, erreur))
            return false;
        // Keeps args [2, 6) with text or [1, 5) without: always the four rectangle values, never
        // the style.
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

} // namespace

// Linear search for the first control with this id, or null; the pointer is into controles and
// stays valid only while that vector is not resized.
const ControleModele* ModeleDialogue::Controle(int id) const {
    for (const ControleModele& c : controles)
        if (c.id == id)
            return &c;
    return nullptr;
}

// Resets modele first, so after a failure it holds what was read before the failing line; numero
// counts lines from 1 for the message.
bool LitModele(const std::string& texte, ModeleDialogue& modele, std::string* erreur) {
    modele = ModeleDialogue();
    // The states follow in this order and never go back: the header line, the properties up to
    // BEGIN, the controls up to END, then done.
    enum { Entete, Proprietes, Controles, Fini } etat = Entete;
    std::string raison;
    int numero = 0;
    std::size_t debut = 0;
    // debut may equal texte.size() so that a text ending in '\n' still yields its final empty
    // line; it passes the size by one after the last line.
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
            // The first token must be the numeric id and the second DIALOG or DIALOGEX; x and y
            // are checked and then dropped. Example: 101 DIALOGEX 0, 0, 200, 120 gives id 101,
            // width 200, height 120.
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
            // BEGIN must stand alone on its line; property keywords compare case-sensitively.
            if (mot == "BEGIN" && jetons.size() == 1) {
                etat = Controles;
            } else if (mot == "STYLE") {
                // modele.style starts at 0, so a NOT here has nothing to clear, and a second STYLE
                // adds to the first.
                ok = args.size() == 1 && Evalue(args[0], modele.style, raison);
            } else if (mot == "CAPTION") {
                ok = args.size() == 1 && Texte(args[0], modele.legende);
            } else if (mot == "FONT") {
                // Only the point size and face are read; further FONT arguments are accepted
                // unchecked.
                ok = args.size() >= 2 && Entier(args[0], modele.points) &&
                     Texte(args[1], modele.police);
            } else if (mot == "EXSTYLE") {
                // EXSTYLE must be a valid style expression, but its value is dropped.
                std::uint32_t ignore = 0;
                ok = args.size() == 1 && Evalue(args[0], ignore, raison);
            } else {
                ok = false;
                raison = "unknown statement " + mot;
            }
            // A helper that refused without a reason, or a wrong argument count, gets this generic
            // one.
            if (!ok && raison.empty())
                raison = "bad " + mot + " statement";
        } else {
            if (jetons[0].genre != Jeton::Mot) {
                ok = false;
                raison = "statement expected";
            } else if (jetons[0].texte == "END" && jetons.size() == 1) {
                etat = Fini;
            } else {
                // A fresh control for each statement gives LitControle the empty class it needs;
                // only a fully read control is kept.
                ControleModele c;
                ok = LitControle(jetons, c, raison);
                if (ok)
                    modele.controles.push_back(std::move(c));
            }
        }
        if (!ok)
            break;
    }
    if (etat != Fini) {
        if (raison.empty())
            raison = etat == Entete ? "no template" : "END missing";
        if (erreur)
            *erreur = "line " + std::to_string(numero) + ": " + raison;
        return false;
    }
    return true;
}

} // namespace quorvel
