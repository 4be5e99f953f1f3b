// quorvel_mesure: starts the program as `quorvel` does and, when the sheet is
// first painted, prints the time since the process started and its resident
// memory, saves a picture of the screen, and ends the run. Not a test: run it
// on a display, e.g.  xvfb-run -a build/tests/gui/quorvel_mesure capture.png
// [words of a first search...]
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/Application.h"
#include "app/DlgSheet.h"
#include "desktop/MessagesBoite.h"
#include "desktop/Traduction.h"
#include "resources/Icones.h"
#include "settings/Registre.h"

namespace {

// Seconds since the process started, from /proc (clock ticks since boot).
double DepuisLeDebut() {
    QFile stat("/proc/self/stat");
    stat.open(QIODevice::ReadOnly);
    QByteArray texte = stat.readAll();
    QList<QByteArray> champs = texte.mid(texte.lastIndexOf(')') + 2).split(' ');
    double debut = champs.value(19).toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec t;
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9 - debut;
}

// CPU time of the process so far (user + system), in seconds: what a loaded
// machine disturbs least.
double TempsProcesseur() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Bytes in use on the heap, large (mmap) blocks included.
std::size_t Tas() {
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

QByteArray Memoire() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    QByteArray sortie;
    for (const QByteArray& ligne : status.readAll().split('\n'))
        if (ligne.startsWith("VmRSS") || ligne.startsWith("VmHWM"))
            sortie += ligne.simplified() + "  ";
    return sortie;
}

class CApplicationMesuree : public quorvel::CApplication, public QObject {
public:
    CApplicationMesuree(const quorvel::CEnvironnement& environnement, QString image)
        : CApplication(environnement), image_(std::move(image)) {}

protected:
    int ExecuteFeuille(quorvel::CDlgSheet& feuille) override {
        feuille_ = &feuille;
        feuille.installEventFilter(this);
        return quorvel::CApplication::ExecuteFeuille(feuille);
    }
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (objet == feuille_ && evenement->type() == QEvent::Paint && !vue_) {
            vue_ = true;
            std::printf("first window shown after %.3f s (%.3f s of CPU)\n%s heap in use: %zu kB\n",
                        DepuisLeDebut(), TempsProcesseur(), Memoire().constData(), Tas() / 1024);
            QTimer::singleShot(300, feuille_, [this] {
                std::printf("after 300 ms: %s\n", Memoire().constData());
                if (!image_.isEmpty() && QGuiApplication::primaryScreen())
                    QGuiApplication::primaryScreen()->grabWindow(0).save(image_);
                feuille_->Termine();
            });
        }
        return false;
    }

private:
    QString image_;
    quorvel::CDlgSheet* feuille_ = nullptr;
    bool vue_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(quorvel::IconeProgramme(quorvel::IDI_PROGRAMME));
    QApplication::setQuitOnLastWindowClosed(false);
    quorvel::InstalleTraductions(QLocale::system());
    quorvel::CMessagesBoite boites;
    const quorvel::CEnvironnement environnement{boites, quorvel::BlocsEmbarques(),
                                                quorvel::CheminRegistre()};
    CApplicationMesuree application(environnement,
                                    argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    // The words after the picture's name are the program's own arguments
    // (a first search).
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    application.InitInstance(arguments);
    return 0;
}
