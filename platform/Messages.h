// How the program tells the user about a failure. The core never shows
// anything: it returns its reasons, and the front ends hand a cp1252 text to
// the message sink of their environment (platform/Environnement.h): a
// message box in the desktop program, stderr in the terminal command, a
// recorder in tests.
#pragma once

#include <string>
#include <vector>

namespace quorvel {

class CMessages {
public:
    virtual ~CMessages() = default;
    // Shows one message with an OK button and returns when it is acknowledged.
    virtual void Affiche(const std::string& texteCp1252) = 0;
    // The same for a failure that deserves the error icon; sinks without
    // icons show it as any other message.
    virtual void AfficheErreur(const std::string& texteCp1252) { Affiche(texteCp1252); }
    // The same for news that deserves the information icon.
    virtual void AfficheInformation(const std::string& texteCp1252) { Affiche(texteCp1252); }
    // A piece of news that ends with a question, answered yes or no; true
    // for yes. A sink that cannot ask shows it as news and answers no.
    virtual bool Question(const std::string& texteCp1252) {
        AfficheInformation(texteCp1252);
        return false;
    }
};

// Writes each message, converted to UTF-8, as one line on stderr.
class CMessagesConsole : public CMessages {
public:
    void Affiche(const std::string& texteCp1252) override;
};

// The sink a part of the program was given, or stderr while it has none.
class CMessagesDonnes {
public:
    void Donne(CMessages* messages) { messages_ = messages; }
    CMessages& Sink() const { return messages_ ? *messages_ : console_; }

private:
    CMessages* messages_ = nullptr;
    mutable CMessagesConsole console_;
};

// Keeps the messages instead of showing them; never blocks.
class CMessagesEnregistres : public CMessages {
public:
    void Affiche(const std::string& texteCp1252) override { textes.push_back(texteCp1252); }
    void AfficheErreur(const std::string& texteCp1252) override {
        textes.push_back(texteCp1252);
        erreurs.push_back(texteCp1252);
    }
    void AfficheInformation(const std::string& texteCp1252) override {
        textes.push_back(texteCp1252);
        informations.push_back(texteCp1252);
    }
    // Counted as news; answered `reponse`.
    bool Question(const std::string& texteCp1252) override {
        AfficheInformation(texteCp1252);
        questions.push_back(texteCp1252);
        return reponse;
    }
    bool reponse = false;
    std::vector<std::string> questions;    // the questions asked
    std::vector<std::string> textes;       // every message, in order
    std::vector<std::string> erreurs;      // those shown with the error icon
    std::vector<std::string> informations; // those shown with the information icon
};

} // namespace quorvel
