#include "print/reportform.h"

#include "print/reportrenderer.h"
#include "sheet/sheetfill.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

TReportForm::TReportForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ReportForm"));
    setAttribute(Qt::WA_QuitOnClose, false);
    hide();
}

TReportForm::~TReportForm()
{
    // The preview window may belong to another window; it uses the printer,
    // so it goes first.
    delete preview_;
}

sheet::Report &TReportForm::sheet() const
{
    if (!Report)
        Report = sheet::armySheet();
    return *Report;
}

void TReportForm::fill(const armylist::Document &document, const QString &totalCaption, const QString &version)
{
    sheet::fillSheet(sheet(), document, totalCaption, version);
}

sheet::Label *TReportForm::label(const QString &name)
{
    return sheet().label(name);
}

const sheet::Label *TReportForm::label(const QString &name) const
{
    return sheet().label(name);
}

void TReportForm::setUpPrinter(QPrinter *printer) const
{
    print::setUpPrinter(printer, sheet());
}

void TReportForm::print(QPrinter *printer) const
{
    print::printReport(printer, sheet());
}

void TReportForm::preview(QWidget *parent)
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The report's settings every time, whatever the last print changed.
    setUpPrinter(printer_.get());

    if (!preview_) {
        preview_ = new QPrintPreviewDialog(printer_.get(), parent);
        preview_->setWindowTitle(sheet().title);
        connect(preview_, &QPrintPreviewDialog::paintRequested, this, &TReportForm::print);
    } else if (auto *view = preview_->findChild<QPrintPreviewWidget *>()) {
        // The window composes the page by itself only when first shown.
        view->updatePreview();
    }
    preview_->setWindowState(preview_->windowState() | Qt::WindowMaximized);
    preview_->exec();
}
