// --info: the number of tenses, verbs and models loaded and the size of
// each data block, one "name value" pair per line.
#include <string>

#include "cli/Commands.h"
#include "cli/Output.h"
#include "platform/DataBlocks.h"

namespace quorvel::cli {

namespace {

std::size_t TailleBloc(int id) {
    BlocDonnees bloc;
    return BlocsEmbarques().Trouve(id, bloc) ? bloc.taille : 0;
}

} // namespace

int CommandeInfo(const OptionsLigne& options, const CBaseVerbes& base) {
    if (!options.arguments.empty())
        return ErreurUsage("--info ne prend pas d'argument");
    std::string texte;
    texte += "temps " + std::to_string(base.NbTemps) + "\n";
    texte += "verbes " + std::to_string(base.NbVerbes) + "\n";
    texte += "mod\xE8les " + std::to_string(base.NbModeles) + "\n";
    texte += "bloc-verbes " + std::to_string(TailleBloc(BLOC_VERBES)) + "\n";
    texte += "bloc-temps " + std::to_string(TailleBloc(BLOC_TEMPS)) + "\n";
    texte += "bloc-mod\xE8les " + std::to_string(TailleBloc(BLOC_MODELES)) + "\n";
    Ecrit(stdout, texte);
    return kSucces;
}

} // namespace quorvel::cli
