#pragma once
// Mob entries: a whole squad in one row. The price is the model count times a
// price per model plus what the options add at constant prices of the mob's
// own (the wargear table is never consulted); column 1 is the count followed
// by the mob's name, and the equipment text is the mob's fixed base text
// followed by the options' pieces, in the order the options are given.

#include "catalogue/character.h"
#include "catalogue/layout.h"
#include "catalogue/rules.h"

#include <functional>
#include <vector>

namespace catalogue {

// One option of a mob: the boxes of controls it brings, what it adds to the
// price for a number of models, and the piece it adds to the equipment text.
struct MobOption {
    std::vector<BoxDecl> boxes;
    std::function<int(const EntryState &, int models)> points;
    std::function<QString(const EntryState &)> piece;
};

struct MobDecl {
    QString prefix;
    QStringList page;
    QString code;
    ModelCountRange models;           // the "Mobsize" count
    int perModel = 0;                 // price of one model before its options
    QString unit;                     // after the count in column 1: " Sluggaboyz"
    Profile profile;
    QString equipment;                // the base text of column 11
    std::vector<MobOption> options;   // in the order their pieces follow the base text
};

EntryDecl mobEntry(const MobDecl &mob);

// Where a mob's option boxes stand: mobBox(column, lines) of the shared layout.
using layout::mobBox;

// A counter of a mob: the control name after the prefix, its label, the price
// of each counted item and the piece it writes for a count.
struct MobCounter {
    QString suffix;
    QString caption;
    int cost = 0;
    std::function<QString(int)> piece;
};

// Counters in one box, each from 0 to `maximum`.
MobOption mobCounters(const QString &prefix, const QString &caption, QRect place, int maximum,
                      const std::vector<MobCounter> &counters);

// ", Big shoota" for one, ", 2 Big shootas" for more (see mobPiece).
std::function<QString(int)> countedPiece(const QString &item, const QString &plural = {});

// ", 1 Shootier", ", 2 Shootier": the count always written, no plural.
std::function<QString(int)> jobPiece(const QString &item);

// The "Heavy weapons" box: <prefix>WpnBS "Big shoota" 8 points, <prefix>WpnRL
// "Rokkit launcha" 5, <prefix>WpnB "Burna" 6, each from 0 to `maximum`.
MobOption heavyWeapons(const QString &prefix, int maximum, QRect place);

// "Frag" and "Krak" in the "Stikkbombz" box: 1 and 2 points more per model,
// written as one stikkbombz piece; where `tankbustaPerModel` is given,
// "Tankbusta" below them, as tankbustaBombz() prices and writes it.
MobOption stikkbombz(const QString &prefix, QRect place, int tankbustaPerModel = 0);

// "Tankbusta" alone in the "Stikkbombz" box: `perModel` points more per model
// and ", Tankbusta bombz".
MobOption tankbustaBombz(const QString &prefix, int perModel, QRect place);

// One heavy weapon for the whole mob, a radio group "Heavy weapon":
// "None", "Big shoota" 8, "Rokkit launcha" 5, "Burna" 6; None writes nothing.
MobOption heavyWeaponChoice(const QString &name, QRect place);

} // namespace catalogue
