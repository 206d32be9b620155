#pragma once
// The catalogue as the main window shows it: the nested page controls, one
// page per entry, each generated from the entry's declaration.

#include <QObject>

class QTabWidget;
class QWidget;
class TOrks;

class Catalogue : public QObject
{
    Q_OBJECT
public:
    Catalogue(TOrks *window, QWidget *parent);

    QTabWidget *pageControl() const { return pageControl_; }

private:
    TOrks *window_;
    QTabWidget *pageControl_;
};
