// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The browser build's ties to its page (web/kitwork_page.js): the window
// fills the page's canvas, and what the program tells assistive tools
// reaches the page's accessibility tree, since Qt 6.4 has no bridge of its
// own there. Built only for the browser.

#include <QString>

class QWidget;

namespace kitwork {

// Makes the fonts the page brings (the desktop's faces) known to Qt, before
// any control asks for one.
void loadPageFonts();

// Hands every event assistive tools are told to the page: the focused
// control to the page's focus mirror, each announcement and error box to its
// live region. Call it before the window is made, so that it receives the
// events as the program's own layer has put them right.
void bridgeToPage();

// Puts the text on the browser's clipboard too; where the browser refuses
// (a page not served from a secure address, a permission denied), the page
// says so and how to copy the text by hand.
void copyForPage(const QString &text);

// The window as the page shows it: without a frame, at the canvas's corner;
// the page gives the canvas the window's size and title.
void fitToPage(QWidget *window);

// Lets the page hand the window what a browser keeps from the canvas: the
// text of its own text box (pasted or typed), its keys for the window's
// commands, taps; and answers whether leaving the page would lose any of
// the player's work. Tab stays in the window, as on the desktop. Call it
// once the window is made.
void takePageInput(QWidget *window);

} // namespace kitwork
