#pragma once
// The captions of the catalogue's nested pages: seven top pages, their second
// pages, and one page per entry below those.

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
