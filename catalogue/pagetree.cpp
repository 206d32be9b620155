/*
 * Builds the page tree once, on first use, by walking each entry's captions down from the top and
 * adding the pages not met before.
 */
#include "catalogue/pagetree.h"

#include "catalogue/entries.h"

#include <algorithm>

namespace catalogue {

namespace {

PageNode &childOf(std::vector<PageNode> &nodes, const QString &caption)
{
    const auto it = std::find_if(nodes.begin(), nodes.end(),
                                 [&](const PageNode &node) { return node.caption == caption; });
    if (it != nodes.end())
        return *it;
    nodes.push_back({caption, {}});
    return nodes.back();
}

} // namespace

const std::vector<PageNode> &pageTree()
{
    static const std::vector<PageNode> tree = [] {
        std::vector<PageNode> top;
        for (const EntryDecl &entry : allEntries()) {
            // Each entry starts again at the top, because adding a page can move its siblings in
            // memory and a pointer kept from an earlier entry could dangle.
            std::vector<PageNode> *level = &top;
            for (const QString &caption : entry.page)
                level = &childOf(*level, caption).children;
        }
        return top;
    }();
    return tree;
}

} // namespace catalogue
