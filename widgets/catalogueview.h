#pragma once
// The catalogue as the main window shows it: the nested page controls, one
// page per entry, each generated from the entry's declaration; every option
// change recomputes its entry's points, every "Paste" emits the entry's row
// for whoever owns the army list to write.

#include "armylist/armylist.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QTabWidget;
class QWidget;

namespace catalogue {
class EntryPage;
struct EntryDecl;
}

class Catalogue : public QObject
{
    Q_OBJECT
public:
    // The page control is made as a child of `parent`.
    explicit Catalogue(QWidget *parent);
    ~Catalogue() override;

    QTabWidget *pageControl() const { return pageControl_; }
    // The entry page at a path of captions, such as {"HQ", "Warboss", "Nob(s)"}.
    QWidget *page(const QStringList &path) const;

Q_SIGNALS:
    // "Paste" was clicked on an entry: its row, the cost as the points field reads.
    void pasteRequested(const army::Row &row);

private:
    void addEntry(const catalogue::EntryDecl &decl);

    QTabWidget *pageControl_;
    QHash<QString, QWidget *> pages_;
    std::vector<std::unique_ptr<catalogue::EntryPage>> entries_;
};
