// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Writes the title page's pictures (at the screen ratios 1 and 2) and the
// program's icon into the folder given as the only argument, drawn by the
// program's own drawing code; the program ships them from app/art/title_art/.

#include "app/art/title_art_drawing.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool save(const QImage &image, const QDir &folder, const QString &name)
{
    const QString file = folder.filePath(name);
    QFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(kitwork::encodeTga(image)) >= 0 && out.flush())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts are looked up through the platform: nothing is shown, but a GUI
    // application is needed.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kitwork_title_art_images FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (kitwork::TitlePicture picture : kitwork::titlePictures) {
        for (int ratio : {1, 2}) {
            if (!save(kitwork::drawTitlePicture(picture, ratio), folder,
                      kitwork::titlePictureFile(picture, ratio)))
                return 1;
        }
    }
    for (int size : kitwork::programIconSizes) {
        if (!save(kitwork::drawProgramIcon(size), folder, kitwork::programIconFile(size)))
            return 1;
    }
    return 0;
}
