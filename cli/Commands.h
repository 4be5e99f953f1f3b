// The commands of `conjugaison` and the tables through which main.cpp
// dispatches to them. There are two ways to plug a command in (for instance
// `--analyse`, recognition of typed forms, in cli/AnalyseCommand.cpp):
//
// A. A command that uses the common options (cli/Options.h): write
//        int CommandeAnalyse(const OptionsLigne& options, const CBaseVerbes& base);
//    reading `options.arguments` (UTF-8, convert with platform/Codec.h) and
//    writing UTF-8 to stdout (cli/Output.h), returning the exit status;
//    declare it below and add one line to `kCommandes` in cli/main.cpp:
//        {"--analyse", "TEXTE...", "reconnaît les formes tapées", "--tsv", CommandeAnalyse},
//    The option parser, the usage line and --help pick the entry up, and the
//    database is loaded before the command runs.
//
// B. A command that reads the whole command line itself (options of its
//    own): write `bool EstCommandeAnalyse(int argc, char** argv)` (does the
//    command line ask for it?) and `int CommandeAnalyse(int argc, char** argv)`
//    (loads what it needs, returns the exit status), include its header in
//    cli/main.cpp and add one line to `kCommandesAutonomes` there:
//        {"--analyse [--accents] TEXTE... | -", "reconnaît les formes tapées",
//         EstCommandeAnalyse, CommandeAnalyse},
//    It is tried before the common parsing; --help lists it.
#pragma once

#include "cli/Options.h"
#include "database/BaseVerbes.h"

namespace quorvel::cli {

struct Commande {
    const char* option;    // the option that chooses it: "--info"
    const char* arguments; // its arguments in the usage text ("VERBE..."), "" for none
    const char* aide;      // one line of help, UTF-8
    // The other options it accepts, space-separated ("--tsv --temps"); any
    // other option given with it is a usage error (exit status 2).
    const char* acceptees;
    // Runs the command on the loaded database; returns the exit status.
    int (*execute)(const OptionsLigne& options, const CBaseVerbes& base);
};

// A command that parses its own command line (way B above).
struct CommandeAutonome {
    const char* usage; // "--analyse [--accents] TEXTE... | -", for the usage line and --help
    const char* aide;  // one line of help, UTF-8
    bool (*reconnait)(int argc, char** argv);
    int (*execute)(int argc, char** argv);
};

// Exit statuses.
constexpr int kSucces = 0;
constexpr int kEchec = 1; // unknown verb, database that does not load
constexpr int kUsage = 2; // bad option or arguments

// The usage line on stderr after `message` (UTF-8, may be empty); returns kUsage.
int ErreurUsage(const std::string& message);

// The default command: `conjugaison VERBE...` and `conjugaison --tout`. An
// argument that is no infinitive but a conjugated form ("mange", "je
// mangeais") stands for the verb that recognition finds in it.
int CommandeConjugaison(const OptionsLigne& options, const CBaseVerbes& base);
// The options that the default command accepts.
extern const char* const kOptionsConjugaison;

// --info: counts and block sizes of the embedded database.
int CommandeInfo(const OptionsLigne& options, const CBaseVerbes& base);
// --suggestions TEXTE...: the spelling suggestions for a text, one per line.
int CommandeSuggestions(const OptionsLigne& options, const CBaseVerbes& base);
// --liste [DÉBUT]: the infinitives of the database, one per line (shell completion).
int CommandeListe(const OptionsLigne& options, const CBaseVerbes& base);

} // namespace quorvel::cli
