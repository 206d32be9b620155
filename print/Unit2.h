#pragma once
// The report form: holds the printable army sheet. It is never shown itself.

#include <QWidget>

class TReportForm : public QWidget
{
    Q_OBJECT
public:
    explicit TReportForm(QWidget *parent = nullptr);
};
