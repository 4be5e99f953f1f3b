#include "platform/Messages.h"

#include <cstdio>

#include "platform/Codec.h"
#include "resources/StringTable.h"

namespace quorvel {

namespace {
CMessagesConsole g_console;
CMessages* g_messages = &g_console;
} // namespace

void CMessagesConsole::Affiche(const std::string& texteCp1252) {
    std::string ligne = Cp1252VersUtf8(texteCp1252);
    std::fprintf(stderr, "%s\n", ligne.c_str());
}

CMessages* InstalleMessages(CMessages* messages) {
    CMessages* precedents = g_messages;
    g_messages = messages ? messages : &g_console;
    return precedents;
}

void AfficheMessage(const std::string& texteCp1252) {
    g_messages->Affiche(texteCp1252);
}

void AfficheErreur(const std::string& texteCp1252) {
    g_messages->AfficheErreur(texteCp1252);
}

void AfficheInformation(const std::string& texteCp1252) {
    g_messages->AfficheInformation(texteCp1252);
}

bool PoseQuestion(const std::string& texteCp1252) {
    return g_messages->Question(texteCp1252);
}

void AfficheChaine(int id) {
    AfficheMessage(Chaine(id));
}

} // namespace quorvel
