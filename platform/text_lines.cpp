// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/text_lines.h"

#include "platform/errors.h"

namespace kitwork {

// Splits text into lines and keeps them in a list that is edited by zero-based index and joined
// again with line feeds. The list keeps at least one line, which the constructors provide and
// removal preserves. Indexes outside it are ignored or read as empty, whereas charAt counts from 1
// and throws.
QChar charAt(QStringView line, int n)
{
    if (n < 1 || n > line.size())
        throw RangeError();
    return line[n - 1];
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) ||
            c == QChar(0xfdd1)) {
            lines.append(text.mid(start, i - start).toString());
            // A CR LF pair is one break; otherwise "a\r\nb" would gain an empty line.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    // Runs even with nothing left: "a\n" gives "a" and "", and empty text gives one empty line.
    lines.append(text.mid(start).toString());
    return lines;
}

StringLines::StringLines() : m_lines{QString()} {}

StringLines::StringLines(QStringView text) : m_lines(splitLines(text)) {}

StringLines::StringLines(QStringList lines) : m_lines(std::move(lines))
{
    if (m_lines.isEmpty())
        m_lines.append(QString());
}

int StringLines::count() const
{
    return int(m_lines.size());
}

QString StringLines::line(int n) const
{
    return n >= 0 && n < m_lines.size() ? m_lines[n] : QString();
}

void StringLines::replace(int n, const QString &text)
{
    if (n >= 0 && n < m_lines.size())
        m_lines[n] = text;
}

void StringLines::remove(int n)
{
    if (n < 0 || n >= m_lines.size())
        return;
    if (n == m_lines.size() - 1)
        m_lines[n].clear();
    else
        m_lines.removeAt(n);
}

QString StringLines::text() const
{
    return m_lines.join(u'\n');
}

} // namespace kitwork
