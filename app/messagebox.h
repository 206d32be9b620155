#pragma once
// Message boxes of the program: one OK button, the application title as caption,
// and the text always shown as plain text (it may carry text read from a file).

#include <QString>

class QWidget;

namespace app {

void showMessage(QWidget *parent, const QString &text);

} // namespace app
