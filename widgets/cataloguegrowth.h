#pragma once
// The catalogue on a grown window: the page controls below the top one take
// what the top one grew by; each check list's box takes the added width (the
// boxes beside it moving right by as much) and, with nothing below it, the
// added height. At the laid-out size nothing moves.

#include <QObject>
#include <QSize>

class QTabWidget;

namespace widgets {

class CatalogueGrowth : public QObject
{
    Q_OBJECT
public:
    // `laidOut` is the top page control's size as laid out.
    CatalogueGrowth(QTabWidget *pageControl, QSize laidOut);

    // Places what was made since, or everything after a resize.
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTabWidget *pageControl_;
    QSize laidOut_;
    bool grown_ = false;
};

} // namespace widgets
