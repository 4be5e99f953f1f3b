#include "database/BaseVerbes.h"

#include <new>
#include <string>

#include "database/BlockDecoders.h"
#include "platform/DataBlocks.h"
#include "resources/StringTable.h"

namespace quorvel {

namespace {

// Allocates a buffer of `n` elements unless there is one already: zeroed,
// unless `zero` is false. The verb list and the model table are not: their
// decoders write every entry they fill whole, nothing past the count is
// read, and zeroing their room for the most entries would touch hundreds of
// pages that the data never uses.
template <typename T>
CCompteRendu Alloue(std::unique_ptr<T[]>& tampon, std::size_t n, bool zero = true) {
    if (!tampon)
        tampon.reset(zero ? new (std::nothrow) T[n]() : new (std::nothrow) T[n]);
    if (tampon)
        return CCompteRendu::Succes();
    return CCompteRendu::Echec(Chaine(IDS_MEMOIRE));
}

CCompteRendu LocaliseBloc(const CSourceBlocs& blocs, int id, BlocDonnees& bloc) {
    if (blocs.Trouve(id, bloc) && bloc.octets)
        return CCompteRendu::Succes();
    return CCompteRendu::Echec(Chaine(IDS_FICHIER));
}

// True when `bloc` is the block compiled into the program, not a replacement.
bool EstEmbarque(int id, const BlocDonnees& bloc) {
    BlocDonnees embarque;
    return TrouveBlocEmbarque(id, embarque) && embarque.octets == bloc.octets &&
           embarque.taille == bloc.taille;
}

CCompteRendu BlocInvalide(int id, const std::string& raison) {
    // "Base de données endommagée (bloc 155) : <raison>."
    return CCompteRendu::Echec("Base de donn\xE9"
                               "es endommag\xE9"
                               "e (bloc " +
                               std::to_string(id) + ") : " + raison + ".");
}

} // namespace

CBaseVerbes::CBaseVerbes() = default;
CBaseVerbes::~CBaseVerbes() = default;

// A verb naming a model that the table does not have would make every later
// lookup of it read a record that does not exist: refuse such data at load.
static CCompteRendu ModelesDesVerbesConnus(const CBaseVerbes& base) {
    if (!TablesChargees(base.Charge, kChargeVerbes | kChargeModeles))
        return CCompteRendu::Succes();
    for (int v = 0; v < base.NbVerbes; ++v)
        if (!ModeleConnu(base.Verbes[v].Modele, base.NbModeles))
            return BlocInvalide(BLOC_VERBES, std::string("le verbe \"") + base.Verbes[v].Infinitif +
                                                 "\" a un num\xE9ro de mod\xE8le inconnu");
    return CCompteRendu::Succes();
}

CCompteRendu CBaseVerbes::ChargeTemps(const CSourceBlocs& blocs) {
    CCompteRendu r = Alloue(NomsTemps, kMaxTemps);
    if (r)
        r = Alloue(Pronoms, kMaxTemps);
    BlocDonnees bloc;
    if (r)
        r = LocaliseBloc(blocs, BLOC_TEMPS, bloc);
    if (!r)
        return r;
    std::string raison;
    Charge &= ~kChargeTemps;
    if (!DecodeTemps(bloc.octets, bloc.taille, NomsTemps.get(), Pronoms.get(), NbTemps, raison)) {
        NbTemps = 0;
        return BlocInvalide(BLOC_TEMPS, raison);
    }
    Charge |= kChargeTemps;
    Embarques =
        EstEmbarque(BLOC_TEMPS, bloc) ? Embarques | kChargeTemps : Embarques & ~kChargeTemps;
    return CCompteRendu::Succes();
}

CCompteRendu CBaseVerbes::ChargeVerbes(const CSourceBlocs& blocs) {
    CCompteRendu r = Alloue(Verbes, kMaxVerbes, false);
    BlocDonnees bloc;
    if (r)
        r = LocaliseBloc(blocs, BLOC_VERBES, bloc);
    if (!r)
        return r;
    std::string raison;
    Charge &= ~kChargeVerbes;
    if (!DecodeVerbes(bloc.octets, bloc.taille, Verbes.get(), NbVerbes, raison)) {
        NbVerbes = 0;
        return BlocInvalide(BLOC_VERBES, raison);
    }
    Charge |= kChargeVerbes;
    if (CCompteRendu connus = ModelesDesVerbesConnus(*this); !connus) {
        Charge &= ~kChargeVerbes;
        NbVerbes = 0;
        return connus;
    }
    Embarques =
        EstEmbarque(BLOC_VERBES, bloc) ? Embarques | kChargeVerbes : Embarques & ~kChargeVerbes;
    return CCompteRendu::Succes();
}

CCompteRendu CBaseVerbes::ChargeModeles(const CSourceBlocs& blocs) {
    CCompteRendu r = Alloue(Modeles, kMaxModeles, false);
    BlocDonnees bloc;
    if (r)
        r = LocaliseBloc(blocs, BLOC_MODELES, bloc);
    if (!r)
        return r;
    std::string raison;
    Charge &= ~kChargeModeles;
    if (!DecodeModeles(bloc.octets, bloc.taille, Modeles.get(), NbModeles, raison)) {
        NbModeles = 0;
        return BlocInvalide(BLOC_MODELES, raison);
    }
    Charge |= kChargeModeles;
    if (CCompteRendu connus = ModelesDesVerbesConnus(*this); !connus) {
        Charge &= ~kChargeModeles;
        NbModeles = 0;
        return connus;
    }
    Embarques =
        EstEmbarque(BLOC_MODELES, bloc) ? Embarques | kChargeModeles : Embarques & ~kChargeModeles;
    return CCompteRendu::Succes();
}

static void Vide(char* out, std::size_t taille) {
    if (out && taille > 0)
        out[0] = '\0';
}

int CBaseVerbes::NomTemps(int temps, char* out, std::size_t taille) const {
    Vide(out, taille);
    if (Charge == 0 || !TablesChargees(Charge, kChargeTemps) || temps < 0 || temps >= NbTemps)
        return 0;
    return CopieTexte(out, taille, NomsTemps[temps]) ? 1 : 0;
}

int CBaseVerbes::Infinitif(int verbe, char* out, std::size_t taille) const {
    Vide(out, taille);
    if (!(Charge & kChargeVerbes) || verbe < 0 || verbe >= NbVerbes)
        return 0;
    return CopieTexte(out, taille, Verbes[verbe].Infinitif) ? 1 : 0;
}

int CBaseVerbes::Terminaison(int modele, int temps, int personne, char* out,
                             std::size_t taille) const {
    Vide(out, taille);
    if (!(Charge & kChargeModeles) || modele < 0 || modele >= NbModeles || personne < 0 ||
        personne >= kPersonnes || temps < 0 || temps >= NbTemps || temps >= kChampsSection)
        return 0;
    return CopieTexte(out, taille, Modeles[modele].Champs[personne + 1][temps]) ? 1 : 0;
}

int CBaseVerbes::Motif(int modele, char* out, std::size_t taille) const {
    Vide(out, taille);
    if (!(Charge & kChargeModeles) || modele < 0 || modele >= NbModeles)
        return 0;
    return CopieTexte(out, taille, Modeles[modele].Champs[0][1]) ? 1 : 0;
}

int CBaseVerbes::Groupe(int verbe) const {
    if (!(Charge & kChargeVerbes) || !(Charge & kChargeModeles) || verbe < 0 || verbe >= NbVerbes)
        return 0;
    int m = Verbes[verbe].Modele;
    if (m == kSansModele || m == kVerbeDefectif || !ModeleConnu(m, NbModeles))
        return 0;
    int groupe = Modeles[m - 1].Champs[0][3][0] - '0';
    return groupe >= 1 && groupe <= 3 ? groupe : 0;
}

void CBaseVerbes::OteAccents(char* texte) {
    if (!texte)
        return;
    for (char* c = texte; *c; ++c) {
        switch (static_cast<unsigned char>(*c)) {
        case 0xE2: // â
            *c = 'a';
            break;
        case 0xE8: // è
        case 0xE9: // é
        case 0xEA: // ê
            *c = 'e';
            break;
        case 0xEE: // î
        case 0xEF: // ï
            *c = 'i';
            break;
        case 0xFB: // û
            *c = 'u';
            break;
        case 0xE7: // ç, which many keyboards cannot type: je recois
            *c = 'c';
            break;
        default:
            break;
        }
    }
}

} // namespace quorvel
