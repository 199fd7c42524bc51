// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// What the window offers beyond what it draws: names and descriptions for
// assistive tools, keyboard routes to what Tab skips, and results told to a
// screen reader as they appear. Nothing here changes what the screen shows.

#include "app/controls/reachable.h"
#include "app/window/Unit1.h"
#include "calc/calc_start.h"

#include <QAbstractItemView>
#include <QShortcut>
#include <QToolButton>

namespace kitwork {

namespace {

// A count with its word, one or many. No translator is loaded, so Qt's own
// plural forms would say "1 provinces".
QString counted(int count, const QString &one, const QString &many)
{
    return count == 1 ? one : many.arg(count);
}

QString withoutColon(QString caption)
{
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

// The control is named by a text built from captions on screen, and renamed
// whenever one of them changes (a race choice relabels the units).
void nameAfter(QWidget *control, std::initializer_list<Label *> captions,
               const std::function<QString()> &name)
{
    control->setAccessibleName(name());
    for (Label *caption : captions)
        QObject::connect(caption, &Label::captionChanged, control,
                         [control, name] { control->setAccessibleName(name()); });
}

// A figure is read with what it counts: "Total Networth: 368470".
void nameFigure(Label *figure, const QString &what)
{
    nameAfter(figure, {figure}, [figure, what] {
        return figure->caption().isEmpty() ? what : what + QStringLiteral(": ") + figure->caption();
    });
}

// A number field is named after the caption beside it, as that caption is
// shown now, and tied to it for tools that follow labels.
void labelField(Label *caption, QWidget *field, const QString &prefix = QString())
{
    caption->setBuddy(field);
    const auto name = [caption, prefix] { return prefix + withoutColon(caption->caption()); };
    nameAfter(field, {caption}, name);
    nameAfter(caption, {caption}, name);
}

// Fixed backgrounds keep their text readable under any desktop scheme.
void fixColours(QWidget *w, const QColor &background, const QColor &text)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    w->setPalette(palette);
}

// Keeps a covered control out of the keyboard's reach while its cover shows:
// out of the Tab chain, and handing on focus that reaches it another way
// (an assistive tool's grab, say) to the cover, so nothing is typed unseen.
class CoverWatch : public QObject {
public:
    CoverWatch(QWidget *cover, QWidget *covered) : QObject(cover), m_cover(cover), m_covered(covered)
    {
        cover->installEventFilter(this);
        covered->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_covered) {
            if (event->type() == QEvent::FocusIn && !m_cover->isHidden())
                m_cover->setFocus(Qt::OtherFocusReason);
        } else if (event->type() == QEvent::ShowToParent) {
            m_covered->setFocusPolicy(Qt::NoFocus);
            if (m_covered->hasFocus())
                m_cover->setFocus(Qt::OtherFocusReason);
        } else if (event->type() == QEvent::HideToParent) {
            m_covered->setFocusPolicy(Qt::StrongFocus);
        }
        return false;
    }

private:
    QWidget *m_cover;
    QWidget *m_covered;
};

} // namespace

void TForm1::nameKingdomControls()
{
    KDCopy->setAccessibleDescription(tr("Paste the kingdom page here"));
    fixColours(KDForum, QColor(0xc0, 0xc0, 0xc0), Qt::black);
    // Read-only, yet the keyboard moves a caret through it to read and select.
    KDForum->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    new CoverWatch(KDForum, KDCopy);
    keepOffTree(Temp);

    KDConvert->setAccessibleName(tr("KDConvert, convert the kingdom page"));
    KDConvert->setAccessibleDescription(
        tr("Reads the pasted kingdom page into the counts, totals, averages and province list"));
    KDReset->setAccessibleDescription(tr("Clears the kingdom figures and hides the forum report"));
    Output->setAccessibleDescription(tr("Writes the forum report over the pasted kingdom page"));
    TPCheck->setAccessibleDescription(tr("Puts the top provinces in the forum report"));
    NrTP->setAccessibleDescription(tr("Up and Down step it"));
    TPUpDown->setAccessibleName(tr("Step the number of top provinces"));
    TPUpDown->upButton()->setAccessibleName(tr("Increase the number of top provinces"));
    TPUpDown->downButton()->setAccessibleName(tr("Decrease the number of top provinces"));
    MaxTP->setAccessibleName(tr("Max"));
    MaxTP->setAccessibleDescription(tr("Puts every province in the top list"));
    ProvCombo->lineEdit()->setAccessibleName(ProvCombo->accessibleName());

    for (auto [figure, caption] :
         {std::pair{RaceL, Label1}, {AcresL, Label2}, {NWL, Label3}, {FameL, Label4}, {NWperAcreL, Label5}})
        nameFigure(figure, withoutColon(caption->caption()));
    for (const RaceCountControls &row : raceCountControls)
        nameFigure(this->*row.figure, withoutColon((this->*row.caption)->caption()));
    const QString total = tr("Total %1"), average = tr("Average %1");
    // The totals and the averages share their captions; their names differ.
    // Screen readers read a check box by the caption tied to it, so the
    // caption carries the box's whole name; the figure comes with it.
    const auto reportRow = [](Label *caption, Label *figure, QCheckBox *check, const QString &group) {
        const QString what = group.arg(withoutColon(caption->caption()));
        nameFigure(figure, what);
        caption->setBuddy(check);
        check->setAccessibleName(tr("Put %1 in the report").arg(what));
        caption->setAccessibleName(check->accessibleName());
        const auto describe = [check, figure] { check->setAccessibleDescription(figure->accessibleName()); };
        describe();
        QObject::connect(figure, &Label::captionChanged, check, describe);
    };
    reportRow(Label13, TNWL, TNWC, total);
    reportRow(Label14, TAcresL, TAcresC, total);
    reportRow(Label15, ANWperAcreL, ANWperAcreC, average);
    reportRow(Label17, ANWL, ANWC, average);
    reportRow(Label18, AAcresL, AAcresC, average);
    reportRow(Label19, AFameL, AFameC, average);
}

namespace {

// The keys a control's description names for its command. In a browser,
// Ctrl+R reloads the page and Ctrl+T opens a new tab; the page runs these
// commands with keys no browser keeps (web/kitwork_page.js).
#ifdef __EMSCRIPTEN__
const char *const resetKeys = "Alt+Shift+R";
const char *const totalKeys = "Alt+Shift+D";
#else
const char *const resetKeys = "Ctrl+R";
const char *const totalKeys = "Ctrl+T";
#endif

} // namespace

void TForm1::nameCalcControls()
{
    OppRace->setBuddy(OppList);
    YourRace->setBuddy(YouList);
    const QString opponents = tr("Opponent's ");
    labelField(OppSolLabel, OppSol, opponents);
    labelField(OppDefLabel, OppDef, opponents);
    labelField(OppEliteLabel, OppElite, opponents);
    Label21->setBuddy(DefPoints);
    DefPoints->setAccessibleName(withoutColon(Label21->caption()));
    // The classic desktop colour for inactive caption text, as its background.
    fixColours(DefPoints, QColor(0xd4, 0xd0, 0xc8), Qt::black);
    DefPoints->setAccessibleDescription(DefPoints->accessibleDescription() +
                                        tr(". Shortcut: %1").arg(QLatin1String(totalKeys)));
    labelField(Guardstations, GuardText);
    labelField(Strongholds, StrongHoldText);
    for (auto [caption, check] : {std::pair{Protection, ProtectCheck},
                                  {RandomLabel, Random},
                                  {RazeLabel, RazeCheck},
                                  {OppRegentText, OppReg},
                                  {YouRegentText, YouReg}})
        caption->setBuddy(check);
    for (ComboBox *relation : {OppRelation, YouRelation})
        relation->lineEdit()->setAccessibleName(relation->accessibleName());

    // The player's own army: "You have" and the unit name stand beside it.
    for (auto [have, field, unit] :
         {std::tuple{Have1, YouElite, Elitename}, {Have2, YouOff, Offname}, {Have3, YouSol, Solname}}) {
        unit->setBuddy(field);
        const auto name = [have = have, unit = unit] { return have->caption() + u' ' + unit->caption(); };
        nameAfter(field, {have, unit}, name);
        nameAfter(unit, {have, unit}, name);
    }
    // "You can use" says what the figure beside it is for. Tied to it, it is
    // no loose label, which a reader would say over and over with the page
    // around the focus ("Calculator You can use You can use You can use").
    for (auto [need, figure] : {std::pair{Need1, NumElite}, {Need2, NumOff}, {Need3, NumSol}})
        need->setBuddy(figure);
    for (auto [figure, unit] : {std::pair{NumElite, Elitename}, {NumOff, Offname}, {NumSol, Solname}}) {
        nameAfter(figure, {figure, unit}, [figure = figure, unit = unit] {
            const QString what = tr("%1 needed").arg(unit->caption());
            return figure->caption().isEmpty() ? what : what + QStringLiteral(": ") + figure->caption();
        });
    }
    // "NOT" is drawn into the gap of the sentence; it is read in its place.
    AbilityTextNo1->setAccessibleName(tr("You are NOT able to get through"));
    readWithAnother(AbilityTextNo2);

    SwitchButton->setAccessibleDescription(tr("Switches between the units needed and a check of your army"));
    ResetButton->setAccessibleDescription(ResetButton->accessibleDescription() +
                                          tr(". Shortcut: %1").arg(QLatin1String(resetKeys)));
    setAnnouncedShortcut(ResetButton, QKeySequence(Qt::CTRL | Qt::Key_R));
}

void TForm1::nameOtherControls()
{
    // The caption above the field says what goes in.
    Label22->setBuddy(CB);
    CB->setAccessibleName(Label22->caption());
    CB->setAccessibleDescription(tr("The province report, and after conversion the forum text"));
    Button1->setAccessibleDescription(tr("Turns the pasted report into forum text in its place"));
    Button2->setAccessibleDescription(tr("Calculates the defence of this province on the Calculator page"));
    SoM->setAccessibleDescription(tr("Paste the military report here"));
    SendSoMToCalc->setAccessibleDescription(tr("Calculates the defence of this army on the Calculator page"));
    for (QWidget *helper : std::initializer_list<QWidget *>{Fin, Edit1, Button4})
        keepOffTree(helper);
}

void TForm1::addKeyboardRoutes()
{
    const auto onKeys = [this](const QKeySequence &keys, const std::function<void()> &action) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    const auto turnPage = [this](int by) {
        const int count = PageControl1->count();
        PageControl1->setCurrentIndex((PageControl1->currentIndex() + by + count) % count);
    };
    onKeys(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [turnPage] { turnPage(+1); });
    onKeys(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [turnPage] { turnPage(-1); });

    // What changes away from the focus is told: a paste lands as many lines
    // as it had, and Up/Down step a spinner that never has the focus itself.
    for (Memo *memo : {KDCopy, CB, SoM})
        connect(memo, &Memo::pasted, this, [this](int lines) {
            announcer->announce(lines == 0 ? tr("Nothing pasted")
                                           : counted(lines, tr("1 line pasted"), tr("%1 lines pasted")));
        });
    // A key a field refuses changes nothing on screen; the reason is told.
    const QString digits = tr("at most %1 digits"), characters = tr("at most %1 characters");
    for (auto [field, limit] : {std::pair{OppSol, digits},
                                {OppDef, digits},
                                {OppElite, digits},
                                {YouElite, digits},
                                {YouOff, digits},
                                {YouSol, digits},
                                {GuardText, characters},
                                {StrongHoldText, characters}}) {
        const auto *typing = qobject_cast<const TypingLimit *>(field->validator());
        connect(typing, &TypingLimit::refused, this,
                [this, told = limit.arg(typing->maximum())] { announcer->announce(told); });
    }
    // Only steps are told ("M a x" tells its own): a typed digit is echoed by
    // the reader itself, and a conversion sets the number under its own
    // result.
    connect(TPUpDown, &UpDown::stepped, this,
            [this](int value) { announcer->announce(topProvincesResult(value)); });
    connect(TPUpDown, &UpDown::endReached, this, [this](int value, bool up) {
        announcer->announce((up ? tr("at most %1") : tr("at least %1")).arg(topProvincesResult(value)));
    });
    // A box's name stays what it chooses, so a new choice is told as such.
    for (ComboBox *relation : {OppRelation, YouRelation})
        connect(relation, &QComboBox::activated, this, [this, relation] {
            announcer->announce(relation->accessibleName() + QStringLiteral(": ") + relation->text());
        });

    // Keys of the Calculator page for what Tab skips there.
    QShortcut *reset = onKeys(QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
        if (reachable(ResetButton))
            ResetButton->click();
    });
    // Entered for reading and copying, its text is not selected.
    QShortcut *defence = onKeys(QKeySequence(Qt::CTRL | Qt::Key_T), [this] {
        if (reachable(DefPoints))
            DefPoints->setFocus(Qt::OtherFocusReason);
    });
    const auto onCalcPage = [this, reset, defence] {
        reset->setEnabled(PageControl1->currentWidget() == Calc);
        defence->setEnabled(PageControl1->currentWidget() == Calc);
    };
    connect(PageControl1, &QTabWidget::currentChanged, this, onCalcPage);
    onCalcPage();
}

QString TForm1::kingdomResult() const
{
    QStringList parts{counted(int(ProvCombo->count()), tr("1 province"), tr("%1 provinces"))};
    for (const Label *figure : {TNWL, TAcresL, ANWperAcreL, ANWL, AAcresL, AFameL})
        parts << figure->accessibleName();
    return parts.join(QStringLiteral(". "));
}

QString TForm1::provinceResult() const
{
    QStringList figures{ProvCombo->text().trimmed()};
    for (const Label *figure : {RaceL, AcresL, NWL, FameL, NWperAcreL})
        figures << figure->accessibleName();
    return figures.join(QStringLiteral(". "));
}

QString TForm1::forumReportResult() const
{
    int lines = 0;
    for (int n = 0; n < KDForum->lines().count(); ++n)
        lines += KDForum->lines().line(n).isEmpty() ? 0 : 1;
    return counted(lines, tr("Forum report written, 1 line, in place of the kingdom page"),
                   tr("Forum report written, %1 lines, in place of the kingdom page"));
}

QString TForm1::forumTextResult() const
{
    return ClipCheck->isChecked() ? tr("Forum text written and copied to the clipboard")
                                  : tr("Forum text written in place of the report");
}

// Qt tells the focused button's new caption in a form Orca cannot speak; the
// mode is told instead.
QString TForm1::modeResult() const
{
    return QString::fromLatin1(calcMode == CalcMode::Check ? toCheckModeCaption : toTellModeCaption);
}

// A hand-over chooses the opponent's race from its report, and the focus it
// leaves on the Calculator page need not be on the race list: the race is
// told with the result.
QString TForm1::handOverResult() const
{
    QStringList parts;
    if (const QListWidgetItem *race = OppList->currentItem())
        parts << OppList->accessibleName() + QStringLiteral(": ") + race->text();
    const QString result = calcResult();
    if (!result.isEmpty())
        parts << result;
    return parts.join(QStringLiteral(". "));
}

QString TForm1::topProvincesResult(int count) const
{
    return counted(count, tr("1 top province"), tr("%1 top provinces"));
}

QString TForm1::calcResult() const
{
    QStringList parts;
    if (!DefPoints->text().isEmpty())
        parts << DefPoints->accessibleName() + QStringLiteral(": ") + DefPoints->text();
    if (calcMode == CalcMode::Tell) {
        QStringList needs;
        for (const Label *figure : {NumElite, NumOff, NumSol})
            if (!figure->caption().isEmpty())
                needs << figure->accessibleName();
        if (!needs.isEmpty())
            parts << needs.join(tr(", or "));
    } else {
        for (const Label *verdict : {AbilityTextYes, AbilityTextNo1})
            if (verdict->isVisibleTo(Calc))
                parts << (verdict->accessibleName().isEmpty() ? verdict->caption()
                                                              : verdict->accessibleName());
    }
    return parts.join(QStringLiteral(". "));
}

} // namespace kitwork
