// CCompteRendu: how the core says whether an operation succeeded. A failure
// carries its reason, already worded for the user in the program's French
// (cp1252); the core shows nothing itself: the caller decides whether the
// reason goes to a message box, to stderr, into a log or nowhere.
#pragma once

#include <string>
#include <utility>

namespace quorvel {

class [[nodiscard]] CCompteRendu {
public:
    // Success.
    CCompteRendu() = default;
    static CCompteRendu Succes() { return {}; }
    static CCompteRendu Echec(std::string raison) {
        CCompteRendu r;
        r.echec_ = true;
        r.raison_ = std::move(raison);
        return r;
    }

    bool Reussi() const { return !echec_; }
    explicit operator bool() const { return Reussi(); }
    // The reason of a failure (cp1252); empty after a success.
    const std::string& Raison() const { return raison_; }

private:
    bool echec_ = false;
    std::string raison_;
};

} // namespace quorvel
