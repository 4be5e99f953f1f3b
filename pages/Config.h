// CConfig: the "Option" page (template 179): the settings as five check
// boxes and two colour swatches, and the number of verbs in the base. Every
// click changes the shared CParametres at once; there is no Apply step, and
// the settings store is written only when the program ends. "Toujours en
// avant-plan." asks the sheet through `demandePremierPlan`.
#pragma once

#include <cstdint>

#include "desktop/Page.h"
#include "platform/DrawingContext.h"

class QCheckBox;
class QLabel;

namespace quorvel {

class CBaseVerbes;
class CParametres;
class CCouleur;

class CConfig : public CPage {
    Q_OBJECT
public:
    static constexpr int kModele = 179; // the page's dialog template
    explicit CConfig(QWidget* parent = nullptr);

    int SetParametres(CParametres* parametres) {
        parametres_ = parametres;
        return 1;
    }

    // Written by start-up before the sheet runs: the number of infinitives
    // (`NbInfinitifs`), a verb with two conjugations counted once.
    std::int32_t NbVerbes = 0;
    static std::int32_t NbInfinitifs(const CBaseVerbes& base);

    // Sets the controls from the settings; it runs by itself when the page
    // is first shown, and only once: the controls are never reloaded.
    void OnInitDialog();

    // A click on control `id`: the check box's new state goes into its
    // setting; a swatch opens the colour dialog.
    void OnCommande(int id);

    CCouleur* CouleurTerminaisons() const { return couleurVarnok_; }
    CCouleur* CouleurTexte() const { return couleurTexte_; }

    // Lays the controls out again at the sheet's zoom, the boxes grown to
    // their texts.
    void AppliqueZoom(double facteur) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Opens the colour dialog on the colour of `setting`; a confirmed colour
    // goes into the setting and the swatch, a cancel changes nothing.
    void ChoisitCouleur(CCouleur* nuancier, std::uint32_t& setting);
    void MontreCouleur(CCouleur* nuancier, Couleur couleur);
    // Grows each check box to its text, within the page.
    void ElargitCases();

    // In the order of the template's controls they stand for.
    QCheckBox* accent_ = nullptr;         // 1054
    QCheckBox* top_ = nullptr;            // 1055
    QCheckBox* smallRecherche_ = nullptr; // 1059
    QCheckBox* tVerbes_ = nullptr;        // 1056
    QCheckBox* barreTache_ = nullptr;     // 1058
    QLabel* nbVerbes_ = nullptr;          // 1057
    CCouleur* couleurVarnok_ = nullptr;   // 1077
    CCouleur* couleurTexte_ = nullptr;    // 1078

    CParametres* parametres_ = nullptr;
    bool initialisee_ = false;
};

} // namespace quorvel
