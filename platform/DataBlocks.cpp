/*
 * Answers block lookups: the embedded source forwards to TrouveBlocEmbarque, while a replacing
 * source checks its own map before the source beneath.
 */
#include "platform/DataBlocks.h"

namespace quorvel {

namespace {

class CBlocsDuProgramme : public CSourceBlocs {
public:
    bool Trouve(int id, BlocDonnees& bloc) const override { return TrouveBlocEmbarque(id, bloc); }
};

} // namespace

const CSourceBlocs& BlocsEmbarques() {
    static const CBlocsDuProgramme blocs;
    return blocs;
}

bool CBlocsRemplaces::Trouve(int id, BlocDonnees& bloc) const {
    const auto remplace = remplaces_.find(id);
    if (remplace == remplaces_.end())
        return dessous_.Trouve(id, bloc);
    // A retired entry hides the block, and the source beneath is not asked.
    if (!remplace->second)
        return false;
    // The block points into the stored string, valid until that entry changes.
    bloc.octets = reinterpret_cast<const unsigned char*>(remplace->second->data());
    bloc.taille = remplace->second->size();
    return true;
}

} // namespace quorvel
