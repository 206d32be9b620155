/*
 * Shows a modal box built on the stack, blocking the caller until the user closes it.
 */
#include "app/messagebox.h"

#include "app/appinfo.h"

#include <QMessageBox>

void app::showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
