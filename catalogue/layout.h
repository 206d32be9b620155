#pragma once
// The catalogue's shared layout, in pixels, written once: where the boxes that
// many entries have stand on an entry's page ("Equipment" or "Vehicle
// upgrades", "Special equipment", a mob's option boxes, "Mobsize", "Summary",
// the notes, a named character's box), and where their contents stand inside
// them. A box that only one entry has is placed in that entry's declaration.

#include <QMargins>
#include <QRect>

namespace catalogue::layout {

// --- inside a box ---------------------------------------------------------
// A box's caption sits on its frame line, so its first line of controls
// starts below it; lines are 21 pixels high and 24 apart, between margins.
inline constexpr int kMargin = 8;
inline constexpr int kFirstLine = 16;
inline constexpr int kLineStep = 24;
inline constexpr int kLineHeight = 21;

// A box at (left, top) that holds `lines` lines.
constexpr QRect linesBox(int left, int top, int width, int lines)
{
    return QRect(left, top, width, kLineHeight + kLineStep * lines);
}

// Line `line` (from 0) of a box `width` wide, in the box's coordinates.
constexpr QRect lineIn(int width, int line)
{
    return QRect(kMargin, kFirstLine + kLineStep * line, width - 2 * kMargin, kLineHeight);
}

// --- the boxes on an entry's page -------------------------------------------

// The check list's box at the top left; the list fills it within these margins.
inline constexpr QRect kListBox{8, 0, 169, 141};
inline constexpr QMargins kListMargins{8, 16, 8, 9};

// "Special equipment": a character's counters, one a line, right of the list.
constexpr QRect specialEquipmentBox(int lines)
{
    return linesBox(184, 0, 137, lines);
}

// A mob's option boxes: columns 137 wide from the left edge, above "Mobsize" and "Summary".
constexpr QRect mobBox(int column, int lines)
{
    return linesBox(8 + 144 * column, 0, 137, lines);
}

// "Mobsize" at the bottom, left of "Summary"; the model count alone in it.
inline constexpr QRect kMobsizeBox{264, 96, 57, 45};
inline constexpr QRect kModelCount{8, 16, 40, 21};

// "Summary" at the bottom right: the label "Points", the points field and "Paste".
inline constexpr QRect kSummaryBox{328, 96, 121, 45};
inline constexpr QRect kPointsLabel{6, 19, 34, 15};
inline constexpr QRect kPointsField{40, 16, 33, 21};
inline constexpr QRect kSummaryPaste{78, 16, 37, 21};

// Lines of information at the top of a page, above every box.
inline constexpr int kNoteHeight = 14;
constexpr QRect noteLine(int line)
{
    return QRect(8, 2 + kNoteHeight * line, 449, kNoteHeight);
}

// The top of a box that stands below `notes` lines of notes.
constexpr int belowNotes(int notes)
{
    return notes == 0 ? 0 : 6 + kNoteHeight * notes;
}

// --- the named characters' page -----------------------------------------------

// Two columns of three boxes; `place` counts along the rows, left to right.
constexpr QRect namedCharacterBox(int place)
{
    return QRect(place % 2 == 0 ? 8 : 240, 68 * (place / 2), 225, 61);
}

// Line `line` of a description of `lines` lines, at the box's left; a single
// line stands lower, level with "Paste".
constexpr QRect descriptionLine(int lines, int line)
{
    return QRect(8, (lines == 1 ? 28 : 20) + 16 * line - 2, 158, 15);
}

// "Paste" in a small box of its own at the box's right.
inline constexpr QRect kCharacterPasteBox{168, 8, 49, 45};
inline constexpr QRect kCharacterPaste{6, 16, 37, 21};

} // namespace catalogue::layout
