#pragma once
// Message boxes of the program: one OK button, the application title as caption,
// and the text always shown as plain text (it may carry text read from a file).

#include <QString>

class QWidget;

namespace app {

inline const QString kAppTitle = QStringLiteral("Gorvane: Orks");
inline const QString kWebAddress = QStringLiteral("https://gorvane.example.org/");

void showMessage(QWidget *parent, const QString &text);

} // namespace app
