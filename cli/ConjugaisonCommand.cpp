// The default command: the conjugation of the verbs given, or of every verb
// with --tout, as tables for a terminal or as tab-separated lines.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/TablePrinter.h"
#include "cli/Terminal.h"
#include "cli/TsvWriter.h"
#include "platform/Codec.h"

namespace quorvel::cli {

const char* const kOptionsConjugaison =
    "--negative --interrogative --pronominale --passive --temps --tsv --tout --couleur";

namespace {

// The entries whose infinitive is `argument` (UTF-8), in table order. An
// argument that cp1252 cannot hold names no entry.
std::vector<int> Entrees(const CBaseVerbes& base, const std::string& argument) {
    std::vector<int> entrees;
    bool complet = true;
    std::string infinitif = Utf8VersCp1252(argument, &complet);
    if (!complet || infinitif.empty() || infinitif.size() >= kTailleInfinitif)
        return entrees;
    for (int v = 0; v < base.NbVerbes; ++v)
        if (infinitif == base.Verbes[v].Infinitif)
            entrees.push_back(v);
    return entrees;
}

// A verb that exists only as pronominal (se souvenir) is shown in that voice,
// whatever the options ask: it has no other.
std::int32_t FormesDuVerbe(const EntreeVerbe& verbe, std::int32_t formes) {
    if (!(verbe.Voix & kVoixActive) && (verbe.Voix & kVoixPronominale))
        return (formes & ~VOIX_PASSIVE) | VOIX_PRONOMINALE;
    return formes;
}

void EcritUtf8(const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

} // namespace

int CommandeConjugaison(const OptionsLigne& options, const CBaseVerbes& base) {
    if (options.tout && !options.arguments.empty())
        return ErreurUsage("--tout ne prend pas de verbe");
    if (!options.tout && options.arguments.empty())
        return ErreurUsage("");
    if ((options.formes & VOIX_PASSIVE) && (options.formes & VOIX_PRONOMINALE))
        return ErreurUsage("les options --passive et --pronominale s'excluent");

    const bool couleurs = !options.tsv && UtiliseCouleurs(options.couleur, stdout);
    bool premier = true;
    std::string sortie;
    auto ecritEntree = [&](int v) {
        sortie.clear();
        const std::int32_t formes = FormesDuVerbe(base.Verbes[v], options.formes);
        if (options.tsv) {
            EcritTsv(sortie, base, v, formes, options.temps);
        } else {
            if (!premier)
                sortie += "\n";
            EcritTableau(sortie, base, v, formes, options.temps, couleurs);
        }
        premier = false;
        EcritUtf8(sortie);
    };

    if (options.tout) {
        for (int v = 0; v < base.NbVerbes; ++v)
            ecritEntree(v);
        return std::fflush(stdout) == 0 ? kSucces : kEchec;
    }
    int statut = kSucces;
    for (const std::string& argument : options.arguments) {
        std::vector<int> entrees = Entrees(base, argument);
        if (entrees.empty()) {
            std::fflush(stdout);
            std::fprintf(stderr, "Verbe inconnu : %s\n", Utf8Affichable(argument).c_str());
            statut = kEchec;
            continue;
        }
        for (int v : entrees)
            ecritEntree(v);
    }
    if (std::fflush(stdout) != 0)
        statut = kEchec;
    return statut;
}

} // namespace quorvel::cli
