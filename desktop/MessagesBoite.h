// The desktop program's message sink: a message box with an OK button (Yes
// and No for a question), modal over the active window, that returns when
// the user answers it.
#pragma once

#include <QString>
#include <string>

#include "platform/Messages.h"

namespace quorvel {

// A message of the core (cp1252, in French) in the interface's language:
// one that the translation holds (context "Messages"), whole or but for a
// variable end (a path, a file name), is translated; any other stays as it
// is.
QString TexteMessage(const std::string& texteCp1252);

class CMessagesBoite : public CMessages {
public:
    void Affiche(const std::string& texteCp1252) override;
    void AfficheErreur(const std::string& texteCp1252) override;
    void AfficheInformation(const std::string& texteCp1252) override;
    // Yes and No buttons, Yes the default.
    bool Question(const std::string& texteCp1252) override;
};

} // namespace quorvel
