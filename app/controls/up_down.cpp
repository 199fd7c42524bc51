// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/controls/widgets.h"

#include "platform/numbers.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QToolButton>

#include <utility>

namespace kitwork {

UpDown::UpDown(QLineEdit *associate, int minimum, int maximum, int position, QWidget *parent)
    : QWidget(parent), m_associate(associate), m_up(new QToolButton(this)), m_down(new QToolButton(this)),
      m_min(minimum), m_max(maximum), m_position(position), m_reported(position)
{
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    // The keyboard steps from the field, so the arrows are no Tab stops.
    m_up->setFocusPolicy(Qt::NoFocus);
    m_down->setFocusPolicy(Qt::NoFocus);
    m_up->setAutoRepeat(true);
    m_down->setAutoRepeat(true);
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
    m_associate->setText(QString::number(m_position));
    m_associate->installEventFilter(this);
    connect(m_associate, &QLineEdit::textChanged, this, [this] {
        const int now = value();
        m_endTold = false;
        if (now == m_reported)
            return;
        m_reported = now;
        emit valueChanged(now);
        QAccessibleValueChangeEvent event(this, now);
        QAccessible::updateAccessibility(&event);
    });
}

int UpDown::value() const
{
    qint32 shown = m_position;
    if (tryStrToInt(m_associate->text(), shown))
        return qBound(m_min, shown, qMax(m_min, m_max));
    return m_position;
}

void UpDown::setMaximum(int maximum)
{
    m_max = maximum;
}

void UpDown::setPosition(int position)
{
    const int clamped = qBound(m_min, position, qMax(m_min, m_max));
    if (clamped != m_position)
        writePosition(clamped);
}

void UpDown::step(int delta)
{
    const int next = qBound(m_min, value() + delta, qMax(m_min, m_max));
    if (m_associate->text() != QString::number(next)) {
        writePosition(next);
        emit stepped(next);
        return;
    }
    // The field already shows the end of the range. Writing the number again
    // would only drop the user's selection in it (QLineEdit::setText
    // deselects even when the text stays; Orca said "Text unselected"), so
    // the field is left alone and the end is told instead.
    m_position = next;
    if (!std::exchange(m_endTold, true))
        emit endReached(next, delta > 0);
}

void UpDown::writePosition(int position)
{
    m_position = position;
    m_associate->setText(QString::number(m_position));
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    // Back in the field, the end of the range is news again.
    if (watched == m_associate && event->type() == QEvent::FocusIn)
        m_endTold = false;
    if (watched == m_associate && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            step(key->key() == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

} // namespace kitwork
