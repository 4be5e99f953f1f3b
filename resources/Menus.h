// The program's menus as data, as a resource script would list them: menu
// 159 is the popup of the search page's result view.
#pragma once

#include <span>

namespace quorvel {

enum IdCommande {
    ID_COPIER_VERBE = 32773,
    ID_COPIER_PHRASE = 32774,
    // The entries of the "Autres lectures" submenu, built for each text:
    // ID_AUTRE_LECTURE + the entry's rank.
    ID_AUTRE_LECTURE = 32800,
};

struct ElementMenu {
    int id;
    const char* texte; // UTF-8
};

struct MenuPopup {
    int id;
    const char* nom;
    std::span<const ElementMenu> elements;
};

inline constexpr ElementMenu kElementsMenu159[] = {
    {ID_COPIER_VERBE, "Copier le verbe"},
    {ID_COPIER_PHRASE, "Copier la phrase"},
};

inline constexpr MenuPopup kMenus[] = {
    {159, "Popup", kElementsMenu159},
};

// The first popup of menu `id`, or nullptr when the program has none.
inline const MenuPopup* ChargeMenu(int id) {
    for (const MenuPopup& menu : kMenus)
        if (menu.id == id)
            return &menu;
    return nullptr;
}

} // namespace quorvel
