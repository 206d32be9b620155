#pragma once
// The sheet's first-line rule as it was before long texts were bounded: the
// reference that the bounded rule must still agree with.

#include <QString>

#include <functional>

namespace sheettesting {

// The first line as it was found before long texts were bounded: the whole
// paragraph measured, then every break point from the start.
inline QString wholeTextFirstLine(const QString &text, qreal width, const std::function<qreal(const QString &)> &measure)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
        ++end;
    const QString line = text.left(end);
    if (measure(line) <= width)
        return line;
    QString best;
    for (qsizetype i = 1; i < line.size(); ++i) {
        if (line[i] != u' ' || line[i - 1] == u' ')
            continue;
        const QString candidate = line.left(i);
        if (measure(candidate) > width)
            break;
        best = candidate;
    }
    if (!best.trimmed().isEmpty())
        return best;
    qsizetype wordStart = 0;
    while (wordStart < line.size() && line[wordStart] == u' ')
        ++wordStart;
    const qsizetype wordEnd = line.indexOf(u' ', wordStart);
    return wordEnd < 0 ? line : line.left(wordEnd);
}

// `piece` repeated to exactly `length` characters: a long cell text.
inline QString repeated(const QString &piece, int length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

} // namespace sheettesting
