// The conversions that turn the text sources of the database into the binary
// blocks the program embeds, and the "/cmd" command that runs them in the
// current directory with a message at each step.
#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace quorvel {

enum class ResultatConversion {
    Ok,
    SourceAbsente,      // the source cannot be opened: string 2
    CreationImpossible, // the output cannot be created: string 3
    ErreurEcriture,     // the output could not be written completely: string 4
};

// Stream conversions (cp1252 text in, block bytes out). They return false
// when the output stream failed.
bool ConvertitVerbes(std::istream& source, std::ostream& cible);
bool ConvertitTemps(std::istream& source, std::ostream& cible);
bool ConvertitModeles(std::istream& source, std::ostream& cible);
bool ConvertitVersion(std::istream& source, std::ostream& cible);

using FonctionConversion = bool (*)(std::istream&, std::ostream&);

// Opens `source`, creates (or truncates) `cible`, converts.
ResultatConversion ConvertitFichier(FonctionConversion conversion, const std::string& source,
                                    const std::string& cible);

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

// The "/cmd" command: runs the four steps on the files of the current
// directory, reporting each through the message sink; stops at the first
// failure. Returns true when every step succeeded.
bool ExecuteReconstruction();

} // namespace quorvel
