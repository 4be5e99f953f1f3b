// --liste [DÉBUT]: the infinitives of the database, one per line, each once,
// in the order of the base; with DÉBUT, only those that begin with it. The
// shell completion of the verb argument reads it.
#include <string>
#include <unordered_set>

#include "cli/Commands.h"
#include "cli/Output.h"
#include "database/BaseVerbes.h"

namespace quorvel::cli {

int CommandeListe(const OptionsLigne& options, const CBaseVerbes& base) {
    if (options.arguments.size() > 1)
        return ErreurUsage("--liste prend au plus un argument, le début des infinitifs");
    const std::string debut =
        options.arguments.empty() ? std::string() : Utf8VersCp1252(options.arguments[0]);
    // Some infinitives stand for several entries (two conjugations).
    std::unordered_set<std::string> vus;
    std::string texte;
    char infinitif[kTailleInfinitif];
    for (int v = 0; v < base.NbVerbes; ++v) {
        base.Infinitif(v, infinitif, sizeof infinitif);
        std::string mot = infinitif;
        if (mot.compare(0, debut.size(), debut) != 0 || !vus.insert(mot).second)
            continue;
        texte += mot;
        texte += '\n';
    }
    Ecrit(stdout, texte);
    return kSucces;
}

} // namespace quorvel::cli
