// Heavy Support: the Lootas, a mob whose looted weapons come from one of six
// armouries, each on a page of its own, and their Nob.
#include "catalogue/character.h"
#include "catalogue/entries.h"
#include "catalogue/wargearlists.h"

#include <algorithm>

namespace catalogue {

namespace {

// The captions of the pages the Lootas and their Nob stand on.
namespace pages {
constexpr const char *heavySupport = QT_TRANSLATE_NOOP("catalogue", "Heavy Support");
constexpr const char *lootas = QT_TRANSLATE_NOOP("catalogue", "Lootas");
constexpr const char *nob = QT_TRANSLATE_NOOP("catalogue", "Nob");
} // namespace pages

const QString kCount = QStringLiteral("HSLCount");
const QString kType = QStringLiteral("HSLType");
const QString kSnipers = QStringLiteral("HSLTypeSMSSnipers");

// One item of a looted-weapon control: what it adds to the price (so much, plus
// so much per model) and its piece of the equipment text (empty: none).
struct Option {
    QString item;
    int points = 0;
    int perModel = 0;
    QString piece = {};
};

enum class Shape {
    Radio,     // a radio group
    DropDown,  // a drop-down behind its label
    Counted,   // numbered drop-downs in one box, the same weapons counted together
    Snipers,   // the track bar sharing the mob between shootas and sniper rifles
    Check,     // a check box: its second option when ticked
};

struct WeaponControl {
    Shape shape;
    QString name;  // for counted drop-downs the stem, numbered from 1
    QString caption;
    std::vector<Option> options;
    QRect geometry;  // on the looted-weapon page
    int lists = 1;
    int columns = 1;

    QString listName(int i) const { return shape == Shape::Counted ? name + QString::number(i + 1) : name; }
};

struct LootedPage {
    QString name;
    QString caption;
    QString opening;  // the equipment text's start
    std::vector<WeaponControl> controls;
};

const std::vector<Option> &grenades()
{
    static const std::vector<Option> options{{QT_TRANSLATE_NOOP("catalogue", "None")},
                                             {QT_TRANSLATE_NOOP("catalogue", "Frag"), 0, 1, "Frag grenades"},
                                             {QT_TRANSLATE_NOOP("catalogue", "Krak"), 0, 2, "Krak grenades"},
                                             {QT_TRANSLATE_NOOP("catalogue", "Both"), 0, 3,
                                              "Frag & Krak grenades"}};
    return options;
}

// The pages in order. Places are in pixels on the page: the right-hand corner
// below 75 stays free for "Mobsize" and "Summary".
const std::vector<LootedPage> &lootedPages()
{
    static const std::vector<LootedPage> pages{
        {"HSLTypeSMT", QT_TRANSLATE_NOOP("catalogue", "SM Tactical"), "(SM Tactical) Shootas, ",
         {{Shape::Radio, "HSLTypeSMTSpecial", QT_TRANSLATE_NOOP("catalogue", "Special weapon"),
           {{QT_TRANSLATE_NOOP("catalogue", "None")},
            {QT_TRANSLATE_NOOP("catalogue", "Plasmagun"), 6, 0, "Plasma gun"},
            {QT_TRANSLATE_NOOP("catalogue", "Meltagun"), 10, 0, "Melta gun"},
            {QT_TRANSLATE_NOOP("catalogue", "Flamer"), 6, 0, "Flamer"}},
           QRect(0, 4, 100, 93)},
          {Shape::Radio, "HSLTypeSMTHeavy", QT_TRANSLATE_NOOP("catalogue", "Heavy weapon"),
           {{QT_TRANSLATE_NOOP("catalogue", "None")},
            {QT_TRANSLATE_NOOP("catalogue", "Heavy bolter"), 5, 0, "Heavy bolter"},
            {QT_TRANSLATE_NOOP("catalogue", "Missile launcher"), 10, 0, "Missile launcher"},
            {QT_TRANSLATE_NOOP("catalogue", "Lascannon"), 15, 0, "Lascannon"}},
           QRect(106, 4, 120, 93)},
          {Shape::DropDown, "HSLTypeSMTGrenades", QT_TRANSLATE_NOOP("catalogue", "Grenades"), grenades(),
           QRect(234, 8, 130, 21)}}},
        {"HSLTypeSMD", QT_TRANSLATE_NOOP("catalogue", "SM Devastator"), "(SM Devastator) Shootas, ",
         {{Shape::Counted, "HSLTypeSMDHeavy", QT_TRANSLATE_NOOP("catalogue", "Heavy weapons"),
           {{QT_TRANSLATE_NOOP("catalogue", "None")},
            {QT_TRANSLATE_NOOP("catalogue", "Heavy bolter"), 15, 0, "Heavy bolter"},
            {QT_TRANSLATE_NOOP("catalogue", "Missile launcher"), 20, 0, "Missile launcher"},
            {QT_TRANSLATE_NOOP("catalogue", "Lascannon"), 35, 0, "Lascannon"},
            {QT_TRANSLATE_NOOP("catalogue", "Multimelta"), 35, 0, "Multimelta"},
            {QT_TRANSLATE_NOOP("catalogue", "Plasma cannon"), 35, 0, "Plasmacannon"}},
           QRect(0, 4, 137, 117), 4}}},
        {"HSLTypeSMS", QT_TRANSLATE_NOOP("catalogue", "SM Scout"), "(SM Scout) ",
         {{Shape::Snipers, kSnipers, QT_TRANSLATE_NOOP("catalogue", "Sniper quantity"), {},
           QRect(0, 4, 110, 117)},
          {Shape::Radio, "HSLTypeSMSHeavy", QT_TRANSLATE_NOOP("catalogue", "Heavy weapon"),
           {{QT_TRANSLATE_NOOP("catalogue", "None")},
            {QT_TRANSLATE_NOOP("catalogue", "Heavy bolter"), 15, 0, "Heavy bolter"},
            {QT_TRANSLATE_NOOP("catalogue", "Autocannon"), 20, 0, "Autocannon"},
            {QT_TRANSLATE_NOOP("catalogue", "Missile launcher"), 20, 0, "Missile launcher"}},
           QRect(116, 4, 120, 93)},
          {Shape::DropDown, "HSLTypeSMSGrenades", QT_TRANSLATE_NOOP("catalogue", "Grenades"), grenades(),
           QRect(244, 8, 130, 21)}}},
        {"HSLTypeIGI", QT_TRANSLATE_NOOP("catalogue", "IG Infantry"), "(IG Infantry) Shootas, ",
         {{Shape::Radio, "HSLTypeIGISpecial", QT_TRANSLATE_NOOP("catalogue", "Special weapon"),
           {{QT_TRANSLATE_NOOP("catalogue", "None")},
            {QT_TRANSLATE_NOOP("catalogue", "Plasmagun"), 8, 0, "Plasmagun"},
            {QT_TRANSLATE_NOOP("catalogue", "Meltagun"), 8, 0, "Meltagun"},
            {QT_TRANSLATE_NOOP("catalogue", "Flamer"), 3, 0, "Flamer"},
            {QT_TRANSLATE_NOOP("catalogue", "Grenade l."), 8, 0, "Grenade launcher"}},
           QRect(0, 4, 100, 111)},
          {Shape::Radio, "HSLTypeIGIHeavy", QT_TRANSLATE_NOOP("catalogue", "Heavy weapon"),
           {{QT_TRANSLATE_NOOP("catalogue", "None")},
            {QT_TRANSLATE_NOOP("catalogue", "Heavy bolter"), 10, 0, "Heavy bolter"},
            {QT_TRANSLATE_NOOP("catalogue", "Missile launcher"), 15, 0, "Missile launcher"},
            {QT_TRANSLATE_NOOP("catalogue", "Lascannon"), 20, 0, "Lascannon"},
            {QT_TRANSLATE_NOOP("catalogue", "Autocannon"), 15, 0, "Autocannon"},
            {QT_TRANSLATE_NOOP("catalogue", "Mortar"), 15, 0, "Mortar"}},
           QRect(106, 4, 330, 57), 1, 3},
          {Shape::Check, "HSLTypeIGIFrag", QT_TRANSLATE_NOOP("catalogue", "Frag grenades"),
           {{""}, {"", 0, 1, "Frag grenades"}},
           QRect(114, 64, 110, 21)}}},
        {"HSLTypeIGF", QT_TRANSLATE_NOOP("catalogue", "IG Fire support"), "(IG Fire support) Shootas, ",
         {{Shape::Counted, "HSLTypeIGFHeavy", QT_TRANSLATE_NOOP("catalogue", "Heavy weapons"),
           {{QT_TRANSLATE_NOOP("catalogue", "None")},
            {QT_TRANSLATE_NOOP("catalogue", "Heavy bolter"), 15, 0, "Heavy bolter"},
            {QT_TRANSLATE_NOOP("catalogue", "Autocannon"), 25, 0, "Autocannon"}},
           QRect(0, 4, 137, 93), 3}}},
        {"HSLTypeIGA", QT_TRANSLATE_NOOP("catalogue", "IG Anti-tank"), "(IG Anti-tank) Shootas, ",
         {{Shape::Counted, "HSLTypeIGAHeavy", QT_TRANSLATE_NOOP("catalogue", "Heavy weapons"),
           {{QT_TRANSLATE_NOOP("catalogue", "None")},
            {QT_TRANSLATE_NOOP("catalogue", "Missile launcher"), 20, 0, "Missile launcher"},
            {QT_TRANSLATE_NOOP("catalogue", "Lascannon"), 30, 0, "Lascannon"}},
           QRect(0, 4, 137, 93), 3}}},
    };
    return pages;
}

QStringList choicesOf(const WeaponControl &control)
{
    return itemsOf(control.options, &Option::item);
}

std::vector<BoxDecl> boxesOf(const LootedPage &page)
{
    std::vector<BoxDecl> boxes;
    for (const WeaponControl &w : page.controls) {
        switch (w.shape) {
        case Shape::Radio:
            boxes.push_back(radioGroup(w.name, w.caption, choicesOf(w), w.geometry, w.columns));
            break;
        case Shape::DropDown:
            boxes.push_back(alone(dropDown(w.name, choicesOf(w), w.caption), w.geometry));
            break;
        case Shape::Counted: {
            std::vector<ControlDecl> lists;
            for (int i = 0; i < w.lists; ++i)
                lists.push_back(dropDown(w.listName(i), choicesOf(w)));
            boxes.push_back(box(w.caption, w.geometry, lists));
            break;
        }
        case Shape::Snipers:
            // Its maximum follows the model count (EntryDecl::ranges), from the start.
            boxes.push_back(box(w.caption, w.geometry,
                                {trackBar(w.name, 0, 0, 0,
                                          {QT_TRANSLATE_NOOP("catalogue", "Shootas"),
                                           QT_TRANSLATE_NOOP("catalogue", "Sniper rifles")})}));
            break;
        case Shape::Check:
            boxes.push_back(alone(checkBox(w.name, w.caption), w.geometry));
            break;
        }
        boxes.back().onPage = page.name;
    }
    return boxes;
}

// The page shown, or none if the index is out of reach.
const LootedPage *pageShown(const EntryState &state)
{
    const int index = state.value(kType);
    const std::vector<LootedPage> &pages = lootedPages();
    return index >= 0 && index < int(pages.size()) ? &pages[index] : nullptr;
}

// The option a list or check box stands on; the first where it stands on none.
const Option &chosen(const WeaponControl &control, int list, const EntryState &state)
{
    const int index = state.value(control.listName(list));  // a check box: 1 when ticked
    return index >= 0 && index < int(control.options.size()) ? control.options[index]
                                                             : control.options.front();
}

// Sniper rifles: never more than the mob has models, as the window keeps it.
int sniperCount(const EntryState &state)
{
    return std::clamp(state.value(kSnipers), 0, state.value(kCount));
}

// How the mob shares shootas and sniper rifles; p of n models carry a rifle.
QString sniperPiece(int p, int n)
{
    const QString shown = QString::number(n - p);
    if (p == 0)
        return QStringLiteral("Shootas, ");
    if (p == 1)
        return shown + QStringLiteral(" Shootas, Sniper rifle, ");
    if (p == n - 1)
        return QStringLiteral("Shoota, ") + QString::number(n - 1) + QStringLiteral(" Sniper rifles, ");
    if (p == n)
        return QStringLiteral("Sniper rifles, ");
    return shown + QStringLiteral(" Shootas, ") + QString::number(p) + QStringLiteral(" Sniper rifles, ");
}

int surcharge(const LootedPage &page, const EntryState &state, int n)
{
    int points = 0;
    for (const WeaponControl &w : page.controls) {
        if (w.shape == Shape::Snipers) {
            points += 5 * sniperCount(state);
            continue;
        }
        for (int i = 0; i < w.lists; ++i) {
            const Option &option = chosen(w, i, state);
            points += option.points + option.perModel * n;
        }
    }
    return points;
}

QString equipment(const LootedPage &page, const EntryState &state, int n)
{
    QString text = page.opening;
    for (const WeaponControl &w : page.controls) {
        if (w.shape == Shape::Snipers) {
            text += sniperPiece(sniperCount(state), n);
            continue;
        }
        if (w.shape != Shape::Counted) {
            const Option &option = chosen(w, 0, state);
            if (!option.piece.isEmpty())
                text += option.piece + QStringLiteral(", ");
            continue;
        }
        // The same weapon chosen in several lists is written once, with its count.
        for (int o = 1; o < int(w.options.size()); ++o) {
            int count = 0;
            for (int i = 0; i < w.lists; ++i)
                count += &chosen(w, i, state) == &w.options[o];
            const QString &piece = w.options[o].piece;
            if (count == 1)
                text += piece + QStringLiteral(", ");
            else if (count > 1)
                text += QString::number(count) + u' ' + pluralOf(piece) + QStringLiteral(", ");
        }
    }
    text.chop(2);
    return text;
}

int HSLCalc(const EntryState &state)
{
    const int n = state.value(kCount);
    const LootedPage *page = pageShown(state);
    return 10 * n + (page ? surcharge(*page, state, n) : 0);
}

armylist::Row HSLPasteClick(const EntryState &state)
{
    const int n = state.value(kCount);
    const LootedPage *page = pageShown(state);
    return makeRow(state.valueText(kCount) + QStringLiteral(" Lootas"),
                   changed(boyProfile(), {{Sv, "5+"}}),
                   page ? equipment(*page, state, n) : QString(), QStringLiteral("HS"));
}

EntryDecl lootas()
{
    EntryDecl decl;
    decl.prefix = QStringLiteral("HSL");
    decl.page = {pages::heavySupport, pages::lootas, pages::lootas};
    decl.code = QStringLiteral("HS");
    // Across the whole page; its pages leave the corner of "Mobsize" and "Summary" free.
    decl.boxes.push_back(alone(pageSet(kType, itemsOf(lootedPages(), &LootedPage::caption),
                                       itemsOf(lootedPages(), &LootedPage::name)),
                               QRect(8, 0, 441, 147)));
    for (const LootedPage &page : lootedPages())
        for (BoxDecl &b : boxesOf(page))
            decl.boxes.push_back(std::move(b));
    decl.boxes.push_back(mobsize(kCount, 4, 10, 5));
    decl.points = HSLCalc;
    decl.row = HSLPasteClick;
    // The sniper bar reaches as far as the mob has models.
    decl.ranges = [](const EntryState &state) {
        return std::vector<ControlRange>{{kSnipers, 0, state.value(kCount)}};
    };
    return decl;
}

} // namespace

std::vector<EntryDecl> lootasEntries()
{
    return {
        lootas(),
        characterEntry({.prefix = "HSLN", .page = {pages::heavySupport, pages::lootas, pages::nob},
                        .code = "hs",
                        .wargear = nobWargear(), .counters = {kAmmoRunt, kAttackSquig}, .base = 21,
                        .freeItems = {"Shoota"}, .unit = fixedUnit("- Nob"),
                        .profile = changed(nobProfile(), {{Sv, "5+"}}),
                        .modifiers = characterModifiers("6", "8", "8", "8"),
                        // The Nob's save starts at 5+.
                        .bonceSteps = {{"5+", "4+"}, {"4+", "3+"}}}),
    };
}

} // namespace catalogue
