#include "platform/DataBlocks.h"

#include <utility>

namespace quorvel {

namespace {
// Replacements form a stack, newest first; one thread only.
const CBlocRemplace* g_remplacements = nullptr;
} // namespace

CBlocRemplace::CBlocRemplace(int id, std::string octets)
    : id_(id), octets_(std::move(octets)), precedent_(g_remplacements) {
    g_remplacements = this;
}

CBlocRemplace::CBlocRemplace(int id) : CBlocRemplace(id, std::string()) {
    absent_ = true;
}

CBlocRemplace::~CBlocRemplace() {
    g_remplacements = precedent_;
}

bool TrouveBloc(int id, BlocDonnees& bloc) {
    for (const CBlocRemplace* r = g_remplacements; r; r = r->precedent_) {
        if (r->id_ == id) {
            if (r->absent_)
                return false;
            bloc.octets = reinterpret_cast<const unsigned char*>(r->octets_.data());
            bloc.taille = r->octets_.size();
            return true;
        }
    }
    return TrouveBlocEmbarque(id, bloc);
}

} // namespace quorvel
