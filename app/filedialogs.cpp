#include "app/filedialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace app {

FileDialogs::FileDialogs(QWidget *window)
    : QObject(window), window_(window)
{
}

void FileDialogs::setLastList(std::function<QString()> lastList)
{
    lastList_ = std::move(lastList);
}

QString FileDialogs::startFolder(const QString &lastList)
{
    if (!lastList.isEmpty()) {
        const QFileInfo list(lastList);
        if (list.absoluteDir().exists())
            return list.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QFileDialog *FileDialogs::dialog(Kind kind)
{
    struct DialogDecl {
        const char *name;
        const char *title;
        const char *filter;
        const char *suffix;
        QFileDialog::AcceptMode mode;
        bool asksBeforeReplacing;
    };
    // In Kind order. A replaced army list cannot be got back, so its dialog
    // asks first; an export is made again from the list in a moment.
    static const DialogDecl decls[] = {
        {"OpenDialog", QT_TR_NOOP("Open GVR armylist"), QT_TR_NOOP("GVR armylist (*.gvr)"), "gvr",
         QFileDialog::AcceptOpen, false},
        {"SaveDialog", QT_TR_NOOP("Save GVR armylist"), QT_TR_NOOP("GVR armylist (*.gvr)"), "gvr",
         QFileDialog::AcceptSave, true},
        {"HTMSaveDialog", QT_TR_NOOP("Export to HTM-file"), QT_TR_NOOP("HTM file (*.htm)"), "htm",
         QFileDialog::AcceptSave, false},
        {"SKVSaveDialog", QT_TR_NOOP("Export to SKV-file"), QT_TR_NOOP("; formatted file (*.skv)"), "skv",
         QFileDialog::AcceptSave, false},
    };
    QFileDialog *&dialog = dialogs_[std::size_t(kind)];
    if (dialog)
        return dialog;
    // Made when first needed: a file dialog is costly to build and most
    // sessions open few of them.
    const DialogDecl &decl = decls[std::size_t(kind)];
    dialog = new QFileDialog(window_, tr(decl.title));
    dialog->setObjectName(QLatin1String(decl.name));
    dialog->setNameFilter(tr(decl.filter));
    dialog->setDefaultSuffix(QLatin1String(decl.suffix));
    // A typed name is returned even when no such file exists.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(decl.mode);
    if (decl.mode == QFileDialog::AcceptSave && !decl.asksBeforeReplacing)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // Not the current folder, which for a program started from a menu is
    // wherever the desktop happened to be.
    dialog->setDirectory(startFolder(lastList_ ? lastList_() : QString()));
    return dialog;
}

QString FileDialogs::run(Kind kind)
{
    const bool made = dialogs_[std::size_t(kind)] != nullptr;
    QFileDialog *shown = dialog(kind);
    // A list dialog follows the lists; an export's stays where the last one
    // went, which is where a user keeps exports.
    if (made && (kind == Kind::Open || kind == Kind::Save))
        shown->setDirectory(startFolder(lastList_ ? lastList_() : QString()));
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int result = shown->exec();
    // The dialog is kept for next time, hidden; the name completer's popup
    // is a window of its own and would stay on screen over the grid, taking
    // the keys meant for the window.
    for (QCompleter *completer : shown->findChildren<QCompleter *>())
        if (completer->popup())
            completer->popup()->hide();
    if (focus) {
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
    if (result != QDialog::Accepted || shown->selectedFiles().isEmpty())
        return {};
    return shown->selectedFiles().constFirst();
}

} // namespace app
