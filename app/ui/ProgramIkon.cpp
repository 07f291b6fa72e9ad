#include "app/ui/ProgramIkon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace lbx {

QImage programIkonKep(int meret) {
    QImage kep(meret, meret, QImage::Format_ARGB32_Premultiplied);
    kep.fill(Qt::transparent);
    QPainter p(&kep);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(meret / 64.0, meret / 64.0);  // drawn on the 64 × 64 grid of the SVG

    const QColor kek(0x2b, 0x4a, 0x6f);
    QPen keret(kek, 3);
    p.setPen(keret);
    p.setBrush(QColor(0xf4, 0xf4, 0xf0));
    p.drawRoundedRect(QRectF(6, 4, 44, 56), 4, 4);
    keret.setCapStyle(Qt::RoundCap);
    p.setPen(keret);
    p.drawLine(QLineF(14, 16, 42, 16));
    p.drawLine(QLineF(14, 24, 42, 24));
    p.drawLine(QLineF(14, 32, 32, 32));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x7d, 0x4a));
    p.drawEllipse(QPointF(44, 46), 14, 14);
    // "Ft" in white bars, so no font decides its look.
    p.setBrush(Qt::white);
    for (const QRectF& r :
         {QRectF(35.5, 39, 3, 14), QRectF(35.5, 39, 8, 3), QRectF(35.5, 45, 6, 2.5),
          QRectF(47, 40, 3, 13), QRectF(47, 50, 5, 3), QRectF(44.5, 43, 8, 2.5)})
        p.drawRect(r);
    return kep;
}

QIcon programIkon() {
    QIcon ikon;
    for (int meret : PROGRAM_IKON_MERETEK)
        ikon.addPixmap(QPixmap::fromImage(programIkonKep(meret)));
    return ikon;
}

}  // namespace lbx
