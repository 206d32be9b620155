// The catalogue in the real window: its page tree, the controls each entry's
// page carries, the start-up prices, pages made when first shown, and a user
// building an army with it.
#include "app/mainwindow.h"
#include "widgets/armygrid.h"
#include "catalogue/entries.h"
#include "testsupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

#include "entrywindowtesting.h"

using namespace entrytesting;

namespace {

using catalogue::ControlDecl;
using catalogue::ControlKind;
using catalogue::EntryDecl;

// The captions come in tab order, so a comparison with them checks the order as well as the texts.
// The pointer is used at once and must not be null.
QStringList tabCaptions(const QTabWidget *pages)
{
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    return captions;
}

// The text on a control's line: the label that names it as its buddy, or the
// one level with it in its box.
QString labelOf(const QWidget *widget)
{
    // Only labels lying directly in the same parent count; a label nested in a neighbouring box
    // has coordinates of its own and could not be compared with the widget's. The first match in
    // child order wins.
    for (const QLabel *label : widget->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        // Both geometries are in the parent's coordinates. The label must end left of the widget,
        // and contains() is given the widget's own x so that it tests only the height: for a
        // widget at y 40 that is 20 high, a label centred at 50 is level with it and one centred
        // at 65 is not.
        const bool level = label->geometry().right() < widget->x()
                           && widget->geometry().contains(widget->x(), label->geometry().center().y());
        // Position decides only for labels without a buddy; a label that names another control as
        // its buddy is not taken, even when it stands level.
        if (label->buddy() == widget || (!label->buddy() && level))
            return label->text();
    }
    // Without a label the part stays empty, which matches a declaration with an empty label.
    return {};
}

// One line for what a control is, in the same words for a widget and for a
// declaration: its box's caption, its label, its items with the chosen or
// ticked ones marked "*", its range and its value.
QString line(const QString &box, const QString &label, const QStringList &items, const QString &number)
{
    // Empty parts are kept, so each text has four parts and a missing label cannot pass for a
    // missing number: a counter in the box "Mobsize" without a label reads "Mobsize |  |  | 1-10
    // @1".
    return QStringList{box, label, items.join(u','), number}.join(QStringLiteral(" | "));
}

// Minimum, maximum and value in one text, so a difference in one of them fails the comparison: 4,
// 9 and 4 give "4-9 @4".
QString range(int minimum, int maximum, int value)
{
    return QStringLiteral("%1-%2 @%3").arg(minimum).arg(maximum).arg(value);
}

// Marks the chosen item with "*": index 0 of Big shoota and Rokkit launcha gives "Big shoota*",
// "Rokkit launcha". An index outside the list, such as the -1 Qt gives when nothing is chosen,
// leaves the items unmarked.
QStringList marked(const QStringList &items, int chosen)
{
    QStringList texts = items;
    if (chosen >= 0 && chosen < texts.size())
        texts[chosen] += u'*';
    return texts;
}

// Reads the widget as the class its kind calls for. When the cast fails, the case breaks out of
// the switch to the last line, whose text names the real class and so cannot equal what declared()
// gives.
QString shown(const QWidget *widget, ControlKind kind)
{
    // Only a direct parent that is a group box gives a caption; a control standing in no frame
    // gets an empty one, as a box declared without a caption does.
    const auto *parentBox = qobject_cast<const QGroupBox *>(widget->parentWidget());
    const QString box = parentBox ? parentBox->title() : QString();
    switch (kind) {
    case ControlKind::CheckList:
        if (auto *list = qobject_cast<const QListWidget *>(widget)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i) {
                const QListWidgetItem *item = list->item(i);
                const bool ticked = item->checkState() == Qt::Checked;
                // An item the user cannot tick gets a note in its text. declared() writes the bare
                // item texts, so this note, or a tick set from the start, makes the two lines
                // differ.
                const bool tickable = item->flags() & Qt::ItemIsUserCheckable;
                items << item->text() + (ticked ? QStringLiteral("*") : QString())
                             + (tickable ? QString() : QStringLiteral("(no tick)"));
            }
            return line(box, labelOf(widget), items, {});
        }
        break;
    case ControlKind::Counter:
    case ControlKind::ModelCount:
        if (auto *count = qobject_cast<const QSpinBox *>(widget))
            return line(box, labelOf(widget), {}, range(count->minimum(), count->maximum(), count->value()));
        break;
    case ControlKind::RadioGroup:
        if (auto *group = qobject_cast<const QGroupBox *>(widget)) {
            // The button group holds the ids and the checked one; it is no widget, but is found as
            // a child object of the box. Without it the break leaves the whole switch and ends in
            // the mismatch text.
            const QButtonGroup *buttons = group->findChild<QButtonGroup *>();
            if (!buttons)
                break;
            QStringList items;
            // The ids must run from 0 without a gap, because the loop ends at the first id that
            // has no button. They are then also the indexes marked() needs for checkedId().
            for (int id = 0; buttons->button(id); ++id)
                items << buttons->button(id)->text();
            // The group box is the control and the frame in one, so its own title stands as the
            // box caption and there is no separate label.
            return line(group->title(), {}, marked(items, buttons->checkedId()), {});
        }
        break;
    case ControlKind::DropDown:
        if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            return line(box, labelOf(widget), marked(items, combo->currentIndex()), {});
        }
        break;
    case ControlKind::CheckBox:
        // A check box carries its label itself, so labelOf() is not asked. The 1 or 0 answers to
        // the declared start value.
        if (auto *check = qobject_cast<const QCheckBox *>(widget))
            return line(box, check->text(), {}, check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case ControlKind::TrackBar:
        if (auto *slider = qobject_cast<const QSlider *>(widget)) {
            QStringList ends;  // the texts beside its ends, in its box
            // The end texts are read only inside a group box; for a slider without one the label
            // part stays empty, and declared() leaves it empty for a box without a caption.
            if (parentBox)
                for (const QLabel *label : parentBox->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                    ends << label->text();
            return line(box, ends.join(u'/'), {}, range(slider->minimum(), slider->maximum(), slider->value()));
        }
        break;
    case ControlKind::PageSet:
        if (auto *pages = qobject_cast<const QTabWidget *>(widget)) {
            QStringList items;
            // Each tab is paired with the object name of its page, so two pages swapped behind
            // right captions would still be noticed.
            for (int i = 0; i < pages->count(); ++i)
                items << pages->tabText(i) + u'=' + pages->widget(i)->objectName();
            return line(box, {}, marked(items, pages->currentIndex()), {});
        }
        break;
    }
    // Reached when a cast failed or a radio box has no button group; the class name in the text
    // tells which widget stood there instead.
    return QStringLiteral("not the widget of its kind: ") + QLatin1String(widget->metaObject()->className());
}

// The counterpart of shown(): it builds the same line from the declaration alone. A change to what
// one of them puts in a part must be made in the other too, or the kind fails for each of its
// controls.
QString declared(const EntryDecl &entry, const catalogue::BoxDecl &box, const ControlDecl &c)
{
    // Ranges that follow the options start from the options' start values.
    int minimum = c.minimum;
    int maximum = c.maximum;
    // An entry need not have a ranges function, so it is tested before it is called. Controls it
    // does not mention keep the limits of their own declaration.
    if (entry.ranges)
        for (const catalogue::ControlRange &r : entry.ranges(catalogue::EntryState::initial(entry)))
            if (r.name == c.name) {
                minimum = r.minimum;
                maximum = r.maximum;
            }
    // A spin box or slider holds its value within its limits, so the declared start is held to
    // them as well: a start of 0 in a range of 1 to 10 is expected as 1. std::clamp needs the
    // minimum not to exceed the maximum.
    const int start = std::clamp(c.start, minimum, maximum);
    switch (c.kind) {
    case ControlKind::CheckList:
        // No item is marked, so a check list is expected to start with nothing ticked.
        return line(box.caption, c.label, c.items, {});
    case ControlKind::Counter:
    case ControlKind::ModelCount:
        return line(box.caption, c.label, {}, range(minimum, maximum, start));
    case ControlKind::RadioGroup:
        // For radio groups, drop-downs and page sets the start value is an index into the items,
        // so it goes to marked() and not through the clamped number.
        return line(box.caption, {}, marked(c.items, c.start), {});
    case ControlKind::DropDown:
        return line(box.caption, c.label, marked(c.items, c.start), {});
    case ControlKind::CheckBox:
        // The start must be declared as 0 or 1, since shown() writes nothing else for a check box.
        return line(box.caption, c.label, {}, QString::number(c.start));
    case ControlKind::TrackBar:
        // At most the first two end labels are compared, joined with "/" as shown() joins the
        // labels it finds in the box.
        return line(box.caption, box.caption.isEmpty() ? QString() : c.endLabels.mid(0, 2).join(u'/'), {},
                    range(minimum, maximum, start));
    case ControlKind::PageSet: {
        QStringList items;
        // value(i) gives an empty text where there are fewer page names than items, so such a
        // declaration ends in a failed comparison and not in an index out of range.
        for (int i = 0; i < c.items.size(); ++i)
            items << c.items[i] + u'=' + c.pageNames.value(i);
        return line(box.caption, {}, marked(items, c.start), {});
    }
    }
    // Left only for a kind the switch has no case for.
    return {};
}

// A stand-in for a language: every text of the catalogue in capitals.
class CapitalsTranslator : public QTranslator
{
public:
    // Only texts asked for in the context "catalogue" are changed. For the others the null string
    // tells Qt that there is no translation here, and the source text is shown. The disambiguation
    // and the plural number play no part.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "catalogue") == 0 ? QString::fromUtf8(source).toUpper() : QString();
    }
    // The base class calls a translator empty when no file was loaded into it; this one makes its
    // texts in translate(), so it has to say that it has some.
    bool isEmpty() const override { return false; }
};

} // namespace

// Lets the test data hold a ControlKind as a column. It has to stand at global scope and before
// the first addColumn() that uses the type.
Q_DECLARE_METATYPE(catalogue::ControlKind)

class TestCatalogueWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<TOrks> window_;  // shared by the checks that only read the pages

private Q_SLOTS:
    // Qt Test calls this after the last test, so the shared window goes then and not only with the
    // test object.
    void cleanupTestCase() { window_.reset(); }

    void pageTree()
    {
        TOrks w;
        buildAllPages(&w);  // the page controls of the top pages not shown yet, too
        auto *hq = w.findChild<QTabWidget *>(QStringLiteral("Pages:HQ"));
        QVERIFY(hq);
        // The parentheses around the list are needed: the preprocessor does not see braces as
        // grouping, and the commas would split the list into further macro arguments.
        QCOMPARE(tabCaptions(hq), (QStringList{"Warboss", "Big Mek", "Painboss"}));
        QCOMPARE(tabCaptions(w.findChild<QTabWidget *>(QStringLiteral("Pages:HQ/Warboss"))),
                 (QStringList{"Warboss", "Nob(s)", "Mekboy", "Mad Dok", "Wartrukk"}));
        QCOMPARE(tabCaptions(w.findChild<QTabWidget *>(QStringLiteral("Pages:Heavy Support"))),
                 (QStringList{"Big Gunz Battery", "Lootas", "Ork Dreadnought", "Killer Kan",
                              "Battlewagon", "Looted Vehicle"}));
        QCOMPARE(w.findChild<QTabWidget *>(QStringLiteral("Pages:Heavy Support/Looted Vehicle"))->count(), 11);
        QCOMPARE(tabCaptions(w.findChild<QTabWidget *>(QStringLiteral("Pages:Troops/Burna Boyz"))),
                 (QStringList{"Burna Boyz", "Mekboy"}));
        // Special Characters has no pages below it, so it must not get a page control of its own.
        QVERIFY(!w.findChild<QTabWidget *>(QStringLiteral("Pages:Special Characters")));

        // Every page control opens on its first page: the window starts on HQ > Warboss > Warboss.
        const QList<QTabWidget *> all = w.findChildren<QTabWidget *>();
        // Keeps the loop below from passing merely because few or no page controls were found.
        QVERIFY(all.size() > 30);
        for (const QTabWidget *pages : all)
            QVERIFY2(pages->currentIndex() == 0, qPrintable(pages->objectName()));
        // The window is not shown in this test, so isVisible() would be false; isVisibleTo() asks
        // whether the list would be seen once the window is.
        QVERIFY(w.findChild<QListWidget *>(QStringLiteral("HQWBList"))->isVisibleTo(&w));
    }

    void controlsCarryTheirNames()
    {
        TOrks w;
        // Pages are made when first shown, so without this the names on the other pages would not
        // be found.
        buildAllPages(&w);
        // The lookups below ask for the class along with the name, so a control that has the right
        // name but became another kind of widget fails too.
        const QStringList lists{"HQWBList", "HQWBNobList", "HQWBMBList", "HQWBMDList", "HQBMList",
                                "HQBMMBList", "HQPBList", "HQWBWTList", "HQBMWTList", "HQPBWTList"};
        for (const QString &name : lists)
            QVERIFY2(w.findChild<QListWidget *>(name), qPrintable(name));
        const QStringList counters{
            "HQWBAmmoRunt", "HQWBAttackSquig", "HQWBNobAmmoRunt", "HQWBNobAttackSquig", "HQWBNobCount",
            "HQWBMBAmmoRunt", "HQWBMBAttackSquig", "HQWBMBOiler", "HQWBMDAmmoRunt", "HQWBMDAttackSquig",
            "HQWBMDOrderly", "HQBMAmmoRunt", "HQBMAttackSquig", "HQBMOiler", "HQBMMBAmmoRunt",
            "HQBMMBAttackSquig", "HQBMMBOiler", "HQPBAmmoRunt", "HQPBAttackSquig", "HQPBOrderly",
            "HQPBCOCount"};
        for (const QString &name : counters)
            QVERIFY2(w.findChild<QSpinBox *>(name), qPrintable(name));
        // These names are written out because they do not all follow from the entry's prefix: the
        // Warboss's Wartrukk has HQWBWartrukkPaste, while its other controls begin with HQWBWT.
        const QStringList pastes{"HQWBPaste", "HQWBNobPaste", "HQWBMBPaste", "HQWBMDPaste",
                                 "HQWBWartrukkPaste", "HQBMPaste", "HQBMMBPaste", "HQBMWTPaste",
                                 "HQPBPaste", "HQPBCOPaste", "HQPBWTPaste"};
        for (const QString &name : pastes) {
            auto *button = w.findChild<QPushButton *>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), QStringLiteral("Paste"));
        }
        for (const char *name : {"HQWBWTWeapon", "HQBMWTWeapon", "HQPBWTWeapon"}) {
            auto *weapon = w.findChild<QGroupBox *>(QLatin1String(name));
            QVERIFY(weapon);
            QCOMPARE(weapon->title(), QStringLiteral("Weapon"));
            const QList<QRadioButton *> choices = weapon->findChildren<QRadioButton *>();
            // The size is compared first, because the lines below index the list. The order is
            // that of the box's children, so the place of a choice is checked with its text.
            QCOMPARE(choices.size(), 2);
            QCOMPARE(choices[0]->text(), QStringLiteral("Big shoota"));
            QVERIFY(choices[0]->isChecked());
            QCOMPARE(choices[1]->text(), QStringLiteral("Rokkit launcha"));
        }

        auto *nobCount = w.findChild<QSpinBox *>(QStringLiteral("HQWBNobCount"));
        QCOMPARE(nobCount->minimum(), 1);
        QCOMPARE(nobCount->maximum(), 10);
        auto *cyborks = w.findChild<QSpinBox *>(QStringLiteral("HQPBCOCount"));
        QCOMPARE(cyborks->minimum(), 4);
        QCOMPARE(cyborks->maximum(), 9);
        QCOMPARE(cyborks->value(), 4);
        auto *runt = w.findChild<QSpinBox *>(QStringLiteral("HQWBAmmoRunt"));
        QCOMPARE(runt->maximum(), 3);
        // With wrapping on, one step up from 3 would go back to 0; warbossEndToEnd() relies on the
        // counter stopping there.
        QVERIFY(!runt->wrapping());
        QCOMPARE(w.findChild<QListWidget *>(QStringLiteral("HQBMList"))->count(), 31);
        QCOMPARE(w.findChild<QListWidget *>(QStringLiteral("HQPBList"))->count(), 23);

        auto *points = w.findChild<QLineEdit *>(QStringLiteral("HQWBPoints"));
        // A computed price can neither be focused nor typed into. The Cyborks' field below is the
        // open one, which cyborksPointsCanBeTyped() types into.
        QVERIFY(!points->isEnabled() && points->isReadOnly());
        auto *typed = w.findChild<QLineEdit *>(QStringLiteral("HQPBCOPoints"));
        QVERIFY(typed->isEnabled() && !typed->isReadOnly());
    }

    // Every control of every entry is made as declared: its box, its label,
    // its items, its range and its start value. One case per kind of control.
    void controlsAreMadeAsDeclared_data()
    {
        // The column's name is what QFETCH looks up in the test of the same name, and the rows'
        // names show up in the test output.
        QTest::addColumn<ControlKind>("kind");
        QTest::newRow("check list") << ControlKind::CheckList;
        QTest::newRow("counter") << ControlKind::Counter;
        QTest::newRow("model count") << ControlKind::ModelCount;
        QTest::newRow("radio group") << ControlKind::RadioGroup;
        QTest::newRow("drop-down") << ControlKind::DropDown;
        QTest::newRow("check box") << ControlKind::CheckBox;
        QTest::newRow("track bar") << ControlKind::TrackBar;
        QTest::newRow("page set") << ControlKind::PageSet;
    }

    void controlsAreMadeAsDeclared()
    {
        QFETCH(ControlKind, kind);
        // Whichever of the two tests that use the shared window runs first makes it, so each can
        // also be run alone. Start values are compared in it, so a test that changes options needs
        // a window of its own.
        if (!window_) {
            window_ = std::make_unique<TOrks>();  // one window for every kind
            buildAllPages(window_.get());
        }
        int controls = 0;
        for (const EntryDecl &entry : catalogue::allEntries())
            for (const catalogue::BoxDecl &box : entry.boxes)
                for (const ControlDecl &control : box.controls) {
                    if (control.kind != kind)
                        continue;
                    ++controls;
                    // Looked up as a plain QWidget, so that a widget of the wrong class is still
                    // found and shown() can tell what it is.
                    const QWidget *widget = window_->findChild<QWidget *>(control.name);
                    QVERIFY2(widget, qPrintable(control.name));
                    // The name stands on both sides, where it cannot cause a difference but tells
                    // in a failure which control is meant.
                    QCOMPARE(control.name + u' ' + shown(widget, kind),
                             control.name + u' ' + declared(entry, box, control));
                }
        // A kind that no entry uses would otherwise pass without having compared anything.
        QVERIFY(controls > 0);
    }

    // What a few controls show, as the rules of their entries give it: the
    // declarations the check above follows are themselves right.
    void controlsShowTheirRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // The texts are shorter than those of line(): empty parts are left out. Long lists are
        // given by their length with the first and last item, as in "31: Close combat weapon ...
        // Waaagh! banner".
        const std::pair<const char *, const char *> controls[] = {
            {"HQWBAmmoRunt", "Special equipment | Ammo runt 0-3 @0"},
            {"TSLNAttackSquig", "Special equipment | Attack squig 0-3 @0"},
            {"HQWBNobCount", "Mobsize | 1-10 @1"},
            {"HQPBCOCount", "Mobsize | 4-9 @4"},
            {"HQWBMDOrderly", "Special equipment | Grot orderly 0-3 @0"},
            {"HQBMList", "Equipment | 31: Close combat weapon ... Waaagh! banner"},
            {"HQWBWTList", "Vehicle upgrades | 11: Armour plates ... Wrecker ball"},
            {"ESTNList", "Equipment | 23: Close combat weapon ... Waaagh! banner"},
            {"EKMCount", "Mobsize | 4-10 @8"},
            {"EKMTankbusta", "Stikkbombz | Tankbusta"},
            {"EKMWeapon", "Heavy weapon | None*, Big shoota, Rokkit launcha, Burna"},
            {"EFGWpnBS", "Heavy weapons | Big shoota 0-4 @0"},
            {"EFGJobM", "Kustom Jobs | More dakka 0-20 @0"},
            {"TSLCount", "Mobsize | 9-30 @16"},
            {"TBBWpnB", "Heavy weapons | Burna 0-4 @0"},
            {"TTBNList", "Equipment | 27: Choppa ... Waaagh! banner"},
            {"TGMSList", "Equipment | 22: Close combat weapon ... Waaagh! banner"},
            {"TGMSSquighound", "Special equipment | Squighound 0-3 @0"},
            {"FAWSCount", "Mobsize | 2-10 @5"},
            {"FAWSBike", "Bikes | Warbikes*, Assault bikes"},
            {"HSBGGretchins", "Options | Additional gretchins 0-9 @0"},
            {"HSLCount", "Mobsize | 4-10 @5"},
            {"CUBBFrag", "Stikkbombz | Frag"},
        };
        // The control's name doubles as the row's tag, so a failing case is reported under that
        // name.
        for (const auto &[name, shown] : controls)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(shown);
    }

    void controlsShowTheirRules()
    {
        if (!window_) {
            window_ = std::make_unique<TOrks>();
            buildAllPages(window_.get());
        }
        // The test fetches neither column itself; it hands over only the window.
        checkControlCase(window_.get());
    }

    void startingPoints()
    {
        // What each entry's points field shows before any option changes. The
        // named characters have no points field.
        const QMap<QString, QString> expected{
            {"HQWB", "60"},      {"HQWBNob", "20"},   {"HQWBMB", "10"},     {"HQWBMD", "10"},
            {"HQWBWT", "38"},    {"HQBM", "25"},      {"HQBMMB", "10"},     {"HQBMWT", "38"},
            {"HQPB", "25"},      {"HQPBCO", "52"},    {"HQPBWT", "38"},
            {"EST", "120"},      {"ESTN", "26"},      {"EKM", "80"},        {"EKMN", "21"},
            {"EAB", "96"},       {"EABN", "28"},      {"ESK", "88"},        {"ESKN", "20"},
            {"EFG", "72"},       {"EFGN", "20"},
            {"TSL", "144"},      {"TSLN", "20"},      {"TSH", "128"},       {"TSHN", "20"},
            {"TSB", "160"},      {"TSBN", "21"},      {"TBB", "72"},        {"TBBM", "18"},
            {"TTB", "88"},       {"TTBN", "22"},      {"TGM", "48"},        {"TGMS", "9"},
            {"FATB", "72"},      {"FATBN", "20"},     {"FATBW", "38"},      {"FAWT", "46"},
            {"FAWS", "150"},     {"FAWSN", "52"},
            {"HSBG", "90"},      {"HSBGS", "9"},      {"HSBGM", "9"},       {"HSOD", "86"},
            {"HSKK", "45"},      {"HSBW", "120"},     {"HSL", "50"},        {"HSLN", "21"},
            {"HSLVRhino", "50"}, {"HSLVRB", "70"},    {"HSLVPA", "120"},    {"HSLVPD", "100"},
            {"HSLVLR", "250"},   {"HSLVChim", "80"},  {"HSLVHH", "70"},     {"HSLVGriff", "75"},
            {"HSLVLeman", "155"}, {"HSLVDemo", "165"}, {"HSLVBas", "100"},
            {"CUBB", "75"},      {"CUBBN", "37"},     {"CUWB", "40"},
        };
        const QStringList named{"SCGhazghkull", "SCNazdreg", "SCZagstruk", "SCGrotsnik", "SCSnikrot",
                                "SCGutzmek"};
        // 61 prices and 6 named characters. A QMap keeps one value per key, so a prefix typed
        // twice in the table would make the sum fall short of 67.
        QCOMPARE(expected.size() + named.size(), 67);
        TOrks w;
        buildAllPages(&w);
        for (const catalogue::EntryDecl &decl : catalogue::allEntries()) {
            if (named.contains(decl.prefix)) {
                // The named characters are held to having no field at all, and then skipped, since
                // they have no price in the table.
                QVERIFY2(!w.findChild<QLineEdit *>(decl.pointsName()), qPrintable(decl.prefix));
                continue;
            }
            // Without this check value() would answer an unknown prefix with an empty text, and
            // the failure would not say which entry lacks a price.
            QVERIFY2(expected.contains(decl.prefix), qPrintable(decl.prefix));
            auto *points = w.findChild<QLineEdit *>(decl.pointsName());
            QVERIFY2(points, qPrintable(decl.prefix));
            QCOMPARE(points->text(), expected.value(decl.prefix));
        }
    }

    void warbossEndToEnd()
    {
        TOrks w;
        w.show();
        // The ticks, keys and clicks below are sent as a user's input, so the window has to be on
        // the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *list = w.findChild<QListWidget *>(QStringLiteral("HQWBList"));
        auto *runts = w.findChild<QSpinBox *>(QStringLiteral("HQWBAmmoRunt"));
        auto *squigs = w.findChild<QSpinBox *>(QStringLiteral("HQWBAttackSquig"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("HQWBPoints"));
        auto *paste = w.findChild<QPushButton *>(QStringLiteral("HQWBPaste"));
        widgets::ArmyGrid *grid = w.grid();

        // The Warboss starts at 60. The claw adds 25 for 85, the armour 30 for 115, each runt 4
        // for 119 and 123, and the squig 6 for 129.
        clickTick(list, QStringLiteral("Power claw"));
        QCOMPARE(points->text(), QStringLiteral("85"));
        clickTick(list, QStringLiteral("Mega armour"));
        QCOMPARE(points->text(), QStringLiteral("115"));
        QTest::keyClick(runts, Qt::Key_Up);
        QCOMPARE(points->text(), QStringLiteral("119"));
        QTest::keyClick(runts, Qt::Key_Up);
        QCOMPARE(points->text(), QStringLiteral("123"));
        QTest::keyClick(squigs, Qt::Key_Up);
        QCOMPARE(points->text(), QStringLiteral("129"));
        // The runts stand at 2, so only the first of the five presses counts: 129 + 4 = 133, and
        // the other four change nothing.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(runts, Qt::Key_Up);
        QCOMPARE(runts->value(), 3);  // no further than its maximum
        QCOMPARE(points->text(), QStringLiteral("133"));
        // One runt and one squig less: 133 - 4 - 6 = 123, with two runts left for the paste below.
        QTest::keyClick(runts, Qt::Key_Down);
        QTest::keyClick(squigs, Qt::Key_Down);
        QCOMPARE(points->text(), QStringLiteral("123"));

        // Typing into a counter changes nothing.
        QTest::keyClicks(runts, QStringLiteral("3"));
        QCOMPARE(runts->value(), 2);

        grid->setCurrentArmyRow(40);
        QTest::mouseClick(paste, Qt::LeftButton);
        // A row has 13 columns, which cellText() counts from 1 and takes before the row: column 11
        // holds the options, 12 the cost and 13 the section.
        const QStringList expected{"Warboss", "5", "2", "10", "4", "3", "4", "4", "9", "2+",
                                   "Power claw, Mega armour, 2 Ammo runts", "123", "HQ"};
        QCOMPARE(gridRow(grid, 40), expected);
        // The current row stays at 40 here, and so the second paste lands on the same row without
        // choosing it again.
        QCOMPARE(grid->currentArmyRow(), 40);
        // The label HQ shows the section's cost and HQC the number of its entries.
        QCOMPARE(labelText(w, "HQ"), QStringLiteral("123"));
        QCOMPARE(labelText(w, "HQC"), QStringLiteral("1"));

        // Pasting leaves the options as they were; a second paste overwrites row 40.
        QCOMPARE(points->text(), QStringLiteral("123"));
        QCOMPARE(list->findItems(QStringLiteral("Power claw"), Qt::MatchExactly)[0]->checkState(), Qt::Checked);
        // Clicking the ticked item takes the tick away: 123 - 30 = 93. In the row pasted next the
        // armour is gone from the options and the save reads 6+ where it was 2+.
        clickTick(list, QStringLiteral("Mega armour"));
        QCOMPARE(points->text(), QStringLiteral("93"));
        QTest::mouseClick(paste, Qt::LeftButton);
        QCOMPARE(gridRow(grid, 40),
                 (QStringList{"Warboss", "5", "2", "10", "4", "3", "4", "4", "9", "6+",
                              "Power claw, 2 Ammo runts", "93", "HQ"}));
        QCOMPARE(grid->currentArmyRow(), 40);
        // The row above must still be empty in its 13 columns, which shows that the pastes reached
        // only row 40.
        QCOMPARE(gridRow(grid, 39), QStringList(13, QString()));
        // The Warboss is the only entry in the army, so the section and the whole army must agree.
        // The overwritten 123 must no longer be counted.
        for (const char *name : {"HQ", "Total"})
            QCOMPARE(labelText(w, name), QStringLiteral("93"));
        for (const char *name : {"HQC", "TotalC"})
            QCOMPARE(labelText(w, name), QStringLiteral("1"));
    }

    void consecutivePastesFillConsecutiveRows()
    {
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        auto *bossPaste = w.findChild<QPushButton *>(QStringLiteral("HQWBPaste"));
        // The Wartrukk's page has to be shown before its controls are looked up; the Warboss's
        // page exists already, being the one the window opens on.
        QVERIFY(showEntry(&w, "HQWBWT"));
        auto *trukkPaste = w.findChild<QPushButton *>(QStringLiteral("HQWBWartrukkPaste"));
        auto *rokkit = w.findChild<QGroupBox *>(QStringLiteral("HQWBWTWeapon"))->findChildren<QRadioButton *>()[1];

        // click() works without a shown window, so this test does not put one on the screen.
        bossPaste->click();
        bossPaste->click();
        rokkit->click();
        // The Wartrukk starts at 38 with the Big shoota, and the Rokkit launcha makes it 3
        // cheaper.
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("HQWBWTPoints"))->text(), QStringLiteral("35"));
        trukkPaste->click();
        QCOMPARE(gridRow(grid, 1), gridRow(grid, 2));
        QCOMPARE(grid->cellText(1, 3), QStringLiteral("- Wartrukk"));
        QCOMPARE(grid->cellText(11, 3), QStringLiteral("(F:10 S:10 R:10), Rokkit launcha"));
        // Three pastes filled rows 1 to 3 and each moved the current row on by one.
        QCOMPARE(grid->currentArmyRow(), 4);
        // 60 + 60 + 35 = 155. The count beside it is 2: the Wartrukk, pasted as "- Wartrukk", adds
        // its cost to the section but is not counted as an entry of its own.
        QCOMPARE(labelText(w, "HQ"), QStringLiteral("155"));
        QCOMPARE(labelText(w, "HQC"), QStringLiteral("2"));

        // Pasting onto a filled row replaces all its columns.
        grid->setCurrentArmyRow(3);
        // Row 3 held the Wartrukk, so equality with row 1 shows that nothing of it is left in a
        // column.
        bossPaste->click();
        QCOMPARE(gridRow(grid, 3), gridRow(grid, 1));
    }

    void cyborksPointsCanBeTyped()
    {
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        QVERIFY(showEntry(&w, "HQPBCO"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("HQPBCOPoints"));
        auto *count = w.findChild<QSpinBox *>(QStringLiteral("HQPBCOCount"));
        auto *paste = w.findChild<QPushButton *>(QStringLiteral("HQPBCOPaste"));

        // With the old text selected, the first key replaces it; otherwise the digits would be
        // added to the price that stands there.
        points->selectAll();
        QTest::keyClicks(points, QStringLiteral("99"));
        QCOMPARE(points->text(), QStringLiteral("99"));
        paste->click();
        QCOMPARE(grid->cellText(1, 1), QStringLiteral("- 4 Cyborks"));
        // The row takes the typed 99, not the computed 52, and the section's sum follows it.
        QCOMPARE(grid->cellText(12, 1), QStringLiteral("99"));
        QCOMPARE(labelText(w, "HQ"), QStringLiteral("99"));
        QCOMPARE(labelText(w, "HQC"), QStringLiteral("0"));

        // Only whole numbers can be typed: the letter of "5O" is refused, so
        // no row gets a cost the totals cannot sum.
        points->selectAll();
        QTest::keyClicks(points, QStringLiteral("5O"));
        QCOMPARE(points->text(), QStringLiteral("5"));
        for (const char *refused : {"-", "+", " ", ".", "x"}) {
            QTest::keyClicks(points, QLatin1String(refused));
            QCOMPARE(points->text(), QStringLiteral("5"));
        }
        // The field holds "5", so three of the four zeros fit and the last is refused.
        QTest::keyClicks(points, QStringLiteral("0000"));
        QCOMPARE(points->text(), QStringLiteral("5000"));  // four digits at most
        // Made before the click so that it is in place while the paste runs; the empty list
        // afterwards says that no message came up.
        testsupport::DialogAnswers answers;
        paste->click();
        QCOMPARE(answers.messages, QStringList());
        QCOMPARE(grid->cellText(12, 2), QStringLiteral("5000"));
        // The second paste went to row 2, so both typed costs count: 99 + 5000 = 5099.
        QCOMPARE(labelText(w, "HQ"), QStringLiteral("5099"));

        // Changing the count writes the price over the typed text.
        count->stepUp();
        // Four Cyborks cost 52 and five cost 65, 13 for each.
        QCOMPARE(points->text(), QStringLiteral("65"));
    }

    void recomputeOnlyOnOptionChanges()
    {
        TOrks w;
        buildAllPages(&w);
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("HQPBCOPoints"));
        // Other entries' changes and pastes leave this field alone.
        points->setText(QStringLiteral("7"));
        w.findChild<QSpinBox *>(QStringLiteral("HQPBOrderly"))->stepUp();
        w.findChild<QPushButton *>(QStringLiteral("HQPBCOPaste"))->click();
        testsupport::trigger(w, "Clearall1");
        QCOMPARE(points->text(), QStringLiteral("7"));
        // The orderly did raise the Painboss's own points, from 25 to 31. This proves that the
        // step was noticed, so the 7 above did not stay merely because nothing happened.
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("HQPBPoints"))->text(), QStringLiteral("31"));
    }

    // An entry's page is made when it is first shown, complete from then on:
    // its controls, their start values and its points.
    void pagesAreMadeWhenFirstShown()
    {
        TOrks w;
        QVERIFY(w.findChild<QListWidget *>(QStringLiteral("HQWBList")));  // the page the window opens on
        QVERIFY(!w.findChild<QSpinBox *>(QStringLiteral("EKMCount")));
        auto *elite = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        // The top page is found by its object name, so its place among the tabs does not matter
        // here.
        elite->setCurrentIndex(elite->indexOf(w.findChild<QWidget *>(QStringLiteral("Page:Elite"))));
        QVERIFY(w.findChild<QSpinBox *>(QStringLiteral("ESTCount")));  // Elite opens on Stormboyz
        // Showing Elite makes only the page it opens on; the Kommandos beside it must wait until
        // their own tab is chosen.
        QVERIFY(!w.findChild<QSpinBox *>(QStringLiteral("EKMCount")));
        QVERIFY(showEntry(&w, "EKM"));
        QCOMPARE(describe(&w, QStringLiteral("EKMCount")), QStringLiteral("Mobsize | 4-10 @8"));
        QCOMPARE(describe(&w, QStringLiteral("EKMWeapon")),
                 QStringLiteral("Heavy weapon | None*, Big shoota, Rokkit launcha, Burna"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("EKMPoints"))->text(), QStringLiteral("80"));
        // Shown again, the page keeps what the user set.
        w.findChild<QSpinBox *>(QStringLiteral("EKMCount"))->stepUp();
        // Going away to another top page and back is what would show a page made anew: it would
        // have lost the ninth model and read 80 again instead of 90.
        QVERIFY(showEntry(&w, "HQWB"));
        QVERIFY(showEntry(&w, "EKM"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("EKMPoints"))->text(), QStringLiteral("90"));
        // Exactly one counter of that name: coming back must not have made a second set of
        // controls.
        QCOMPARE(w.findChildren<QSpinBox *>(QStringLiteral("EKMCount")).size(), 1);
    }

    // In a window on the screen, a page's tab makes it whole before it is
    // painted: every control of every entry exists and is shown with the page.
    void everyPageIsWholeWhenItsTabIsChosen()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const catalogue::EntryDecl &decl : catalogue::allEntries()) {
            QVERIFY(showEntry(&w, decl.prefix));
            auto *paste = w.findChild<QPushButton *>(decl.pasteName());
            // isVisible() is true only in a window that is itself shown, which is why this test
            // needs one on the screen.
            QVERIFY2(paste && paste->isVisible(), qPrintable(decl.prefix));
            for (const catalogue::BoxDecl &box : decl.boxes)
                for (const catalogue::ControlDecl &control : box.controls) {
                    auto *widget = w.findChild<QWidget *>(control.name);
                    QVERIFY2(widget, qPrintable(control.name));
                    // Inner pages not shown hide their controls; the page itself is shown.
                    if (box.onPage.isEmpty())
                        QVERIFY2(widget->isVisible(), qPrintable(control.name));
                }
            // The named characters have no points field and are passed over. The expected text
            // comes from the catalogue's own pricing; startingPoints() checks the prices as
            // written numbers.
            if (auto *points = w.findChild<QLineEdit *>(decl.pointsName()))
                QCOMPARE(points->text(), catalogue::pointsText(decl, catalogue::EntryState::initial(decl)));
        }
    }

    // In another language the catalogue shows its texts translated, while
    // the prices, the rows it pastes and every object's name stay as declared.
    void translatedCatalogueWritesTheDeclaredTexts()
    {
        CapitalsTranslator capitals;
        // Installed before the window is made, so that its texts are already asked for in the
        // other language.
        QCoreApplication::installTranslator(&capitals);
        // A failing QCOMPARE returns from the test at once, and the guard removes the translator
        // then too, so later tests see the declared texts. Locals go in reverse order: first the
        // window, then the guard, then the translator.
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&capitals); });
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();

        // The object name is still "Pages:HQ"; only the captions are in capitals. Lookups by name
        // work in either language, lookups by text do not.
        auto *hq = w.findChild<QTabWidget *>(QStringLiteral("Pages:HQ"));
        QCOMPARE(tabCaptions(hq), (QStringList{"WARBOSS", "BIG MEK", "PAINBOSS"}));
        auto *list = w.findChild<QListWidget *>(QStringLiteral("HQWBList"));
        QCOMPARE(list->item(3)->text(), QStringLiteral("POWER CLAW"));
        QCOMPARE(describe(&w, QStringLiteral("HQWBAmmoRunt")),
                 QStringLiteral("SPECIAL EQUIPMENT | AMMO RUNT 0-3 @0"));
        QCOMPARE(w.findChild<QGroupBox *>(QStringLiteral("HQWBBoxSummary"))->title(),
                 QStringLiteral("SUMMARY"));
        auto *paste = w.findChild<QPushButton *>(QStringLiteral("HQWBPaste"));
        QCOMPARE(paste->text(), QStringLiteral("PASTE"));

        // The tick is found by the text on the screen, so it needs the capitals. With one runt the
        // points are 60 + 25 + 4 = 89.
        clickTick(list, QStringLiteral("POWER CLAW"));
        QTest::keyClick(w.findChild<QSpinBox *>(QStringLiteral("HQWBAmmoRunt")), Qt::Key_Up);
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("HQWBPoints"))->text(), QStringLiteral("89"));
        paste->click();
        // The row has the declared spelling, not the capitals the list shows. A single runt is
        // written without a number, where two were "2 Ammo runts".
        QCOMPARE(gridRow(grid, 1), (QStringList{"Warboss", "5", "2", "10", "4", "3", "4", "4", "9", "6+",
                                                "Power claw, Ammo runt", "89", "HQ"}));

        // A choice and a named character, read by their place rather than their text.
        QVERIFY(showPage(&w, {"HQ", "WARBOSS", "WARTRUKK"}));
        auto *weapon = w.findChild<QGroupBox *>(QStringLiteral("HQWBWTWeapon"));
        QCOMPARE(describe(&w, QStringLiteral("HQWBWTWeapon")),
                 QStringLiteral("WEAPON | BIG SHOOTA*, ROKKIT LAUNCHA"));
        weapon->findChildren<QRadioButton *>()[1]->click();
        w.findChild<QPushButton *>(QStringLiteral("HQWBWartrukkPaste"))->click();
        QCOMPARE(grid->cellText(11, 2), QStringLiteral("(F:10 S:10 R:10), Rokkit launcha"));
        QVERIFY(showPage(&w, {"SPECIAL CHARACTERS"}));
        auto *ghazghkull = w.findChild<QPushButton *>(QStringLiteral("SCGhazghkullPaste"));
        // The titled box is two levels above the button, so a change in how the box is nested has
        // to be followed here.
        QCOMPARE(qobject_cast<QGroupBox *>(ghazghkull->parentWidget()->parentWidget())->title(),
                 QStringLiteral("WARLORD GHAZGHKULL (226 POINTS)"));
        ghazghkull->click();
        // Row 3, after the Warboss in row 1 and the Wartrukk in row 2.
        QCOMPARE(grid->cellText(1, 3), QStringLiteral("Warlord Ghazghkull"));
    }

    // Tab reaches the controls of a page made late after the page's tabs and
    // before the army grid, as for the page the window opens on.
    void tabReachesALatePageBeforeTheGrid()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto visibleChain = [&w] {
            QStringList names;
            QWidget *widget = w.findChild<QWidget *>(QStringLiteral("PageControl1"));
            // The focus chain is a ring, so the walk needs an end of its own in case the grid is
            // not met. The name is tested before the step, so the grid itself is still added as
            // the last name and PageControl1 is not.
            for (int guard = 0; guard < 5000 && widget->objectName() != QLatin1String("ArmyGrid"); ++guard) {
                widget = widget->nextInFocusChain();
                // Passes over what Tab would not stop at: hidden or disabled widgets, those
                // without Tab focus, and those that hand their focus to another widget.
                const bool takesTab = widget->isVisible() && widget->isEnabled()
                                      && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
                // Named controls only: the page controls' own tab bars are left out.
                if (takesTab && !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
                    names << widget->objectName();
            }
            return names;
        };
        QVERIFY(showEntry(&w, "EKM"));
        // The walk stops at the grid, so controls that had been put behind it in the chain, as
        // those of a page made late might be, would be missing from this list.
        QCOMPARE(visibleChain(),
                 (QStringList{"EKMFrag", "EKMKrak", "EKMTankbusta", "EKMCount", "EKMPaste", "ArmyGrid"}));
        QVERIFY(showPage(&w, {"Special Characters"}));
        QCOMPARE(visibleChain(), (QStringList{"SCGhazghkullPaste", "SCNazdregPaste", "SCZagstrukPaste",
                                              "SCGrotsnikPaste", "SCSnikrotPaste", "SCGutzmekPaste", "ArmyGrid"}));
    }
};

// Widgets need a QApplication, which this macro makes before it runs the tests.
QTEST_MAIN(TestCatalogueWindow)
#include "tst_catalogue_window.moc"
