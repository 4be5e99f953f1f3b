#include "settings/Registre.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Codec.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

std::string g_redirection;
bool g_redirige = false;

bool MemeNom(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = x - 'A' + 'a';
        if (y >= 'A' && y <= 'Z')
            y = y - 'A' + 'a';
        if (x != y)
            return false;
    }
    return true;
}

std::string DossierPersonnel() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return ".";
}

// Quoted name or string of the text form: \\ and \" are the only escapes.
std::string Cite(const std::string& texte) {
    std::string s = "\"";
    for (char c : texte) {
        if (c == '\\' || c == '"')
            s += '\\';
        s += c;
    }
    return s + '"';
}

// Reads a quoted text at `pos`; leaves `pos` after the closing quote.
bool LitCitation(const std::string& ligne, std::size_t& pos, std::string& texte) {
    if (pos >= ligne.size() || ligne[pos] != '"')
        return false;
    texte.clear();
    for (++pos; pos < ligne.size(); ++pos) {
        char c = ligne[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < ligne.size())
            c = ligne[++pos];
        texte += c;
    }
    return false;
}

int ChiffreHexa(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "05,00,ff" -> bytes; blanks are allowed around the commas.
bool LitOctets(const std::string& texte, std::string& octets) {
    octets.clear();
    std::size_t i = 0;
    auto blancs = [&] {
        while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t'))
            ++i;
    };
    blancs();
    if (i == texte.size())
        return true;
    for (;;) {
        blancs();
        int h = i < texte.size() ? ChiffreHexa(texte[i]) : -1;
        int l = i + 1 < texte.size() ? ChiffreHexa(texte[i + 1]) : -1;
        if (h < 0 || l < 0)
            return false;
        octets += static_cast<char>(h * 16 + l);
        i += 2;
        blancs();
        if (i == texte.size())
            return true;
        if (texte[i] != ',')
            return false;
        ++i;
    }
}

bool LitValeurTexte(const std::string& texte, ValeurRegistre& valeur) {
    if (!texte.empty() && texte[0] == '"') {
        std::size_t pos = 0;
        std::string chaine;
        if (!LitCitation(texte, pos, chaine) || pos != texte.size())
            return false;
        valeur.type = REG_SZ;
        valeur.octets = Utf8VersCp1252(chaine) + '\0';
        return true;
    }
    if (texte.rfind("dword:", 0) == 0) {
        std::string chiffres = texte.substr(6);
        if (chiffres.empty() || chiffres.size() > 8)
            return false;
        std::uint32_t v = 0;
        for (char c : chiffres) {
            int d = ChiffreHexa(c);
            if (d < 0)
                return false;
            v = v * 16 + static_cast<std::uint32_t>(d);
        }
        valeur.type = REG_DWORD;
        valeur.octets.clear();
        for (int i = 0; i < 4; ++i)
            valeur.octets += static_cast<char>((v >> (8 * i)) & 0xFF);
        return true;
    }
    if (texte.rfind("hex:", 0) == 0) {
        valeur.type = REG_BINARY;
        return LitOctets(texte.substr(4), valeur.octets);
    }
    if (texte.rfind("hex(", 0) == 0) {
        std::size_t fin = texte.find("):");
        if (fin == std::string::npos || fin == 4)
            return false;
        std::uint32_t type = 0;
        for (std::size_t i = 4; i < fin; ++i) {
            int d = ChiffreHexa(texte[i]);
            if (d < 0 || type > 0x0FFFFFFF)
                return false;
            type = type * 16 + static_cast<std::uint32_t>(d);
        }
        valeur.type = type;
        return LitOctets(texte.substr(fin + 2), valeur.octets);
    }
    return false;
}

std::string ValeurEnTexte(const ValeurRegistre& valeur) {
    char tampon[16];
    if (valeur.type == REG_DWORD && valeur.octets.size() == 4) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(valeur.octets[i]);
        std::snprintf(tampon, sizeof tampon, "%08x", v);
        return std::string("dword:") + tampon;
    }
    if (valeur.type == REG_SZ && !valeur.octets.empty() && valeur.octets.back() == '\0' &&
        valeur.octets.find('\0') == valeur.octets.size() - 1)
        return Cite(Cp1252VersUtf8(valeur.octets.substr(0, valeur.octets.size() - 1)));
    std::string s;
    if (valeur.type == REG_BINARY) {
        s = "hex:";
    } else {
        std::snprintf(tampon, sizeof tampon, "hex(%x):", valeur.type);
        s = tampon;
    }
    for (std::size_t i = 0; i < valeur.octets.size(); ++i) {
        std::snprintf(tampon, sizeof tampon, "%s%02x", i ? "," : "",
                      static_cast<unsigned char>(valeur.octets[i]));
        s += tampon;
    }
    return s;
}

bool LitFichier(const std::string& chemin, std::string& texte) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad())
        return false;
    texte = s.str();
    return true;
}

// Writes `texte` to a temporary file beside `chemin`, then renames it over.
bool EcritFichierAtomique(const std::string& chemin, const std::string& texte) {
    std::string modele = chemin + ".XXXXXX";
    int fd = mkstemp(modele.data());
    if (fd < 0)
        return false;
    const char* p = texte.data();
    std::size_t reste = texte.size();
    bool ok = true;
    while (reste > 0) {
        ssize_t n = write(fd, p, reste);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        reste -= static_cast<std::size_t>(n);
    }
    if (ok && fsync(fd) != 0)
        ok = false;
    if (close(fd) != 0)
        ok = false;
    if (ok && std::rename(modele.c_str(), chemin.c_str()) != 0)
        ok = false;
    if (!ok)
        unlink(modele.c_str());
    return ok;
}

} // namespace

std::string CheminRegistre() {
    if (g_redirige)
        return g_redirection;
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else
        base = DossierPersonnel() + "/.config";
    return base + "/quorvel/quorvel.reg";
}

CRegistreRedirige::CRegistreRedirige(std::string chemin)
    : precedent_(g_redirection), avaitPrecedent_(g_redirige) {
    g_redirection = std::move(chemin);
    g_redirige = true;
}

CRegistreRedirige::~CRegistreRedirige() {
    g_redirection = precedent_;
    g_redirige = avaitPrecedent_;
}

std::string FormeTexte(const std::vector<SectionRegistre>& cles) {
    std::string s = "; Quorvel settings. Values: dword:<8 hex digits>, hex:<bytes>, \"text\".\n";
    for (const SectionRegistre& cle : cles) {
        s += "\n[" + cle.nom + "]\n";
        for (const ValeurRegistre& v : cle.valeurs)
            s += (v.nom.empty() ? std::string("@") : Cite(v.nom)) + "=" + ValeurEnTexte(v) + "\n";
    }
    return s;
}

bool AnalyseTexte(const std::string& texte, std::vector<SectionRegistre>& cles) {
    cles.clear();
    if (texte.find('\0') != std::string::npos)
        return false;
    std::istringstream lignes(texte);
    std::string ligne;
    SectionRegistre* courante = nullptr;
    bool vide = true;
    while (std::getline(lignes, ligne)) {
        while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' '))
            ligne.pop_back();
        std::size_t debut = ligne.find_first_not_of(" \t");
        if (debut == std::string::npos)
            continue;
        ligne.erase(0, debut);
        if (ligne[0] == ';' || ligne[0] == '#')
            continue;
        vide = false;
        if (ligne[0] == '[') {
            courante = nullptr;
            if (ligne.back() != ']' || ligne.size() < 3)
                continue;
            std::string nom = ligne.substr(1, ligne.size() - 2);
            for (SectionRegistre& c : cles)
                if (MemeNom(c.nom, nom))
                    courante = &c;
            if (!courante) {
                cles.push_back({nom, {}});
                courante = &cles.back();
            }
            continue;
        }
        if (!courante)
            continue;
        ValeurRegistre valeur;
        std::size_t pos = 0;
        if (ligne[0] == '@') {
            pos = 1;
        } else if (!LitCitation(ligne, pos, valeur.nom)) {
            continue;
        }
        if (pos >= ligne.size() || ligne[pos] != '=')
            continue;
        if (!LitValeurTexte(ligne.substr(pos + 1), valeur))
            continue;
        bool remplacee = false;
        for (ValeurRegistre& v : courante->valeurs)
            if (MemeNom(v.nom, valeur.nom)) {
                v = valeur;
                remplacee = true;
            }
        if (!remplacee)
            courante->valeurs.push_back(std::move(valeur));
    }
    return vide || !cles.empty();
}

CCleRegistre::~CCleRegistre() {
    if (ouverte_)
        Ferme();
}

bool CCleRegistre::Ouvre(const std::string& cle) {
    if (ouverte_)
        Ferme();
    chemin_ = CheminRegistre();
    std::string texte;
    if (!LitFichier(chemin_, texte) || !AnalyseTexte(texte, cles_))
        return false;
    for (std::size_t i = 0; i < cles_.size(); ++i)
        if (MemeNom(cles_[i].nom, cle)) {
            cle_ = i;
            ouverte_ = true;
            modifiee_ = false;
            return true;
        }
    return false;
}

bool CCleRegistre::Cree(const std::string& cle) {
    if (ouverte_)
        Ferme();
    chemin_ = CheminRegistre();
    fs::path dossier = fs::path(chemin_).parent_path();
    std::error_code erreur;
    if (!dossier.empty() && !fs::is_directory(dossier, erreur)) {
        fs::create_directories(dossier, erreur);
        if (erreur)
            return false;
        // A config folder is private to its user.
        chmod(dossier.c_str(), 0700);
    }
    // The folder must take the temporary file that a save writes.
    std::string essai = chemin_ + ".XXXXXX";
    int fd = mkstemp(essai.data());
    if (fd < 0)
        return false;
    close(fd);
    unlink(essai.c_str());

    // Whatever else the file holds is kept; an unreadable file starts empty.
    std::string texte;
    if (!LitFichier(chemin_, texte) || !AnalyseTexte(texte, cles_))
        cles_.clear();
    cle_ = cles_.size();
    for (std::size_t i = 0; i < cles_.size(); ++i)
        if (MemeNom(cles_[i].nom, cle))
            cle_ = i;
    modifiee_ = false;
    if (cle_ == cles_.size()) {
        cles_.push_back({cle, {}});
        modifiee_ = true;
    }
    ouverte_ = true;
    return true;
}

bool CCleRegistre::LitValeur(const std::string& nom, void* donnees, std::size_t* taille,
                             std::uint32_t* type) const {
    if (!ouverte_ || !taille)
        return false;
    for (const ValeurRegistre& v : cles_[cle_].valeurs) {
        if (!MemeNom(v.nom, nom))
            continue;
        std::size_t place = *taille;
        *taille = v.octets.size();
        if (type)
            *type = v.type;
        if (v.octets.size() > place || !donnees)
            return false;
        std::memcpy(donnees, v.octets.data(), v.octets.size());
        return true;
    }
    return false;
}

bool CCleRegistre::EcritValeur(const std::string& nom, std::uint32_t type, const void* donnees,
                               std::size_t taille) {
    if (!ouverte_)
        return false;
    ValeurRegistre valeur{nom, type, std::string(static_cast<const char*>(donnees), taille)};
    modifiee_ = true;
    for (ValeurRegistre& v : cles_[cle_].valeurs)
        if (MemeNom(v.nom, nom)) {
            v = std::move(valeur);
            return true;
        }
    cles_[cle_].valeurs.push_back(std::move(valeur));
    return true;
}

bool CCleRegistre::Ferme() {
    if (!ouverte_)
        return true;
    ouverte_ = false;
    bool ok = true;
    if (modifiee_)
        ok = EcritFichierAtomique(chemin_, FormeTexte(cles_));
    modifiee_ = false;
    cles_.clear();
    return ok;
}

} // namespace quorvel
