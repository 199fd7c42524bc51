// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "kingdom/kingdom_table.h"

#include <QString>

namespace kitwork {

class TextLines;

// Reading a pasted kingdom page into the table. The page lists five blocks of
// N lines each (names, races, acres, networth, fame), one line per province.
//
// convertKingdomPage is the Kingdom page's whole rule; the steps below it are
// its parts, public for their own tests. A failing step throws and leaves the
// table exactly as the steps before it (and its own completed rows) wrote it,
// with `stage` saying how far it got; nothing is undone.

// The whole conversion, in this order: clear the table; read the page
// (readKingdomPage, stage Read); average the fame (stage Averaged); rank the
// provinces three ways (Sortera, SorteraNW, SorteraAcres; stage Ranked).
void convertKingdomPage(const TextLines &page, KingdomTable &table);

// Finds N, reads every block and fills slots 0..N with acres, networth,
// their totals and networth per acre. Expects a cleared table. Reads only the
// first 5N lines, however long the paste is.
//  - "Range check error" for a line too short for a character it must read;
//  - "Floating point division by zero" / "Invalid floating point operation"
//    for a slot whose acres are 0;
//  - KitError tooManyProvincesMessage() for a page of more than 25
//    provinces, found before anything is read into the cleared table.
void readKingdomPage(const TextLines &page, KingdomTable &table);

// The individual steps of readKingdomPage, in the order it runs them.
int findProvinceCount(const TextLines &page);
void readNames(const TextLines &page, KingdomTable &table);
void readRaces(const TextLines &page, KingdomTable &table);
void readAcres(const TextLines &page, KingdomTable &table);
void readNetworth(const TextLines &page, KingdomTable &table);
void readFame(const TextLines &page, KingdomTable &table);
// Sum of the values in slots 1..NrProv that are not the dead marker, each
// partial sum held in single precision.
float livingTotal(const KingdomTable::PerSlot<float> &values, int nrProv);
void computeNWperAcre(KingdomTable &table);

// Replaces the fame sum in slot 0 by the average over the living provinces:
// "Division by zero" when every province is dead (slot 0 then keeps the sum).
void averageFame(KingdomTable &table);

// The message of a page with more than the table's 25 provinces.
QString tooManyProvincesMessage();

} // namespace kitwork
