#include "app/recentlists.h"

#include "app/messagebox.h"
#include "app/windowstate.h"
#include "armylist/armylist.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTimer>

namespace app {

namespace {

const QString kKey = QStringLiteral("recentFiles");
// No system opens a longer path; a longer entry is no list, however it got
// into the settings, and is dropped rather than shown.
constexpr qsizetype kLongestPath = 4096;

} // namespace

RecentLists::RecentLists(WindowState &state, QMenu *menu, QWidget *window)
    : state_(state), menu_(menu), window_(window)
{
    connect(menu_, &QMenu::aboutToShow, this, &RecentLists::fillMenu);
}

RecentLists::~RecentLists()
{
    write();
}

QStringList RecentLists::files() const
{
    if (toWrite_)
        return *toWrite_;
    QStringList kept = state_.settings().value(kKey).toStringList();
    kept.removeIf([](const QString &path) { return path.isEmpty() || path.size() > kLongestPath; });
    return kept.mid(0, kCount);
}

void RecentLists::setFiles(const QStringList &recent)
{
    // Written a moment later, once for a burst of changes, so that opening a
    // list never waits for the settings file to reach the disk.
    toWrite_ = recent.mid(0, kCount);
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        timer_->setInterval(kWriteDelayMs);
        connect(timer_, &QTimer::timeout, this, &RecentLists::write);
    }
    timer_->start();
}

void RecentLists::write()
{
    if (!toWrite_)
        return;
    if (toWrite_->isEmpty())
        state_.settings().remove(kKey);
    else
        state_.settings().setValue(kKey, *toWrite_);
    toWrite_.reset();
}

void RecentLists::remember(const QString &path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList recent = files();
    recent.removeAll(full);
    recent.prepend(full);
    setFiles(recent);
}

void RecentLists::fillMenu()
{
    menu_->clear();
    const QStringList recent = files();
    for (const QString &path : recent) {
        const QFileInfo file(path);
        // Shown as every quoted text is, cut after its first hundred characters.
        QAction *action = menu_->addAction(armylist::quotedExcerpt(file.fileName()));
        action->setToolTip(armylist::quotedExcerpt(QDir::toNativeSeparators(file.absolutePath())));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { open(path); });
    }
    if (!recent.isEmpty())
        menu_->addSeparator();
    QAction *clear = menu_->addAction(tr("Clear List"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { setFiles({}); });
}

void RecentLists::open(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        QStringList recent = files();
        recent.removeAll(path);
        setFiles(recent);
        showMessage(window_, tr("The army list %1 no longer exists; it was taken off the recent lists.")
                                 .arg(armylist::quotedExcerpt(path)));
        return;
    }
    Q_EMIT openRequested(path);
}

} // namespace app
