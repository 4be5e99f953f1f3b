// CPropJeux: the "Jouer" page (template 172), the quiz. Start-up builds and
// wires it but does not add it to the sheet.
#pragma once

#include "platform/qt/Page.h"

namespace quorvel {

class CBaseVerbes;
class CAnalyseur;

class CPropJeux : public CPage {
    Q_OBJECT
public:
    explicit CPropJeux(QWidget* parent = nullptr) : CPage(172, parent) {}

    void SetBase(CBaseVerbes* base) { base_ = base; }
    void SetAnalyseur(CAnalyseur* analyseur) { analyseur_ = analyseur; }

protected:
    CBaseVerbes* base_ = nullptr;
    CAnalyseur* analyseur_ = nullptr;
};

} // namespace quorvel
