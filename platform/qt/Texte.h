// The boundary between the core's cp1252 text and the widgets' QString.
#pragma once

#include <QString>
#include <string>

#include "platform/Codec.h"

namespace quorvel {

inline QString VersQString(const std::string& cp1252) {
    return QString::fromStdString(Cp1252VersUtf8(cp1252));
}

// A character that cp1252 cannot hold becomes '?'.
inline std::string VersCp1252(const QString& texte) {
    return Utf8VersCp1252(texte.toStdString());
}

} // namespace quorvel
