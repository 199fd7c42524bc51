// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// Small helpers for building the form: every control gets its objectName,
// an accessible name and its place in one call.

#include "app/controls/widgets.h"

#include <QCheckBox>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kitwork::form {

// The caption of the Kingdom and Calculator pages' reset buttons.
inline constexpr const char *resetAllCaption = "Reset all";
// The caption of the CB Converter and SoM pages' hand-over buttons.
inline constexpr const char *sendToCalculatorCaption = "Send info to Calculator";

QFont defaultFont();
// "Arial", bold, 16 pixels: the labels of the Calculator page.
QFont arialBold(int pixelSize);
// The window font at 13 pixels: the kingdom boxes.
QFont sans13();

// A control with a caption of its own (button, label, captioned check box)
// is announced by that caption, as it changes; the others get a fixed name.
template <typename W> W *named(W *widget, const char *name, const QString &accessibleName = QString())
{
    widget->setObjectName(QLatin1String(name));
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    return widget;
}

// Hints are kept for screen readers but never shown as tool tips.
void setHint(QWidget *widget, const QString &hint);

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &geometry);
Label *label(QWidget *parent, const char *name, const QString &caption, QPoint at,
             Qt::Alignment alignment = Qt::AlignLeft);
// A right-aligned label whose right edge stands at rightEdge.
Label *rightLabel(QWidget *parent, const char *name, const QString &caption, int rightEdge, int top);
QLineEdit *edit(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                const QString &accessibleName);
// A check box with a caption is read by it; one without needs a name.
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                    const QString &accessibleName = QString());
QRadioButton *radio(QWidget *parent, const char *name, const QString &caption, const QRect &geometry);
Memo *memo(QWidget *parent, const char *name, const QRect &geometry, bool wordWrap,
           const QString &accessibleName);

} // namespace kitwork::form
