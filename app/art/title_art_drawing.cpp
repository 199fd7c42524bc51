// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/art/title_art_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

namespace kitwork {

// Draws the title page's pictures and the program icon, and packs finished images into TGA bytes.
// paintTitlePicture takes a picture's size and text from the lookups here and picks the word-mark,
// slogan or castle painter; the icon calls the castle painter directly. The draw functions paint
// onto a transparent image, and encodeTga copies such pixels out as they lie in memory, which is
// why a big-endian build must stop here.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the shipped images hold little-endian ARGB32 pixels");

namespace {

const QColor midBlue(0x2f, 0x62, 0xc8);

QFont serif()
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setBold(true);
    return font;
}

// Text as a path scaled to fill the rectangle, so the word-marks look alike
// whatever font the platform supplies.
QPainterPath fittedText(const QString &text, const QFont &font, const QRectF &target)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Blank text has an empty outline, and scaling it would divide by zero.
    if (bounds.isEmpty())
        return path;
    // The last call acts on a point first. With bounds starting at (1, -34) and a target at (2,
    // 2), that corner moves to (0, 0), stays there when scaled, and lands on (2, 2).
    QTransform t;
    t.translate(target.left(), target.top());
    t.scale(target.width() / bounds.width(), target.height() / bounds.height());
    t.translate(-bounds.left(), -bounds.top());
    return t.map(path);
}

// White-to-blue letters with a dark outline.
void paintWordMark(QPainter &p, const QString &text, const QRectF &rect)
{
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = serif();
    font.setPixelSize(48);
    // The inset leaves room for the outline: half of its 1.5 pen width falls outside the path.
    const QRectF area = rect.adjusted(2, 2, -2, -2);
    const QPainterPath path = fittedText(text, font, area);

    QLinearGradient fill(0, area.top(), 0, area.bottom());
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(0.45, lightBlue);
    fill.setColorAt(1, midBlue);
    p.setPen(QPen(deepBlue, 1.5));
    p.setBrush(fill);
    p.drawPath(path);
}

void paintSlogan(QPainter &p, const QString &text, const QRectF &rect, const QColor &letters)
{
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = serif();
    font.setItalic(true);
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(letters);
    p.drawText(rect, Qt::AlignCenter, text);
}

void paintCastle(QPainter &p, const QRectF &r)
{
    p.save();
    p.translate(r.topLeft());
    // The castle is laid out on a 64 by 64 grid; a 16-pixel icon scales it by 0.25, so the 1.2 pen
    // comes out 0.3 wide.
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
    // The rectangles overlap, and the default odd-even rule would leave holes there, as between x
    // 10 and 20 where the wall meets the left tower. simplified() then joins them, so no inner
    // edges are stroked.
    castle.setFillRule(Qt::WindingFill);
    p.setPen(QPen(deepBlue, 1.2));
    p.setBrush(QColor(0xee, 0xee, 0xf2));
    p.drawPath(castle.simplified());

    QPainterPath gate;
    gate.moveTo(27, 58);
    gate.lineTo(27, 46);
    // Qt's angles grow anticlockwise, so the negative sweep runs from (27, 46) over the top at
    // (32, 40) to (37, 46).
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

QImage transparentImage(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    // At ratio 2 a 62 by 62 picture has 124 by 124 pixels but is still painted in 62 by 62 units.
    image.setDevicePixelRatio(ratio);
    // A new QImage's pixels are uninitialised.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QString titlePictureText(TitlePicture picture)
{
    switch (picture) {
    case TitlePicture::Vestaran:
        return QStringLiteral("VESTARAN");
    case TitlePicture::Kitwork:
        return QStringLiteral("KITWORK");
    case TitlePicture::Slogan:
        return QStringLiteral("Every figure of your kingdom, ready for battle");
    case TitlePicture::Castle:
        break;
    }
    return QString();
}

QSize titlePictureSize(TitlePicture picture)
{
    switch (picture) {
    case TitlePicture::Vestaran:
        return {251, 49};
    case TitlePicture::Kitwork:
        return {308, 51};
    case TitlePicture::Slogan:
        return {445, 33};
    case TitlePicture::Castle:
        break;
    }
    return {62, 62};
}

QString titlePictureFile(TitlePicture picture, int ratio)
{
    // Indexed by the enum's value, so the order must match TitlePicture.
    static const char *const names[] = {"vestaran", "kitwork", "slogan", "castle"};
    return QLatin1String(names[int(picture)]) +
           (ratio == 2 ? QLatin1String("@2x.tga") : QLatin1String(".tga"));
}

QString programIconFile(int size)
{
    return QStringLiteral("icon%1.tga").arg(size);
}

void paintTitlePicture(QPainter &painter, TitlePicture picture, const QColor &sloganLetters)
{
    // The word-mark and slogan painters change pen, brush, font and hints without putting them
    // back.
    painter.save();
    const QRectF area(QPointF(), titlePictureSize(picture));
    if (picture == TitlePicture::Castle)
        paintCastle(painter, area);
    else if (picture == TitlePicture::Slogan)
        paintSlogan(painter, titlePictureText(picture), area, sloganLetters);
    else
        paintWordMark(painter, titlePictureText(picture), area);
    painter.restore();
}

QImage drawTitlePicture(TitlePicture picture, qreal ratio)
{
    QImage image = transparentImage(titlePictureSize(picture), ratio);
    QPainter p(&image);
    paintTitlePicture(p, picture, deepBlue);
    return image;
}

QImage drawProgramIcon(int size)
{
    QImage image = transparentImage(QSize(size, size), 1);
    QPainter p(&image);
    paintCastle(p, QRectF(0, 0, size, size));
    return image;
}

QByteArray encodeTga(const QImage &image)
{
    // The drawn images are premultiplied; this conversion gives the file plain colour beside its
    // alpha.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray tga(tgaHeaderSize, '\0');
    tga[2] = 2; // uncompressed true colour
    qToLittleEndian<quint16>(quint16(pixels.width()), tga.data() + 12);
    qToLittleEndian<quint16>(quint16(pixels.height()), tga.data() + 14);
    tga[16] = 32;   // bits per pixel
    tga[17] = 0x28; // eight alpha bits, first row at the top
    // Rows go out top first, four bytes a pixel: a 62 by 62 image makes 18 + 15376 = 15394 bytes.
    for (int y = 0; y < pixels.height(); ++y)
        tga.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), pixels.width() * 4);
    return tga;
}

} // namespace kitwork
