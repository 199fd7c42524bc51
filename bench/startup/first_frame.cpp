// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Linked into each start-up probe: the process quits as soon as its window's
// first frame has been painted. The filter goes onto the application object
// the moment it exists, so the probe measures the program's own start-up
// code unchanged and cannot miss a paint that comes before the first turn of
// the event loop.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // One frame is painted widget by widget inside one delivery, then
        // flushed to the window: a quit posted at its first paint event runs
        // once the whole frame is done.
        if (event->type() == QEvent::Paint && !m_quitPosted) {
            m_quitPosted = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_quitPosted = false;
};

void installQuitAfterFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(new QuitAfterFirstPaint(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installQuitAfterFirstPaint)
