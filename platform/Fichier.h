// Files as the program reads and writes them: one module for every reader of
// a file the user controls and every writer that replaces one. Standard
// library and POSIX only.
//
// Reading takes regular files only (a FIFO, a device or a folder in the
// place of a file would block the program or feed it for ever), opens them
// without blocking, and refuses what is larger than the caller allows.
//
// Replacing writes the new bytes to a temporary file of the same folder,
// checks every write, syncs the file, renames it over the old one and syncs
// the folder: after a crash, a full disk or a kill the file is either the
// old one or the new one, never a part. The temporary files carry the marker
// ".quorvel-tmp-" in their name, which no person gives a file; the sweep of
// those left by a killed run removes files with that marker only.
//
// Failures are values: the caller words the message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quorvel {

enum class ErreurFichier {
    Aucune,
    Absent,       // no such file (or a folder of the path is missing)
    PasUnFichier, // a folder, a FIFO, a device or a socket in the file's place
    TropGrand,    // larger than the caller allows
    Lecture,      // cannot be opened or read (permission, I/O error)
    Creation,     // the temporary file cannot be created in the folder
    Ecriture,     // a write or the sync failed (full disk, I/O error)
    MiseEnPlace,  // the finished file cannot be renamed over the old one
};

struct ResultatFichier {
    ErreurFichier erreur = ErreurFichier::Aucune;
    int numeroErreur = 0; // errno of the failing call, 0 when there is none
    explicit operator bool() const { return erreur == ErreurFichier::Aucune; }
    // The system's words for the failure (strerror), or a short French
    // reason when there was no system error (a FIFO, a file too large).
    std::string Raison() const;
};

// Reads the regular file `chemin` whole into `contenu`; refuses a file over
// `tailleMax` bytes, whatever its size says or it grows to while read.
// Links are followed.
ResultatFichier LitFichier(const std::string& chemin, std::size_t tailleMax, std::string& contenu);

// What a replacement does with a symbolic link at the file's place.
enum class LienFichier {
    Suivre,    // the file the link names is replaced (created when the link dangles)
    Remplacer, // the link itself is replaced by a regular file
};

// Replaces the file `chemin` by `contenu` as described above. The new file
// keeps the mode of the regular file it replaces; a new one gets `modeNouveau`
// less the umask. Temporary files of this file that a killed run left are
// swept first. On failure the old file is untouched and no temporary file
// stays.
ResultatFichier RemplaceFichier(const std::string& chemin, std::string_view contenu,
                                LienFichier lien = LienFichier::Suivre, mode_t modeNouveau = 0666);

// Whether a replacement of `chemin` could create its temporary file now
// (the folder exists and can be written), without changing anything.
ResultatFichier EssaieRemplacement(const std::string& chemin,
                                   LienFichier lien = LienFichier::Suivre);

// Removes the temporary files of `chemin` (as `RemplaceFichier` names them)
// that are older than a minute: left by a replacement that was killed. A
// younger one may belong to another process replacing the file now.
void BalaieTemporaires(const std::string& chemin);

// The marker in every temporary file's name, and the name of the temporary
// files of `chemin` without their six random characters ("dir/.f" +
// marker): for tests and for the callers' own listings.
extern const char* const kMarqueTemporaire;
std::string PrefixeTemporaire(const std::string& chemin);

// The file a replacement of `chemin` writes: `chemin` itself, or with
// `LienFichier::Suivre` the end of its chain of links (also when that end
// does not exist yet).
std::string CheminRemplace(const std::string& chemin, LienFichier lien);

} // namespace quorvel
