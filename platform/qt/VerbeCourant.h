// CVerbeCourant: the verb, tense and person that the pages show, shared by
// the search page, the detail dialog and the quiz. Owned by the application;
// every page that changes them goes through `Set`, which tells the others
// with `change()`. The analyser's own fields stay the result of the last
// recognition.
#pragma once

#include <QObject>

namespace quorvel {

class CVerbeCourant : public QObject {
    Q_OBJECT
public:
    explicit CVerbeCourant(QObject* parent = nullptr) : QObject(parent) {}

    int verbe() const { return verbe_; }
    int temps() const { return temps_; }
    int personne() const { return personne_; }

    // Emits change() when any of the three differs from what it was.
    void Set(int verbe, int temps, int personne);
    void SetVerbe(int verbe) { Set(verbe, temps_, personne_); }

signals:
    void change();

private:
    int verbe_ = -1;
    int temps_ = -1;
    int personne_ = -1;
};

} // namespace quorvel
