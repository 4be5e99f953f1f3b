// conjugaison --analyse: recognition of typed forms from the
// terminal, for people and scripts.
//
//   conjugaison --analyse [--accents] [--toutes] [--] TEXTE...
//   conjugaison --analyse [--accents] [--toutes] -   one text per line of stdin
//
// One output line per text, tab-separated UTF-8:
//
//   texte  résultat  verbe  infinitif  temps  nom-du-temps  personne  négation
//   pronominale  interrogative  passive
//
// résultat is 1 when a verb was recognised, else 0; the other fields are
// those of the reading (-1 where there is none, with an empty infinitive or
// tense name). With --toutes, one such line for every reading of the text
// (CAnalyseur::Lectures), the chosen one first. In the echoed text a tab, a
// line break, a backslash and a zero byte are written \t, \n, \r, \\ and \0
// so that each text stays one line of eleven fields; a character that cp1252
// cannot hold shows as "?", as the analyser saw it. By default accents are
// folded, as the program's default setting does; --accents makes them count.
#pragma once

namespace quorvel::cli {

// True when the command line asks for the analysis ("--analyse" first, or
// after "--accents").
bool EstCommandeAnalyse(int argc, char** argv);

// Runs the analysis command on the whole command line; returns the exit
// status: 0 done, 1 the database did not load or the output failed, 2 usage.
int CommandeAnalyse(int argc, char** argv);

} // namespace quorvel::cli
