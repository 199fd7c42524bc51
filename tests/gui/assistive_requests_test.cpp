// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// What another process on the accessibility bus may ask of the window. A
// screen reader, a voice-control tool or any program at all can call every
// text, editing, value and table method of every control with any
// arguments; none of them may crash the program (and take the player's
// pasted reports with it) or leave a field with text the user could not
// have typed. Run under AddressSanitizer and UBSan too, like every test.

#include "app/access/accessible_args.h"
#include "gui/gui_test_support.h"
#include "kingdom_pages.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <climits>
#include <cmath>
#include <limits>
#include <map>

namespace kitwork::test {
namespace {

QAccessibleInterface *accessible(QObject *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

// Offsets, lengths and indexes as a careless or hostile caller passes them:
// before the start, past the end, far outside either, and backwards.
std::vector<int> hostileNumbers(int count)
{
    return {INT_MIN, -500, -2, -1, 0, 1, count - 1, count, count + 1, count + 500, INT_MAX};
}

std::vector<std::pair<int, int>> hostileSpans(int count)
{
    return {{0, -500},
            {-1, 0},
            {-1, -1},
            {-500, 3},
            {3, 1},
            {count, 0},
            {0, count + 1},
            {count + 1, count + 7},
            {INT_MIN, INT_MAX},
            {INT_MAX, INT_MIN},
            {INT_MAX, INT_MAX},
            {1, count}};
}

std::vector<QString> hostileTexts()
{
    return {QString(),
            QStringLiteral("7"),
            QStringLiteral("12\n34\r\n"),
            QString(20000, u'9'),
            QString(QChar(0xd800)) + QStringLiteral("x"),
            QString::fromUtf16(u"a\0b", 3)};
}

std::vector<QVariant> hostileValues()
{
    return {QVariant(),
            QVariant(std::numeric_limits<double>::quiet_NaN()),
            QVariant(std::numeric_limits<double>::infinity()),
            QVariant(-std::numeric_limits<double>::infinity()),
            QVariant(1e300),
            QVariant(-1e300),
            QVariant(INT_MIN),
            QVariant(INT_MAX),
            QVariant(2.5),
            QVariant(QStringLiteral("many")),
            QVariant(QStringLiteral("4"))};
}

void askText(QAccessibleTextInterface *text)
{
    const int count = text->characterCount();
    int start = 0, end = 0;
    for (int n : hostileNumbers(count)) {
        text->selection(n, &start, &end);
        text->removeSelection(n);
        text->characterRect(n);
        text->attributes(n, &start, &end);
        for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary,
                              QAccessible::NoBoundary}) {
            text->textAtOffset(n, boundary, &start, &end);
            text->textBeforeOffset(n, boundary, &start, &end);
            text->textAfterOffset(n, boundary, &start, &end);
        }
        text->setCursorPosition(n);
        text->offsetAtPoint(QPoint(n, n));
    }
    for (auto [from, to] : hostileSpans(count)) {
        text->text(from, to);
        text->setSelection(0, from, to);
        text->setSelection(from, from, to);
        text->addSelection(from, to);
        text->scrollToSubstring(from, to);
    }
    text->selectionCount();
    text->cursorPosition();
}

void askEdits(QAccessibleEditableTextInterface *edit, int count)
{
    for (const QString &inserted : hostileTexts()) {
        for (int n : hostileNumbers(count))
            edit->insertText(n, inserted);
        for (auto [from, to] : hostileSpans(count)) {
            edit->replaceText(from, to, inserted);
            edit->deleteText(from, to);
        }
    }
}

void askValue(QAccessibleValueInterface *value)
{
    value->currentValue();
    value->minimumValue();
    value->maximumValue();
    value->minimumStepSize();
    for (const QVariant &asked : hostileValues())
        value->setCurrentValue(asked);
}

void askTable(QAccessibleTableInterface *table)
{
    const int rows = table->rowCount(), columns = table->columnCount();
    for (int n : hostileNumbers(std::max(rows, columns))) {
        table->cellAt(n, 0);
        table->cellAt(0, n);
        table->cellAt(n, n);
        table->rowDescription(n);
        table->columnDescription(n);
        table->isRowSelected(n);
        table->isColumnSelected(n);
        table->selectRow(n);
        table->unselectRow(n);
        table->selectColumn(n);
        table->unselectColumn(n);
    }
    table->selectedCells();
    table->selectedRows();
    table->selectedColumns();
    table->selectedCellCount();
    table->caption();
    table->summary();
}

void askChildren(QAccessibleInterface *iface)
{
    for (int n : hostileNumbers(iface->childCount()))
        iface->child(n);
    iface->childAt(INT_MIN, INT_MAX);
    iface->childAt(-1, -1);
}

// Every method of every interface the control has, with every argument
// above. Actions are left out: each is the user's click, and the window's
// handlers have tests of their own.
void askEverything(QWidget *control)
{
    QAccessibleInterface *iface = accessible(control);
    if (!iface)
        return;
    askChildren(iface);
    if (QAccessibleTextInterface *text = iface->textInterface())
        askText(text);
    if (QAccessibleEditableTextInterface *edit = iface->editableTextInterface())
        askEdits(edit, iface->textInterface() ? iface->textInterface()->characterCount() : 0);
    if (QAccessibleValueInterface *value = iface->valueInterface())
        askValue(value);
    if (QAccessibleTableInterface *table = iface->tableInterface())
        askTable(table);
}

// The window's page holding the control, or null for the window's own.
QWidget *pageOf(const TForm1 &form, const QWidget *control)
{
    for (int i = 0; i < form.PageControl1->count(); ++i)
        if (form.PageControl1->widget(i)->isAncestorOf(control))
            return form.PageControl1->widget(i);
    return nullptr;
}

// A reader moving by words, lines or characters asks for the piece at,
// before or after an offset; at the end of a text, Qt's own search for the
// word there never returned.
TEST(TextPieces, AreFoundAtBeforeAndAfterEveryOffsetUpToTheEnd)
{
    using assistive::Piece;
    struct Case {
        const char *text;
        Piece which;
        int offset;
        QAccessible::TextBoundaryType boundary;
        const char *piece;
        int start, end;
    };
    const Case cases[] = {
        {"12 34", Piece::At, 0, QAccessible::WordBoundary, "12 ", 0, 3},
        {"12 34", Piece::At, 4, QAccessible::WordBoundary, "34", 3, 5},
        {"12 34", Piece::At, 5, QAccessible::WordBoundary, "34", 3, 5},
        {"12 34", Piece::At, -1, QAccessible::WordBoundary, "34", 3, 5},
        {"0", Piece::At, 1, QAccessible::WordBoundary, "0", 0, 1},
        {"0", Piece::At, 1, QAccessible::SentenceBoundary, "0", 0, 1},
        {"12 34", Piece::Before, 5, QAccessible::WordBoundary, "12 ", 0, 3},
        {"12 34", Piece::After, 0, QAccessible::WordBoundary, "34", 3, 5},
        {"12 34", Piece::After, 5, QAccessible::WordBoundary, "", -1, -1},
        {"12 34", Piece::Before, 1, QAccessible::WordBoundary, "", -1, -1},
        {"ab", Piece::At, 1, QAccessible::CharBoundary, "b", 1, 2},
        {"ab", Piece::At, 2, QAccessible::CharBoundary, "b", 1, 2},
        {"a\nbc\n", Piece::At, 0, QAccessible::LineBoundary, "a\n", 0, 2},
        {"a\nbc\n", Piece::At, 3, QAccessible::LineBoundary, "bc\n", 2, 5},
        {"a\nbc\n", Piece::After, 0, QAccessible::LineBoundary, "bc\n", 2, 5},
        {"a\nbc", Piece::At, 1, QAccessible::NoBoundary, "a\nbc", 0, 4},
        {"12 34", Piece::At, 6, QAccessible::WordBoundary, "", -1, -1},
        {"12 34", Piece::At, -2, QAccessible::CharBoundary, "", -1, -1},
        {"12 34", Piece::At, INT_MIN, QAccessible::LineBoundary, "", -1, -1},
        {"", Piece::At, 0, QAccessible::WordBoundary, "", -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.offset << " boundary " << c.boundary);
        int start = 0, end = 0;
        EXPECT_EQ(
            assistive::textPiece(QString::fromLatin1(c.text), c.which, c.offset, c.boundary, &start, &end),
            QLatin1String(c.piece));
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}

using AssistiveRequests = WindowTest;

TEST_F(AssistiveRequests, OutOfBoundsRequestsToEveryControlOnEveryPageLeaveTheWindowSane)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    for (QWidget *page : std::initializer_list<QWidget *>{form->FirstPage, form->Kingdom, form->CBConverter,
                                                          form->Calc, form->SoMSheet}) {
        SCOPED_TRACE(page->objectName().toStdString());
        openPage(page);
        std::map<QLineEdit *, QString> before;
        for (QLineEdit *field : form->findChildren<QLineEdit *>())
            before[field] = field->text();
        std::map<Memo *, QString> memosBefore;
        for (Memo *memo : form->findChildren<Memo *>())
            memosBefore[memo] = memo->toPlainText();

        for (QWidget *control : form->findChildren<QWidget *>()) {
            SCOPED_TRACE(control->objectName().toStdString());
            askEverything(control);
            if (auto *text = accessible(control) ? accessible(control)->textInterface() : nullptr) {
                const int count = text->characterCount();
                EXPECT_GE(count, 0);
                EXPECT_EQ(text->text(0, count).size(), count);
            }
        }

        for (auto [field, text] : before) {
            SCOPED_TRACE(field->objectName().toStdString());
            if (field->isReadOnly() || pageOf(*form, field) != page) {
                EXPECT_EQ(field->text(), text) << "edited where the user could not type";
            }
            if (const auto *limit = qobject_cast<const TypingLimit *>(field->validator())) {
                EXPECT_LE(field->text().size(), std::max(qsizetype(limit->maximum()), text.size()));
            }
        }
        for (auto [memo, text] : memosBefore) {
            SCOPED_TRACE(memo->objectName().toStdString());
            if (memo->isReadOnly() || !memo->isVisible() || pageOf(*form, memo) != page) {
                EXPECT_EQ(memo->toPlainText(), text) << "edited where the user could not type";
            }
        }
        EXPECT_GE(form->TPUpDown->value(), form->TPUpDown->minimum());
        EXPECT_LE(form->TPUpDown->value(), form->TPUpDown->maximum());
    }

    // The calculator still works as it did.
    openPage(form->Calc);
    click(form->ResetButton);
    typeInto(form->OppSol, QStringLiteral("20"));
    pressEnter(form->OppSol);
    EXPECT_EQ(form->DefPoints->text(), QStringLiteral("24"));
}

// The two requests first seen to crash the field (a read before the text, a
// use of freed memory), on the field where they were seen.
TEST_F(AssistiveRequests, ACharacterBeforeTheTextAndABackwardDeleteAreRefused)
{
    openPage(form->Calc);
    typeInto(form->OppSol, QStringLiteral("250"));
    QAccessibleInterface *soldiers = accessible(form->OppSol);
    EXPECT_EQ(soldiers->textInterface()->characterRect(-1), QRect());
    EXPECT_FALSE(soldiers->textInterface()->characterRect(0).isEmpty());
    soldiers->editableTextInterface()->deleteText(0, -500);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("250"));
    soldiers->editableTextInterface()->deleteText(1, 500);
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("2")) << "a span past the end is held to the end";
}

// An assistive edit is the user's own typing: the handlers that listen for
// the user hear it, and the field's limit and its telling hold.
TEST_F(AssistiveRequests, AnAssistiveEditRunsTheUsersHandlersAndLimits)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    QAccessibleInterface *province = accessible(form->ProvCombo->lineEdit());
    ASSERT_NE(province, nullptr);
    province->setText(QAccessible::Value, QStringLiteral("Dunmere (F)"));
    EXPECT_EQ(form->ProvCombo->text(), QStringLiteral("Dunmere (F)"));
    EXPECT_EQ(form->RaceL->caption(), QStringLiteral("Human")) << "the figures are another province's";
    EXPECT_EQ(form->AcresL->caption(), QStringLiteral("300"));

    openPage(form->Calc);
    typeInto(form->OppSol, QStringLiteral("12345"));
    forgetTold();
    accessible(form->OppSol)->editableTextInterface()->insertText(5, QStringLiteral("6"));
    EXPECT_EQ(form->OppSol->text(), QStringLiteral("12345"));
    EXPECT_EQ(accessible(form->announcer)->text(QAccessible::Name), QStringLiteral("at most 5 digits"));
}

// A value that is no number changes nothing; a number out of range is the
// nearest end, as the spinner's arrows stop there.
TEST_F(AssistiveRequests, TheSpinnerTakesOnlyNumbersAndHoldsThemToItsRange)
{
    convertKingdomPage(kingdomPage(threeProvinces));
    click(form->TPCheck);
    QAccessibleValueInterface *spinner = accessible(form->TPUpDown)->valueInterface();
    ASSERT_NE(spinner, nullptr);
    struct Case {
        QVariant asked;
        int expected;
    };
    spinner->setCurrentValue(2);
    for (const Case &c :
         {Case{std::numeric_limits<double>::quiet_NaN(), 2}, Case{QStringLiteral("many"), 2},
          Case{1e300, form->TPUpDown->maximum()}, Case{-1e300, form->TPUpDown->minimum()},
          Case{std::numeric_limits<double>::infinity(), form->TPUpDown->minimum()}, Case{2.4, 2}}) {
        SCOPED_TRACE(c.asked.toString().toStdString());
        spinner->setCurrentValue(c.asked);
        EXPECT_EQ(spinner->currentValue().toInt(), c.expected);
        EXPECT_EQ(form->NrTP->text(), QString::number(c.expected));
    }
}

} // namespace
} // namespace kitwork::test
