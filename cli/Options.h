// The command line of `conjugaison`: the options, their values and the
// positional arguments, parsed once and handed to the command that runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::cli {

struct Commande; // Commands.h

enum class Couleur { Auto, Toujours, Jamais };

struct OptionsLigne {
    // The command chosen by its option (--info, ...), or nullptr for the
    // default command, the conjugation of the verbs given.
    const Commande* commande = nullptr;
    bool aide = false;    // --help, -h
    bool version = false; // --version

    // form flags: --negative, --interrogative, --pronominale, --passive,
    // --feminin, --auxiliaire=avoir|etre
    std::int32_t formes = 0;
    int temps = -1;          // --temps N: only tense N (0 to 20); -1 for all
    bool tsv = false;        // --tsv
    bool tout = false;       // --tout
    Couleur couleur = Couleur::Auto; // --couleur=auto|always|never

    // The options given, by name ("--tsv", "--temps"...), each once, in the
    // order of their first appearance; a command checks them against the
    // ones it accepts.
    std::vector<std::string> donnees;
    // The positional arguments, as typed (UTF-8).
    std::vector<std::string> arguments;
};

// Parses argv[1..argc-1]. An option may take its value as "--temps=3" or
// "--temps 3"; "--" ends the options. `commandes` (`nbCommandes` entries)
// are the commands that an option can choose. Returns false with a message
// (UTF-8) for an unknown option, a missing or wrong value, or two commands.
bool AnalyseLigne(int argc, const char* const* argv, const Commande* commandes, int nbCommandes,
                  OptionsLigne& options, std::string& erreur);

// The options of the conjugation and their descriptions (UTF-8, "\n" between
// the lines of a long one), for the help text.
struct DescriptionOption {
    const char* nom; // "--temps N"
    const char* aide;
};
extern const DescriptionOption kDescriptionsOptions[];
extern const int kNbDescriptionsOptions;

} // namespace quorvel::cli
