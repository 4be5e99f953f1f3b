// The program's string table: messages and the version, in cp1252.
#pragma once

namespace quorvel {

enum IdChaine {
    IDS_MEMOIRE = 1,       // allocation of the tables failed
    IDS_FICHIER = 2,       // a file or data block was not found
    IDS_CREATION = 3,      // an output file could not be created
    IDS_ECRITURE = 4,      // an output file could not be written
    IDS_VERSION = 5,       // the program's version
    IDS_MAJ_ILLISIBLE = 6, // the update information could not be read
    IDS_MAJ_AJOUR = 7,     // the program is up to date
    IDS_MAJ_DISPO = 8,     // a newer release exists
    IDS_LECTURE = 9,       // a source file could not be read to its end
};

// Text of string `id` (1 to 9), cp1252; the empty text for any other id.
const char* Chaine(int id);

} // namespace quorvel
