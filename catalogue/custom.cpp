// Custom: units outside the regular choices, the Boarboyz with their Nob and
// the Weirdboy.
#include "catalogue/character.h"
#include "catalogue/entries.h"
#include "catalogue/wargearlists.h"

namespace catalogue {

namespace {

// The captions of the pages the custom entries stand on.
namespace pages {
constexpr const char *custom = QT_TRANSLATE_NOOP("catalogue", "Custom");
constexpr const char *boarboyz = QT_TRANSLATE_NOOP("catalogue", "Boarboyz");
constexpr const char *weirdboy = QT_TRANSLATE_NOOP("catalogue", "Weirdboy");
constexpr const char *nob = QT_TRANSLATE_NOOP("catalogue", "Nob");
} // namespace pages

EntryDecl boarboyz()
{
    const QString count = QStringLiteral("CUBBCount");
    const QString frag = QStringLiteral("CUBBFrag");
    const QString krak = QStringLiteral("CUBBKrak");

    EntryDecl decl;
    decl.prefix = QStringLiteral("CUBB");
    decl.page = {pages::custom, pages::boarboyz, pages::boarboyz};
    decl.code = QStringLiteral("FA");
    decl.boxes = {
        // At the top left, below the page's note.
        box(QT_TRANSLATE_NOOP("catalogue", "Stikkbombz"), QRect(8, 24, 121, 69),
            {checkBox(frag, QT_TRANSLATE_NOOP("catalogue", "Frag")),
             checkBox(krak, QT_TRANSLATE_NOOP("catalogue", "Krak"))},
            QStringLiteral("CUBBBombz")),
        mobsize(count, 2, 10, 5),
    };
    decl.notes = {QT_TRANSLATE_NOOP("catalogue", "The Boarboyz are armed with a slugga and a choppa.")};
    decl.points = [=](const EntryState &state) {
        return state.value(count) * (15 + (state.checked(frag) ? 1 : 0) + (state.checked(krak) ? 2 : 0));
    };
    decl.row = [=](const EntryState &state) {
        return makeRow(state.valueText(count) + QStringLiteral(" Boarboyz"),
                       changed(boyProfile(), {{Sv, "4+"}}),
                       QStringLiteral("Choppa, Slugga") +
                           stikkbombzPiece(state.checked(frag), state.checked(krak)),
                       QStringLiteral("FA"));
    };
    return decl;
}

// A fixed price and a fixed row; the page only tells what the Weirdboy may do.
EntryDecl weirdboy()
{
    EntryDecl decl;
    decl.prefix = QStringLiteral("CUWB");
    decl.page = {pages::custom, pages::weirdboy, pages::weirdboy};
    decl.code = QStringLiteral("cu");
    decl.notes = {QT_TRANSLATE_NOOP("catalogue", "The Weirdboy is only armed with the psychic power "
                                                 "\"Stomp\" and must always join another"),
                  QT_TRANSLATE_NOOP("catalogue",
                                    "mob. You may never include more than 2 Weirdboyz in one army.")};
    decl.points = [](const EntryState &) { return 40; };
    decl.row = [](const EntryState &) {
        return makeRow(QStringLiteral("- Weirdboy"), profileOf("3", "2", "3", "4", "1", "2", "1", "7", "6+"),
                       QStringLiteral("Psychic Stomp (Range:Guess24\" Str:5 AP:3 Assault1 Blast)"),
                       QStringLiteral("cu"));
    };
    return decl;
}

} // namespace

std::vector<EntryDecl> customEntries()
{
    return {
        boarboyz(),
        // His slugga, choppa and 'eavy armour come with the mob: ticking them costs nothing.
        characterEntry({.prefix = "CUBBN", .page = {pages::custom, pages::boarboyz, pages::nob}, .code = "fa",
                        .wargear = shortNobWargear(), .counters = {}, .base = 37,
                        .freeItems = {"Slugga", "Choppa", "'Eavy armour"}, .unit = fixedUnit("- Nob"),
                        .profile = changed(nobProfile(), {{Sv, "4+"}}),
                        .modifiers = characterModifiers("6", "8", {}, "8")}),
        weirdboy(),
    };
}

} // namespace catalogue
