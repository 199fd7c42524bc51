// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The few control behaviours the program relies on, on top of Qt's widgets.

#include "platform/text_lines.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QValidator>
#include <QWidget>

class QToolButton;
class QPushButton;

namespace kitwork {

// A label that sizes itself to its caption. A right-aligned label keeps its
// right edge, so columns of figures stay aligned as their values change.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString &caption, QWidget *parent, Qt::Alignment alignment = Qt::AlignLeft);
    // A label of fixed size, its caption aligned within it.
    Label(const QString &caption, QWidget *parent, const QRect &geometry, Qt::Alignment alignment);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);

signals:
    void captionChanged(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Measuring text is the dearest part of building the window, so a label
    // that cannot be seen is measured when it is first shown.
    void fitToCaption();
    bool m_autoSize = true;
    bool m_fitPending = false;
};

// The lines of a text edit, by the rules of TextLines: line n is text block n.
// Only the blocks asked for are touched, so a huge paste costs nothing extra.
class MemoLines final : public TextLines {
public:
    explicit MemoLines(QPlainTextEdit *edit) : m_edit(edit) {}
    int count() const override;
    QString line(int n) const override;
    void replace(int n, const QString &text) override;
    void remove(int n) override;

private:
    QPlainTextEdit *m_edit;
};

// A multi-line text field without scroll bars.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    Memo(QWidget *parent, bool wordWrap);

    TextLines &lines() { return m_lines; }
    const TextLines &lines() const { return m_lines; }
    // Replaces the whole text by the given lines, one text block each.
    void setLines(const QStringList &lines);
    void pasteFromClipboard();
    void copyAllToClipboard();
    // Puts the text in place of the selection as a paste of it would, and
    // tells it as one: for an edit another process asks for.
    void insertAsPasted(const QString &text);

signals:
    // Text was pasted in, so many lines of it as the user sees: a final line
    // break ends the last line and opens none.
    void pasted(int lines);
    // The whole text went to the clipboard (copyAllToClipboard), for a
    // clipboard of the program's surroundings that Qt's does not reach.
    void copiedToClipboard(const QString &text);

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    MemoLines m_lines{this};
};

// A single-choice list. A choice the user makes emits userClicked(); a choice
// made from code with setItemIndex() emits nothing.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(const QStringList &items, QWidget *parent);

    int itemIndex() const { return currentRow(); }
    void setItemIndex(int index);

signals:
    void userClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A single-choice list always has its one item chosen: no modifier key
    // clears the choice.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    // Assistive tools choose by selecting an item: that is the user's choice
    // when the list can be worked, and is undone when it cannot.
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    void settleSelection();

    bool m_fromCode = false;
    bool m_mouseDown = false;
    int m_rowAtPress = -1;
};

// A drop-down list with an edit field. The user's choice of an item or edit
// of the text emits userChanged(); changes made from code emit nothing. Text
// the user types chooses the item it names exactly, or none.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(const QString &text, const QStringList &items, QWidget *parent);

    int itemIndex() const { return currentIndex(); }
    // -1 leaves no item chosen.
    void setItemIndex(int index);
    QString text() const { return currentText(); }
    void setText(const QString &text);

signals:
    void userChanged();

private:
    void chooseItemNamed(const QString &text);
    // Assistive tools choose by selecting an item of the closed list: that
    // is the user's choice when the box can be worked.
    void settleAssistiveChoice();
};

// An up-down spinner attached to an edit field. Whenever its position
// changes it writes the position into the field as decimal text; the field
// stays free text. A click steps from the number in the field when it holds
// one, as the field is what the user sees.
//
// Up and Down in the field step it as its arrows do. Its range and value are
// properties, and assistive tools see them as a spin control's value.
class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int value READ value WRITE setPosition NOTIFY valueChanged)
public:
    UpDown(QLineEdit *associate, int minimum, int maximum, int position, QWidget *parent);

    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    int position() const { return m_position; }
    // The position the next step starts from: the field's number when it
    // holds one (kept within range), else the last position written.
    int value() const;
    void setMaximum(int maximum);
    void setPosition(int position);
    // One step up (+1) or down (-1), as a click on an arrow does.
    void step(int delta);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }
    QLineEdit *associate() const { return m_associate; }

signals:
    void valueChanged(int value);
    // A step (a key, an arrow, an assistive action) wrote this number.
    void stepped(int value);
    // A step met the end of the range (up: its top) where the field already
    // shows it, so nothing changed; once until the value changes or the
    // field gets the focus again.
    void endReached(int value, bool up);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void writePosition(int position);

    QLineEdit *m_associate;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_min;
    int m_max;
    int m_position;
    int m_reported;
    bool m_endTold = false;
};

// A group box drawn as on the classic desktop: the frame line runs through
// the middle of the caption, so the rows placed just under the caption stay
// clear of it whatever the style draws. Without a caption it is the style's.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Limits the user's edits of a field to so many characters. Text set from
// code may be longer (hand-overs place whole numbers into these fields); the
// user may shorten or retype such a text but not lengthen it. A paste is
// cut to the room left, as users know it.
class TypingLimit final : public QValidator {
    Q_OBJECT
public:
    TypingLimit(int maxChars, QLineEdit *edit);

    int maximum() const { return m_max; }
    State validate(QString &input, int &pos) const override;

signals:
    // Some of what the user typed or pasted did not fit and was left out;
    // once for keys refused one after another with nothing done between.
    void refused() const;

private:
    QLineEdit *m_edit;
    int m_max;
    QString m_last;
    mutable bool m_refusing = false;
};

void limitTyping(QLineEdit *edit, int maxChars);

// A page with a default button: Enter pressed on the page, in a control that
// does not take Enter itself, clicks it. The window hands it the Enter that
// lands outside the page while it is shown (on the tabs, say).
class DefaultButtonPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setDefaultButton(QPushButton *button) { m_default = button; }
    // Clicks the default button for an unmodified Enter; true when it did.
    bool pressDefault(const QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *m_default = nullptr;
};

} // namespace kitwork
