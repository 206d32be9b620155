#pragma once
// The report form: holds the printable army sheet, the report `Report`, whose
// labels the print handler fills. It is never shown itself; its preview is.

#include "armylist/armylist.h"
#include "sheet/reportlayout.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QPrinter;
class QPrintPreviewDialog;

class TReportForm : public QWidget
{
    Q_OBJECT
public:
    explicit TReportForm(QWidget *parent = nullptr);
    ~TReportForm() override;

    const sheet::Report &report() const { return sheet(); }

    // The labels the print handler fills, by name ("RA01", "RTotal"); null when there is none.
    sheet::Label *label(const QString &name);
    const sheet::Label *label(const QString &name) const;

    // Fills the sheet from a list, as sheet::fillSheet does for every sheet.
    void fill(const armylist::Document &document, const QString &totalCaption, const QString &version);

    // Paper, margins, job title and the other settings of the report.
    void setUpPrinter(QPrinter *printer) const;
    // Paints the sheet as the printer's page: the preview's paint request.
    void print(QPrinter *printer) const;

    // Shows the composed sheet in a maximised preview window and returns when
    // it is closed; only the user's command in that window prints. The window
    // is made on first use and kept; each showing composes the sheet anew with
    // the report's own printer settings.
    void preview(QWidget *parent);

private:
    // The sheet's 500 elements are made when first asked for, not at start-up.
    sheet::Report &sheet() const;

    mutable std::optional<sheet::Report> Report;
    std::unique_ptr<QPrinter> printer_;
    QPointer<QPrintPreviewDialog> preview_;
};
