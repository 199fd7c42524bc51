// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The title page: its pictures as shipped and as shown at every screen
// ratio, the slogan's contrast in light and dark schemes, and the pictures
// as assistive tools see them.

#include "app/art/title_art.h"
#include "gui/gui_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace kitwork::test {
namespace {

// Each picture of the page and its files' name.
struct Picture {
    const char *objectName;
    const char *file;
};
const Picture pictures[] = {
    {"LogoVestara", "vestaran"}, {"LogoKitwork", "kitwork"}, {"LogoText", "slogan"}, {"Logobild", "castle"}};

QString shippedFile(const char *name, qreal ratio)
{
    return QStringLiteral(":/title/") + QLatin1String(name) +
           (ratio == 2 ? QLatin1String("@2x.png") : QLatin1String(".png"));
}

QImage shipped(const char *name, qreal ratio)
{
    QImage image(shippedFile(name, ratio), "PNG");
    EXPECT_FALSE(image.isNull()) << shippedFile(name, ratio).toStdString();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What a widget paints into a transparent image of that ratio, as a screen
// of that ratio shows it.
QImage rendered(QWidget *widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The largest difference in any channel of any pixel, both taken as
// premultiplied colours so that fully transparent pixels compare equal.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < pa.height(); ++y) {
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
            for (int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        }
    }
    return largest;
}

// The same, the mean over every channel of every pixel.
double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < pa.height(); ++y) {
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
            for (int shift : {0, 8, 16, 24})
                sum += std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff));
        }
    }
    return sum / (4.0 * pa.width() * pa.height());
}

// How much an image changes from each pixel to the next, squared so that an
// edge spread over more pixels (a blurred one) counts for less.
double edgeEnergy(const QImage &image)
{
    const QImage p = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double energy = 0;
    for (int y = 0; y + 1 < p.height(); ++y) {
        for (int x = 0; x + 1 < p.width(); ++x) {
            const QRgb here = p.pixel(x, y), right = p.pixel(x + 1, y), below = p.pixel(x, y + 1);
            for (int shift : {0, 8, 16, 24}) {
                const int c = int((here >> shift) & 0xff);
                const int dx = int((right >> shift) & 0xff) - c, dy = int((below >> shift) & 0xff) - c;
                energy += dx * dx + dy * dy;
            }
        }
    }
    return energy;
}

QImage smoothlyScaled(const QImage &image, QSize size)
{
    QImage scaled = image;
    scaled.setDevicePixelRatio(1);
    return scaled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The chunks of a PNG file, in order; empty if it is not one.
QStringList pngChunks(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray png = in.readAll();
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    QStringList chunks;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        chunks << QString::fromLatin1(png.mid(at + 4, 4));
        at += 12 + qsizetype(length);
    }
    return chunks;
}

TEST(TitlePictureFiles, ArePlainPngsThatShowAlikeInQtAndInABrowser)
{
    // Colour-space chunks (gAMA, cHRM, sRGB, iCCP) are honoured by browsers
    // and not by Qt's painting, so the same file would show two colours;
    // text and time chunks are what an editor adds and nothing shows.
    const QStringList plain = {QStringLiteral("IHDR"), QStringLiteral("PLTE"), QStringLiteral("tRNS"),
                               QStringLiteral("IDAT"), QStringLiteral("IEND")};
    const QStringList files = QDir(QStringLiteral(":/title")).entryList(QDir::Files);
    QStringList expected = {QStringLiteral("icon16.png"), QStringLiteral("icon32.png")};
    for (const Picture &picture : pictures)
        for (qreal ratio : {1, 2})
            expected << shippedFile(picture.file, ratio).mid(int(qstrlen(":/title/")));
    expected.sort();
    EXPECT_EQ(files, expected);
    for (const QString &file : files) {
        const QStringList chunks = pngChunks(QStringLiteral(":/title/") + file);
        ASSERT_FALSE(chunks.isEmpty()) << file.toStdString() << " is not a PNG file";
        EXPECT_EQ(chunks.first(), QStringLiteral("IHDR")) << file.toStdString();
        EXPECT_EQ(chunks.last(), QStringLiteral("IEND")) << file.toStdString();
        for (const QString &chunk : chunks)
            EXPECT_TRUE(plain.contains(chunk)) << file.toStdString() << " holds a " << chunk.toStdString();
    }
}

// The covered pixels of the image's outermost rows and columns.
int inkOnEdge(const QImage &image)
{
    const QRect inside = image.rect().adjusted(1, 1, -1, -1);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += !inside.contains(x, y) && qAlpha(image.pixel(x, y)) != 0;
    }
    return ink;
}

using TitlePage = WindowTest;

TEST_F(TitlePage, EachPictureIsShippedForTheScreenRatiosOneAndTwo)
{
    for (const Picture &picture : pictures) {
        const QSize onPage = find<QWidget>(picture.objectName)->size();
        EXPECT_EQ(shipped(picture.file, 1).size(), onPage) << picture.file;
        EXPECT_EQ(shipped(picture.file, 2).size(), onPage * 2) << picture.file;
    }
    // The letters whole: none of them runs off the picture's edge.
    for (const char *lettered : {"vestaran", "kitwork", "slogan"}) {
        for (qreal ratio : {1, 2})
            EXPECT_EQ(inkOnEdge(shipped(lettered, ratio)), 0) << lettered << " at " << ratio;
    }
    const QList<QSize> iconSizes = form->windowIcon().availableSizes();
    for (int size : {16, 32}) {
        EXPECT_TRUE(iconSizes.contains(QSize(size, size))) << size;
        EXPECT_FALSE(form->windowIcon().pixmap(size).toImage().isNull()) << size;
    }
}

TEST_F(TitlePage, ShowsThePictureMadeForTheRatioAtOneAndTwo)
{
    for (const Picture &picture : pictures) {
        auto *widget = find<QWidget>(picture.objectName);
        for (qreal ratio : {1.0, 2.0}) {
            // One step of rounding between the file's straight alpha and
            // premultiplied painting.
            EXPECT_LE(largestDifference(rendered(widget, ratio), shipped(picture.file, ratio)), 1)
                << picture.file << " at " << ratio;
        }
    }
}

TEST_F(TitlePage, ShowsTheFinerPictureScaledSmoothlyAtOtherRatios)
{
    for (const Picture &picture : pictures) {
        auto *widget = find<QWidget>(picture.objectName);
        const QImage coarse = shipped(picture.file, 1);
        for (qreal ratio : {1.25, 1.5, 3.0}) {
            const QImage shown = rendered(widget, ratio);
            // The whole picture in its place: brought back to ratio 1, it is
            // the picture made for 1, within what two resamplings blur (up
            // to 4 levels; one pixel out of place makes 7 or more).
            EXPECT_LE(meanDifference(smoothlyScaled(shown, coarse.size()), coarse), 6.0)
                << picture.file << " at " << ratio;
            // And sharper than the picture made for 1 scaled up (by 1.6 to 2
            // times, in this measure).
            EXPECT_GT(edgeEnergy(shown), 1.3 * edgeEnergy(smoothlyScaled(coarse, shown.size())))
                << picture.file << " at " << ratio;
        }
    }
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(QRgb rgb)
{
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours of a patch of text as the screen shows it: the commonest pixel
// is what lies behind, and the pixel furthest from it in contrast is the
// letters' own colour (a bold stem covers whole pixels).
struct TextColours {
    QRgb background = 0;
    QRgb letters = 0;
};

TextColours textColours(const QImage &patch)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < patch.height(); ++y)
        for (int x = 0; x < patch.width(); ++x)
            ++counts[patch.pixel(x, y) | 0xff000000];
    TextColours colours;
    colours.background = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
                             return a.second < b.second;
                         })->first;
    colours.letters = colours.background;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it) {
        if (contrast(*it, colours.background) > contrast(colours.letters, colours.background))
            colours.letters = *it;
    }
    return colours;
}

// The colour of the shipped slogan's letters, where they cover whole pixels.
QRgb shippedSloganColour()
{
    const QImage slogan = shipped("slogan", 1);
    for (int y = 0; y < slogan.height(); ++y)
        for (int x = 0; x < slogan.width(); ++x)
            if (qAlpha(slogan.pixel(x, y)) == 255)
                return slogan.pixel(x, y);
    ADD_FAILURE() << "the slogan covers no pixel whole";
    return 0;
}

QImage alphaOf(const QImage &image)
{
    return image.convertToFormat(QImage::Format_Alpha8);
}

QPalette scheme(QColor window, QColor base, QColor text)
{
    QPalette palette(window, window);
    palette.setColor(QPalette::Base, base);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    return palette;
}

struct Scheme {
    const char *name;
    QPalette (*palette)(); // none: the platform's own, light here
    bool asShipped;        // the letters in the shipped slogan's colour, or any that reads
};

QPalette dark()
{
    return scheme(QColor(0x2b, 0x2b, 0x2b), QColor(0x1e, 0x1e, 0x1e), Qt::white);
}

QPalette black()
{
    return scheme(Qt::black, Qt::black, Qt::white);
}

QPalette midGrey()
{
    return scheme(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77), Qt::black);
}

void PrintTo(const Scheme &scheme, std::ostream *os)
{
    *os << scheme.name;
}

// The desktop's scheme is the application's palette when the window opens.
class SloganInScheme : public WindowTest, public ::testing::WithParamInterface<Scheme> {
protected:
    void SetUp() override
    {
        if (GetParam().palette)
            QApplication::setPalette(GetParam().palette());
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        QApplication::setPalette(QPalette());
        WindowTest::TearDown();
    }
};

TEST_P(SloganInScheme, ReadsAtLeastFourAndAHalfToOneAgainstWhatLiesBehindIt)
{
    auto *slogan = find<QWidget>("LogoText");
    const QRect onForm = slogan->geometry().translated(slogan->parentWidget()->mapTo(form.get(), QPoint()));
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        QImage window(form->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        window.setDevicePixelRatio(ratio);
        form->render(&window);
        const QRect patch = QRectF(QRectF(onForm).topLeft() * ratio, QSizeF(onForm.size()) * ratio).toRect();
        const TextColours seen = textColours(window.copy(patch));
        EXPECT_GE(contrast(seen.letters, seen.background), 4.5)
            << "at " << ratio << ": letters #" << std::hex << seen.letters << " on #" << seen.background;
        if (GetParam().asShipped) {
            EXPECT_EQ(seen.letters, shippedSloganColour())
                << "at " << ratio << ": #" << std::hex << seen.letters;
        }
    }
}

TEST_P(SloganInScheme, KeepsTheShippedLettersWholeAndSharpInAnyColour)
{
    auto *slogan = find<QWidget>("LogoText");
    for (qreal ratio : {1.0, 2.0}) {
        EXPECT_LE(largestDifference(alphaOf(rendered(slogan, ratio)), alphaOf(shipped("slogan", ratio))), 1)
            << "at " << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, SloganInScheme,
                         ::testing::Values(Scheme{"light, as the page always looked", nullptr, true},
                                           Scheme{"dark", dark, false}, Scheme{"black", black, false},
                                           Scheme{"mid grey, where neither blue reads", midGrey, false}),
                         [](const auto &info) { return std::to_string(info.index); });

TEST_F(TitlePage, EachPictureIsOneImageWithANameAndADescription)
{
    const std::pair<const char *, const char *> named[] = {
        {"LogoVestara", "Vestaran"},
        {"LogoKitwork", "Kitwork"},
        {"LogoText", "Every figure of your kingdom, ready for battle"},
        {"Panel1", "Castle emblem"}};
    for (const auto &[name, shown] : named) {
        QAccessibleInterface *image = QAccessible::queryAccessibleInterface(find<QWidget>(name));
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->role(), QAccessible::Graphic) << name;
        EXPECT_EQ(image->childCount(), 0) << name;
        EXPECT_TRUE(image->text(QAccessible::Name).contains(QLatin1String(shown), Qt::CaseInsensitive))
            << name;
        EXPECT_FALSE(image->text(QAccessible::Description).isEmpty()) << name;
        ASSERT_NE(image->imageInterface(), nullptr) << name;
        EXPECT_EQ(image->imageInterface()->imageDescription(), image->text(QAccessible::Description)) << name;
    }
}

} // namespace
} // namespace kitwork::test
