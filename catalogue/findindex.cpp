/*
 * Turns the declared entries into a table of folded names and looks typed text up in it. Building
 * walks the entries twice, once for their own names and once for the items their controls offer,
 * and both passes go through add, which groups hits under one name. Typed text is folded by the
 * same function as the names, so the two sides stay comparable. Hits point at the entry
 * declarations, so the vector the index is built from must outlive it and keep its elements in
 * place.
 */
#include "catalogue/findindex.h"

#include "catalogue/entries.h"

#include <QCoreApplication>

#include <algorithm>

namespace catalogue {

namespace {

constexpr char kLine[] = QT_TRANSLATE_NOOP("catalogue", "%1 — %2");
constexpr char kStep[] = QT_TRANSLATE_NOOP("catalogue", " › ");

QString joined(const QStringList &captions)
{
    QStringList shown;
    for (const QString &caption : captions)
        shown << translated(caption);
    return shown.join(QCoreApplication::translate("catalogue", kStep));
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'`' || c == QChar(0x2019) || c == QChar(0x2018) || c == QChar(0x02BC)
           || c == QChar(0x00B4);
}

// What a user looks for: the wargear, not a choice of none, a count or the
// entry's place in the army ("Primary"/"Secondary").
bool isWargear(const QString &text)
{
    // Compared as declared, before translation, so the words match whatever language is shown. The
    // letter test turns away bare counts: "10" is refused, "Big shoota" passes.
    static const QStringList notWargear{QStringLiteral("None"), QStringLiteral("Primary"),
                                        QStringLiteral("Secondary")};
    return !text.isEmpty() && !notWargear.contains(text)
           && std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

} // namespace

QString entryName(const EntryDecl &entry)
{
    // value() gives an empty string for an index out of range, so an entry without pages gets an
    // empty name instead of a failed access.
    return translated(entry.frame ? entry.frame->name : entry.page.value(entry.page.size() - 1));
}

QString entryPlace(const EntryDecl &entry)
{
    return entry.page.size() > 1 ? joined(entry.page.mid(0, entry.page.size() - 1)) : joined(entry.page);
}

QString entryPath(const EntryDecl &entry)
{
    QStringList path = entry.page;
    // {"HQ", "Warboss", "Warboss"} becomes "HQ › Warboss", while {"HQ", "Warboss", "Nob(s)"} has
    // no repeat and stays whole.
    if (path.size() > 1 && path.last() == path[path.size() - 2])
        path.removeLast();
    return joined(path);
}

QString FindHit::text() const
{
    const QString line = QCoreApplication::translate("catalogue", kLine);
    // Both values go in with one arg call, so a "%2" inside a name would not be replaced in its
    // turn.
    if (isEntry())
        return line.arg(entryName(*entry), entryPlace(*entry));
    return line.arg(translated(item), entryPath(*entry));
}

QString FindIndex::fold(const QString &text)
{
    // Decomposing splits an accented letter into its base and a combining mark, which the loop
    // drops: "é" ends as "e".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing || isApostrophe(c))
            continue;
        out += c;
    }
    return out.toCaseFolded().simplified();
}

const FindIndex &FindIndex::catalogue()
{
    static const FindIndex index(allEntries());
    return index;
}

FindIndex::FindIndex(const std::vector<EntryDecl> &entries)
{
    for (const EntryDecl &entry : entries)
        add(entryName(entry), FindHit{&entry, {}, {}, -1});
    for (const EntryDecl &entry : entries) {
        QStringList offered;  // an entry offers an item once, where it first shows it
        auto offer = [&](const ControlDecl &control, const QString &item, int index) {
            if (!isWargear(item) || offered.contains(item))
                return;
            offered << item;
            add(translated(item), FindHit{&entry, control.name, item, index});
        };
        for (const BoxDecl &box : entry.boxes)
            for (const ControlDecl &control : box.controls) {
                switch (control.kind) {
                case ControlKind::CheckList:
                case ControlKind::RadioGroup:
                case ControlKind::DropDown:
                    // Items that offer turns away still count, so the index is the place in the
                    // control's full list.
                    for (int i = 0; i < control.items.size(); ++i)
                        offer(control, control.items[i], i);
                    break;
                case ControlKind::Counter:
                case ControlKind::CheckBox:
                    offer(control, control.label, -1);
                    break;
                case ControlKind::ModelCount:
                case ControlKind::TrackBar:
                case ControlKind::PageSet:
                    break;
                }
            }
    }
}

void FindIndex::add(const QString &shown, FindHit hit)
{
    const QString folded = fold(shown);
    const bool entry = hit.isEntry();
    // An entry and an item with the same text stay separate names, because match ranks them
    // differently; an item offered by five entries is one name with five hits.
    const auto it = std::find_if(names_.begin(), names_.end(),
                                 [&](const Name &n) { return n.entry == entry && n.folded == folded; });
    if (it != names_.end()) {
        it->hits.push_back(std::move(hit));
        return;
    }
    QString words = u' ' + folded;
    for (QChar &c : words)
        if (!c.isLetterOrNumber())
            c = u' ';
    names_.push_back({folded, words, entry, {std::move(hit)}});
}

std::vector<FindHit> FindIndex::match(const QString &typed, int limit) const
{
    const QString wanted = fold(typed);
    if (wanted.isEmpty())
        return {};
    // Built the same way as wordStarts, so "force" becomes " force" and is found in " kustom force
    // field", whereas "orce" gets no further than rank 2.
    QString wantedWord = u' ' + wanted;
    for (QChar &c : wantedWord)
        if (!c.isLetterOrNumber())
            c = u' ';
    // Rank 0: the name starts with it; 1: a word of it does; 2: it holds it.
    // Entries come before wargear of the same rank, each in catalogue order.
    std::vector<std::pair<int, const Name *>> ranked;
    for (const Name &name : names_) {
        int rank = -1;
        if (name.folded.startsWith(wanted))
            rank = 0;
        else if (name.wordStarts.contains(wantedWord))
            rank = 1;
        else if (name.folded.contains(wanted))
            rank = 2;
        // Doubling leaves room for the entry flag between ranks: an item of rank 0 gets 1 and
        // still comes before an entry of rank 1, which gets 2.
        if (rank >= 0)
            ranked.emplace_back(rank * 2 + (name.entry ? 0 : 1), &name);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<FindHit> hits;
    for (const auto &[rank, name] : ranked)
        for (const FindHit &hit : name->hits) {
            // Tested before adding, so a limit of 0 gives nothing, and the cut may fall among the
            // hits of one name.
            if (int(hits.size()) >= limit)
                return hits;
            hits.push_back(hit);
        }
    return hits;
}

} // namespace catalogue
