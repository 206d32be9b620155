#include "print/Unit2.h"

TReportForm::TReportForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ReportForm"));
    setAttribute(Qt::WA_QuitOnClose, false);
    hide();
}
