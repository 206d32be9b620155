/*
 * Builds the points-limit box, the status line and the chart submenu, and ties them to the list
 * model in both directions. A user's choice becomes an undo command sent out through
 * changeRequested; nothing here writes to the model directly. The model's signals then lead back
 * to the show methods, which read the model afresh and set the widgets. Setting the limit box
 * fires its own signal again, and the comparison with the model in limitEdited ends that loop.
 */
#include "app/armystatus.h"

#include "app/windowstate.h"
#include "armylist/armylistmodel.h"
#include "armylist/armystatus.h"
#include "armylist/listcommands.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>

namespace app {

namespace {

// Renaming this key would lose the limit users have saved.
const QString kLimitKey = QStringLiteral("list/pointsLimit");
constexpr int kLimitStep = 50;
constexpr int kIconSize = 16;

} // namespace

// The window owns this object as its QObject parent, while the model and the state are only
// borrowed and must outlive its use of them.
ArmyStatus::ArmyStatus(armylist::ArmyListModel *model, WindowState &state, QMainWindow *window, QMenu *editMenu)
    : QObject(window), model_(model), state_(state)
{
    QStatusBar *bar = window->statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));

    warning_ = new QLabel(bar);
    warning_->setObjectName(QStringLiteral("ArmyStatusIcon"));
    warning_->setAccessibleName(tr("Warning"));
    warning_->setPixmap(window->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, warning_)
                            .pixmap(kIconSize, kIconSize));
    warning_->hide();

    status_ = new QLabel(bar);
    status_->setObjectName(QStringLiteral("ArmyStatus1"));
    status_->setTextFormat(Qt::PlainText);
    status_->setAccessibleName(tr("Army status"));
    // However long the verdict, the window keeps its smallest width; what does
    // not fit is cut off and the whole text is the label's tip.
    status_->setMinimumWidth(1);

    auto *caption = new QLabel(tr("Points limit"), bar);
    caption->setObjectName(QStringLiteral("PointsLimitLabel"));
    limit_ = new QSpinBox(bar);
    limit_->setObjectName(QStringLiteral("PointsLimit1"));
    limit_->setRange(0, armylist::kMaxPointsLimit);
    limit_->setSingleStep(kLimitStep);
    // The special text replaces the range's minimum, so "None" stands for 0 only while the range
    // starts there.
    limit_->setSpecialValueText(tr("None"));
    limit_->setAccessibleName(tr("Points limit"));
    limit_->setGroupSeparatorShown(true);
    caption->setBuddy(limit_);

    bar->addPermanentWidget(warning_);
    bar->addPermanentWidget(status_);
    bar->addPermanentWidget(caption);
    bar->addPermanentWidget(limit_);

    editMenu->addSeparator()->setObjectName(QStringLiteral("N9"));
    QMenu *charts = editMenu->addMenu(tr("&Force Organisation"));
    charts->setObjectName(QStringLiteral("ForceOrganisation1"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    standard_ = new QAction(tr("&Standard"), group);
    standard_->setObjectName(QStringLiteral("ChartStandard1"));
    none_ = new QAction(tr("&None"), group);
    none_->setObjectName(QStringLiteral("ChartNone1"));
    for (QAction *action : {standard_, none_}) {
        action->setCheckable(true);
        charts->addAction(action);
    }
    using Field = armylist::HeaderEditCommand::Field;
    // Choosing the entry already checked still triggers it; the test keeps a change that alters
    // nothing off the undo stack.
    connect(standard_, &QAction::triggered, this, [this] {
        if (model_->chart() != armylist::Chart::Standard)
            Q_EMIT changeRequested(
                new armylist::HeaderEditCommand(model_, Field::Chart, int(armylist::Chart::Standard)));
    });
    connect(none_, &QAction::triggered, this, [this] {
        if (model_->chart() != armylist::Chart::None)
            Q_EMIT changeRequested(new armylist::HeaderEditCommand(model_, Field::Chart, int(armylist::Chart::None)));
    });

    connect(limit_, &QSpinBox::valueChanged, this, &ArmyStatus::limitEdited);
    connect(model_, &armylist::ArmyListModel::pointsLimitChanged, this, &ArmyStatus::showLimit);
    connect(model_, &armylist::ArmyListModel::chartChanged, this, &ArmyStatus::showChart);
    connect(model_, &armylist::ArmyListModel::listChanged, this, &ArmyStatus::showStatus);
    // The signals report only later changes, so the present state is fetched once here. With a
    // list at 1500 the box goes from 0 to 1500, and limitEdited finds both equal and requests
    // nothing.
    showLimit();
    showChart();
    showStatus();
}

// A stored value that is not a number, is negative or exceeds the maximum gives 0, no limit.
int ArmyStatus::limitForNewList() const
{
    bool ok = false;
    const int limit = state_.settings().value(kLimitKey, 0).toInt(&ok);
    return ok && limit > 0 && limit <= armylist::kMaxPointsLimit ? limit : 0;
}

void ArmyStatus::limitEdited(int limit)
{
    // A value the box was given from the list already agrees with it.
    if (limit == model_->pointsLimit())
        return;
    // Saved only for an edit made in the box: a limit coming from an opened list or an undo
    // returns above and leaves the setting alone.
    state_.settings().setValue(kLimitKey, limit);
    Q_EMIT changeRequested(new armylist::HeaderEditCommand(model_, armylist::HeaderEditCommand::Field::PointsLimit,
                                                          limit));
}

void ArmyStatus::showLimit()
{
    if (limit_->value() != model_->pointsLimit())
        limit_->setValue(model_->pointsLimit());
}

// setChecked does not emit triggered, so no command results, and the exclusive group unchecks the
// other entry.
void ArmyStatus::showChart()
{
    (model_->chart() == armylist::Chart::None ? none_ : standard_)->setChecked(true);
}

void ArmyStatus::showStatus()
{
    const armylist::ArmyStatus status =
        armylist::armyStatus(model_->totalsResult(), model_->pointsLimit(), model_->chart());
    const QString text = armylist::statusText(status, QLocale());
    // Never colour alone: the sign beside the text says it, on any palette.
    warning_->setVisible(status.needsWarning());
    // The model may report changes that leave the verdict the same; stopping here spares a screen
    // reader the repeat.
    if (text == shown_)
        return;
    shown_ = text;
    status_->setText(text);
    status_->setToolTip(text);
    // A screen reader reads the text as the label's description, and hears of
    // each change.
    status_->setAccessibleDescription(text);
    QAccessibleValueChangeEvent event(status_, text);
    QAccessible::updateAccessibility(&event);
}

} // namespace app
