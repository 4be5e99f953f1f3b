// The data blocks compiled into the executables (verb list 155, tense table
// 156, model table 157, information text 162). The build produces them from
// the text sources in data/ with the rebuild code; nothing is read from disk.
#pragma once

#include <cstddef>
#include <string>

namespace quorvel {

enum IdBloc { BLOC_VERBES = 155, BLOC_TEMPS = 156, BLOC_MODELES = 157, BLOC_INFORMATION = 162 };

struct BlocDonnees {
    const unsigned char* octets = nullptr;
    std::size_t taille = 0;
};

// Finds block `id`: a replacement installed below if there is one, else the
// embedded block. Returns false when there is neither.
bool TrouveBloc(int id, BlocDonnees& bloc);

// Replaces block `id` with `octets` (copied) until the object is destroyed,
// so that tests can load damaged or hand-made blocks.
class CBlocRemplace {
public:
    CBlocRemplace(int id, std::string octets);
    // Makes block `id` absent, as if the executable did not embed it.
    explicit CBlocRemplace(int id);
    ~CBlocRemplace();
    CBlocRemplace(const CBlocRemplace&) = delete;
    CBlocRemplace& operator=(const CBlocRemplace&) = delete;

private:
    int id_;
    std::string octets_;
    bool absent_ = false;
    const CBlocRemplace* precedent_;
    friend bool TrouveBloc(int, BlocDonnees&);
};

// Provided by the generated source that embeds the blocks.
bool TrouveBlocEmbarque(int id, BlocDonnees& bloc);

} // namespace quorvel
