// conjugaison: the terminal face of the conjugation dictionary.
//
//   conjugaison --info      counts and block sizes of the embedded database
//   conjugaison --version   the program's version
//   conjugaison --help      usage

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/Output.h"
#include "database/BaseVerbes.h"
#include "platform/DataBlocks.h"
#include "platform/Messages.h"
#include "resources/StringTable.h"

using namespace quorvel;

namespace {

const char* const kUsage = "usage: conjugaison [--info | --version | --help]\n";

void AfficheAide() {
    cli::Ecrit(stdout, "Conjugaison des verbes fran\xE7" "ais.\n\n");
    std::fputs(kUsage, stdout);
    cli::Ecrit(stdout, "  --info     nombre de temps, de verbes et de mod\xE8les, taille des blocs\n"
                       "  --version  version du programme\n"
                       "  --help     cette aide\n");
}

std::size_t TailleBloc(int id) {
    BlocDonnees bloc;
    return TrouveBloc(id, bloc) ? bloc.taille : 0;
}

int Info(const CBaseVerbes& base) {
    std::string texte;
    texte += "temps " + std::to_string(base.NbTemps) + "\n";
    texte += "verbes " + std::to_string(base.NbVerbes) + "\n";
    texte += "mod\xE8les " + std::to_string(base.NbModeles) + "\n";
    texte += "bloc-verbes " + std::to_string(TailleBloc(BLOC_VERBES)) + "\n";
    texte += "bloc-temps " + std::to_string(TailleBloc(BLOC_TEMPS)) + "\n";
    texte += "bloc-mod\xE8les " + std::to_string(TailleBloc(BLOC_MODELES)) + "\n";
    cli::Ecrit(stdout, texte);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CMessagesConsole console;
    CMessagesInstalles messages(console);

    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        AfficheAide();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", Chaine(IDS_VERSION));
        return 0;
    }
    if (argc != 2 || std::strcmp(argv[1], "--info") != 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    CBaseVerbes base;
    if (!base.ChargeTemps() || !base.ChargeVerbes() || !base.ChargeModeles())
        return 1;
    return Info(base);
}
