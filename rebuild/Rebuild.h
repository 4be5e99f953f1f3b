// The conversions that turn the text sources of the database into the binary
// blocks the program embeds, and the "/cmd" command that runs them in the
// current directory with a message at each step.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel {

enum class ResultatConversion {
    Ok,
    SourceAbsente,      // the source cannot be opened: string 2
    CreationImpossible, // the output cannot be created or put in place: string 3
    TropPeuConverti,    // nothing converted, or lines refused and a block far smaller than
                        // the one it replaces: the source is not one (another encoding,
                        // say); the old block stays
    ErreurEcriture,     // the output could not be written completely: string 4
    ErreurLecture,      // the source could not be read to its end: string 9
    Capacite,           // the source holds more than the program's tables can
};

// A source line that the conversion left out, and why (cp1252).
struct LigneRefusee {
    int numero; // from 1
    std::string raison;
};

// What a conversion met besides the lines it converted.
struct BilanConversion {
    static constexpr std::size_t kRefuseesGardees = 10;
    // The first kRefuseesGardees refused lines; `nbRefusees` counts them all,
    // so that a source of millions of bad lines costs no memory.
    std::vector<LigneRefusee> refusees;
    std::size_t nbRefusees = 0;
    std::size_t convertis = 0; // entries converted (verbs, tenses, model sections, lines)
    std::string depassement;   // cp1252; not empty when a capacity was exceeded
    bool erreurLecture = false;
};

// Stream conversions (cp1252 text in, block bytes out). A line that does not
// fit the source's format is left out and listed in the report. They return
// false when the output is not a complete block: the source could not be
// read, a capacity was exceeded, or the output stream failed.
bool ConvertitVerbes(std::istream& source, std::ostream& cible, BilanConversion& bilan);
bool ConvertitTemps(std::istream& source, std::ostream& cible, BilanConversion& bilan);
bool ConvertitModeles(std::istream& source, std::ostream& cible, BilanConversion& bilan);
bool ConvertitVersion(std::istream& source, std::ostream& cible, BilanConversion& bilan);

using FonctionConversion = bool (*)(std::istream&, std::ostream&, BilanConversion&);

// Reads `source` and converts it; only a complete conversion replaces
// `cible` (platform/Fichier.h: a temporary file of the same folder renamed
// over it; a link at `cible` is replaced, never followed). A source that is
// not a regular file (a FIFO, a device, a folder) or is larger than any real
// source (16 MB) is a read error.
ResultatConversion ConvertitFichier(FonctionConversion conversion, const std::string& source,
                                    const std::string& cible, BilanConversion& bilan);

// Notes a refused line in `bilan`.
void NoteRefus(BilanConversion& bilan, int numero, std::string raison);

// One line (cp1252) that sums up the refused lines of `source`.
std::string ResumeRefus(const std::string& source, const BilanConversion& bilan);

// One step of the rebuild: its source, its output and its conversion.
struct EtapeReconstruction {
    const char* source;
    const char* cible;
    FonctionConversion conversion;
    const char* messageFait; // cp1252
};

// The four steps, in the order the command runs them: verb list, tense
// table, model table, version.
extern const EtapeReconstruction kEtapesReconstruction[4];

// What the rebuild tells the user, in order (cp1252): the start, each
// step's refused lines and its outcome, the end.
struct AvisReconstruction {
    std::string texte;
    bool erreur; // shown as a failure
};
struct BilanReconstruction {
    // Every step succeeded without refusing a line.
    bool reussi = false;
    std::vector<AvisReconstruction> avis;
};

// The "/cmd" command: runs the four steps on the files of the current
// directory and stops at the first failure. Shows nothing: the caller
// shows the notices of the result.
BilanReconstruction ExecuteReconstruction();

} // namespace quorvel
