#pragma once
// Small helpers shared by the test programs.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace testsupport {

// Shows a window and makes it the active one, as a user's click would; false
// when it did not become active (use it inside QVERIFY).
[[nodiscard]] inline bool showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Answers a file dialog with a path, as a user typing it would. selectFile()
// alone leaves the name field as it is while that field has the focus, which
// depends on timing; the field takes a full path as well.
inline void chooseFile(QFileDialog *dialog, const QString &path)
{
    dialog->selectFile(path);
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    // From the dialog's own loop, not from inside the watcher's timer: accepting
    // may ask whether to replace the file, and that question needs the timer.
    QTimer::singleShot(0, dialog, [dialog] {
        static_cast<QDialog *>(dialog)->accept();  // QFileDialog::accept is protected there
    });
}

// The one way the tests answer modal dialogs: a short timer looks for the
// active modal widget and hands each newly shown one to `answer`, as a user
// would answer it. A dialog shown again (the window keeps its file dialogs) is
// new again once it was hidden. A dialog that its answer left open is closed
// after two seconds and its name noted in `leftOpen`, so a wrong answer fails
// the test instead of hanging it.
class ModalWatcher : public QObject
{
public:
    explicit ModalWatcher(std::function<void(QWidget *)> answer, QObject *parent = nullptr)
        : QObject(parent), answer_(std::move(answer))
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
        poll_.start();
    }

    void setAnswer(std::function<void(QWidget *)> answer) { answer_ = std::move(answer); }
    void stop() { poll_.stop(); }
    QStringList leftOpen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == answered_ && event->type() == QEvent::Hide)
            answered_ = nullptr;
        return false;
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal == answered_) {
            if (sinceAnswer_.elapsed() > 2000) {
                leftOpen << modal->objectName();
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
            return;
        }
        if (answered_)
            answered_->removeEventFilter(this);
        answered_ = modal;
        modal->installEventFilter(this);
        sinceAnswer_.start();
        if (answer_)
            answer_(modal);
    }

    std::function<void(QWidget *)> answer_;
    QTimer poll_;
    QPointer<QWidget> answered_;
    QElapsedTimer sinceAnswer_;
};

// Answers every modal dialog shown while it lives: a file dialog with `path`
// (cancelled when the path is empty) or with `fileAnswer`, a message box with
// OK, noting its text and title, and any other dialog with `otherAnswer`
// (cancelled when there is none).
class DialogAnswers
{
public:
    using FileAnswer = std::function<void(QFileDialog *)>;
    using OtherAnswer = std::function<void(QWidget *)>;

    explicit DialogAnswers(const QString &path = {})
        : DialogAnswers(path.isEmpty() ? FileAnswer([](QFileDialog *d) { d->reject(); })
                                       : FileAnswer([path](QFileDialog *d) { chooseFile(d, path); }))
    {
    }

    explicit DialogAnswers(FileAnswer fileAnswer, OtherAnswer otherAnswer = {})
        : fileAnswer_(std::move(fileAnswer)), otherAnswer_(std::move(otherAnswer)),
          watcher_([this](QWidget *modal) { answer(modal); })
    {
    }

    QStringList messages;       // texts of the message boxes, in order
    QStringList messageTitles;
    bool allPlainText = true;   // every message box showed its text as plain text
    QStringList fileDialogs;    // object names of the file dialogs answered, in order
    // Yes/No questions (replace a file?), answered with `replace`; after a No
    // the file dialog is cancelled.
    QStringList questions;
    bool replace = true;
    const QStringList &leftOpen() const { return watcher_.leftOpen; }

private:
    void answer(QWidget *modal)
    {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box && box->button(QMessageBox::Yes)) {
            // A save dialog's question before it replaces a file.
            questions << box->text();
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        } else if (box) {
            messages << box->text();
            messageTitles << box->windowTitle();
            allPlainText = allPlainText && box->textFormat() == Qt::PlainText;
            box->accept();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            fileDialogs << dialog->objectName();
            // Told not to replace the file, the user gives up on the dialog.
            if (!replace && !questions.isEmpty())
                dialog->reject();
            else
                fileAnswer_(dialog);
        } else if (otherAnswer_) {
            otherAnswer_(modal);
        } else if (auto *other = qobject_cast<QDialog *>(modal)) {
            other->reject();
        }
    }

    FileAnswer fileAnswer_;
    OtherAnswer otherAnswer_;
    ModalWatcher watcher_;
};

// Runs `answer` on the next modal dialog that opens, for a call that shows one
// dialog. It gives up after a few seconds, so a dialog that never came cannot
// catch a later test's dialog.
inline void answerNextDialog(std::function<void(QWidget *)> answer)
{
    auto *watcher = new ModalWatcher({}, qApp);
    watcher->setAnswer([watcher, answer](QWidget *modal) {
        watcher->stop();
        watcher->deleteLater();
        answer(modal);
    });
    QTimer::singleShot(5000, watcher, [watcher] { watcher->deleteLater(); });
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

// What a screen reader is told a control is called. A drop-down's interface
// gives its current item as its name on this platform (readers take the name
// from the widget there), so the widget's own name is read first.
inline QString accessibleNameOf(QWidget *widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace testsupport

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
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

// Running the current test row again in a child process of this test program:
// for a call that might never return (a test there cannot stop it) or that has
// to run as another user. The child finds childRun() true and does the work;
// the parent checks how the child ended.
inline bool childRun()
{
    return qEnvironmentVariableIsSet("GORVANE_TEST_CHILD");
}

struct ChildOutcome {
    bool finished = false;  // false: still running at the timeout, and killed
    int exitCode = -1;
    QString output;         // its standard output and error, for the failure message
};

// `wrapper` runs the program through another command (setpriv to change the
// user); `unset` names environment variables the child must not see.
inline ChildOutcome rerunInChild(int timeoutMs, const QStringList &wrapper = {},
                                 const QStringList &unset = {})
{
    QString row = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag())
        row += u':' + QString::fromLocal8Bit(tag);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GORVANE_TEST_CHILD"), QStringLiteral("1"));
    for (const QString &name : unset)
        env.remove(name);

    QStringList command = wrapper;
    command << QCoreApplication::applicationFilePath() << row;
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(command.first(), command.mid(1));
    ChildOutcome outcome;
    if (!child.waitForStarted()) {
        outcome.finished = true;
        outcome.output = child.errorString();
        return outcome;
    }
    outcome.finished = child.waitForFinished(timeoutMs);
    if (!outcome.finished) {
        child.kill();
        child.waitForFinished();
    } else if (child.exitStatus() == QProcess::NormalExit) {
        outcome.exitCode = child.exitCode();
    }
    outcome.output = QString::fromLocal8Bit(child.readAll());
    return outcome;
}

// The whole contents of a file; empty when it cannot be read.
inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs a command of the window (a menu item, a popup item, a key's action) by
// its object name, as choosing it does.
inline void trigger(const QWidget &w, const char *name)
{
    auto *action = w.findChild<QAction *>(QLatin1String(name));
    QVERIFY2(action, name);
    action->trigger();
}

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
