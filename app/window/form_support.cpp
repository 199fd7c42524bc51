// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/window/form_support.h"

#include <QFontDatabase>

namespace kitwork::form {

namespace {

// The first of the families that this machine has. Asking for a family it
// lacks sends every font lookup through the font matcher's fallback search,
// which is where start-up time went; so does asking the font database about
// each name (it resolves aliases), hence one look at the list of families.
QString nearestFamily(std::initializer_list<const char *> candidates)
{
    static const QStringList installed = QFontDatabase::families();
    for (const char *family : candidates) {
        const QString name = QString::fromLatin1(family);
        if (installed.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return QString();
}

} // namespace

QFont defaultFont()
{
    static const QString family =
        nearestFamily({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

QFont arialBold(int pixelSize)
{
    static const QString family = nearestFamily({"Arial", "Liberation Sans", "DejaVu Sans"});
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QFont sans13()
{
    QFont font = defaultFont();
    font.setPixelSize(13);
    return font;
}

void setHint(QWidget *widget, const QString &hint)
{
    widget->setProperty("hint", hint);
    widget->setAccessibleDescription(hint);
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *b = named(new QPushButton(caption, parent), name);
    b->setGeometry(geometry);
    // As on the desktops our users come from, Enter on a focused button clicks it.
    b->setAutoDefault(true);
    return b;
}

Label *label(QWidget *parent, const char *name, const QString &caption, QPoint at, Qt::Alignment alignment)
{
    auto *l = new Label(caption, parent, alignment);
    named(l, name);
    l->move(at);
    return l;
}

Label *rightLabel(QWidget *parent, const char *name, const QString &caption, int rightEdge, int top)
{
    auto *l = label(parent, name, caption, QPoint(0, top), Qt::AlignRight);
    l->move(rightEdge - l->width(), top);
    return l;
}

QLineEdit *edit(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                const QString &accessibleName)
{
    auto *e = named(new QLineEdit(text, parent), name, accessibleName);
    e->setGeometry(geometry);
    return e;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                    const QString &accessibleName)
{
    auto *c = named(new QCheckBox(caption, parent), name, accessibleName);
    c->setGeometry(geometry);
    return c;
}

QRadioButton *radio(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *r = named(new QRadioButton(caption, parent), name);
    r->setGeometry(geometry);
    return r;
}

Memo *memo(QWidget *parent, const char *name, const QRect &geometry, bool wordWrap,
           const QString &accessibleName)
{
    auto *m = named(new Memo(parent, wordWrap), name, accessibleName);
    m->setGeometry(geometry);
    return m;
}

} // namespace kitwork::form
