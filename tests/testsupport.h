#pragma once
// Small helpers shared by the test programs.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace testsupport {

// Answers a file dialog with a path, as a user typing it would. selectFile()
// alone leaves the name field as it is while that field has the focus, which
// depends on timing; the field takes a full path as well.
inline void chooseFile(QFileDialog *dialog, const QString &path)
{
    dialog->selectFile(path);
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    static_cast<QDialog *>(dialog)->accept();  // QFileDialog::accept is protected there
}

// Runs `answer` on the next modal dialog that opens (found as the active modal
// widget), from a short timer, as a user would answer it. It gives up after a
// few seconds, so a dialog that never came cannot catch a later test's dialog.
inline void answerNextDialog(std::function<void(QWidget *)> answer)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    auto *deadline = new QTimer(poll);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, poll, [poll] {
        poll->stop();
        poll->deleteLater();
    });
    deadline->start(5000);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, answer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start();
}

// Accepts the next message box and reports its text into `text`.
inline void acceptNextMessage(QString *text, QString *title = nullptr)
{
    answerNextDialog([text, title](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (text)
                *text = box->text();
            if (title)
                *title = box->windowTitle();
            box->accept();
        } else if (auto *dialog = qobject_cast<QDialog *>(w)) {
            dialog->reject();
        }
    });
}

} // namespace testsupport

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace testsupport {

// A tiny tmpfs mounted for the life of the object, to make a disk run full.
// `mounted()` is false where mounting is not allowed (then skip the test).
class TinyTmpfs
{
public:
    explicit TinyTmpfs(const QString &size = QStringLiteral("64k"))
    {
        if (!dir_.isValid())
            return;
        const int rc = QProcess::execute(QStringLiteral("mount"),
                                         {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                          QStringLiteral("-o"), QStringLiteral("size=") + size,
                                          QStringLiteral("tmpfs"), dir_.path()});
        mounted_ = rc == 0;
    }
    ~TinyTmpfs()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {dir_.path()});
    }
    TinyTmpfs(const TinyTmpfs &) = delete;
    TinyTmpfs &operator=(const TinyTmpfs &) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString &name) const { return QDir(dir_.path()).filePath(name); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Points HQ, E, T, FA, HS, Total, then slots HQC .. TotalC, as the labels read.
inline QStringList totalsOf(const QWidget &w)
{
    static const QStringList names{"HQ", "E", "T", "FA", "HS", "Total",
                                   "HQC", "EC", "TC", "FAC", "HSC", "TotalC"};
    QStringList texts;
    for (const QString &name : names)
        texts << w.findChild<QLabel *>(name)->text();
    return texts;
}

} // namespace testsupport
