// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Our accessible interfaces, made in place of Qt's for the controls whose
// defaults mislead assistive tools, and the marks (properties) that choose
// them: buttons, the spinner, combo boxes, pages and skipped controls.

#include "app/access/accessibility.h"

#include "app/access/accessible_args.h"
#include "app/access/accessible_events.h"
#include "app/access/accessible_fields.h"
#include "app/controls/reachable.h"
#include "app/controls/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace kitwork {

namespace {

const char *const readWithAnotherProperty = "kitworkReadWithAnother";
const char *const shortcutProperty = "kitworkShortcut";
const char *const offTreeProperty = "kitworkOffTree";
const char *const pageProperty = "kitworkPage";

// Qt's own press and toggle check only that a button is enabled, and its
// toggle flips the check mark without the click that runs our handlers. Here
// an assistive press or toggle is the user's click, on a button the user
// could click.
class ButtonAccessible : public QAccessibleWidget {
public:
    ButtonAccessible(QAbstractButton *button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text().remove(u'&');
        if (t == QAccessible::Accelerator) {
            const auto keys = widget()->property(shortcutProperty).value<QKeySequence>();
            if (!keys.isEmpty())
                return keys.toString(QKeySequence::NativeText);
            const auto *push = qobject_cast<QPushButton *>(button());
            if (push && push->isDefault())
                return QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = button()->isCheckable();
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        const auto *push = qobject_cast<QPushButton *>(button());
        s.defaultButton = push && push->isDefault();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (!reachable(widget()))
            return;
        if (action == pressAction() || action == toggleAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        const QString keys = text(QAccessible::Accelerator);
        if ((action == pressAction() || action == toggleAction()) && !keys.isEmpty())
            return {keys};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// The up-down spinner as one spin control: its value, range and step, and
// the user's step for an assistive increase, decrease or new value.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinnerAccessible(UpDown *spinner) : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

    UpDown *spinner() const { return static_cast<UpDown *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(spinner()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return spinner()->value(); }
    QVariant maximumValue() const override { return spinner()->maximum(); }
    QVariant minimumValue() const override { return spinner()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    void setCurrentValue(const QVariant &value) override
    {
        const auto position = assistive::wholeNumber(value, spinner()->minimum(), spinner()->maximum());
        if (position && reachable(widget()))
            spinner()->setPosition(*position);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << increaseAction() << decreaseAction();
        return names;
    }

    void doAction(const QString &action) override
    {
        if (!reachable(widget()))
            return;
        if (action == increaseAction())
            spinner()->step(+1);
        else if (action == decreaseAction())
            spinner()->step(-1);
    }
};

// On Linux Qt names an editable combo box by its text alone, so two boxes
// with the same choice read alike. Ours say what they choose, then what is
// chosen; a screen reader gets the whole, a voice-control user the words on
// screen.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(ComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    ComboBox *combo() const { return static_cast<ComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString shown = combo()->text();
        if (t == QAccessible::Value)
            return shown;
        // The name says what the box chooses, the value what is chosen, so
        // a screen reader says each once.
        if (t == QAccessible::Name) {
            const QString about = widget()->accessibleName();
            return about.isEmpty() ? shown : about;
        }
        if (t == QAccessible::Accelerator)
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = true;
        return s;
    }

    int childCount() const override { return 2; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << showMenuAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (!reachable(widget()))
            return;
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Drawn on screen but read as part of another control.
class SkippedAccessible : public QAccessibleWidget {
public:
    explicit SkippedAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text) const override { return QString(); }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// A page, or the stack of pages, as a panel: Qt makes a page a filler,
// which screen readers pass over without its name, and the stack a
// "layered pane" said at every entry into a page. The stack stays unnamed,
// so that readers pass it over as the frame it is; a page is named by its
// tab. Helper controls that never show are left out.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Pane) {}

    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> list;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !w->property(offTreeProperty).toBool())
                list << w;
        }
        return list;
    }

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = shownChildren();
        const auto at = assistive::index(index, int(list.size()));
        return at ? QAccessible::queryAccessibleInterface(list.at(*at)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shownChildren().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
};

bool isPageStack(const QWidget *w)
{
    return qobject_cast<const QStackedWidget *>(w) && qobject_cast<const QTabWidget *>(w->parentWidget());
}

QAccessibleInterface *kitworkInterfaces(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (w->property(readWithAnotherProperty).toBool())
        return new SkippedAccessible(w);
    if (isPageStack(w) || w->property(pageProperty).toBool())
        return new PanelAccessible(w);
    if (className == QLatin1String("QLineEdit"))
        return lineEditAccessible(static_cast<QLineEdit *>(w));
    if (className == QLatin1String("kitwork::Memo"))
        return memoAccessible(static_cast<Memo *>(w));
    if (className == QLatin1String("kitwork::UpDown"))
        return new SpinnerAccessible(static_cast<UpDown *>(w));
    if (className == QLatin1String("kitwork::ComboBox"))
        return new ComboAccessible(static_cast<ComboBox *>(w));
    if (className == QLatin1String("kitwork::Announcer"))
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (className == QLatin1String("kitwork::TForm1"))
        return new QAccessibleWidget(w, QAccessible::Window);
    // Panels and the page control hold controls; they are no windows or fillers.
    if (className == QLatin1String("QTabWidget") || className == QLatin1String("QFrame"))
        return new QAccessibleWidget(w, QAccessible::Pane);
    if (className == QLatin1String("QCheckBox"))
        return new ButtonAccessible(static_cast<QAbstractButton *>(w), QAccessible::CheckBox);
    if (className == QLatin1String("QRadioButton"))
        return new ButtonAccessible(static_cast<QAbstractButton *>(w), QAccessible::RadioButton);
    if (className == QLatin1String("QPushButton") || className == QLatin1String("QToolButton"))
        return new ButtonAccessible(static_cast<QAbstractButton *>(w), QAccessible::PushButton);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&kitworkInterfaces);
        putEventsRight();
        return true;
    }();
    Q_UNUSED(installed);
}

void readWithAnother(QWidget *control)
{
    control->setProperty(readWithAnotherProperty, true);
}

void readAsPage(QWidget *page)
{
    page->setProperty(pageProperty, true);
}

void keepOffTree(QWidget *control)
{
    control->setProperty(offTreeProperty, true);
}

void setAnnouncedShortcut(QWidget *control, const QKeySequence &keys)
{
    control->setProperty(shortcutProperty, QVariant::fromValue(keys));
}

} // namespace kitwork
