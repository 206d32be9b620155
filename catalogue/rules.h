#pragma once
// What the catalogue entries share: the three ways of writing the equipment
// text, the counter pieces, the profiles and their modifiers, the
// "Primary"/"Secondary" choice, and the item lists read from tables.

#include "catalogue/entry.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace catalogue {

// WS, BS, S, T, W, I, A, Ld, Sv: columns 2 to 10 of a row.
using Profile = std::array<QString, 9>;
enum ProfileColumn { WS, BS, S, T, W, I, A, Ld, Sv };

// A profile from its nine texts, WS to Sv.
Profile profileOf(const char *ws, const char *bs, const char *s, const char *t, const char *w,
                  const char *i, const char *a, const char *ld, const char *sv);

// A vehicle's profile: a dash in every column but BS, which is "2".
const Profile &vehicleProfile();

// The profiles most mobs and their leaders start from, both with a 6+ save.
const Profile &boyProfile();  // 4 2 3 4 1 2 2 7 6+
const Profile &nobProfile();  // 4 2 4 4 2 3 3 7 6+

// A profile with some columns changed: changed(nobProfile(), {{Sv, "5+"}}).
Profile changed(Profile profile, std::initializer_list<std::pair<ProfileColumn, const char *>> changes);

// The items a table of choices offers, in its order: each row's `field`.
template <typename Rows, typename Field>
QStringList itemsOf(const Rows &rows, Field field)
{
    QStringList items;
    for (const auto &row : rows)
        items << QString(std::invoke(field, row));
    return items;
}

// A row from its parts; column 12 is left to the paste, which writes the points field.
armylist::Row makeRow(const QString &unit, const Profile &profile, const QString &equipment,
                  const QString &code);

// The plural of a counted item: "Ammo runt" -> "Ammo runts", "Grot orderly" -> "Grot orderlies".
QString pluralOf(const QString &item);

// A counted item with its count.
using Counted = std::pair<QString, int>;

// Character style: "item, " per ticked item and per counter ("Ammo runt, " or
// "2 Ammo runts, "), with the final ", " cut.
QString characterEquipment(const QStringList &ticked, const std::vector<Counted> &counters);

// Mob style: nothing for 0, ", Big shoota" for 1, ", 2 Big shootas" for more.
QString mobPiece(const QString &item, int count, const QString &plural = {});

// The stikkbombz a mob carries: ", Frag & Krak stikkbombz", ", Frag stikkbombz",
// ", Krak stikkbombz" or nothing.
QString stikkbombzPiece(bool frag, bool krak);

// Vehicle style: the armour piece, the weapon piece, counted pieces in the
// character form, then each ticked upgrade; the final ", " cut.
QString vehicleEquipment(const QString &armour, const QString &weapon,
                         const std::vector<Counted> &counters, const QStringList &upgrades);

// Profile modifiers: each ticked item, in list order, sets columns to texts (a
// later item overriding an earlier one); "Bionik bonce" then improves the save
// one step.
struct Modifier {
    QString item;
    ProfileColumn column;
    QString text;
};
using Modifiers = std::vector<Modifier>;
using SaveSteps = std::vector<std::pair<QString, QString>>;  // from, to
const SaveSteps &standardBonceSteps();  // "6+" -> "5+", "4+" -> "3+"

// The usual character modifiers: "'Eavy armour" Sv "4+"; "'Uge choppa" and
// "Power claw" set S; "Mega armour" Sv "2+" and S; "Big horns/iron gob" Ld.
// An empty text leaves that rule out.
Modifiers characterModifiers(const QString &ugeChoppaS, const QString &powerClawS,
                             const QString &megaArmourS = {}, const QString &bigHornsLd = {});

Profile modifiedProfile(Profile profile, const QStringList &ticked, const Modifiers &modifiers,
                        const SaveSteps &bonceSteps = standardBonceSteps());

// "Primary" gives the upper-case category code, "Secondary" the lower-case one.
QString primaryOrSecondaryCode(const QString &choice, const QString &upperCode);

} // namespace catalogue
