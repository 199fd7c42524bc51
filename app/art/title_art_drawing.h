// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The drawing of the title page's pictures and of the program's icon, shared
// by the window (app/art/title_art.h) and by the tool that makes the images the
// window ships (tools/title_art_images.cpp).

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

namespace kitwork {

enum class TitlePicture { Vestaran, Kitwork, Slogan, Castle };
inline constexpr TitlePicture titlePictures[] = {TitlePicture::Vestaran, TitlePicture::Kitwork,
                                                 TitlePicture::Slogan, TitlePicture::Castle};
inline constexpr int programIconSizes[] = {16, 32};

// The word-marks' outline and the slogan's letters; their lightest blue.
inline constexpr QColor deepBlue(0x10, 0x2a, 0x7a);
inline constexpr QColor lightBlue(0xa8, 0xc4, 0xf4);

// The text a picture shows; empty for the castle.
QString titlePictureText(TitlePicture picture);
// Its size on the page, in device-independent pixels.
QSize titlePictureSize(TitlePicture picture);
// The image file made for a screen ratio of 1 or 2, as named in the folder
// and in the resources: "vestaran.tga", "vestaran@2x.tga".
QString titlePictureFile(TitlePicture picture, int ratio);
QString programIconFile(int size);

// The drawing itself, at the painter's origin, the slogan's letters in the
// colour given.
void paintTitlePicture(QPainter &painter, TitlePicture picture, const QColor &sloganLetters);
// The same on a transparent image of the given screen ratio, the slogan in
// deepBlue (the page recolours it where a dark scheme calls for it).
QImage drawTitlePicture(TitlePicture picture, qreal ratio);
QImage drawProgramIcon(int size);

// The shipped images' file format: an uncompressed true-colour TGA with
// eight bits of alpha, its first row at the top: an 18-byte header, then
// each pixel as blue, green, red and alpha bytes, which is
// QImage::Format_ARGB32 as it lies in a little-endian machine's memory, so
// the window shows the pixels where they lie in its resources.
inline constexpr qint64 tgaHeaderSize = 18;
QByteArray encodeTga(const QImage &image);

} // namespace kitwork
