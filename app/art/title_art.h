// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "app/art/title_art_drawing.h"

#include <QFrame>
#include <QIcon>
#include <QWidget>

class QPalette;

namespace kitwork {

// The title page's pictures are drawn by the program's own code
// (title_art_drawing.h). Painting the outlined, gradient-filled word-marks
// costs more than building every control of the window, so at the screen
// ratios 1 and 2 the window shows images that tools/title_art_images.cpp made
// with that same code (app/art/title_art/, compiled in as resources), and paints
// a picture itself only at other ratios. After changing the drawing, remake
// the images (see docs/performance.md):
//   cmake --build build --target kitwork_title_art_images
//   QT_QPA_PLATFORM=offscreen build/tools/kitwork_title_art_images app/art/title_art
// Qt 6.8 antialiases otherwise, and its builds ship app/art/title_art/qt6.8/,
// remade the same way inside the Debian 13 root, then copied back from
// build-deb13/src/app/art/title_art/qt6.8/:
//   scripts/debian13.sh run sh -c 'cmake --build build --target kitwork_title_art_images &&
//       QT_QPA_PLATFORM=offscreen build/tools/kitwork_title_art_images app/art/title_art/qt6.8'

// The slogan's text colour: the word-marks' deep blue, unless that reads
// poorly against the colours that may lie behind the slogan in the palette's
// scheme (a dark one); then the word-marks' light blue, or failing both,
// black or white.
QColor sloganColour(const QPalette &palette);

QIcon programIcon();

// One picture of the title page, to assistive tools one image with a name
// and description.
class TitleArt : public QWidget {
    Q_OBJECT
public:
    TitleArt(TitlePicture picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The shipped image for that ratio, recoloured if need be; a null image
    // where none was made for it.
    const QImage &shippedImageIn(qreal ratio, const QColor &sloganLetters);

    TitlePicture m_picture;
    QImage m_image;
    QColor m_imageColour;
};

// The raised panel around the castle: with the castle in it, one image.
class EmblemPanel : public QFrame {
    Q_OBJECT
public:
    explicit EmblemPanel(QWidget *parent);
};

} // namespace kitwork
