#pragma once
// Finding an entry or a piece of wargear by typing part of its name. The index
// is read from the entries' declarations the first time it is asked for, so
// that start-up does not pay for it; matching ignores case, apostrophes and
// accents, and ranks a name that starts with what was typed before one in
// which only a word does, and that before one that merely contains it.

#include "catalogue/entry.h"

#include <QString>

#include <vector>

namespace catalogue {

// One line of what matches: an entry, or an item that one entry offers.
struct FindHit {
    const EntryDecl *entry = nullptr;
    QString control;  // the control that offers the item; empty for the entry itself
    QString item;     // the item as declared; empty for the entry itself
    int index = -1;   // the item's place among the control's items; -1 for a counter's or check box's own label

    bool isEntry() const { return control.isEmpty(); }
    // As the list of matches shows it: "Lootas — Heavy Support › Lootas",
    // "Kustom force field — HQ › Big Mek".
    QString text() const;
};

// What a user calls an entry: the character a framed entry stands for, else
// its page's caption ("Lootas").
QString entryName(const EntryDecl &entry);
// The pages above the entry's own: "Heavy Support › Lootas".
QString entryPlace(const EntryDecl &entry);
// The entry's whole path, its own caption left out where it repeats the page
// above it: "HQ › Big Mek", "HQ › Warboss › Nob(s)".
QString entryPath(const EntryDecl &entry);

class FindIndex
{
public:
    // The index of every entry of the catalogue, built on first use.
    static const FindIndex &catalogue();
    explicit FindIndex(const std::vector<EntryDecl> &entries);

    // What `typed` matches, best first, at most `limit` lines; nothing for an
    // empty or blank text.
    std::vector<FindHit> match(const QString &typed, int limit = 200) const;

    // The text as matching sees it: lower case, no apostrophes, no accents,
    // blanks made single.
    static QString fold(const QString &text);

private:
    // One name the index knows, with every line it stands for.
    struct Name {
        QString folded;
        QString wordStarts;  // a blank, then the folded name: " " + a word's start finds it
        bool entry = false;
        std::vector<FindHit> hits;
    };
    void add(const QString &shown, FindHit hit);

    std::vector<Name> names_;
};

} // namespace catalogue
