// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// No text is cut: the ink of every shown caption stays inside its label,
// clear of frame lines and of every other control shown on its page, in
// every state the pages reach. (The same at scales 1.5 and 2 is looked at in
// docs/screenshots, made by tools/screenshots.cpp.)

#include "gui/gui_test_support.h"
#include "kingdom_pages.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace kitwork::test {
namespace {

// Drawn over one another on purpose: "NOT" fills the gap of its sentence.
bool overlayOnPurpose(const QWidget *a, const QWidget *b)
{
    const QSet<QString> pair{a->objectName(), b->objectName()};
    return pair == QSet<QString>{QStringLiteral("AbilityTextNo1"), QStringLiteral("AbilityTextNo2")};
}

bool isContainer(const QWidget *w)
{
    return qobject_cast<const QGroupBox *>(w) || w->metaObject() == &QFrame::staticMetaObject;
}

// Where the label's text puts ink, in the label's own coordinates. Glyph
// edges fall between pixels; a sliver under half a pixel wide is no cut.
QRect inkOf(const Label *label)
{
    const QFontMetricsF metrics(label->font());
    const QString text = label->text();
    const QRectF box = label->contentsRect();
    const qreal advance = metrics.horizontalAdvance(text);
    qreal x = box.left();
    if (label->alignment() & Qt::AlignRight)
        x = box.left() + box.width() - advance - qMax(0, label->indent());
    else if (label->alignment() & Qt::AlignHCenter)
        x = box.left() + (box.width() - advance) / 2;
    const qreal baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    const QRectF ink = metrics.tightBoundingRect(text).translated(x, baseline);
    return QRect(QPoint(qRound(ink.left()), qRound(ink.top())),
                 QPoint(qRound(ink.right()) - 1, qRound(ink.bottom()) - 1));
}

// The area inside a container's frame lines, one pixel in from them so that
// text does not touch them, in page coordinates.
QRect insideFrame(const QWidget *container, const QWidget *page)
{
    QRect inside = container->contentsRect(); // a style's group box keeps its frame out of this
    if (auto *box = qobject_cast<const GroupBox *>(container); box && !box->title().isEmpty())
        inside = box->rect().adjusted(2, box->fontMetrics().height() / 2 + 2, -3, -3);
    return inside.adjusted(1, 1, -1, -1).translated(container->mapTo(page, QPoint(0, 0)));
}

class Layout : public WindowTest {
protected:
    // Every shown caption on the page in front, against everything shown.
    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP()
            << "glyph extents depend on the text rasterizer: under Wine the Windows build draws with "
               "FreeType, not with what Windows draws, so a pixel here says nothing about Windows; "
               "the Windows screenshots are looked at instead";
#endif
        WindowTest::SetUp();
    }

    void expectNothingCut(const char *state)
    {
        QWidget *page = form->PageControl1->currentWidget();
        const auto shown = [page](const QWidget *w) { return w->isVisibleTo(page) && !isContainer(w); };
        QList<QWidget *> controls;
        for (QWidget *w : page->findChildren<QWidget *>())
            if (shown(w) && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                controls << w;
        for (const Label *label : page->findChildren<Label *>()) {
            if (!shown(label) || label->text().isEmpty())
                continue;
            const std::string where = std::string(state) + ": " + label->objectName().toStdString() + " \"" +
                                      label->text().toStdString() + "\"";
            const QRect ink = inkOf(label);
            EXPECT_TRUE(label->rect().contains(ink))
                << where << " is cut by its own size: " << ink.x() << "," << ink.y() << " " << ink.width()
                << "x" << ink.height() << " in " << label->width() << "x" << label->height();
            const QRect onPage = ink.translated(label->mapTo(page, QPoint(0, 0)));
            for (QWidget *up = label->parentWidget(); up != page; up = up->parentWidget())
                EXPECT_TRUE(insideFrame(up, page).contains(onPage))
                    << where << " touches the frame of " << up->objectName().toStdString();
            for (const QWidget *other : controls) {
                if (other == label || other->isAncestorOf(label) || label->isAncestorOf(other) ||
                    overlayOnPurpose(label, other))
                    continue;
                // A label is only where its text is: the number labels are wider than their figures.
                const auto *otherLabel = qobject_cast<const Label *>(other);
                const QRect area = otherLabel ? inkOf(otherLabel) : other->rect();
                const QRect otherOnPage = area.translated(other->mapTo(page, QPoint(0, 0)));
                EXPECT_FALSE(otherOnPage.intersects(onPage))
                    << where << " touches " << other->objectName().toStdString();
            }
        }
    }
};

TEST_F(Layout, NoCaptionOnTheKingdomPageIsCut)
{
    openPage(form->Kingdom);
    expectNothingCut("at start");
    const std::vector<ProvinceRow> kingdom = {
        {"Aldoria of the Long Name (M) ", "Orc", "12,345", "9,876,543gc", "1,234"},
        {"Brightwater (F) ", "*Halfling", "25,100", "20,000,000gc", "20,000"},
        {"Dunmere (F)", "Human", "300", "90,500gc", "33"},
    };
    pasteInto(form->KDCopy, kingdomPage(kingdom));
    click(form->KDConvert);
    chooseItem(form->ProvCombo, 1);
    click(form->Output);
    expectNothingCut("with a kingdom and a province shown");
}

TEST_F(Layout, NoCaptionOnTheCalculatorPageIsCutForAnyPairOfRaces)
{
    openPage(form->Calc);
    expectNothingCut("at start");
    typeInto(form->OppSol, QStringLiteral("99999"));
    typeInto(form->OppDef, QStringLiteral("99999"));
    for (int race = 0; race < 7; ++race) {
        chooseItem(form->OppList, race);
        chooseItem(form->YouList, race);
        expectNothingCut(qPrintable(QStringLiteral("telling, race %1").arg(race)));
    }
    click(form->SwitchButton);
    for (const char *army : {"0", "99999"}) {
        typeInto(form->YouSol, QString::fromLatin1(army));
        for (int race = 0; race < 7; ++race) {
            chooseItem(form->YouList, race);
            expectNothingCut(qPrintable(QStringLiteral("checking %1 soldiers, race %2").arg(army).arg(race)));
        }
    }
}

TEST_F(Layout, NoCaptionOnTheOtherPagesIsCut)
{
    for (QWidget *page : {form->FirstPage, form->CBConverter, form->SoMSheet}) {
        openPage(page);
        expectNothingCut(qPrintable(page->objectName()));
    }
}

} // namespace
} // namespace kitwork::test
