// The data blocks compiled into the executables (verb list 155, tense table
// 156, model table 157, information text 162). The build produces them from
// the text sources in data/ with the rebuild code; nothing is read from disk.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace quorvel {

enum IdBloc { BLOC_VERBES = 155, BLOC_TEMPS = 156, BLOC_MODELES = 157, BLOC_INFORMATION = 162 };

struct BlocDonnees {
    const unsigned char* octets = nullptr;
    std::size_t taille = 0;
};

// Where the program's data blocks come from. The program reads those
// compiled into it; a test hands the loaders damaged or hand-made ones
// instead.
class CSourceBlocs {
public:
    virtual ~CSourceBlocs() = default;
    // Finds block `id`; false when the source has none.
    virtual bool Trouve(int id, BlocDonnees& bloc) const = 0;
};

// The blocks compiled into the executable.
const CSourceBlocs& BlocsEmbarques();

// Another source's blocks, some of them replaced (the bytes are copied) or
// made absent, as if the executable did not embed them.
class CBlocsRemplaces : public CSourceBlocs {
public:
    explicit CBlocsRemplaces(const CSourceBlocs& dessous = BlocsEmbarques()) : dessous_(dessous) {}
    void Remplace(int id, std::string octets) { remplaces_[id] = std::move(octets); }
    void Retire(int id) { remplaces_[id].reset(); }
    bool Trouve(int id, BlocDonnees& bloc) const override;

private:
    const CSourceBlocs& dessous_;
    std::map<int, std::optional<std::string>> remplaces_; // nothing: absent
};

// Provided by the generated source that embeds the blocks.
bool TrouveBlocEmbarque(int id, BlocDonnees& bloc);

} // namespace quorvel
