// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/art/title_art.h"

#include <QAccessibleWidget>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace kitwork {

namespace {

// The word-marks' outline and the slogan's letters; their lightest blue.
const QColor deepBlue(0x10, 0x2a, 0x7a);
const QColor lightBlue(0xa8, 0xc4, 0xf4);

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Styles fill a tab page with the window, button or base colour or a
// lighter shade of one of them (Fusion lightens the button colour by up to a
// third), so the slogan must read against each.
double worstContrast(const QColor &text, const QPalette &palette)
{
    double worst = 21;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        const QColor behind = palette.color(QPalette::Active, role);
        worst = std::min({worst, contrast(text, behind), contrast(text, behind.lighter(135))});
    }
    return worst;
}

// Recolours the glyphs and keeps their edges' coverage.
QImage recoloured(const QImage &image, const QColor &colour)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&result);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(QPoint(), result.size()), colour);
    return result;
}

QImage shippedImage(const QString &name)
{
    QImageReader reader(QStringLiteral(":/title/") + name, "png");
    // Allowed to detect formats, the reader first asks every image format
    // plugin whether it reads PNG, which loads each of them (JPEG's with its
    // library) at start.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString pictureName(TitlePicture picture)
{
    static const char *const names[] = {"vestaran", "kitwork", "slogan", "castle"};
    return QLatin1String(names[int(picture)]);
}

// The picture as a screen of that ratio shows it: at 1 and 2 the file made
// for it, elsewhere the finer one scaled smoothly, which stays sharper than
// the coarse one scaled up.
QImage pictureAt(TitlePicture picture, qreal ratio)
{
    if (ratio == 1)
        return shippedImage(pictureName(picture) + QLatin1String(".png"));
    QImage image = shippedImage(pictureName(picture) + QLatin1String("@2x.png"));
    if (ratio != 2 && !image.isNull())
        image = image.scaled(image.size() * (ratio / 2), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

class ArtAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ArtAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    // The castle inside its panel is part of the panel's one image.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString imageDescription() const override { return widget()->accessibleDescription(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint()); }
};

QAccessibleInterface *artAccessible(const QString &, QObject *object)
{
    if (qobject_cast<TitleArt *>(object) || qobject_cast<EmblemPanel *>(object))
        return new ArtAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void installArtAccessibility()
{
    static const bool installed = (QAccessible::installFactory(artAccessible), true);
    Q_UNUSED(installed);
}

} // namespace

QColor sloganColour(const QPalette &palette)
{
    for (const QColor &colour : {deepBlue, lightBlue}) {
        if (worstContrast(colour, palette) >= 4.5)
            return colour;
    }
    return worstContrast(Qt::black, palette) >= worstContrast(Qt::white, palette) ? QColor(Qt::black)
                                                                                  : QColor(Qt::white);
}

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

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(QPixmap::fromImage(shippedImage(QStringLiteral("icon%1.png").arg(size))));
    return icon;
}

TitleArt::TitleArt(TitlePicture picture, QWidget *parent) : QWidget(parent), m_picture(picture)
{
    installArtAccessibility();
    setAttribute(Qt::WA_TranslucentBackground);
}

const QImage &TitleArt::imageFor(qreal ratio, const QColor &sloganLetters)
{
    if (m_image.isNull() || m_image.devicePixelRatio() != ratio || m_imageColour != sloganLetters) {
        m_image = pictureAt(m_picture, ratio);
        // The slogan is shipped in deep blue.
        if (!m_image.isNull() && sloganLetters != deepBlue)
            m_image = recoloured(m_image, sloganLetters);
        m_imageColour = sloganLetters;
    }
    return m_image;
}

void TitleArt::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor sloganLetters = m_picture == TitlePicture::Slogan ? sloganColour(palette()) : deepBlue;
    // The ratio of what is painted on in the end (the window's backing store,
    // or the image that a grab or render fills), not only the screen's.
    p.drawImage(QPointF(), imageFor(p.paintEngine()->paintDevice()->devicePixelRatioF(), sloganLetters));
}

EmblemPanel::EmblemPanel(QWidget *parent) : QFrame(parent)
{
    installArtAccessibility();
}

} // namespace kitwork
