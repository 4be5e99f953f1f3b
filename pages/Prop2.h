// CProp2: the "Information" page (template 161): the information text, the
// version, the links and the update check.
#pragma once

#include "platform/qt/Page.h"

namespace quorvel {

class CProp2 : public CPage {
    Q_OBJECT
public:
    explicit CProp2(QWidget* parent = nullptr) : CPage(161, parent) {}
};

} // namespace quorvel
