// CVerbeCourant: the conjugation the program shows — verb, tense, person and
// the voice and form choices, the auxiliary and the gender. One object,
// owned by the application: the search page sets it after a recognition or
// a choice of the user's; the result view, the copy commands, the "Tableaux
// des conjugaisons" button and the detail dialog read it, and hear of every
// change through `change()`. The quiz never touches it.
#pragma once

#include <QObject>
#include <cstdint>

#include "database/Domaine.h"

namespace quorvel {

class CVerbeCourant : public QObject {
    Q_OBJECT
public:
    explicit CVerbeCourant(QObject* parent = nullptr) : QObject(parent) {}

    int verbe() const { return verbe_; }
    int temps() const { return temps_; }
    // The person row shown selected, -1 for none.
    int personne() const { return personne_; }
    // VOIX_ACTIVE, VOIX_PASSIVE, VOIX_PRONOMINALE, FORME_NEGATIVE,
    // FORME_INTERROGATIVE, FORME_FEMININ and the auxiliary's flag, as the
    // engine's Conjugue takes them.
    std::int32_t formes() const { return formes_; }
    // The gender of the subject: true for elle, elles.
    bool feminin() const { return formes_ & FORME_FEMININ; }
    // The auxiliary chosen for a verb that takes either: AUXILIAIRE_AVOIR,
    // AUXILIAIRE_ETRE, or 0 for the verb's usual one.
    std::int32_t auxiliaire() const { return formes_ & (AUXILIAIRE_AVOIR | AUXILIAIRE_ETRE); }

    // Each emits change() when a value differs from what it was.
    void Set(int verbe, int temps, int personne);
    void SetVerbe(int verbe) { Set(verbe, temps_, personne_); }
    void SetTemps(int temps) { Set(verbe_, temps, personne_); }
    void SetFormes(std::int32_t formes);

signals:
    void change();

private:
    int verbe_ = -1;
    int temps_ = -1;
    int personne_ = -1;
    std::int32_t formes_ = 0;
};

} // namespace quorvel
