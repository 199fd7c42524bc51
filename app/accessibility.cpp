// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/accessibility.h"

#include "app/accessible_fields.h"
#include "app/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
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
        if (reachable(widget()))
            spinner()->setPosition(value.toInt());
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
// which screen readers pass over without its name, and the stack an
// unnamed "layered pane" said at every entry into a page. Helper controls
// that never show are left out.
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
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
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

// What Qt tells assistive tools passes through here (putRight), so that
// the events that would make a screen reader speak of the wrong thing are
// put right for every client at once. Qt hands the events to one handler
// instead of delivering them; each one kept goes back to Qt's delivery.
QAccessible::UpdateHandler earlierHandler = nullptr;
// The control whose focus was told last: a field's own events before its
// focus is told belong to the control the reader is still in.
QPointer<QObject> toldFocus;
// A field's text as assistive tools last heard it.
const char *const toldTextProperty = "kitworkToldText";

void toQt(QAccessibleEvent *event);

void tellAssistiveTools(QAccessibleEvent *event)
{
    putRight(event, &toQt);
}

void toQt(QAccessibleEvent *event)
{
    if (earlierHandler) {
        earlierHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&tellAssistiveTools);
}

QLineEdit *fieldOf(QObject *object)
{
    if (auto *field = qobject_cast<QLineEdit *>(object))
        return field;
    auto *combo = qobject_cast<QComboBox *>(object);
    return combo ? combo->lineEdit() : nullptr;
}

bool misleads(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::TextSelectionChanged)
        return false;
    auto *field = qobject_cast<QLineEdit *>(event->object());
    if (!field)
        return false;
    // Qt drops a field's selection as Tab leaves it, after the focus has
    // moved on ("Text unselected" about a field the user has left), and
    // selects its text as Tab enters, before the focus is told (the figure
    // is read before the field's name). The focus event says both.
    const QWidget *owner = field->focusProxy() ? field->focusProxy() : field;
    if (owner != QApplication::focusWidget() || owner != toldFocus)
        return true;
    // A selection lost because the text is being replaced, by a step of
    // the spinner or the combo box or by typing: the change is told next.
    const auto *selection = static_cast<const QAccessibleTextSelectionEvent *>(event);
    const QVariant told = field->property(toldTextProperty);
    return selection->selectionStart() == selection->selectionEnd() && told.isValid() &&
           told.toString() != field->text();
}

// Qt tells that a list has the focus, not which of its items is current,
// and a screen reader says "List with 7 items" and no race. The current
// item's focus is told in its place; the reader names the list with it.
QAccessibleInterface *currentItemOf(QAccessibleEvent *event)
{
    auto *view = qobject_cast<QAbstractItemView *>(event->object());
    if (event->type() != QAccessible::Focus || event->child() >= 0 || !view || !view->currentIndex().isValid())
        return nullptr;
    QAccessibleInterface *list = event->accessibleInterface();
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    return table ? table->cellAt(view->currentIndex().row(), view->currentIndex().column()) : nullptr;
}

} // namespace

bool reachable(const QWidget *control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    const QWidget *window = control->window();
    const QWidget *top = window->childAt(control->mapTo(window, control->rect().center()));
    return top == control || (top && control->isAncestorOf(top));
}

void putRight(QAccessibleEvent *event, void (*deliver)(QAccessibleEvent *))
{
    if (misleads(event))
        return;
    QObject *object = event->object();
    if (event->type() == QAccessible::Focus)
        toldFocus = object;
    if (QAccessibleInterface *item = currentItemOf(event)) {
        QAccessibleEvent itemFocus(item, QAccessible::Focus);
        deliver(&itemFocus);
    } else {
        deliver(event);
    }
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    if (QLineEdit *field = object ? fieldOf(object) : nullptr)
        field->setProperty(toldTextProperty, field->text());
}

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&kitworkInterfaces);
        earlierHandler = QAccessible::installUpdateHandler(&tellAssistiveTools);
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

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

void Announcer::announce(const QString &message)
{
    // A notification that comes into view is what screen readers speak
    // unasked; Qt tells them when a widget is shown.
    setAccessibleName(message);
    hide();
    show();
}

OneTextEvent::OneTextEvent(std::initializer_list<QPlainTextEdit *> memos)
{
    if (!QAccessible::isActive())
        return;
    for (QPlainTextEdit *memo : memos)
        m_memos.push_back({memo, memo->toPlainText(), memo->document()->blockSignals(true)});
}

OneTextEvent::~OneTextEvent()
{
    for (const Quiet &quiet : m_memos) {
        quiet.memo->document()->blockSignals(quiet.wasBlocked);
        const QString after = quiet.memo->toPlainText();
        if (after == quiet.before || quiet.memo->isHidden())
            continue;
        QAccessibleTextUpdateEvent change(quiet.memo, 0, quiet.before, after);
        change.setCursorPosition(quiet.memo->textCursor().position());
        QAccessible::updateAccessibility(&change);
    }
}

} // namespace kitwork
