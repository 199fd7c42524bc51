// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace kitwork {

class Memo;

// Our accessible interface of a one-line field (see accessible_fields.cpp).
QAccessibleInterface *lineEditAccessible(QLineEdit *edit);

// Our accessible interface of a memo (see accessible_memo.cpp).
QAccessibleInterface *memoAccessible(Memo *memo);

} // namespace kitwork
