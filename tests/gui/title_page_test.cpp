// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The title page: its pictures as shipped and as shown, the slogan's
// contrast in light and dark schemes, and the pictures as assistive tools
// see them.

#include "app/art/title_art_drawing.h"
#include "gui/gui_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace kitwork::test {
namespace {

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
    QRgb expectedLetters;  // 0: any colour that reads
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
class SloganContrast : public WindowTest, public ::testing::WithParamInterface<Scheme> {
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

TEST_P(SloganContrast, ReadsAtLeastFourAndAHalfToOneAgainstWhatLiesBehindIt)
{
    const QRect slogan =
        form->LogoText->geometry().translated(form->LogoText->parentWidget()->mapTo(form.get(), QPoint()));
    const QImage patch = form->grab(slogan).toImage();
    const TextColours seen = textColours(patch);
    EXPECT_GE(contrast(seen.letters, seen.background), 4.5)
        << "letters #" << std::hex << seen.letters << " on #" << seen.background;
    if (GetParam().expectedLetters) {
        EXPECT_EQ(seen.letters, GetParam().expectedLetters) << std::hex << seen.letters;
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, SloganContrast,
                         ::testing::Values(Scheme{"light, as the page always looked", nullptr,
                                                  deepBlue.rgb()},
                                           Scheme{"dark", dark, 0}, Scheme{"black", black, 0},
                                           Scheme{"mid grey, where neither blue reads", midGrey, 0}),
                         [](const auto &info) { return std::to_string(info.index); });

// A shipped image, read as the TGA file it is.
QImage shippedImage(const QString &file)
{
    const QResource resource(QStringLiteral(":/title_art/") + file);
    EXPECT_TRUE(resource.isValid()) << file.toStdString();
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << file.toStdString();
    if (!resource.isValid() || resource.size() < tgaHeaderSize)
        return QImage();
    const uchar *tga = resource.data();
    EXPECT_EQ(tga[2], 2);
    EXPECT_EQ(tga[16], 32);
    EXPECT_EQ(tga[17], 0x28);
    const int width = qFromLittleEndian<quint16>(tga + 12), height = qFromLittleEndian<quint16>(tga + 14);
    EXPECT_EQ(resource.size(), tgaHeaderSize + qint64(width) * height * 4);
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const uchar *row = tga + tgaHeaderSize + qint64(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const uchar *bgra = row + x * 4;
            image.setPixel(x, y, qRgba(bgra[2], bgra[1], bgra[0], bgra[3]));
        }
    }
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

// The images were made on Linux with Liberation Serif, through FreeType as
// Linux sets it up; where the serif family resolves otherwise, or the letters
// are rasterized by another engine (Windows), they cannot match the drawing
// pixel for pixel.
bool lettersDrawnAsShipped()
{
#ifdef Q_OS_WIN
    return false;
#else
    return QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")) &&
           !QFontDatabase::hasFamily(QStringLiteral("Times New Roman"));
#endif
}

bool hasLetters(TitlePicture picture)
{
    return picture != TitlePicture::Castle;
}

TEST(TitleArtImages, AreWhatTheDrawingCodeDrawsNow)
{
    const auto expectCurrent = [](TitlePicture picture) {
        for (int ratio : {1, 2}) {
            const QString file = titlePictureFile(picture, ratio);
            const QImage shipped = shippedImage(file);
            ASSERT_EQ(shipped.size(), titlePictureSize(picture) * ratio) << file.toStdString();
            // One step of rounding between premultiplied drawing and the
            // file's straight alpha.
            EXPECT_LE(largestDifference(shipped, drawTitlePicture(picture, ratio)), 1)
                << file.toStdString() << " is stale: remake the images";
        }
    };
    expectCurrent(TitlePicture::Castle);
    for (int size : programIconSizes)
        EXPECT_LE(largestDifference(shippedImage(programIconFile(size)), drawProgramIcon(size)), 1) << size;
    if (!lettersDrawnAsShipped())
        GTEST_SKIP() << "the word-marks and the slogan are compared on Linux with Liberation Serif only: "
                        "another font or text rasterizer draws other pixels";
    for (TitlePicture picture : titlePictures)
        if (hasLetters(picture))
            expectCurrent(picture);
}

using TitlePage = WindowTest;

// What each picture paints into a transparent image of that ratio, as a
// screen of that ratio shows it.
QImage rendered(QWidget *widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST_F(TitlePage, ShowsEachPictureAsDrawnAtEveryRatio)
{
    const std::pair<const char *, TitlePicture> pictures[] = {{"LogoVestara", TitlePicture::Vestaran},
                                                              {"LogoKitwork", TitlePicture::Kitwork},
                                                              {"LogoText", TitlePicture::Slogan},
                                                              {"Logobild", TitlePicture::Castle}};
    for (const auto &[name, picture] : pictures) {
        auto *widget = find<QWidget>(name);
        ASSERT_EQ(widget->size(), titlePictureSize(picture)) << name;
        // 1 and 2 come from the images, 1.5 is painted: each as sharp as a
        // drawing made for that ratio.
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            // Where letters come out otherwise than in the images, the images
            // themselves are what ratios 1 and 2 must show.
            const bool fromImage = ratio != 1.5 && hasLetters(picture) && !lettersDrawnAsShipped();
            const QImage expected = fromImage ? shippedImage(titlePictureFile(picture, int(ratio)))
                                              : drawTitlePicture(picture, ratio);
            EXPECT_LE(largestDifference(rendered(widget, ratio), expected), 1) << name << " at " << ratio;
        }
    }
}

TEST_F(TitlePage, EachPictureIsOneImageWithANameAndADescription)
{
    const std::pair<const char *, const char *> pictures[] = {{"LogoVestara", "Vestaran"},
                                                              {"LogoKitwork", "Kitwork"},
                                                              {"LogoText", "Every figure of your kingdom"},
                                                              {"Panel1", "Castle emblem"}};
    for (const auto &[name, shown] : pictures) {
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
