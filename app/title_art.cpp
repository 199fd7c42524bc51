// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/title_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kitwork {

namespace {

// Paints the title page's lettering and castle with vector drawing, so each picture follows the
// size of its widget. The word-mark turns its text into a path and stretches that over its area,
// while the slogan is drawn as ordinary text at a fixed pixel size. One castle routine serves both
// the emblem widget and the program icon, and the two blues declared here are shared by all the
// pictures.
const QColor deepBlue(0x10, 0x2a, 0x7a);
const QColor midBlue(0x2f, 0x62, 0xc8);

// Text as a path scaled to fill the rectangle, so the word-marks look alike
// whatever font the platform supplies.
QPainterPath fittedText(const QString &text, const QFont &font, const QRectF &target)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Empty or blank text has no ink to measure, and going on would divide by a zero width or
    // height below.
    if (bounds.isEmpty())
        return path;
    // The calls apply to the path in reverse: its corner moves to the origin, it is scaled, then
    // it moves to the target. With bounds from 2, 50 wide, and a target from 10, 100 wide, x = 52
    // becomes 50, then 100, then 110.
    QTransform t;
    t.translate(target.left(), target.top());
    t.scale(target.width() / bounds.width(), target.height() / bounds.height());
    t.translate(-bounds.left(), -bounds.top());
    return t.map(path);
}

// Draws in a 64 by 64 grid stretched over the rectangle, so a 16-pixel icon scales every
// coordinate by 0.25, pen widths included. The caller's painter state is saved and put back.
void paintCastle(QPainter &p, const QRectF &r)
{
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 64.0, r.height() / 64.0);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 64);
    sky.setColorAt(0, QColor(0xcf, 0xe0, 0xff));
    sky.setColorAt(1, midBlue);
    p.fillRect(QRectF(0, 0, 64, 64), sky);

    QPainterPath castle;
    castle.addRect(10, 30, 44, 28); // curtain wall
    castle.addRect(6, 18, 14, 40);  // left tower
    castle.addRect(44, 18, 14, 40); // right tower
    castle.addRect(24, 12, 16, 46); // keep
    for (int x : {6, 11, 16, 44, 49, 54})
        castle.addRect(x, 14, 4, 5);
    for (int x : {24, 29, 34, 38})
        castle.addRect(x, 8, 2, 5);
    // The walls and towers overlap; the default odd-even rule would leave holes there. With
    // winding fill, simplified() merges them into one outline, so no inner edges are stroked.
    castle.setFillRule(Qt::WindingFill);
    p.setPen(QPen(deepBlue, 1.2));
    p.setBrush(QColor(0xee, 0xee, 0xf2));
    p.drawPath(castle.simplified());

    QPainterPath gate;
    gate.moveTo(27, 58);
    gate.lineTo(27, 46);
    // The ellipse spans x 27 to 37 and y 40 to 52, so the arc starts at (27, 46), where the left
    // jamb ends, and runs clockwise over the top to (37, 46).
    gate.arcTo(27, 40, 10, 12, 180, -180);
    gate.lineTo(37, 58);
    gate.closeSubpath();
    p.setBrush(deepBlue);
    p.drawPath(gate);
    p.drawRect(QRectF(11, 26, 3, 6));
    p.drawRect(QRectF(50, 26, 3, 6));
    p.drawRect(QRectF(30.5, 18, 3, 6));

    p.setPen(QPen(deepBlue, 1));
    p.drawLine(QPointF(32, 8), QPointF(32, 1));
    p.setBrush(QColor(0xc8, 0x20, 0x20));
    p.drawPolygon(QPolygonF({QPointF(32, 1), QPointF(41, 3), QPointF(32, 5)}));
    p.restore();
}

} // namespace

WordMark::WordMark(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(text);
}

void WordMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setBold(true);
    font.setPixelSize(48);
    // The outline pen reaches 0.75 beyond the path on each side; this margin keeps it from being
    // cut off at the widget's edge.
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QPainterPath path = fittedText(m_text, font, area);

    QLinearGradient fill(0, area.top(), 0, area.bottom());
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(0.45, QColor(0xa8, 0xc4, 0xf4));
    fill.setColorAt(1, midBlue);
    p.setPen(QPen(deepBlue, 1.5));
    p.setBrush(fill);
    p.drawPath(path);
}

Slogan::Slogan(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(text);
}

void Slogan::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setItalic(true);
    font.setBold(true);
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(deepBlue);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

CastleEmblem::CastleEmblem(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Castle emblem"));
}

void CastleEmblem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintCastle(p, rect());
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paintCastle(p, QRectF(0, 0, size, size));
        // Painting must end before the pixmap is handed to the icon, as the painter would
        // otherwise still be active on it.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace kitwork
