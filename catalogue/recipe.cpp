#include "catalogue/recipe.h"

#include "catalogue/entries.h"

#include <QStringList>

#include <vector>

namespace catalogue {

namespace {

constexpr QChar kBlank = u' ';
constexpr QChar kColon = u':';
constexpr QChar kComma = u',';
constexpr QLatin1StringView kTypedPointsKey("p");
// The points a user may type: what the points field's validator lets through.
constexpr qsizetype kTypedPointsLength = 4;

bool allDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A place or a number as the writer writes it: decimal digits, a minus for a
// negative number, no leading zero, no plus, at most six digits.
std::optional<int> number(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 6 || !allDigits(digits) ||
        (digits.size() > 1 && digits.front() == u'0'))
        return std::nullopt;
    const int value = digits.toInt();
    return negative ? -value : value;
}

// The items of a check list ticked at the places listed, in list order.
std::optional<QStringList> tickedItems(QStringView text, const ControlDecl &control)
{
    QStringList items;
    if (text.isEmpty())
        return items;
    int previous = -1;
    for (const QStringView place : text.split(kComma)) {
        const std::optional<int> at = number(place);
        if (!at || *at <= previous || *at >= control.items.size())
            return std::nullopt;
        items << control.items[*at];
        previous = *at;
    }
    return items;
}

QString placesOfTicked(const ControlDecl &control, const EntryState &state)
{
    QStringList places;
    for (const QString &item : state.ticked(control.name))
        places << QString::number(control.items.indexOf(item));
    return places.join(kComma);
}

} // namespace

const EntryDecl *entryOfRecipe(const QString &text)
{
    return findEntry(text.section(kBlank, 0, 0));
}

QString writeRecipe(const EntryDecl &decl, const EntryState &state, const std::optional<QString> &pointsText)
{
    QString recipe = decl.prefix;
    const std::vector<const ControlDecl *> controls = controlsOf(decl);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDecl &control = *controls[i];
        recipe += kBlank + QString::number(i) + kColon;
        recipe += control.kind == ControlKind::CheckList ? placesOfTicked(control, state)
                                                         : QString::number(state.value(control.name));
    }
    if (decl.editablePoints && decl.points && pointsText && *pointsText != catalogue::pointsText(decl, state)) {
        // Typed points that could not be read back are not remembered: the
        // row would not be what its recipe builds.
        if (pointsText->size() > kTypedPointsLength || !allDigits(*pointsText))
            return {};
        recipe += kBlank + kTypedPointsKey + kColon + *pointsText;
    }
    return recipe;
}

std::optional<Recipe> readRecipe(const QString &text)
{
    const QList<QStringView> parts = QStringView(text).split(kBlank);
    const EntryDecl *decl = findEntry(parts.front().toString());
    if (!decl)
        return std::nullopt;
    Recipe recipe{decl, EntryState::initial(*decl), std::nullopt};
    const std::vector<const ControlDecl *> controls = controlsOf(*decl);
    std::vector<bool> named(controls.size(), false);
    for (qsizetype p = 1; p < parts.size(); ++p) {
        const QStringView part = parts[p];
        const qsizetype colon = part.indexOf(kColon);
        if (colon <= 0)
            return std::nullopt;
        const QStringView key = part.left(colon);
        const QStringView value = part.sliced(colon + 1);
        if (key == kTypedPointsKey) {
            if (!decl->editablePoints || recipe.typedPoints || value.size() > kTypedPointsLength ||
                !allDigits(value))
                return std::nullopt;
            recipe.typedPoints = value.toString();
            continue;
        }
        const std::optional<int> index = number(key);
        if (!index || *index < 0 || std::size_t(*index) >= controls.size() || named[*index])
            return std::nullopt;
        named[*index] = true;
        const ControlDecl &control = *controls[*index];
        if (control.kind == ControlKind::CheckList) {
            const std::optional<QStringList> items = tickedItems(value, control);
            if (!items)
                return std::nullopt;
            recipe.state.tick(control.name, *items);
            continue;
        }
        const std::optional<int> n = number(value);
        if (!n || *n < control.minimum || *n > control.maximum)
            return std::nullopt;
        recipe.state.set(control.name, *n);
    }
    // Ranges that follow the other options hold too, as the page holds them.
    if (decl->ranges) {
        for (const ControlRange &range : decl->ranges(recipe.state)) {
            if (!decl->control(range.name))
                continue;
            const int value = recipe.state.value(range.name);
            if (value < range.minimum || value > range.maximum)
                return std::nullopt;
        }
    }
    return recipe;
}

armylist::Row rowOf(const Recipe &recipe)
{
    const EntryDecl &decl = *recipe.entry;
    armylist::Row row = decl.row(recipe.state);
    // As Paste writes it: the cost is the points field as it reads; a framed
    // character has no field and pastes the cost his row was built with.
    if (!decl.frame && decl.points)
        armylist::cell(row, armylist::kCostColumn) =
            recipe.typedPoints ? *recipe.typedPoints : pointsText(decl, recipe.state);
    return row;
}

bool recipeBuildsRow(const QString &text, const armylist::Row &row)
{
    const std::optional<Recipe> recipe = readRecipe(text);
    return recipe && rowOf(*recipe) == row;
}

std::vector<const ControlDecl *> controlsOf(const EntryDecl &decl)
{
    std::vector<const ControlDecl *> controls;
    for (const BoxDecl &box : decl.boxes)
        for (const ControlDecl &control : box.controls)
            controls.push_back(&control);
    return controls;
}

} // namespace catalogue
