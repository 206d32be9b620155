// The named characters: fixed equipment at a fixed cost, each in a box of its
// own on the "Special Characters" page, with only a "Paste" button.
#include "catalogue/entries.h"
#include "catalogue/layout.h"
#include "catalogue/rules.h"

namespace catalogue {

namespace {

// The table below fills these members by position, so their order here must match the order of the
// values there. The pointers refer to string literals, which live as long as the program.
struct NamedCharacter {
    const char *prefix;
    const char *name;  // shown in the box's caption and pasted as column 1
    int cost;          // shown in the box's caption and pasted as the row's cost
    QStringList description;
    Profile profile;
    const char *equipment;
    const char *code;
};

// `place` counts the boxes on the page along its rows, left to right.
EntryDecl namedCharacter(const NamedCharacter &c, int place)
{
    const QString name = QLatin1String(c.name);
    armylist::Row row = makeRow(name, c.profile, QLatin1String(c.equipment), QLatin1String(c.code));
    // makeRow leaves the cost column alone, so it is filled here. No points rule is set on the
    // declaration, and rowOf rewrites the cost only for an unframed entry with such a rule, so
    // this figure is the one that reaches the list.
    armylist::cell(row, armylist::kCostColumn) = QString::number(c.cost);

    EntryDecl decl;
    decl.prefix = QLatin1String(c.prefix);
    // QT_TRANSLATE_NOOP only marks the text for translation and leaves it as written. pageTree
    // compares these captions, so all characters must give the same one to share a page.
    decl.page = {QT_TRANSLATE_NOOP("catalogue", "Special Characters")};
    decl.code = QLatin1String(c.code);
    // The row is captured by value because the local one is gone once this function returns. The
    // state is ignored, so each paste gives the same row.
    decl.row = [row](const EntryState &) { return row; };
    decl.frame = EntryFrame{layout::namedCharacterBox(place), name, c.cost, c.description};
    return decl;
}

} // namespace

std::vector<EntryDecl> specialCharacterEntries()
{
    const QStringList bodyguard{QT_TRANSLATE_NOOP("catalogue", "May be accompanied by an Ork"),
                                QT_TRANSLATE_NOOP("catalogue", "Warboss bodyguard.")};
    const QStringList independent{QT_TRANSLATE_NOOP("catalogue", "Independent character")};
    // The order of the table is the order of the boxes: Ghazghkull gets place 0 and Gutzmek place
    // 5. The characters described as leader of a mob carry the code "e", the others "HQ".
    const NamedCharacter characters[] = {
        {"SCGhazghkull", QT_TRANSLATE_NOOP("catalogue", "Warlord Ghazghkull"), 226, bodyguard,
         {"6", "2", "5", "5", "3", "4", "4", "10", "2+"},
         "Iron gob, Bosspole, Mega armour, Mega boosta, Stikkbomb chucka, Adamantium skull, "
         "Kustom shoota",
         "HQ"},
        {"SCNazdreg", QT_TRANSLATE_NOOP("catalogue", "Warlord Nazdreg"), 186, bodyguard,
         {"5", "4", "5", "4", "3", "3", "4", "9", "2+"},
         "Bosspole, Mega armour, Mega boosta, Stikkbomb chucka, Kustom blast-x", "HQ"},
        {"SCZagstruk", QT_TRANSLATE_NOOP("catalogue", "Boss Zagstruk"), 55,
         {QT_TRANSLATE_NOOP("catalogue", "Must be the leader of a mob of"),
          QT_TRANSLATE_NOOP("catalogue", "Ork Stormboyz.")},
         {"4", "2", "4", "4", "2", "3", "3", "8", "6+"},
         "Jump pack, Choppa, Tankbusta bombz, Frag stikkbombz, Kustom slugga", "e"},
        {"SCGrotsnik", QT_TRANSLATE_NOOP("catalogue", "Mad Dok Grotsnik"), 96, independent,
         {"4", "2", "4", "5", "2", "3", "3", "7", "3+"},
         "Power claw, slugga, 'Eavy armour, Cybork body, Bionik bonce, Bionik arm, Dok's tools",
         "HQ"},
        {"SCSnikrot", QT_TRANSLATE_NOOP("catalogue", "Boss Snikrot"), 45,
         {QT_TRANSLATE_NOOP("catalogue", "Must be the leader of a mob of"),
          QT_TRANSLATE_NOOP("catalogue", "Ork Kommandos.")},
         {"4", "2", "4", "4", "2", "4", "3", "7", "6+"},
         "Choppa, Slugga, Tankbusta bombz, Frag stikkbombz", "e"},
        {"SCGutzmek", QT_TRANSLATE_NOOP("catalogue", "Wazzdakka Gutzmek"), 75, independent,
         {"4", "2", "4", "5", "2", "3", "3", "7", "5+"},
         "Twin autocannon, Kustom blasta, Power claw", "HQ"},
    };

    std::vector<EntryDecl> entries;
    int place = 0;
    // The place is passed before it is raised, so the first box is 0 and no place is skipped or
    // used twice.
    for (const NamedCharacter &c : characters)
        entries.push_back(namedCharacter(c, place++));
    return entries;
}

} // namespace catalogue
