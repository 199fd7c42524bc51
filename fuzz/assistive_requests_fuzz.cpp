// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Any process on the accessibility bus may call the window's accessible
// interfaces with any arguments. The fuzzer's bytes choose a page, then a
// run of requests: which control, which text, editing, value or table
// method, and its arguments. None may crash the program, and every field
// keeps text that fits it.

#include "app/access/accessible_events.h"
#include "app/window/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace kitwork;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The fuzzer's bytes read as the arguments of requests; past the end, zeros.
class Bytes {
public:
    Bytes(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    uint8_t byte() { return empty() ? 0 : m_data[m_at++]; }
    int number()
    {
        // Mostly small numbers near the texts' bounds, sometimes any at all.
        const uint8_t kind = byte();
        if (kind < 200)
            return int(int8_t(byte()));
        uint32_t any = 0;
        for (int i = 0; i < 4; ++i)
            any = (any << 8) | byte();
        int value;
        std::memcpy(&value, &any, sizeof value);
        return value;
    }
    QString text()
    {
        const size_t length = std::min<size_t>(byte(), m_size - std::min(m_at, m_size));
        QString made = QString::fromUtf8(reinterpret_cast<const char *>(m_data + m_at), qsizetype(length));
        m_at += length;
        // Now and then a long text, as a paste would bring.
        if (!made.isEmpty() && made.front() == u'~')
            made = made.repeated(2000);
        return made;
    }
    QVariant value()
    {
        switch (byte() % 4) {
        case 0:
            return number();
        case 1: {
            uint64_t bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = (bits << 8) | byte();
            double any;
            std::memcpy(&any, &bits, sizeof any);
            return any;
        }
        case 2:
            return text();
        default:
            return QVariant();
        }
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

TForm1 *form = nullptr;
QList<QWidget *> controls;

// A handler the requests reach may raise a box; it is answered as a user
// would, so the run goes on.
class BoxCloser : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QDialog *>(watched))
                QTimer::singleShot(0, box, &QDialog::accept);
        return false;
    }
};

void request(QAccessibleInterface *iface, Bytes &in)
{
    QAccessibleTextInterface *text = iface->textInterface();
    QAccessibleEditableTextInterface *edit = iface->editableTextInterface();
    QAccessibleValueInterface *value = iface->valueInterface();
    QAccessibleTableInterface *table = iface->tableInterface();
    int start = 0, end = 0;
    const uint8_t which = in.byte() % 20;
    if (which < 2) {
        iface->child(in.number());
        return;
    }
    if (which < 11 && text) {
        const int a = in.number(), b = in.number();
        switch (which) {
        case 2:
            text->text(a, b);
            break;
        case 3:
            text->characterRect(a);
            break;
        case 4:
            text->attributes(a, &start, &end);
            break;
        case 5:
            text->setSelection(a, b, in.number());
            break;
        case 6:
            text->setCursorPosition(a);
            break;
        case 7:
            text->textAtOffset(a, QAccessible::TextBoundaryType(b & 7), &start, &end);
            break;
        case 8:
            text->textBeforeOffset(a, QAccessible::TextBoundaryType(b & 7), &start, &end);
            break;
        case 9:
            text->scrollToSubstring(a, b);
            break;
        default:
            text->selection(a, &start, &end);
            break;
        }
        return;
    }
    if (which < 15 && edit) {
        const int a = in.number(), b = in.number();
        switch (which) {
        case 11:
            edit->deleteText(a, b);
            break;
        case 12:
            edit->insertText(a, in.text());
            break;
        case 13:
            edit->replaceText(a, b, in.text());
            break;
        default:
            iface->setText(QAccessible::Value, in.text());
            break;
        }
        return;
    }
    if (which < 17 && value) {
        value->setCurrentValue(in.value());
        return;
    }
    if (table) {
        const int a = in.number(), b = in.number();
        table->cellAt(a, b);
        table->isRowSelected(a);
        if (which % 2)
            table->selectRow(a);
        else
            table->unselectRow(a);
        table->rowDescription(b);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    setAccessibilityActive(true);
    qApp->installEventFilter(new BoxCloser);
    form = new TForm1;
    form->show();
    controls = form->findChildren<QWidget *>();
    controls.prepend(form);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Bytes in(data, size);
    form->PageControl1->setCurrentIndex(in.byte() % form->PageControl1->count());
    for (int requests = 0; requests < 64 && !in.empty(); ++requests) {
        QWidget *control = controls.at((in.byte() << 8 | in.byte()) % controls.size());
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control))
            request(iface, in);
    }
    for (QLineEdit *field : form->findChildren<QLineEdit *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
        check(iface && iface->textInterface()->characterCount() == field->text().size());
        if (const auto *limit = qobject_cast<const TypingLimit *>(field->validator()))
            check(!field->isModified() || field->text().size() <= limit->maximum());
    }
    check(form->TPUpDown->value() >= form->TPUpDown->minimum());
    return 0;
}
