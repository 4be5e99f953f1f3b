// conjugaison: the terminal face of the conjugation dictionary.
//
//   conjugaison [OPTIONS] VERBE...   the conjugation tables of the verbs
//   conjugaison --tsv --tout         every form of every verb, for scripts
//   conjugaison --info               counts and block sizes of the database
//   conjugaison --version | --help
//
// This file is the dispatcher: it parses the command line (cli/Options),
// answers --help and --version, loads the database and runs the command
// chosen by its option, or the conjugation. The commands live in their own
// files (cli/*Command.cpp); cli/Commands.h says how to add one.

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/AnalyseCommand.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "database/BaseVerbes.h"
#include "database/Chargement.h"
#include "platform/Messages.h"
#include "resources/StringTable.h"

using namespace quorvel;
using namespace quorvel::cli;

namespace {

// The commands that an option chooses. A new command is one more line here
// (see cli/Commands.h).
const Commande kCommandes[] = {
    {"--info", "", "nombre de temps, de verbes et de modèles, taille des blocs", "", CommandeInfo},
    {"--liste", "[DÉBUT]",
     "les infinitifs de la base, un par ligne (ceux qui commencent par DÉBUT)", "", CommandeListe},
    {"--suggestions", "TEXTE...",
     "les corrections proposées pour un texte mal orthographié, une par ligne :\n"
     "texte corrigé, tabulation, infinitif",
     "", CommandeSuggestions},
};
constexpr int kNbCommandes = static_cast<int>(sizeof kCommandes / sizeof kCommandes[0]);

// The commands that read the whole command line themselves, tried first
// (see cli/Commands.h). The last entry is the end of the table.
const CommandeAutonome kCommandesAutonomes[] = {
    {"--analyse [--accents] [--toutes] TEXTE... | -",
     "reconnaît le verbe, le temps et la personne des textes (--toutes : chaque lecture)",
     EstCommandeAnalyse, CommandeAnalyse},
    {nullptr, nullptr, nullptr, nullptr},
};

// The conjugation, run when no command option is given.
const Commande kConjugaison = {"", "VERBE...", "", kOptionsConjugaison, CommandeConjugaison};

std::string LigneUsage() {
    std::string usage = "usage: conjugaison [OPTIONS] VERBE... | --tout";
    for (const Commande& c : kCommandes) {
        usage += " | ";
        usage += c.option;
        if (*c.arguments)
            usage += std::string(" ") + c.arguments;
    }
    for (const CommandeAutonome* c = kCommandesAutonomes; c->usage; ++c)
        usage += std::string(" | ") + c->usage;
    return usage + " | --version | --help\n";
}

void AfficheAide() {
    std::string texte = "Conjugaison des verbes français.\n\n" + LigneUsage() + "\n";
    texte += "Affiche la conjugaison de chaque entrée de la base dont l'infinitif est VERBE\n"
             "(sans « se » pour un verbe pronominal).\n\nOptions :\n";
    auto ligne = [&texte](const std::string& nom, const std::string& aide) {
        std::string debut = "  " + nom;
        // Pad to column 22, counting the UTF-8 continuation bytes out.
        std::size_t largeur = 0;
        for (unsigned char c : debut)
            largeur += (c & 0xC0) != 0x80;
        debut += largeur < 22 ? std::string(22 - largeur, ' ') : " ";
        std::string suite = aide;
        for (std::size_t i = 0; (i = suite.find('\n', i)) != std::string::npos; i += 23)
            suite.replace(i, 1, "\n" + std::string(22, ' '));
        texte += debut + suite + "\n";
    };
    for (int i = 0; i < kNbDescriptionsOptions; ++i)
        ligne(kDescriptionsOptions[i].nom, kDescriptionsOptions[i].aide);
    for (const Commande& c : kCommandes)
        ligne(std::string(c.option) + (*c.arguments ? std::string(" ") + c.arguments : ""), c.aide);
    for (const CommandeAutonome* c = kCommandesAutonomes; c->usage; ++c)
        ligne(c->usage, c->aide);
    ligne("--version", "version du programme");
    ligne("--help", "cette aide");
    texte += "\nStatut de sortie : 0 en cas de succès, 1 pour un verbe inconnu, 2 pour une\n"
             "option ou des arguments incorrects.\n";
    std::fwrite(texte.data(), 1, texte.size(), stdout);
}

// True when every option in `options.donnees` is among `acceptees`.
bool OptionsAcceptees(const OptionsLigne& options, const char* acceptees, std::string& refusee) {
    for (const std::string& nom : options.donnees) {
        bool trouve = false;
        for (const char* p = acceptees; *p && !trouve;) {
            const char* fin = std::strchr(p, ' ');
            std::size_t n = fin ? static_cast<std::size_t>(fin - p) : std::strlen(p);
            trouve = nom.size() == n && nom.compare(0, n, p, n) == 0;
            p += n;
            while (*p == ' ')
                ++p;
        }
        if (!trouve) {
            refusee = nom;
            return false;
        }
    }
    return true;
}

} // namespace

namespace quorvel::cli {

int ErreurUsage(const std::string& message) {
    if (!message.empty())
        std::fprintf(stderr, "conjugaison : %s\n", message.c_str());
    std::fputs(LigneUsage().c_str(), stderr);
    return kUsage;
}

} // namespace quorvel::cli

namespace {

int Execute(int argc, char** argv) {
    for (const CommandeAutonome* c = kCommandesAutonomes; c->usage; ++c)
        if (c->reconnait(argc, argv))
            return c->execute(argc, argv);

    OptionsLigne options;
    std::string erreur;
    if (!AnalyseLigne(argc, argv, kCommandes, kNbCommandes, options, erreur))
        return ErreurUsage(erreur);
    if (options.aide) {
        AfficheAide();
        return kSucces;
    }
    if (options.version) {
        std::printf("%s\n", Chaine(IDS_VERSION));
        return kSucces;
    }
    const Commande& commande = options.commande ? *options.commande : kConjugaison;
    std::string refusee;
    if (!OptionsAcceptees(options, commande.acceptees, refusee))
        return ErreurUsage(options.commande ? refusee + " ne va pas avec " + commande.option
                                            : refusee + " ne va pas ici");

    CBaseVerbes base;
    if (const CCompteRendu charge = ChargeBase(base, BlocsEmbarques()); !charge) {
        CMessagesConsole().Affiche(charge.Raison());
        return kEchec;
    }
    return commande.execute(options, base);
}

// Every write and the final flush are checked: a script whose output went
// nowhere (a full disk, a closed pipe) learns it from the status and stderr.
int VerifieSortie(int statut) {
    NoteEcriture(std::fflush(stdout) == 0);
    if (std::ferror(stdout))
        NoteEcriture(false);
    if (ErreurSortie() == 0)
        return statut;
    std::fprintf(stderr,
                 "conjugaison : \xC3\xA9"
                 "criture impossible : %s\n",
                 std::strerror(ErreurSortie()));
    return kEchec;
}

} // namespace

int main(int argc, char** argv) {
    return VerifieSortie(Execute(argc, argv));
}
