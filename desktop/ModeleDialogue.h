// Dialog templates built into widgets by one builder (the templates are read
// by platform/ModeleRessource.h). Positions and sizes are in dialog units, converted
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

#include "platform/ModeleRessource.h"

namespace quorvel {

// The template `id` compiled into the program (":/dialogues/<id>.rc").
bool ChargeModele(int id, ModeleDialogue& modele);

// Dialog base units of a font: average character width and height in
// pixels, and the zoom they are multiplied by.
struct UnitesDialogue {
    int x = 0;
    int y = 0;
    double zoom = 1.0;
};
// The dialog font `face` at `points`, at `zoom` (1 for 100 %).
QFont PoliceDialogue(const std::string& face, int points, double zoom = 1.0);
UnitesDialogue BaseUnites(const QFont& police);
// The units of a template at `zoom`: measured on its font at 100 % and
// multiplied by the zoom, so that the whole dialog grows exactly with it,
// as its fonts do.
UnitesDialogue BaseUnites(const ModeleDialogue& modele, double zoom = 1.0);
QRect EnPixels(const UnitesDialogue& base, int x, int y, int largeur, int hauteur);
QSize TailleEnPixels(const ModeleDialogue& modele, double zoom = 1.0);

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

// The edges of a control that follow its window when the window is larger
// than the template: a control anchored right moves right with the window's
// growth, one anchored left and right stretches with it.
enum BordAncre : std::uint8_t {
    kAncreGauche = 1,
    kAncreDroite = 2,
    kAncreHaut = 4,
    kAncreBas = 8,
    kSuitLaLargeur = kAncreGauche | kAncreDroite, // moves right
    kSuitLaHauteur = kAncreHaut | kAncreBas,      // moves down
};
// Template index of a control (its place in the template) -> its anchored
// edges; the others keep their place at the top left.
using Ancrages = QHash<int, std::uint8_t>;

// Lays the controls built from `modele` out again at `zoom` (after a change
// of zoom, or of the window's size): the parent's font, each control's
// rectangle, the wrapping of multi-line button captions. `croissance`: how
// much larger than the template the parent is, shared out by `ancrages`.
void DisposeControles(const ModeleDialogue& modele, QWidget* parent, const CControles& controles,
                      const Ancrages& ancrages = {}, QSize croissance = {}, double zoom = 1.0);

class CConstructeurDialogue {
public:
    // Makes a widget of the program's own for control `id` (a placeholder of
    // the template); the builder places it and gives it its style.
    using Fabrique = std::function<QWidget*(const ControleModele&, QWidget* parent)>;
    void Remplace(int id, Fabrique fabrique) { fabriques_[id] = std::move(fabrique); }

    // Creates the controls of `modele` as children of `parent` (whose font
    // becomes the template's font), in template order, at `zoom`, and sets
    // the tab order.
    void Construit(const ModeleDialogue& modele, QWidget* parent, CControles& controles,
                   double zoom = 1.0) const;

private:
    QHash<int, Fabrique> fabriques_;
};

} // namespace quorvel
