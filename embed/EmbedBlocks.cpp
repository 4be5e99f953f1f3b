// Build step: converts the text sources of data/ into the data blocks with
// the rebuild conversions, checks that the loaders accept them, writes a C++
// source that compiles the blocks into the executables, and builds the index
// of forms of recognition from them into its own file, which the programs
// that recognise map at run time.
//
//   quorvel_embed_blocks DATA_DIR OUT_DIR INFORMATION_FILE INDEX_FILE
//
// writes OUT_DIR/verbe.bin, pronom.bin, varnok.bin, version.bin,
// OUT_DIR/EmbeddedBlocks.cpp and INDEX_FILE. INFORMATION_FILE, UTF-8 text,
// becomes the information text (block 162): cp1252, ending in a zero byte.

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "database/BaseVerbes.h"
#include "database/BlockDecoders.h"
#include "database/Chargement.h"
#include "platform/Codec.h"
#include "platform/DataBlocks.h"
#include "platform/Fichier.h"
#include "rebuild/Rebuild.h"
#include "recognition/IndexFormes.h"

using namespace quorvel;

namespace {

// The blocks and the information text are small; the index is written, not read.
constexpr std::size_t kTailleMaxLue = std::size_t{64} << 20;

bool Lit(const std::string& chemin, std::string& contenu) {
    return static_cast<bool>(LitFichier(chemin, kTailleMaxLue, contenu));
}

bool Echoue(const std::string& texte) {
    std::fprintf(stderr, "quorvel_embed_blocks: %s\n", Cp1252VersUtf8(texte).c_str());
    return false;
}

// Decodes each block as the program will at start-up, so that data the
// loaders would refuse fails the build instead of the program.
bool VerifieBlocs(const std::string& verbes, const std::string& temps, const std::string& modeles) {
    auto octets = [](const std::string& s) {
        return reinterpret_cast<const unsigned char*>(s.data());
    };
    std::string raison;
    auto noms = std::make_unique<char[][kTailleNomTemps]>(kMaxTemps);
    auto libelles = std::make_unique<char[][kPersonnes][kTailleLibelle]>(kMaxTemps);
    std::int32_t nbTemps = 0;
    if (!DecodeTemps(octets(temps), temps.size(), noms.get(), libelles.get(), nbTemps, raison))
        return Echoue("pronom.txt: " + raison);
    auto tableVerbes = std::make_unique<EntreeVerbe[]>(kMaxVerbes);
    std::int32_t nbVerbes = 0;
    if (!DecodeVerbes(octets(verbes), verbes.size(), tableVerbes.get(), nbVerbes, raison))
        return Echoue("verbe.txt: " + raison);
    auto tableModeles = std::make_unique<ModeleConjugaison[]>(kMaxModeles);
    std::int32_t nbModeles = 0;
    if (!DecodeModeles(octets(modeles), modeles.size(), tableModeles.get(), nbModeles, raison))
        return Echoue("varnok.txt: " + raison);
    // Every section of the model table carries its 21 fields: a missing tab
    // or a stray blank line would shift every model after it.
    std::size_t debut = 0;
    int section = 0;
    for (std::size_t i = 0; i + 1 < modeles.size(); ++i) {
        if (modeles[i] != kFinSection)
            continue;
        std::string texte = modeles.substr(debut, i - debut);
        std::size_t separateurs = 0;
        for (char c : texte)
            separateurs += c == kFinChamp;
        if (separateurs != kChampsSection - 1)
            return Echoue("varnok.txt: la section " + std::to_string(section + 1) + " (mod\xE8le " +
                          std::to_string(section / kSectionsModele + 1) + ") a " +
                          std::to_string(separateurs + 1) + " champs au lieu de 21");
        debut = i + 1;
        ++section;
    }
    if (section % kSectionsModele != 0)
        return Echoue("varnok.txt: le dernier mod\xE8le n'a pas ses 7 sections");
    for (int v = 0; v < nbVerbes; ++v) {
        int m = tableVerbes[v].Modele;
        if (!ModeleConnu(m, nbModeles))
            return Echoue(std::string("verbe.txt: le verbe ") + tableVerbes[v].Infinitif +
                          " a le mod\xE8le " + std::to_string(m) + " qui n'existe pas");
    }
    return true;
}

// The information text as the page shows it: cp1252 lines separated by a
// line feed, then a zero byte. A character that cp1252 cannot hold, a
// carriage return or a zero byte inside fails the build.
bool LitInformation(const std::string& chemin, std::string& bloc) {
    std::string utf8;
    if (!Lit(chemin, utf8))
        return Echoue("impossible de lire " + chemin);
    bool complet = true;
    bloc = Utf8VersCp1252(utf8, &complet);
    if (!complet)
        return Echoue(chemin + ": un caract\xE8re n'existe pas en cp1252");
    if (bloc.find('\r') != std::string::npos || bloc.find('\0') != std::string::npos)
        return Echoue(chemin + ": retour chariot ou octet nul");
    bloc.push_back('\0');
    return true;
}

void EcritTableau(std::ostream& sortie, const char* nom, const std::string& octets) {
    sortie << "const unsigned char " << nom << "[] = {";
    for (std::size_t i = 0; i < octets.size(); ++i) {
        if (i % 16 == 0)
            sortie << "\n    ";
        sortie << static_cast<unsigned>(static_cast<unsigned char>(octets[i])) << ',';
    }
    sortie << "\n};\n\n";
}

// The index of forms of the blocks, built by the code the program runs when
// it has no embedded index: the blocks are loaded by the ordinary loaders.
bool ConstruitIndex(const std::string& verbes, const std::string& temps, const std::string& modeles,
                    std::string& index) {
    CBlocsRemplaces blocs;
    blocs.Remplace(BLOC_VERBES, verbes);
    blocs.Remplace(BLOC_TEMPS, temps);
    blocs.Remplace(BLOC_MODELES, modeles);
    CBaseVerbes base;
    if (const CCompteRendu charge = ChargeBase(base, blocs); !charge)
        return Echoue("impossible de charger les blocs : " + charge.Raison());
    std::unique_ptr<CIndexFormes> construit = CIndexFormes::Construit(base);
    if (!construit)
        return Echoue("impossible de construire l'index des formes");
    index = construit->Serialise(CIndexFormes::EmpreinteBlocs(verbes, temps, modeles));
    return true;
}

bool EcritFichier(const std::string& chemin, const std::string& contenu) {
    return static_cast<bool>(RemplaceFichier(chemin, contenu, LienFichier::Remplacer));
}

} // namespace

// The program's own blocks are what this step produces: here there are none
// yet, and the loaders read the replacements installed above.
namespace quorvel {
bool TrouveBlocEmbarque(int, BlocDonnees&) {
    return false;
}
} // namespace quorvel

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: quorvel_embed_blocks DATA_DIR OUT_DIR INFORMATION_FILE INDEX_FILE\n");
        return 2;
    }
    const std::string donnees = argv[1];
    const std::string sortie = argv[2];
    std::string blocs[4];
    for (int k = 0; k < 4; ++k) {
        const EtapeReconstruction& etape = kEtapesReconstruction[k];
        std::string source = donnees + "/" + etape.source;
        std::string cible = sortie + "/" + etape.cible;
        // A line the conversion leaves out fails the build: the program
        // would run without it.
        BilanConversion bilan;
        if (ConvertitFichier(etape.conversion, source, cible, bilan) != ResultatConversion::Ok ||
            !bilan.refusees.empty() || !Lit(cible, blocs[k])) {
            if (!bilan.refusees.empty())
                Echoue(ResumeRefus(etape.source, bilan));
            Echoue("impossible de convertir " + source + " en " + cible);
            return 1;
        }
    }
    if (!VerifieBlocs(blocs[0], blocs[1], blocs[2]))
        return 1;
    std::string information;
    if (!LitInformation(argv[3], information))
        return 1;
    std::string index;
    const std::string cheminIndex = argv[4];
    if (!ConstruitIndex(blocs[0], blocs[1], blocs[2], index))
        return 1;
    if (!EcritFichier(cheminIndex, index)) {
        Echoue("impossible d'\xE9"
               "crire " +
               cheminIndex);
        return 1;
    }

    std::ostringstream cpp;
    cpp << "// Generated by quorvel_embed_blocks from data/: do not edit.\n"
        << "#include \"platform/DataBlocks.h\"\n\n"
        << "namespace quorvel {\nnamespace {\n\n";
    EcritTableau(cpp, "kVerbes", blocs[0]);
    EcritTableau(cpp, "kTemps", blocs[1]);
    EcritTableau(cpp, "kModeles", blocs[2]);
    EcritTableau(cpp, "kInformation", information);
    cpp << "} // namespace\n\n"
        << "bool TrouveBlocEmbarque(int id, BlocDonnees& bloc) {\n"
        << "    switch (id) {\n"
        << "    case BLOC_VERBES: bloc = {kVerbes, sizeof kVerbes}; return true;\n"
        << "    case BLOC_TEMPS: bloc = {kTemps, sizeof kTemps}; return true;\n"
        << "    case BLOC_MODELES: bloc = {kModeles, sizeof kModeles}; return true;\n"
        << "    case BLOC_INFORMATION: bloc = {kInformation, sizeof kInformation}; return true;\n"
        << "    default: return false;\n"
        << "    }\n}\n\n";
    cpp << "} // namespace quorvel\n";
    if (!EcritFichier(sortie + "/EmbeddedBlocks.cpp", cpp.str())) {
        Echoue("impossible d'\xE9"
               "crire " +
               sortie + "/EmbeddedBlocks.cpp");
        return 1;
    }
    return 0;
}
