#pragma once
// The catalogue on a grown window: the page controls below the top one take
// what the top one grew by, and each check list's box stretches into the room
// that opens beside and below it. At the laid-out size nothing moves.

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
