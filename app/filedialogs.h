#pragma once
// The window's four file dialogs (open, save and the two exports), made on
// first use from one table of names, titles, filters and suffixes, and kept.
// Only the list's own save asks before it replaces a file.

#include <QObject>

#include <array>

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

    // Runs one modally: the chosen path, or empty when it was cancelled.
    QString run(Kind kind);

private:
    QFileDialog *dialog(Kind kind);

    QWidget *window_;
    std::array<QFileDialog *, 4> dialogs_{};  // in Kind order
};

} // namespace app
