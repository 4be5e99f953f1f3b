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

// Text typed into the search field, for recognition: composed, and each
// character that cp1252 cannot hold made kCaractereInconnu (QString always
// holds valid text).
inline std::string SaisieCp1252(const QString& texte) {
    std::string cp1252;
    SaisieVersCp1252(texte.toStdString(), cp1252);
    return cp1252;
}

} // namespace quorvel
