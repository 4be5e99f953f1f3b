// A page of the main sheet, made from a dialog template: the template gives
// the caption of its tab and its size; `ConstruitControles` creates its
// controls, which the page then reaches by id.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/qt/ModeleDialogue.h"

namespace quorvel {

class CPage : public QWidget {
    Q_OBJECT
public:
    explicit CPage(int idModele, QWidget* parent = nullptr);

    int IdModele() const { return modele_.id; }
    QString Legende() const { return QString::fromStdString(modele_.legende); }
    // The template's size in pixels, from its font.
    QSize TailleModele() const { return TailleEnPixels(modele_); }
    const ModeleDialogue& Modele() const { return modele_; }

    QWidget* Controle(int id) const { return controles_.Controle(id); }
    template <class T> T* Controle(int id) const { return controles_.Controle<T>(id); }
    // Every control, those without an id too, in template order.
    const std::vector<QWidget*>& ControlesDansLOrdre() const { return controles_.Ordre(); }

    // Lays the page out again at the zoom of the moment (the sheet calls it
    // when the zoom changes); a page with views of its own extends it.
    virtual void AppliqueZoom();

signals:
    // The page asks for the window that holds it to stay above the others
    // (or no longer); the sheet answers it.
    void demandePremierPlan(bool dessus = true);

protected:
    // Creates the template's controls; `constructeur` may put widgets of the
    // page's own in place of placeholders.
    void ConstruitControles(const CConstructeurDialogue& constructeur = {});

private:
    ModeleDialogue modele_;
    CControles controles_;
};

} // namespace quorvel
