#pragma once
// A row's recipe: how it was built in the catalogue, as a short text a list
// keeps beside the row (and its file after "END"), so that the unit can be
// shown again with its controls as they were and edited.
//
//   HQWB 0:3,7 1:2 2:0
//
// The entry's prefix, then, each after a single blank, "<index>:<value>" for
// each of the entry's controls. The index is the control's place in the
// entry's declaration, counted from 0 box by box and control by control (the
// order of EntryDecl::boxes); the value is, for a check list, the places of
// its ticked items (from 0, ascending, comma separated, empty when none is
// ticked), and for every other control its number: a count, a track bar's
// position, the place of the choice made (radio group, drop-down, inner
// page), 1 or 0 for a check box. Controls, items and choices go by their
// places, never their captions, so that a caption's spelling or language
// never breaks a recipe. An entry whose points field can be typed into adds
// "p:<points>" when the points were typed rather than priced by its rule.
//
// A recipe is taken only whole: a prefix the catalogue knows, each control
// at most once, every value in its range (a control not named keeps its
// starting value). Whether it builds a particular row is recipeBuildsRow's
// question: a list keeps a recipe only for the row it builds exactly.

#include "armylist/armylist.h"
#include "catalogue/entry.h"

#include <QString>

#include <optional>
#include <vector>

namespace catalogue {

struct Recipe {
    const EntryDecl *entry = nullptr;
    EntryState state;
    std::optional<QString> typedPoints;  // the points typed into an editable points field
};

// The recipe of `state` for `decl`; `pointsText` is the points field as it
// reads at Paste (none: as the rule prices it), kept only where it may be
// typed and differs from the rule. Empty for typed points that could not be
// read back.
QString writeRecipe(const EntryDecl &decl, const EntryState &state,
                    const std::optional<QString> &pointsText = std::nullopt);
// The recipe read back, or none when it is not one (see above).
std::optional<Recipe> readRecipe(const QString &text);

// The row Paste writes for the recipe: the entry's row, its cost the points
// the field reads (the rule's, or the typed ones).
armylist::Row rowOf(const Recipe &recipe);
// Whether `text` is a recipe that builds exactly `row`.
bool recipeBuildsRow(const QString &text, const armylist::Row &row);

// The entry's controls in the order of its declaration: the index a recipe
// names a control by.
std::vector<const ControlDecl *> controlsOf(const EntryDecl &decl);

// The entry a recipe names, by its leading prefix; null for none.
const EntryDecl *entryOfRecipe(const QString &text);

} // namespace catalogue
