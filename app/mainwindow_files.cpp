// The army-list file handlers of the main window: "Save As...", "Open...",
// and the question before a changed list is closed. Reading and writing are
// the list service's (files/listservice.h); here are only the dialogs, the
// message boxes and the changes of the list.
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/messagebox.h"
#include "armylist/armylistmodel.h"
#include "armylist/listcommands.h"
#include "files/recovery.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>
#include <QTimer>

void TOrks::showOutcome(const files::Outcome &outcome)
{
    if (!outcome.ok)
        app::showMessage(this, outcome.message);
}

// The window writes what it still holds of the settings as it goes.
TOrks::~TOrks()
{
    writeRecentFiles();
}

// One settings object for the window's life: what is set is written to
// $XDG_CONFIG_HOME/gorvane/gorvane.conf once the window is idle or closed,
// not while the user waits for a list to open.
QSettings &TOrks::settings() const
{
    if (!settings_)
        settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                QStringLiteral("gorvane"), QStringLiteral("gorvane"));
    return *settings_;
}

bool TOrks::saveTo(const QString &path)
{
    const files::Outcome saved = files::saveList(path, list_->document());
    showOutcome(saved);
    if (!saved.ok)
        return false;
    list_->setFilePath(path);
    list_->markSaved();
    rememberRecent(path);
    return true;
}

void TOrks::Save1Click()
{
    const QString path = runFileDialog(FileDialog::Save);
    if (!path.isEmpty())
        saveTo(path);
}

void TOrks::SaveCurrent1Click()
{
    if (list_->filePath().isEmpty())
        Save1Click();
    else
        saveTo(list_->filePath());
}

void TOrks::New1Click()
{
    armylist::Document empty;
    empty.date = QDate::currentDate();
    // Undoable, so it asks nothing; a list with unsaved changes stays marked
    // as changed, so that closing still asks about it.
    const bool unsaved = listChanged();
    change(new armylist::ReplaceListCommand(list_, armylist::ReplaceListCommand::Kind::New, empty, QString(), !unsaved,
                                        unsaved));
    CalcClick();
}

QStringList TOrks::recentFiles() const
{
    if (recentToWrite_)
        return *recentToWrite_;
    return settings().value(QStringLiteral("recentFiles")).toStringList().mid(0, kRecentCount);
}

void TOrks::setRecentFiles(const QStringList &recent)
{
    // Written a moment later, once for a burst of changes, so that opening a
    // list never waits for the settings file to reach the disk; the window
    // writes what is left when it closes.
    recentToWrite_ = recent.mid(0, kRecentCount);
    if (!recentTimer_) {
        recentTimer_ = new QTimer(this);
        recentTimer_->setSingleShot(true);
        recentTimer_->setInterval(kRecentWriteDelayMs);
        connect(recentTimer_, &QTimer::timeout, this, &TOrks::writeRecentFiles);
    }
    recentTimer_->start();
}

void TOrks::writeRecentFiles()
{
    if (!recentToWrite_)
        return;
    if (recentToWrite_->isEmpty())
        settings().remove(QStringLiteral("recentFiles"));
    else
        settings().setValue(QStringLiteral("recentFiles"), *recentToWrite_);
    recentToWrite_.reset();
}

void TOrks::rememberRecent(const QString &path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentFiles();
    recent.removeAll(full);
    recent.prepend(full);
    setRecentFiles(recent);
}

void TOrks::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList recent = recentFiles();
    for (const QString &path : recent) {
        const QFileInfo file(path);
        QAction *action = recentMenu_->addAction(file.fileName());
        action->setToolTip(QDir::toNativeSeparators(file.absolutePath()));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    if (!recent.isEmpty())
        recentMenu_->addSeparator();
    QAction *clear = recentMenu_->addAction(tr("Clear list"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { setRecentFiles({}); });
}

void TOrks::openRecent(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        QStringList recent = recentFiles();
        recent.removeAll(path);
        setRecentFiles(recent);
        app::showMessage(this, tr("The army list %1 no longer exists; it was taken off the recent lists.").arg(path));
        return;
    }
    openFile(path);
}

void TOrks::restoreWindowState()
{
    const QByteArray geometry = settings().value(QStringLiteral("window/geometry")).toByteArray();
    // Where the user left it; centred only the first time ever.
    if (!geometry.isEmpty() && restoreGeometry(geometry))
        placed_ = true;
}

void TOrks::saveWindowState() const
{
    settings().setValue(QStringLiteral("window/geometry"), saveGeometry());
}

void TOrks::Load1Click()
{
    const QString path = runFileDialog(FileDialog::Open);
    // A cancelled dialog still ends as every opening does: with the totals
    // and their message, should a cost of the list not be a number.
    if (path.isEmpty()) {
        CalcClick();
        return;
    }
    openFile(path);
}

// One way through: the bytes of the file, the list merged from them, that list
// made the window's (an undoable change), the message, the totals.
void TOrks::openFile(const QString &path)
{
    files::ReadContext context;
    context.earliest = Date->minimumDate();
    context.latest = Date->maximumDate();
    const files::OpenOutcome opened = files::openList(path, list_->document(), context);
    if (!opened.error.isEmpty()) {
        app::showMessage(this, opened.error);
    } else {
        const files::ReadResult &read = opened.read;
        if (!read.refused) {
            change(new armylist::ReplaceListCommand(list_, armylist::ReplaceListCommand::Kind::Open, read.document, path,
                                                !read.cutShort, read.dateUnread));
            rememberRecent(path);
        }
        if (!read.message.isEmpty())
            app::showMessage(this, read.message);
    }
    CalcClick();
}

bool TOrks::maybeSave()
{
    if (!listChanged())
        return true;
    QMessageBox question(QMessageBox::Question, app::kAppTitle,
                         tr("Save changes to the army list before closing?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("CloseQuestion"));
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::Save);
    switch (question.exec()) {
    case QMessageBox::Save: {
        const QString path = list_->filePath().isEmpty() ? runFileDialog(FileDialog::Save) : list_->filePath();
        return !path.isEmpty() && saveTo(path);
    }
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TOrks::enableRecovery()
{
    if (recovery_)
        return;
    recovery_ = std::make_unique<files::RecoveryStore>();
    if (!recovery_->start())
        return;  // no folder for it: the program runs as it would without
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setSingleShot(true);
    recoveryTimer_->setInterval(1000);
    connect(recoveryTimer_, &QTimer::timeout, this, &TOrks::writeRecovery);
    // A run of changes is written once a second at most, the last within a
    // second of its change; the change itself only starts the timer.
    connect(list_, &armylist::ArmyListModel::listChanged, recoveryTimer_, [this] {
        if (!recoveryTimer_->isActive())
            recoveryTimer_->start();
    });
    connect(list_, &armylist::ArmyListModel::filePathChanged, recoveryTimer_, [this] {
        if (!recoveryTimer_->isActive())
            recoveryTimer_->start();
    });
    connect(list_, &armylist::ArmyListModel::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            recovery_->removeCopy();  // what is saved needs no copy
        else if (!recoveryTimer_->isActive())
            recoveryTimer_->start();
    });
    if (listChanged())
        recoveryTimer_->start();
}

void TOrks::writeRecovery()
{
    if (!recovery_)
        return;
    if (listChanged())
        recovery_->write(list_->document(), list_->filePath());
    else
        recovery_->removeCopy();
}

bool TOrks::offerRecovery()
{
    const QStringList copies = files::RecoveryStore::orphans();
    for (const QString &copy : copies) {
        armylist::Document fresh;
        fresh.date = QDate::currentDate();
        const files::RecoveryStore::Recovered recovered = files::RecoveryStore::read(copy, fresh);
        if (!recovered.error.isEmpty()) {
            // Never in the way of a start; kept, in case it is worth a look.
            const QString aside = files::RecoveryStore::moveAside(copy);
            QTextStream(stderr) << tr("gorvane: the recovery copy %1 cannot be read (%2); it was moved to %3")
                                       .arg(copy, recovered.error.simplified(), aside)
                                << '\n';
            continue;
        }
        // The newest usable copy is offered; any others wait for the next start.
        QMessageBox question(QMessageBox::Question, app::kAppTitle,
                             tr("Gorvane did not close normally. Restore the army list you were working on?"),
                             QMessageBox::NoButton, this);
        question.setObjectName(QStringLiteral("RecoveryQuestion"));
        question.setTextFormat(Qt::PlainText);
        QPushButton *restore = question.addButton(tr("Restore"), QMessageBox::AcceptRole);
        restore->setObjectName(QStringLiteral("RestoreButton"));
        question.addButton(QMessageBox::Discard)->setObjectName(QStringLiteral("DiscardButton"));
        question.setDefaultButton(restore);
        question.exec();
        const bool restoring = question.clickedButton() == restore;
        if (restoring) {
            // Shown as changed, so that a save or the close question follows.
            list_->replaceDocument(recovered.document, {list_->document(), true});
            list_->setFilePath(recovered.listPath);
            if (recoveryTimer_)
                writeRecovery();
        }
        QFile::remove(copy);
        return restoring;
    }
    return false;
}

void TOrks::closeEvent(QCloseEvent *event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    if (recovery_)
        recovery_->finish();
    // The about box goes too.
    if (about_)
        about_->hide();
    event->accept();
}
