/*
 * Bounds the layout of long lines by measuring doubling prefixes.
 */
#include "armylist/celltext.h"

namespace armylist {

qsizetype reachingLength(QStringView line, qreal limit, const std::function<qreal(QStringView)> &measure)
{
    for (qsizetype probe = kFirstMeasuredLength; probe < line.size(); probe *= 2) {
        // The extra character completes the pair; probe < line.size() guarantees it exists.
        if (measure(line.first(probe)) > limit)
            return line[probe - 1].isHighSurrogate() ? probe + 1 : probe;
    }
    return line.size();
}

} // namespace armylist
