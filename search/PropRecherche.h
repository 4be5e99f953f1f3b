// CPropRecherche: the "Rechercher" page (template 102), first page of the
// main sheet. It holds its references to the database, the settings and the
// analyser, never owned; the search itself fills this page in.
#pragma once

#include "platform/qt/Page.h"

namespace quorvel {

class CBaseVerbes;
class CParametres;
class CAnalyseur;

class CPropRecherche : public CPage {
    Q_OBJECT
public:
    explicit CPropRecherche(QWidget* parent = nullptr) : CPage(102, parent) {}

    void SetBase(CBaseVerbes* base) { base_ = base; }
    void SetParametres(CParametres* parametres) { parametres_ = parametres; }
    void SetAnalyseur(CAnalyseur* analyseur) { analyseur_ = analyseur; }

    // Message 2026 from another program: a message box "demande", then the
    // answer 12345.
    long long Demande();

protected:
    CBaseVerbes* base_ = nullptr;
    CParametres* parametres_ = nullptr;
    CAnalyseur* analyseur_ = nullptr;
};

} // namespace quorvel
