#pragma once
// "Help" > "Content": a short manual shipped in the program's resources and
// shown in a browser window of its own, in the desktop's colours; Escape
// closes it. The window is made on first use and kept for the next.

#include <QDialog>

class QTextBrowser;

namespace app {

class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    QTextBrowser *text() const { return text_; }

private:
    QTextBrowser *text_;
};

} // namespace app
