/*
 * Turns the choices made for a unit into the texts of its row. Equipment comes in two shapes:
 * character and vehicle texts end each piece with ", " and cut the last one, while mob pieces
 * begin with ", " so they can follow a base text. Profiles start from shared constants, are
 * copied, and are then altered by the ticked items. makeRow puts the finished parts into their
 * columns.
 */
#include "catalogue/rules.h"

namespace catalogue {

Profile profileOf(const char *ws, const char *bs, const char *s, const char *t, const char *w,
                  const char *i, const char *a, const char *ld, const char *sv)
{
    return {ws, bs, s, t, w, i, a, ld, sv};
}

const Profile &vehicleProfile()
{
    static const Profile profile = profileOf("-", "2", "-", "-", "-", "-", "-", "-", "-");
    return profile;
}

const Profile &boyProfile()
{
    static const Profile profile = profileOf("4", "2", "3", "4", "1", "2", "2", "7", "6+");
    return profile;
}

const Profile &nobProfile()
{
    static const Profile profile = profileOf("4", "2", "4", "4", "2", "3", "3", "7", "6+");
    return profile;
}

// The profile is taken by value, so changing it leaves the shared boyProfile() and nobProfile()
// untouched.
Profile changed(Profile profile, std::initializer_list<std::pair<ProfileColumn, const char *>> changes)
{
    for (const auto &[column, text] : changes)
        profile[column] = QString::fromLatin1(text);
    return profile;
}

armylist::Row makeRow(const QString &unit, const Profile &profile, const QString &equipment,
                  const QString &code)
{
    armylist::Row row;
    armylist::cell(row, armylist::kNameColumn) = unit;
    // Index 0 (WS) goes to column 2 and index 8 (Sv) to column 10.
    for (int i = 0; i < int(profile.size()); ++i)
        armylist::cell(row, 2 + i) = profile[i];
    armylist::cell(row, armylist::kEquipmentColumn) = equipment;
    armylist::cell(row, armylist::kCodeColumn) = code;
    return row;
}

QString pluralOf(const QString &item)
{
    // Only the last letter is looked at; a mob item whose plural follows neither form needs its
    // own `plural` in mobPiece.
    if (item.endsWith(u'y'))
        return item.chopped(1) + QStringLiteral("ies");
    return item + u's';
}

namespace {

QString cutLastSeparator(QString text)
{
    // Cuts two characters without checking what they are, so a text that isn't empty must end in
    // ", ".
    if (!text.isEmpty())
        text.chop(2);
    return text;
}

void appendCounted(QString &text, const std::vector<Counted> &counters)
{
    for (const auto &[item, count] : counters) {
        if (count == 1)
            text += item + QStringLiteral(", ");
        else if (count > 1)
            text += QString::number(count) + u' ' + pluralOf(item) + QStringLiteral(", ");
    }
}

} // namespace

QString characterEquipment(const QStringList &ticked, const std::vector<Counted> &counters)
{
    QString text;
    for (const QString &item : ticked)
        text += item + QStringLiteral(", ");
    appendCounted(text, counters);
    return cutLastSeparator(text);
}

// A single item is written without its number, and a count of 0 or less adds nothing, not even the
// separator.
QString mobPiece(const QString &item, int count, const QString &plural)
{
    if (count <= 0)
        return {};
    if (count == 1)
        return QStringLiteral(", ") + item;
    return QStringLiteral(", ") + QString::number(count) + u' ' +
           (plural.isEmpty() ? pluralOf(item) : plural);
}

QString stikkbombzPiece(bool frag, bool krak)
{
    if (frag && krak)
        return QStringLiteral(", Frag & Krak stikkbombz");
    if (frag)
        return QStringLiteral(", Frag stikkbombz");
    if (krak)
        return QStringLiteral(", Krak stikkbombz");
    return {};
}

QString vehicleEquipment(const QString &armour, const QString &weapon,
                         const std::vector<Counted> &counters, const QStringList &upgrades)
{
    // Both pieces are joined as they come. Each one that isn't empty must bring its own ", ", or
    // the final cut would take two letters of the weapon when nothing follows it.
    QString text = armour + weapon;
    appendCounted(text, counters);
    for (const QString &upgrade : upgrades)
        text += upgrade + QStringLiteral(", ");
    return cutLastSeparator(text);
}

const SaveSteps &standardBonceSteps()
{
    static const SaveSteps steps{{QStringLiteral("6+"), QStringLiteral("5+")},
                                 {QStringLiteral("4+"), QStringLiteral("3+")}};
    return steps;
}

Modifiers characterModifiers(const QString &ugeChoppaS, const QString &powerClawS,
                             const QString &megaArmourS, const QString &bigHornsLd)
{
    Modifiers modifiers{{QStringLiteral("'Eavy armour"), Sv, QStringLiteral("4+")},
                        {QStringLiteral("'Uge choppa"), S, ugeChoppaS},
                        {QStringLiteral("Power claw"), S, powerClawS}};
    // A modifier sets one column, so Mega armour needs two. Without a strength text both are left
    // out, the 2+ save included.
    if (!megaArmourS.isEmpty()) {
        modifiers.push_back({QStringLiteral("Mega armour"), Sv, QStringLiteral("2+")});
        modifiers.push_back({QStringLiteral("Mega armour"), S, megaArmourS});
    }
    if (!bigHornsLd.isEmpty())
        modifiers.push_back({QStringLiteral("Big horns/iron gob"), Ld, bigHornsLd});
    return modifiers;
}

Profile modifiedProfile(Profile profile, const QStringList &ticked, const Modifiers &modifiers,
                        const SaveSteps &bonceSteps)
{
    // The bonce is only noted here and applied after the loop, so its place among the ticked items
    // doesn't matter. 'Eavy armour sets 4+ and the bonce then makes it 3+; a 2+ save matches no
    // standard step and stays.
    bool bonce = false;
    for (const QString &item : ticked) {
        // The search goes on after a match because one item may have several modifiers.
        for (const Modifier &m : modifiers)
            if (m.item == item)
                profile[m.column] = m.text;
        if (item == QLatin1String("Bionik bonce"))
            bonce = true;
    }
    if (bonce) {
        for (const auto &[from, to] : bonceSteps) {
            if (profile[Sv] == from) {
                profile[Sv] = to;
                // Stops after one step; otherwise a table with both 6+ to 5+ and 5+ to 4+ would
                // improve the save twice.
                break;
            }
        }
    }
    return profile;
}

QString primaryOrSecondaryCode(const QString &choice, const QString &upperCode)
{
    // Any choice other than the exact text "Secondary" gives the code unchanged; "Secondary" turns
    // "HQ" into "hq".
    return choice == QLatin1String("Secondary") ? upperCode.toLower() : upperCode;
}

} // namespace catalogue
