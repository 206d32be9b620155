#pragma once
// The captions of the catalogue's nested pages: seven top pages, their second
// pages, and one page per entry below those. The tree is read from the entries'
// declarations: the first entry on a page gives the page its place.

#include <QString>
#include <QStringList>

#include <vector>

namespace catalogue {

struct PageNode {
    QString caption;
    std::vector<PageNode> children;
};

const std::vector<PageNode> &pageTree();

} // namespace catalogue
