// The interface's language. The program's texts are written in French; an
// English translation (translations/quorvel_en.ts, compiled into the
// program) replaces them when the user's languages put English before
// French. Qt's own dialogs (buttons, print, file and colour dialogs) speak
// French through Qt's French translation otherwise. Verb forms, tense and
// mood names, persons in the tables and the quiz's sentences are French in
// both: they are what the program teaches.
#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace quorvel {

enum class Langue { Francais, Anglais };

// English when, of the languages `locale` lists for its user interface
// (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG for the system's locale), the
// first that the program has is English; French otherwise.
Langue LangueInterface(const QLocale& locale);

// Installs the translations of `locale`'s interface language in the
// application, in place of those of an earlier call, and returns that
// language. Start-up calls it with the system's locale; widgets built after
// it speak that language.
Langue InstalleTraductions(const QLocale& locale = QLocale::system());

// Removes what InstalleTraductions installed: the program's own French
// texts and Qt's English ones.
void RetireTraductions();

// The language of the last InstalleTraductions, French before any.
Langue LangueInstallee();

// A text of a dialog template, in the interface's language (context
// "Dialogues" of the translation).
QString TexteModele(const std::string& texteUtf8);

} // namespace quorvel
