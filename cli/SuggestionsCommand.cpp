// --suggestions TEXTE...: the spelling suggestions for a typed text, one per
// line, nearest first: the corrected text, a tab, the infinitive of the verb
// that recognition reads in it. The arguments are one text (conjugaison
// --suggestions nous mangons). Exit status 1 when there is none.
#include <string>

#include "cli/Commands.h"
#include "cli/Output.h"
#include "recognition/Reconnaisseur.h"
#include "recognition/Suggestions.h"

namespace quorvel::cli {

int CommandeSuggestions(const OptionsLigne& options, const CBaseVerbes& base) {
    if (options.arguments.empty())
        return ErreurUsage("--suggestions attend un texte");
    std::string texte;
    for (const std::string& argument : options.arguments)
        texte += (texte.empty() ? "" : " ") + argument;
    const CReconnaisseur reconnaisseur(base);
    CSuggestions suggestions(reconnaisseur);
    std::string sortie;
    for (const Suggestion& s : suggestions.Suggere(Utf8VersCp1252(texte))) {
        sortie += s.texte;
        sortie += '\t';
        if (s.verbe >= 0 && s.verbe < base.NbVerbes)
            sortie += base.Verbes[s.verbe].Infinitif;
        sortie += '\n';
    }
    Ecrit(stdout, sortie);
    return sortie.empty() ? kEchec : kSucces;
}

} // namespace quorvel::cli
