// Dialog templates as data: the pages and dialogs are described in the
// resource-script syntax (resources/dialogues/<id>.rc). This reads such text
// into a template (ids, texts, rectangles in dialog units, styles) without
// any toolkit; desktop/ModeleDialogue.h builds widgets from it. A control
// id is a number or a name of resources/Ids.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

// Window and control styles, with their Windows values so that templates
// combine them as resource scripts do.
// X(name, value) for every style name that templates may use.
#define QUORVEL_STYLES(X)                                                                          \
    X(WS_POPUP, 0x80000000u)                                                                       \
    X(WS_CHILD, 0x40000000u)                                                                       \
    X(WS_VISIBLE, 0x10000000u)                                                                     \
    X(WS_DISABLED, 0x08000000u)                                                                    \
    X(WS_CAPTION, 0x00C00000u)                                                                     \
    X(WS_BORDER, 0x00800000u)                                                                      \
    X(WS_VSCROLL, 0x00200000u)                                                                     \
    X(WS_HSCROLL, 0x00100000u)                                                                     \
    X(WS_SYSMENU, 0x00080000u)                                                                     \
    X(WS_GROUP, 0x00020000u)                                                                       \
    X(WS_TABSTOP, 0x00010000u)                                                                     \
    X(DS_SETFONT, 0x40u)                                                                           \
    X(DS_MODALFRAME, 0x80u)                                                                        \
    X(BS_PUSHBUTTON, 0u)                                                                           \
    X(BS_DEFPUSHBUTTON, 1u)                                                                        \
    X(BS_CHECKBOX, 2u)                                                                             \
    X(BS_AUTOCHECKBOX, 3u)                                                                         \
    X(BS_RADIOBUTTON, 4u)                                                                          \
    X(BS_GROUPBOX, 7u)                                                                             \
    X(BS_AUTORADIOBUTTON, 9u)                                                                      \
    X(BS_MULTILINE, 0x2000u)                                                                       \
    X(BS_FLAT, 0x8000u)                                                                            \
    X(ES_LEFT, 0u)                                                                                 \
    X(ES_CENTER, 1u)                                                                               \
    X(ES_RIGHT, 2u)                                                                                \
    X(ES_MULTILINE, 4u)                                                                            \
    X(ES_AUTOVSCROLL, 0x40u)                                                                       \
    X(ES_AUTOHSCROLL, 0x80u)                                                                       \
    X(ES_READONLY, 0x800u)                                                                         \
    X(ES_WANTRETURN, 0x1000u)                                                                      \
    X(SS_LEFT, 0u)                                                                                 \
    X(SS_CENTER, 1u)                                                                               \
    X(SS_RIGHT, 2u)                                                                                \
    X(SS_BLACKRECT, 4u)                                                                            \
    X(SS_GRAYRECT, 5u)                                                                             \
    X(SS_WHITERECT, 6u)                                                                            \
    X(SS_BLACKFRAME, 7u)                                                                           \
    X(SS_GRAYFRAME, 8u)                                                                            \
    X(SS_WHITEFRAME, 9u)                                                                           \
    X(SS_NOTIFY, 0x100u)                                                                           \
    X(SS_SUNKEN, 0x1000u)                                                                          \
    X(CBS_SIMPLE, 1u)                                                                              \
    X(CBS_DROPDOWN, 2u)                                                                            \
    X(CBS_DROPDOWNLIST, 3u)                                                                        \
    X(CBS_SORT, 0x100u)                                                                            \
    X(LBS_NOTIFY, 1u)                                                                              \
    X(LBS_SORT, 2u)                                                                                \
    X(LBS_NOINTEGRALHEIGHT, 0x100u)

namespace style {
#define QUORVEL_STYLE_CONSTANTE(nom, valeur) constexpr std::uint32_t nom = valeur;
QUORVEL_STYLES(QUORVEL_STYLE_CONSTANTE)
#undef QUORVEL_STYLE_CONSTANTE
// Masks of the control types, for the builder (no template names them).
constexpr std::uint32_t BS_TYPEMASK = 0x0F, SS_TYPEMASK = 0x1F;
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

} // namespace quorvel
