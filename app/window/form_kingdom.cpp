// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The form of the Kingdom page.

#include "app/window/Unit1.h"
#include "app/window/form_support.h"
#include "kingdom/kingdom_report.h"
#include "kingdom/kingdom_start.h"

#include <QGroupBox>

namespace kitwork {

using namespace form;

namespace {

// Builds the controls of the Kingdom page and leaves a pointer to each in a TForm1 member for
// other code to use. createKingdomPage fills the page widget from top to bottom and ends by
// calling createTotalKingdomBox for the lower left box, so the page widget must exist before it
// runs. Each control is created with its parent, which places it in that parent's coordinates and
// makes Qt delete it along with the parent. Several controls start hidden or disabled, so the
// fresh page shows little more than the paste field and its two buttons.
QGroupBox *groupBox(QWidget *parent, const char *name, const QString &title, const QRect &geometry,
                    const QString &accessibleName)
{
    auto *box = named(new GroupBox(title, parent), name, accessibleName);
    box->setGeometry(geometry);
    return box;
}

// The province box and the kingdom box show the same figures.
const QString acresCaption = QStringLiteral("Acres:");
const QString networthCaption = QStringLiteral("Networth:");
const QString fameCaption = QStringLiteral("Fame:");
const QString networthPerAcreCaption = QStringLiteral("Networth / Acre:");

} // namespace

// Creation order matters here: later siblings are stacked above earlier ones, and a box must exist
// before the controls placed inside it.
void TForm1::createKingdomPage()
{
    QWidget *p = Kingdom;
    KDCopy = memo(p, "KDCopy", QRect(24, 16, 297, 185), false, tr("Kingdom page"));

    // The report covers the paste field while it is shown.
    KDForum = memo(p, "KDForum", QRect(24, 16, 297, 185), true, tr("Forum report"));
    KDForum->setReadOnly(true);
    KDForum->setUndoRedoEnabled(false);
    // Gives the report its full count of empty lines from the start, so every line index below
    // KingdomReport::Lines exists before any text is written.
    KDForum->setLines(QStringList(KingdomReport::Lines, QString()));
    // An explicit hide() outlasts the showing of the page: the control stays hidden until it is
    // shown itself. The same holds for the other controls hidden below.
    KDForum->hide();

    KDConvert = button(p, "KDConvert", QStringLiteral("KDConvert"), QRect(344, 64, 75, 25));
    KDReset = button(p, "KDReset", QString::fromLatin1(resetAllCaption), QRect(424, 64, 75, 25));
    Output = button(p, "Output", QStringLiteral("Output"), QRect(384, 96, 75, 25));
    Output->hide();

    // The check box stands in the box's title.
    const QString topProvinces = QStringLiteral("Top Provinces");
    // The box gets an empty title because TPCheck supplies the visible text; the accessible name
    // still tells a screen reader what the group is.
    TP = groupBox(p, "TP", QString(), QRect(328, 120, 193, 89), topProvinces);
    TP->hide();
    TPCheck = checkBox(TP, "TPCheck", topProvinces, QRect(8, 0, 97, 17));
    // Paints the check box's own background, so the frame line of the box does not run through the
    // caption.
    TPCheck->setAutoFillBackground(true);
    // The three radio buttons share TP as their parent, which is what makes Qt treat them as one
    // exclusive group. Under another parent, a button would no longer clear the others.
    RBNWperAcre = radio(TP, "RBNWperAcre", QStringLiteral("Networth per Acre"), QRect(8, 20, 113, 17));
    RBNW = radio(TP, "RBNW", QStringLiteral("Networth"), QRect(8, 42, 113, 17));
    RBAcres = radio(TP, "RBAcres", QStringLiteral("Acres"), QRect(8, 64, 113, 17));
    RBNWperAcre->setChecked(true);
    const QString numberOfTop = tr("Number of top provinces");
    NrTP = edit(TP, "NrTP", QString::number(KingdomTable::MaxProvinces), QRect(128, 20, 33, 21), numberOfTop);
    // Needs NrTP to exist already, as it is tied to that field. It stands flush against the
    // field's right edge: 128 + 33 = 161.
    TPUpDown = named(new UpDown(NrTP, 1, KingdomTable::MaxProvinces, KingdomTable::MaxProvinces, TP),
                     "TPUpDown", numberOfTop);
    TPUpDown->setGeometry(161, 20, 16, 21);
    MaxTP = button(TP, "MaxTP", QStringLiteral("M a x"), QRect(128, 52, 49, 21));
    // TPCheck is left out of this list and so stays enabled. The casts give the list one element
    // type, since pointers to different widget classes would not deduce to a common one.
    for (QWidget *w :
         {static_cast<QWidget *>(RBNWperAcre), static_cast<QWidget *>(RBNW), static_cast<QWidget *>(RBAcres),
          static_cast<QWidget *>(NrTP), static_cast<QWidget *>(TPUpDown), static_cast<QWidget *>(MaxTP)})
        w->setEnabled(false);

    ProvCombo =
        named(new ComboBox(QString::fromLatin1(provincesPrompt), {}, p), "ProvCombo", tr("Show province"));
    ProvCombo->setGeometry(335, 216, 186, 21);
    ProvCombo->hide();

    Temp = edit(p, "Temp", QStringLiteral("Temp"), QRect(424, 96, 41, 21), tr("Scratch field"));
    Temp->hide();

    ProvBox = groupBox(p, "ProvBox", QString(), QRect(335, 248, 186, 113), tr("Province"));
    // The labels inherit this font from the box. It is set before they are created because
    // rightLabel works from the width a label has at that moment.
    ProvBox->setFont(sans13());
    ProvBox->hide();
    // Makes one caption and figure pair and returns both pointers, which std::tie stores in the
    // members. Rows are 18 pixels apart: row 0 stands at 18 and row 4 at 18 + 4 * 18 = 90, inside
    // the box's height of 113.
    const auto provRow = [this](int row, const char *captionName, const QString &caption,
                                const char *valueName) {
        const int top = 18 + row * 18;
        Label *c = label(ProvBox, captionName, caption, QPoint(8, top));
        Label *v = rightLabel(ProvBox, valueName, QString(), 178, top);
        // The figure starts empty and carries no wording of its own, so its description says which
        // value it is.
        v->setAccessibleDescription(caption);
        return std::pair(c, v);
    };
    std::tie(Label1, RaceL) = provRow(0, "Label1", QStringLiteral("Race:"), "RaceL");
    std::tie(Label2, AcresL) = provRow(1, "Label2", acresCaption, "AcresL");
    std::tie(Label3, NWL) = provRow(2, "Label3", networthCaption, "NWL");
    std::tie(Label4, FameL) = provRow(3, "Label4", fameCaption, "FameL");
    std::tie(Label5, NWperAcreL) = provRow(4, "Label5", networthPerAcreCaption, "NWperAcreL");

    createTotalKingdomBox();
}

// Lays out two columns: the race counts on the left, with figures ending at 100, and the totals
// and averages from 112 on.
void TForm1::createTotalKingdomBox()
{
    const QString entireKingdom = QStringLiteral("Entire Kingdom");
    TotalKingdom = groupBox(Kingdom, "TotalKingdom", entireKingdom, QRect(24, 208, 297, 153), entireKingdom);
    TotalKingdom->setFont(sans13());
    TotalKingdom->hide();
    QGroupBox *box = TotalKingdom;

    const auto raceRow = [box](int row, const char *captionName, const QString &caption,
                               const char *valueName, Label *&captionLabel, Label *&value) {
        const int top = 18 + row * 18;
        captionLabel = label(box, captionName, caption, QPoint(8, top));
        value = rightLabel(box, valueName, QString(), 100, top);
        value->setAccessibleDescription(caption);
    };
    // The race number is both the row and the index into the two tables, so their entries must
    // keep the same order. The pointers to members in the table select which TForm1 fields receive
    // the labels.
    for (int race = 0; race < NumberOfRaces; ++race) {
        const RaceCountControls &row = raceCountControls[std::size_t(race)];
        raceRow(race, row.captionName, QString::fromLatin1(raceCountCaptions[std::size_t(race)]),
                row.figureName, this->*row.caption, this->*row.figure);
    }

    QFont heading = sans13();
    heading.setBold(true);
    heading.setUnderline(true);
    Label20 = label(box, "Label20", QStringLiteral("Totals"), QPoint(112, 16));
    Label20->setFont(heading);
    Label16 = label(box, "Label16", QStringLiteral("Avarages"), QPoint(112, 68));
    Label16->setFont(heading);

    // Takes top directly because these rows are 16 pixels apart and split by a heading. The figure
    // ends at 268 and its check box spans 272 to 289, within the box's width of 297.
    const auto figureRow = [box](int top, const char *captionName, const QString &caption,
                                 const char *valueName, const char *checkName, Label *&captionLabel,
                                 Label *&value, QCheckBox *&check) {
        captionLabel = label(box, captionName, caption, QPoint(112, top));
        value = rightLabel(box, valueName, QString(), 268, top);
        value->setAccessibleDescription(caption);
        // Named once the totals and the averages are told apart.
        check = checkBox(box, checkName, QString(), QRect(272, top, 17, 17));
    };
    figureRow(34, "Label13", networthCaption, "TNWL", "TNWC", Label13, TNWL, TNWC);
    figureRow(50, "Label14", acresCaption, "TAcresL", "TAcresC", Label14, TAcresL, TAcresC);
    figureRow(86, "Label15", networthPerAcreCaption, "ANWperAcreL", "ANWperAcreC", Label15, ANWperAcreL,
              ANWperAcreC);
    figureRow(102, "Label17", networthCaption, "ANWL", "ANWC", Label17, ANWL, ANWC);
    figureRow(118, "Label18", acresCaption, "AAcresL", "AAcresC", Label18, AAcresL, AAcresC);
    figureRow(134, "Label19", fameCaption, "AFameL", "AFameC", Label19, AFameL, AFameC);
}

} // namespace kitwork
