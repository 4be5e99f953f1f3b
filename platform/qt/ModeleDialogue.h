// Dialog templates: the pages and dialogs are described as data, in the
// resource-script syntax (resources/dialogues/<id>.rc), and built into
// widgets by one builder. Positions and sizes are in dialog units, converted
// to pixels from the dialog font's metrics as Windows does: a horizontal unit
// is a quarter of the font's average character width, a vertical unit an
// eighth of its height. Code reaches a control by its id.
#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvel {

// Window and control styles, with their Windows values so that templates
// combine them as resource scripts do.
namespace style {
constexpr std::uint32_t WS_POPUP = 0x80000000, WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000,
                        WS_DISABLED = 0x08000000, WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000,
                        WS_VSCROLL = 0x00200000, WS_HSCROLL = 0x00100000, WS_SYSMENU = 0x00080000,
                        WS_GROUP = 0x00020000, WS_TABSTOP = 0x00010000;
constexpr std::uint32_t DS_SETFONT = 0x40, DS_MODALFRAME = 0x80;
constexpr std::uint32_t BS_PUSHBUTTON = 0, BS_DEFPUSHBUTTON = 1, BS_CHECKBOX = 2,
                        BS_AUTOCHECKBOX = 3, BS_RADIOBUTTON = 4, BS_GROUPBOX = 7,
                        BS_AUTORADIOBUTTON = 9, BS_TYPEMASK = 0x0F, BS_MULTILINE = 0x2000,
                        BS_FLAT = 0x8000;
constexpr std::uint32_t ES_LEFT = 0, ES_CENTER = 1, ES_RIGHT = 2, ES_MULTILINE = 4,
                        ES_AUTOVSCROLL = 0x40, ES_AUTOHSCROLL = 0x80, ES_READONLY = 0x800,
                        ES_WANTRETURN = 0x1000;
constexpr std::uint32_t SS_LEFT = 0, SS_CENTER = 1, SS_RIGHT = 2, SS_BLACKRECT = 4, SS_GRAYRECT = 5,
                        SS_WHITERECT = 6, SS_BLACKFRAME = 7, SS_GRAYFRAME = 8, SS_WHITEFRAME = 9,
                        SS_TYPEMASK = 0x1F, SS_NOTIFY = 0x100, SS_SUNKEN = 0x1000;
constexpr std::uint32_t CBS_SIMPLE = 1, CBS_DROPDOWN = 2, CBS_DROPDOWNLIST = 3, CBS_SORT = 0x100;
constexpr std::uint32_t LBS_NOTIFY = 1, LBS_SORT = 2, LBS_NOINTEGRALHEIGHT = 0x100;
} // namespace style

struct ControleModele {
    int id = -1;
    std::string classe; // "Button", "Edit", "Static", "ComboBox", "ListBox",
                        // "SysTabControl32", "RICHEDIT"
    std::string texte;  // UTF-8
    int x = 0, y = 0, largeur = 0, hauteur = 0; // dialog units
    std::uint32_t style = 0;
};

struct ModeleDialogue {
    int id = 0;
    int largeur = 0, hauteur = 0; // dialog units
    std::uint32_t style = 0;
    std::string legende; // UTF-8
    std::string police = "MS Sans Serif";
    int points = 8;
    std::vector<ControleModele> controles;

    const ControleModele* Controle(int id) const;
};

// Reads one template from resource-script text. Returns false, with the line
// and the reason in `erreur`, when the text is not a template it understands.
bool LitModele(const std::string& texte, ModeleDialogue& modele, std::string* erreur = nullptr);

// The template `id` compiled into the program (":/dialogues/<id>.rc").
bool ChargeModele(int id, ModeleDialogue& modele);

// Dialog base units of a font: average character width and height in pixels.
struct UnitesDialogue {
    int x = 0;
    int y = 0;
};
QFont PoliceDialogue(const std::string& face, int points);
UnitesDialogue BaseUnites(const QFont& police);
QRect EnPixels(const UnitesDialogue& base, int x, int y, int largeur, int hauteur);
QSize TailleEnPixels(const ModeleDialogue& modele);

// The widgets built from one template, by control id.
class CControles {
public:
    QWidget* Controle(int id) const { return parId_.value(id, nullptr); }
    template <class T> T* Controle(int id) const { return qobject_cast<T*>(Controle(id)); }
    // The widgets in template order (the tab order of those that take it).
    const std::vector<QWidget*>& Ordre() const { return ordre_; }

private:
    friend class CConstructeurDialogue;
    QHash<int, QWidget*> parId_;
    std::vector<QWidget*> ordre_;
};

class CConstructeurDialogue {
public:
    // Makes a widget of the program's own for control `id` (a placeholder of
    // the template); the builder places it and gives it its style.
    using Fabrique = std::function<QWidget*(const ControleModele&, QWidget* parent)>;
    void Remplace(int id, Fabrique fabrique) { fabriques_[id] = std::move(fabrique); }

    // Creates the controls of `modele` as children of `parent` (whose font
    // becomes the template's font), in template order, and sets the tab order.
    void Construit(const ModeleDialogue& modele, QWidget* parent, CControles& controles) const;

private:
    QHash<int, Fabrique> fabriques_;
};

} // namespace quorvel
