#include "desktop/Traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace quorvel {

namespace {

Langue g_langue = Langue::Francais;

// The translators installed, owned by the application.
QPointer<QTranslator>& TraductionProgramme() {
    static QPointer<QTranslator> traduction;
    return traduction;
}
QPointer<QTranslator>& TraductionQt() {
    static QPointer<QTranslator> traduction;
    return traduction;
}

void Retire(QPointer<QTranslator>& traduction) {
    if (traduction) {
        QCoreApplication::removeTranslator(traduction);
        delete traduction;
    }
}

// A translator of `fichier` in `dossier`, installed; nullptr when the file
// is not there.
QTranslator* Installe(const QString& fichier, const QString& dossier) {
    auto* traduction = new QTranslator(QCoreApplication::instance());
    if (!traduction->load(fichier, dossier)) {
        delete traduction;
        return nullptr;
    }
    QCoreApplication::installTranslator(traduction);
    return traduction;
}

} // namespace

Langue LangueInterface(const QLocale& locale) {
    for (const QString& nom : locale.uiLanguages()) {
        const QLocale::Language langue = QLocale(nom).language();
        if (langue == QLocale::English)
            return Langue::Anglais;
        if (langue == QLocale::French)
            return Langue::Francais;
    }
    return Langue::Francais;
}

void RetireTraductions() {
    Retire(TraductionProgramme());
    Retire(TraductionQt());
    g_langue = Langue::Francais;
}

Langue InstalleTraductions(const QLocale& locale) {
    RetireTraductions();
    g_langue = LangueInterface(locale);
    if (g_langue == Langue::Anglais) {
        // Qt's own texts are English already.
        TraductionProgramme() =
            Installe(QStringLiteral("quorvel_en.qm"), QStringLiteral(":/traductions"));
        if (TraductionProgramme())
            return g_langue;
        g_langue = Langue::Francais;
    }
    // Qt's dialogs in French, from Debian's qt6-translations-l10n; without
    // it they stay in English.
    TraductionQt() = Installe(QStringLiteral("qtbase_fr.qm"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return g_langue;
}

Langue LangueInstallee() {
    return g_langue;
}

QString TexteModele(const std::string& texteUtf8) {
    return QCoreApplication::translate("Dialogues", texteUtf8.c_str());
}

} // namespace quorvel
