// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/window/Unit1.h"

#include "app/access/accessible_events.h"
#include "app/art/title_art.h"
#include "app/window/app_title.h"
#include "app/window/error_display.h"
#include "app/window/form_support.h"
#include "app/window/handler_guard.h"
#include "calc/calc_start.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

namespace kitwork {

namespace {

// Builds the program's main window: a fixed-size form with five tabbed pages, whose buttons, lists
// and combo box are tied to handler methods. The constructor makes the pages, fills them, adds
// them as tabs, sets the starting choices and connects the signals last. From then on a user
// action runs its handler through a common guarded wrapper, which afterwards announces the result
// where a text is supplied. Enter that reaches the form itself is offered to the current page's
// default button.
QWidget *page(const char *name, const QString &caption)
{
    // Made without a parent; the tab widget takes ownership when the page is added as a tab.
    auto *p = new QWidget;
    readAsPage(p);
    return form::named(p, name, caption);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    installAccessibleInterfaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(appTitle));
    setWindowIcon(programIcon());
    setFont(form::defaultFont());
    setFixedSize(531, 396);
    move(192, 108);

    // No name for the frame around the pages, nor for their stack: a reader
    // names each page by its tab, and would say a named frame ("Pages
    // panel") whenever the focus comes into a page from outside it.
    PageControl1 = form::named(new QTabWidget(this), "PageControl1");
    PageControl1->setGeometry(0, 0, 531, 396);
    FirstPage = page("FirstPage", tr("Main"));
    Kingdom = page("Kingdom", tr("Kingdom"));
    CBConverter = page("CBConverter", tr("CB Converter"));
    // The one page of this type, which is how keyPressEvent() tells that it has a default button
    // to press.
    Calc = new DefaultButtonPage;
    readAsPage(Calc);
    form::named(Calc, "Calc", tr("Calculator"));
    SoMSheet = page("SoMSheet", tr("SoM"));

    // These calls need the page widgets above, and the steps below use the controls they create.
    createMainPage();
    createKingdomPage();
    createCBPage();
    createCalcPage();
    createSoMPage();

    // A page is read by its tab's caption.
    for (QWidget *sheet : std::initializer_list<QWidget *>{FirstPage, Kingdom, CBConverter, Calc, SoMSheet})
        PageControl1->addTab(sheet, sheet->accessibleName());
    PageControl1->setCurrentWidget(FirstPage);

    // The unit captions the form starts with are this race's.
    OppList->setItemIndex(calcPageStart.race);
    // setItemIndex() emits no userClicked(), so presetting the two lists does not count as a
    // user's choice.
    YouList->setItemIndex(calcPageStart.race);

    // Must exist before any bound handler can run, since bind() announces through it.
    announcer = new Announcer(this);
    nameKingdomControls();
    nameCalcControls();
    nameOtherControls();
    addKeyboardRoutes();
    bindEvents();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // The cast gives null on the other four pages, and pressDefault() returns false for other keys
    // or a hidden or disabled button; the key then takes the normal route.
    auto *page = qobject_cast<DefaultButtonPage *>(PageControl1->currentWidget());
    if (!page || !page->pressDefault(event))
        QWidget::keyPressEvent(event);
}

// Connects a control's signal to a handler that receives the control as its sender. The optional
// told function supplies the announcement; it is called after the handler, so it describes the new
// state.
template <typename Control, typename Signal>
void TForm1::bind(Control *control, Signal signal, void (TForm1::*handler)(QObject *),
                  const std::function<QString()> &told)
{
    connect(control, signal, this, [this, control, handler, told] {
        runGuarded(this, [&] {
            {
                // The inner block ends this object's life as soon as the handler returns, before
                // the announcement is made.
                OneTextEvent oneChange({CB, Fin, KDForum});
                (this->*handler)(control);
            }
            if (told)
                announcer->announce(told());
        });
    });
}

void TForm1::bindEvents()
{
    const auto clicked = &QAbstractButton::clicked;
    const auto calculated = [this] { return calcResult(); };
    const auto handedOver = [this] { return handOverResult(); };
    bind(KDConvert, clicked, &TForm1::KDConvertClick, [this] { return kingdomResult(); });
    bind(KDReset, clicked, &TForm1::KDResetClick, [] { return tr("Kingdom figures cleared"); });
    // With no told function given, the handler runs and nothing is announced from here; Button4 is
    // bound the same way.
    bind(TPCheck, clicked, &TForm1::TPCheckClick);
    // NrTP is read when the announcement is made, not when the signal is bound, so the number is
    // the one in the field after MaxTPClick().
    bind(MaxTP, clicked, &TForm1::MaxTPClick, [this] { return topProvincesResult(NrTP->text().toInt()); });
    bind(Output, clicked, &TForm1::OutputClick, [this] { return forumReportResult(); });
    // userChanged() stays silent for changes made through setItemIndex() and setText(), so a
    // handler that uses them does not set this one off.
    bind(ProvCombo, &ComboBox::userChanged, &TForm1::ProvComboChange, [this] { return provinceResult(); });
    bind(Button1, clicked, &TForm1::Button1Click, [this] { return forumTextResult(); });
    bind(Button2, clicked, &TForm1::Button2Click, handedOver);
    bind(Button4, clicked, &TForm1::Button4Click);
    bind(OppList, &ListBox::userClicked, &TForm1::OppListClick, calculated);
    bind(YouList, &ListBox::userClicked, &TForm1::YouListClick, calculated);
    bind(CalcButton, clicked, &TForm1::CalcButtonClick, calculated);
    bind(SwitchButton, clicked, &TForm1::SwitchButtonClick, [this] { return modeResult(); });
    bind(ResetButton, clicked, &TForm1::ResetButtonClick, [] { return tr("Calculator reset"); });
    bind(SendSoMToCalc, clicked, &TForm1::SendSoMToCalcClick, handedOver);
}

} // namespace kitwork
