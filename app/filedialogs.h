#pragma once
// The window's four file dialogs (open, save and the two exports), made on
// first use from one table of names, titles, filters and suffixes, and kept.
// Only the list's own save asks before it replaces a file.
//
// They are the desktop's own dialogs where the platform has them (GNOME's,
// KDE's, or the desktop portal's for a sandboxed program), with the same
// title, filter, suffix and question; Qt's own dialog where it has none (a
// bare X server, offscreen, the tests).

#include <QObject>

#include <array>
#include <functional>

class QFileDialog;
class QWidget;

namespace app {

class FileDialogs : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Open, Save, Html, Skv };

    // The dialogs stand over `window`, a child of which this becomes.
    explicit FileDialogs(QWidget *window);

    // Where the list last opened or saved is, as `lastList` gives it when a
    // dialog opens (empty when there is none).
    void setLastList(std::function<QString()> lastList);

    // Runs one modally: the chosen path, or empty when it was cancelled.
    // "Open..." and "Save As..." start in the folder of the list last opened
    // or saved; an export starts there the first time, then where the last
    // export went.
    QString run(Kind kind);

    // The folder a list dialog starts in: that of `lastList` while it exists,
    // else the user's documents folder, else the home folder.
    static QString startFolder(const QString &lastList);

private:
    QFileDialog *dialog(Kind kind);

    QWidget *window_;
    std::function<QString()> lastList_;
    std::array<QFileDialog *, 4> dialogs_{};  // in Kind order
};

} // namespace app
