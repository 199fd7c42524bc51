// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Any pasted text converts into forum text or stops with one of our errors;
// it never crashes, hangs or leaves the records in an impossible state.

#include "cb/cb_convert.h"
#include "platform/errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kitwork;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StringLines memo(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    CBForumWork work;
    CBSummary summary;
    const int pastedLines = memo.count();
    try {
        convertCBReport(memo, summary, work);
    } catch (const KitError &) {
        check(memo.count() == pastedLines);
        return 0;
    }
    check(isRace(summary.CBRace));
    check(work.lines.size() == CBForumLines);
    writeForumText(StringLines(work.lines), memo);
    check(memo.count() == CBForumLines || memo.count() == pastedLines - 100);
    check(memo.line(0).size() <= 51);
    check(memo.line(16).startsWith(QStringLiteral("Total defence points ")));
    check(memo.line(17).startsWith(QStringLiteral("Total offence points ")));
    return 0;
}
