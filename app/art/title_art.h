// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

class QPalette;

namespace kitwork {

// The title page's pictures are PNG files in app/art/title/, one at the
// screen ratio 1 and one at 2 ("vestaran.png", "vestaran@2x.png"), plain
// images that the browser page can take as they are. They are the pictures'
// only source: a change to a picture is a change to its two files.
enum class TitlePicture { Vestaran, Kitwork, Slogan, Castle };

// The text a picture shows; empty for the castle.
QString titlePictureText(TitlePicture picture);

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
    const QImage &imageFor(qreal ratio, const QColor &sloganLetters);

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
