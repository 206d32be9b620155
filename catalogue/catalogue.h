#pragma once
// The catalogue as the main window shows it: the nested page controls, one
// page per entry, each generated from the entry's declaration; every option
// change recomputes its entry's points, every "Paste" hands the entry's row
// to the window.

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QTabWidget;
class QWidget;
class TOrks;

namespace catalogue {
class EntryPage;
struct EntryDecl;
}

class Catalogue : public QObject
{
    Q_OBJECT
public:
    Catalogue(TOrks *window, QWidget *parent);
    ~Catalogue() override;

    QTabWidget *pageControl() const { return pageControl_; }
    // The entry page at a path of captions, such as {"HQ", "Warboss", "Nob(s)"}.
    QWidget *page(const QStringList &path) const;

private:
    void addEntry(const catalogue::EntryDecl &decl);

    TOrks *window_;
    QTabWidget *pageControl_;
    QHash<QString, QWidget *> pages_;
    std::vector<std::unique_ptr<catalogue::EntryPage>> entries_;
};
