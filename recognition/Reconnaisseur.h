// The ground recognition stands on: the loaded tables, which it only reads,
// and the index of their forms, which it owns. The analyser, the
// suggestions and the guesser of new verbs are built over one.
#pragma once

#include <memory>

#include "database/BaseVerbes.h"
#include "recognition/IndexFormes.h"

namespace quorvel {

class CReconnaisseur {
public:
    // Over `base`, with the index of its forms (OuvreIndexFormes: the
    // installed file that matches the tables, else one built now).
    explicit CReconnaisseur(const CBaseVerbes& base)
        : base_(&base), index_(OuvreIndexFormes(base)) {}
    // Over `base` with `index`; without one the reference scan answers (the
    // small database of a guessed verb has none).
    CReconnaisseur(const CBaseVerbes& base, std::shared_ptr<const CIndexFormes> index)
        : base_(&base), index_(std::move(index)) {}

    const CBaseVerbes& Base() const { return *base_; }
    const CIndexFormes* Index() const { return index_.get(); }

private:
    const CBaseVerbes* base_;
    std::shared_ptr<const CIndexFormes> index_;
};

} // namespace quorvel
