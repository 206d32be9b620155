// Setting an entry's page to a state read back from a recipe: the controls
// are set the way a user sets them, so that every change signal runs (the
// ranges, the points) as after a click.
#include "widgets/entrypage.h"

#include "catalogue/recipe.h"
#include "widgets/controlkinds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

namespace widgets {

using namespace catalogue;

namespace {

void setControl(QWidget *widget, const ControlDecl &c, const EntryState &state)
{
    switch (c.kind) {
    case ControlKind::CheckList: {
        auto *list = widgetAs<QListWidget>(widget);
        const QStringList ticked = state.ticked(c.name);
        for (int i = 0; i < list->count() && i < c.items.size(); ++i)
            list->item(i)->setCheckState(ticked.contains(c.items[i]) ? Qt::Checked : Qt::Unchecked);
        break;
    }
    case ControlKind::Counter:
    case ControlKind::ModelCount:
        widgetAs<QSpinBox>(widget)->setValue(state.value(c.name));
        break;
    case ControlKind::RadioGroup: {
        auto *buttons = widgetAs<QGroupBox>(widget)->findChild<QButtonGroup *>();
        if (QAbstractButton *button = buttons ? buttons->button(state.value(c.name)) : nullptr)
            button->setChecked(true);
        break;
    }
    case ControlKind::DropDown:
        widgetAs<QComboBox>(widget)->setCurrentIndex(state.value(c.name));
        break;
    case ControlKind::CheckBox:
        widgetAs<QCheckBox>(widget)->setChecked(state.checked(c.name));
        break;
    case ControlKind::TrackBar:
        widgetAs<QSlider>(widget)->setValue(state.value(c.name));
        break;
    case ControlKind::PageSet:
        widgetAs<QTabWidget>(widget)->setCurrentIndex(state.value(c.name));
        break;
    }
}

} // namespace

bool EntryPage::setState(const EntryState &state, const std::optional<QString> &typedPoints)
{
    const QString wanted = writeRecipe(*decl_, state);
    // A control whose range follows the others may not yet reach its value
    // (the sniper bar of a mob still too small): a second round sets it once
    // the others have widened its range.
    for (int round = 0; round < 2 && writeRecipe(*decl_, this->state()) != wanted; ++round)
        for (const BoxDecl &box : decl_->boxes)
            for (const ControlDecl &c : box.controls)
                setControl(controls_.value(c.name), c, state);
    if (points_)
        points_->setText(typedPoints && decl_->editablePoints ? *typedPoints
                                                              : pointsText(*decl_, this->state()));
    return writeRecipe(*decl_, this->state()) == wanted;
}

} // namespace widgets
