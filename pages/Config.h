// CConfig: the "Option" page (template 179): the settings and the number of
// verbs in the base.
#pragma once

#include <cstdint>

#include "platform/qt/Page.h"

namespace quorvel {

class CParametres;

class CConfig : public CPage {
    Q_OBJECT
public:
    explicit CConfig(QWidget* parent = nullptr) : CPage(179, parent) {}

    int SetParametres(CParametres* parametres) {
        parametres_ = parametres;
        return 1;
    }

    // Written by start-up before the sheet runs.
    std::int32_t NbVerbes = 0;

protected:
    CParametres* parametres_ = nullptr;
};

} // namespace quorvel
