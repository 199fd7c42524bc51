// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/Unit1.h"

#include "app/accessible_events.h"
#include "app/error_display.h"
#include "app/form_support.h"
#include "app/handler_guard.h"
#include "app/title_art.h"
#include "calc/calc_start.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

namespace kitwork {

namespace {

// The page is marked before it is named because Qt keeps the first accessible interface it makes
// for a widget. The caption must end up as the accessible name, since the constructor takes the
// tab titles from there.
QWidget *page(const char *name, const QString &caption)
{
    auto *p = new QWidget;
    readAsPage(p);
    return form::named(p, name, caption);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // Runs before any control exists, so that the interface factory is in place when Qt first asks
    // for one.
    installAccessibleInterfaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(appTitle));
    setWindowIcon(programIcon());
    setFont(form::defaultFont());
    // The form has no layout: PageControl1 fills it only because its geometry repeats this size,
    // so change both together.
    setFixedSize(531, 396);
    move(192, 108);

    PageControl1 = form::named(new QTabWidget(this), "PageControl1", tr("Pages"));
    PageControl1->setGeometry(0, 0, 531, 396);
    FirstPage = page("FirstPage", tr("Main"));
    Kingdom = page("Kingdom", tr("Kingdom"));
    CBConverter = page("CBConverter", tr("CB Converter"));
    // Not made by page(), which gives a plain QWidget: keyPressEvent looks for this type.
    Calc = new DefaultButtonPage;
    readAsPage(Calc);
    form::named(Calc, "Calc", tr("Calculator"));
    SoMSheet = page("SoMSheet", tr("SoM"));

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
    YouList->setItemIndex(calcPageStart.race);

    announcer = new Announcer(this);
    nameKingdomControls();
    nameCalcControls();
    nameOtherControls();
    addKeyboardRoutes();
    // Comes last because it connects controls through their pointers, which the create calls must
    // have set by then.
    bindEvents();
}

// Gets the keys the focused control left unhandled. Of the five pages only Calc passes the cast;
// on the others, or when pressDefault returns false, the key takes Qt's usual path.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    auto *page = qobject_cast<DefaultButtonPage *>(PageControl1->currentWidget());
    if (!page || !page->pressDefault(event))
        QWidget::keyPressEvent(event);
}

void TForm1::bindEvents()
{
    using Handler = void (TForm1::*)(QObject *);
    // The outer lambda copies control and handler because it outlives this call; the inner one
    // borrows them, so runGuarded must run it before returning.
    const auto onClick = [this](QAbstractButton *control, Handler handler) {
        connect(control, &QAbstractButton::clicked, this, [this, control, handler] {
            runGuarded(this, [&] {
                {
                    // Holds back the three memos' text events while the handler runs. If a memo
                    // goes from "a" through empty to "b", its destructor tells one change, "a" to
                    // "b"; unchanged or hidden memos tell none. The inner braces end it before
                    // tellResult, so the text change is told before the result.
                    OneTextEvent told({CB, Fin, KDForum});
                    (this->*handler)(control);
                }
                tellResult(control);
            });
        });
    };
    onClick(KDConvert, &TForm1::KDConvertClick);
    onClick(KDReset, &TForm1::KDResetClick);
    onClick(TPCheck, &TForm1::TPCheckClick);
    onClick(MaxTP, &TForm1::MaxTPClick);
    onClick(Output, &TForm1::OutputClick);
    onClick(Button1, &TForm1::Button1Click);
    onClick(Button2, &TForm1::Button2Click);
    onClick(Button4, &TForm1::Button4Click);
    onClick(CalcButton, &TForm1::CalcButtonClick);
    onClick(SwitchButton, &TForm1::SwitchButtonClick);
    onClick(ResetButton, &TForm1::ResetButtonClick);
    onClick(SendSoMToCalc, &TForm1::SendSoMToCalcClick);

    // This connection and the two list ones below hold no OneTextEvent, so memo edits made in
    // their handlers are told one by one.
    connect(ProvCombo, &ComboBox::userChanged, this,
            [this] {
                runGuarded(this, [this] {
                    ProvComboChange(ProvCombo);
                    tellResult(ProvCombo);
                });
            });
    connect(OppList, &ListBox::userClicked, this, [this] {
        runGuarded(this, [this] {
            OppListClick(OppList);
            tellResult(OppList);
        });
    });
    connect(YouList, &ListBox::userClicked, this, [this] {
        runGuarded(this, [this] {
            YouListClick(YouList);
            tellResult(YouList);
        });
    });
}

} // namespace kitwork
