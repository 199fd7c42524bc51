// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The form of the title page, the CB Converter page and the SoM page.

#include "app/art/title_art.h"
#include "app/window/Unit1.h"
#include "app/window/form_support.h"

#include <QFrame>

namespace kitwork {

using namespace form;

// Builds the controls of three pages, one method for each, as children of page widgets that must
// already exist. Each method keeps its controls in TForm1 members, while the Qt parent owns and
// deletes them. The title page is made of pictures with accessible texts, and the other two pair a
// paste field with buttons. The CB Converter page also holds hidden controls that carry data
// rather than serve the user.
void TForm1::createMainPage()
{
    QWidget *p = FirstPage;
    LogoVestara = named(new TitleArt(TitlePicture::Vestaran, p), "LogoVestara", tr("Vestaran"));
    LogoVestara->setAccessibleDescription(tr("The program's name in outlined white-to-blue letters"));
    LogoVestara->setGeometry(48, 64, 251, 49);

    Panel1 = named(new EmblemPanel(p), "Panel1", tr("Castle emblem"));
    Panel1->setAccessibleDescription(tr("A white castle with a red flag under a blue sky"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    // The frame is 2 pixels wide on each side, which leaves 66 - 2 * 2 = 62 pixels inside.
    // Logobild fills exactly that area, so a change to the line width or the size must be carried
    // over to it.
    Panel1->setGeometry(48, 136, 66, 66);
    // The picture copies the panel's name and description, so both must be set on Panel1 first.
    Logobild = named(new TitleArt(TitlePicture::Castle, Panel1), "Logobild", Panel1->accessibleName());
    Logobild->setAccessibleDescription(Panel1->accessibleDescription());
    Logobild->setGeometry(2, 2, 62, 62);

    LogoKitwork = named(new TitleArt(TitlePicture::Kitwork, p), "LogoKitwork", tr("Kitwork"));
    // Read back from LogoVestara, which must have been described before this point.
    LogoKitwork->setAccessibleDescription(LogoVestara->accessibleDescription());
    LogoKitwork->setGeometry(168, 144, 308, 51);

    LogoText =
        named(new TitleArt(TitlePicture::Slogan, p), "LogoText", titlePictureText(TitlePicture::Slogan));
    LogoText->setAccessibleDescription(tr("The program's slogan"));
    LogoText->setGeometry(39, 232, 445, 33);

    MainText = label(p, "MainText", QStringLiteral("Bug reports and suggestions : kitwork@vestaran.example"),
                     QPoint(156, 304));
}

void TForm1::createCBPage()
{
    QWidget *p = CBConverter;
    Label22 = label(p, "Label22", QStringLiteral("Paste your CB here"), QPoint(16, 12));
    Label22->setFont(arialBold(16));

    // Word wrap is off, so a long pasted line stays on one row.
    CB = memo(p, "CB", QRect(16, 40, 313, 241), false, tr("CB report"));

    Button1 = button(p, "Button1", QStringLiteral("Convert to forumtext"), QRect(344, 40, 161, 25));
    Button2 = button(p, "Button2", QString::fromLatin1(sendToCalculatorCaption), QRect(344, 72, 161, 25));

    PasteCheck =
        checkBox(p, "PasteCheck", QStringLiteral("Autopaste from clipboard"), QRect(344, 112, 161, 17));
    ClipCheck = checkBox(p, "ClipCheck", QStringLiteral("Autocopy to clipboard"), QRect(344, 136, 161, 17));
    // The caption stands to the left of the box.
    PasteCheck->setLayoutDirection(Qt::RightToLeft);
    ClipCheck->setLayoutDirection(Qt::RightToLeft);

    // The conversion's working storage: never shown.
    Fin = memo(p, "Fin", QRect(488, 264, 17, 17), false, tr("Work area"));
    Fin->setLines(QStringList(30, QString()));
    // Turning undo off also drops any history, so rewriting these lines does not pile up undo
    // steps.
    Fin->setUndoRedoEnabled(false);
    Fin->hide();
    Edit1 = edit(p, "Edit1", QStringLiteral("Edit1"), QRect(464, 264, 17, 21), tr("Scratch field"));
    Edit1->hide();
    Button4 = button(p, "Button4", QStringLiteral("Button4"), QRect(344, 232, 75, 25));
    Button4->hide();
}

// The paste field ends at 8 + 369 = 377, which leaves 7 pixels before the button at 384.
void TForm1::createSoMPage()
{
    QWidget *p = SoMSheet;
    SoM = memo(p, "SoM", QRect(8, 16, 369, 113), false, tr("Military report"));
    SendSoMToCalc =
        button(p, "SendSoMToCalc", QString::fromLatin1(sendToCalculatorCaption), QRect(384, 16, 129, 25));
}

} // namespace kitwork
