// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <QIcon>
#include <QWidget>

namespace kitwork {

// The pictures of the title page, painted by the program itself so that
// nothing but the binary needs shipping.

// A word-mark: the text in white-to-blue letters with a dark outline, on a
// transparent background, scaled to the widget.
class WordMark : public QWidget {
    Q_OBJECT
public:
    WordMark(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

// A one-line slogan in the word-marks' blue.
class Slogan : public QWidget {
    Q_OBJECT
public:
    Slogan(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

// The castle emblem, also the program's icon.
class CastleEmblem : public QWidget {
    Q_OBJECT
public:
    explicit CastleEmblem(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

QIcon programIcon();

} // namespace kitwork
