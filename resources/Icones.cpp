#include "resources/Icones.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace quorvel {

QImage DessineIcone(int id, int taille) {
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(taille / 32.0, taille / 32.0);

    // Pages, seen from the side, behind the cover.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.8));
    p.setBrush(QColor(0xFA, 0xF6, 0xE8));
    p.drawRoundedRect(QRectF(7.5, 4.5, 22, 25), 1.5, 1.5);
    p.setPen(QPen(QColor(0xB0, 0xA8, 0x90), 0.6));
    for (double y = 8; y < 28; y += 3)
        p.drawLine(QPointF(26.5, y), QPointF(28.5, y));

    // Cover and spine.
    p.setPen(QPen(QColor(0x0E, 0x1E, 0x44), 1));
    p.setBrush(QColor(0x1F, 0x4E, 0x9C));
    p.drawRoundedRect(QRectF(3.5, 2.5, 22, 26), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x15, 0x36, 0x70));
    p.drawRect(QRectF(4, 3, 4, 25));

    // The "V" of "verbe", in gold.
    QPainterPath v;
    v.moveTo(10.5, 8);
    v.lineTo(15.5, 22);
    v.lineTo(20.5, 8);
    p.setPen(QPen(QColor(0xF2, 0xC1, 0x2E), taille <= 16 ? 3.4 : 3, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);

    if (id == IDI_NOTIFICATION) {
        QPainterPath signet;
        signet.moveTo(20, 0.5);
        signet.lineTo(24, 0.5);
        signet.lineTo(24, 12);
        signet.lineTo(22, 9.5);
        signet.lineTo(20, 12);
        signet.closeSubpath();
        p.setPen(QPen(QColor(0x70, 0x10, 0x10), 0.6));
        p.setBrush(QColor(0xD6, 0x2B, 0x2B));
        p.drawPath(signet);
    }
    return image;
}

QIcon IconeProgramme(int id) {
    // Drawn once per run: the application and its window both ask for it
    // before the window shows. The pixmaps go with the application object.
    static QHash<int, QIcon>* dessinees = nullptr;
    if (!dessinees) {
        dessinees = new QHash<int, QIcon>;
        qAddPostRoutine([] {
            delete dessinees;
            dessinees = nullptr;
        });
    }
    QIcon& icone = (*dessinees)[id];
    if (icone.isNull())
        for (int taille : {16, 22, 24, 32, 48, 64, 128})
            icone.addPixmap(QPixmap::fromImage(DessineIcone(id, taille)));
    return icone;
}

} // namespace quorvel
