/*
 * Builds one army sheet with the form and keeps it as the state that label lookups, printer setup,
 * printing and preview share. Captions belong in place before printing or previewing, since the
 * sheet is painted as it then stands.
 */
#include "print/Unit2.h"

#include "print/reportrenderer.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

TReportForm::TReportForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , Report(report::armySheet())
{
    setObjectName(QStringLiteral("ReportForm"));
    setAttribute(Qt::WA_QuitOnClose, false);
    hide();
}

const report::Element *TReportForm::element(const QString &name) const
{
    return Report.element(name);
}

report::Label *TReportForm::label(const QString &name)
{
    return Report.label(name);
}

const report::Label *TReportForm::label(const QString &name) const
{
    return Report.label(name);
}

void TReportForm::setWebAddress(const QString &address)
{
    Report.label(QStringLiteral("QRLabel18"))->caption = report::footerText(address);
}

void TReportForm::setUpPrinter(QPrinter *printer) const
{
    report::setUpPrinter(printer, Report);
}

void TReportForm::print(QPrinter *printer) const
{
    report::printReport(printer, Report);
}

void TReportForm::preview(QWidget *parent)
{
    // The printer is declared before the dialog that uses it, so it is destroyed after it; exec()
    // holds both until the window closes.
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(&printer);

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(Report.title);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &TReportForm::print);
    dialog.exec();
}
