#include "app/recoverycontroller.h"

#include "app/appinfo.h"
#include "armylist/armylistmodel.h"
#include "files/recovery.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

namespace app {

RecoveryController::RecoveryController(armylist::ArmyListModel *model, QUndoStack *undoStack, QWidget *window)
    : QObject(window), model_(model), undoStack_(undoStack), window_(window)
{
}

RecoveryController::~RecoveryController() = default;

void RecoveryController::enable()
{
    if (store_)
        return;
    store_ = std::make_unique<files::RecoveryStore>();
    if (!store_->start())
        return;  // no folder for it: the program runs as it would without
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &RecoveryController::write);
    // A run of changes is written once a second at most, the last within a
    // second of its change; the change itself only starts the timer.
    connect(model_, &armylist::ArmyListModel::listChanged, this, &RecoveryController::writeSoon);
    connect(model_, &armylist::ArmyListModel::filePathChanged, this, &RecoveryController::writeSoon);
    connect(model_, &armylist::ArmyListModel::modifiedChanged, this, [this](bool modified) {
        if (!modified) {
            store_->removeCopy();  // what is saved needs no copy
            dropRestoredCopy();
        } else {
            writeSoon();
        }
    });
    // A list just restored has no copy of this program's yet: it is written
    // at once, and the copy it came from goes only when that is done.
    if (!restoredCopy_.isEmpty())
        write();
    else if (model_->isModified())
        timer_->start();
}

void RecoveryController::writeSoon()
{
    if (!timer_->isActive())
        timer_->start();
}

void RecoveryController::write()
{
    if (!store_)
        return;
    if (model_->isModified()) {
        if (store_->write(model_->document(), model_->filePath()))
            dropRestoredCopy();  // the list is safe in this program's own copy now
    } else {
        store_->removeCopy();
        dropRestoredCopy();
    }
}

void RecoveryController::dropRestoredCopy()
{
    if (!restoredCopy_.isEmpty())
        QFile::remove(restoredCopy_);
    restoredCopy_.clear();
}

void RecoveryController::finish()
{
    if (store_)
        store_->finish();
    dropRestoredCopy();
}

QString recoveryQuestion(const QString &armyName, const QString &listPath, const QDateTime &changed,
                         const QDateTime &now)
{
    const QLocale locale;
    const QString time = locale.toString(changed.time(), QLocale::ShortFormat);
    const qint64 daysAgo = changed.date().daysTo(now.date());
    const QString when = daysAgo == 0   ? RecoveryController::tr("today at %1").arg(time)
                         : daysAgo == 1 ? RecoveryController::tr("yesterday at %1").arg(time)
                                        : RecoveryController::tr("on %1 at %2")
                                              .arg(locale.toString(changed.date(), QLocale::ShortFormat), time);
    const QString name = armyName.simplified();
    const QString file = QFileInfo(listPath).fileName();
    QString which;
    if (!name.isEmpty() && !file.isEmpty())
        which = RecoveryController::tr("\"%1\" (%2)").arg(name, file);
    else if (!name.isEmpty())
        which = RecoveryController::tr("\"%1\"").arg(name);
    else if (!file.isEmpty())
        which = file;
    else
        which = RecoveryController::tr("the unnamed army list");
    return RecoveryController::tr("Gorvane did not close normally. Restore %1, last changed %2?").arg(which, when);
}

bool RecoveryController::offer()
{
    const QStringList copies = files::RecoveryStore::orphans();
    for (const QString &copy : copies) {
        const files::RecoveryStore::Recovered recovered = files::RecoveryStore::read(copy, armylist::freshDocument());
        if (!recovered.error.isEmpty()) {
            // Never in the way of a start; kept, in case it is worth a look.
            const QString aside = files::RecoveryStore::moveAside(copy);
            QTextStream(stderr) << tr("gorvane: the recovery copy %1 cannot be read (%2); it was moved to %3")
                                       .arg(copy, recovered.error.simplified(), aside)
                                << '\n';
            continue;
        }
        // The newest usable copy is offered; any others wait for the next start.
        QMessageBox question(QMessageBox::Question, kAppTitle,
                             recoveryQuestion(recovered.document.name, recovered.listPath,
                                              QFileInfo(copy).lastModified(), QDateTime::currentDateTime()),
                             QMessageBox::NoButton, window_);
        question.setObjectName(QStringLiteral("RecoveryQuestion"));
        question.setTextFormat(Qt::PlainText);
        QPushButton *restore = question.addButton(tr("Restore"), QMessageBox::AcceptRole);
        restore->setObjectName(QStringLiteral("RestoreButton"));
        question.addButton(QMessageBox::Discard)->setObjectName(QStringLiteral("DiscardButton"));
        question.setDefaultButton(restore);
        question.exec();
        const bool restoring = question.clickedButton() == restore;
        if (restoring) {
            // Shown as changed, so that a save or the close question follows;
            // and the window's history starts here: undo cannot empty it.
            model_->replaceDocument(recovered.document, {model_->document(), true});
            model_->setFilePath(recovered.listPath);
            undoStack_->clear();
            // The copy stays until this program's own copy of the list is
            // written: a kill in between still leaves it to offer.
            restoredCopy_ = copy;
            if (timer_)
                write();
        } else {
            QFile::remove(copy);
        }
        return restoring;
    }
    return false;
}

} // namespace app
