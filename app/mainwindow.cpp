#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/appinfo.h"
#include "app/armystatus.h"
#include "app/artwork.h"
#include "app/editunitcontroller.h"
#include "app/filedialogs.h"
#include "app/findcontroller.h"
#include "app/helpwindow.h"
#include "app/messagebox.h"
#include "app/recentlists.h"
#include "app/recoverycontroller.h"
#include "app/windowstate.h"
#include "armylist/armylistmodel.h"
#include "armylist/datetext.h"
#include "armylist/listcommands.h"
#include "print/reportform.h"
#include "widgets/armygrid.h"
#include "widgets/cataloguegrowth.h"
#include "widgets/catalogueview.h"
#include "widgets/compactstyle.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QUndoCommand>
#include <QUndoStack>

#include <map>
#include <set>

namespace {

constexpr int kClientWidth = 594;
constexpr int kClientHeight = 425;
constexpr int kEquipmentWidth = 258;
constexpr QRect kCataloguePlace{104, 8, 481, 233};

QFrame *bevel(QWidget *parent, const char *name, QRect geometry, QFrame::Shape shape,
              QFrame::Shadow shadow)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    return frame;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect geometry,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(alignment);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QFont windowFont()
{
    // The layout is measured for an 11-pixel sans-serif; Liberation Sans has the
    // metrics of the fonts it was drawn with.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

} // namespace

TOrks::TOrks(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Orks"));
    setWindowTitle(app::kAppTitle);
    setFont(windowFont());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setMinimumSize(kClientWidth, kClientHeight);
    client->resize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    client_ = client;

    // The list starts empty, dated today, and counts as saved.
    list_ = new armylist::ArmyListModel(this);
    list_->setDocument(armylist::freshDocument());
    list_->markSaved();
    undoStack_ = new QUndoStack(this);
    windowState_ = std::make_unique<app::WindowState>(this);
    fileDialogs_ = new app::FileDialogs(this);
    recovery_ = new app::RecoveryController(list_, undoStack_, this);
    buildActions();
    recent_ = std::make_unique<app::RecentLists>(*windowState_, recentMenu_, this);
    connect(recent_.get(), &app::RecentLists::openRequested, this, &TOrks::openFile);
    fileDialogs_->setLastList([this] { return recent_->files().value(0); });
    buildLayout(client);
    // Below the specified layout, in the window's own status bar: the window's
    // smallest size grows by the bar's height and nothing above it moves.
    armyStatus_ = new app::ArmyStatus(list_, *windowState_, this,
                                      menuBar()->findChild<QMenu *>(QStringLiteral("Edit1")));
    connect(armyStatus_, &app::ArmyStatus::changeRequested, this,
            [this](QUndoCommand *command) { change(command, CostCheck::None); });
    // A new list starts with the limit last set, and counts as saved with it.
    if (const int limit = armyStatus_->limitForNewList()) {
        list_->setPointsLimit(limit);
        list_->markSaved();
    }
    find_ = new app::FindController(catalogue_, menuBar(), this);
    editUnit_ = new app::EditUnitController(list_, catalogue_, this,
                                            [this](QUndoCommand *command) { change(command); });
    editUnit_->setAction(findChild<QAction *>(QStringLiteral("EditUnit1")));
    connect(catalogue_, &widgets::Catalogue::pasteRequested, editUnit_, &app::EditUnitController::paste);
    connect(ArmyGrid_, &QAbstractItemView::doubleClicked, this, &TOrks::editUnit);

    Date->setDisplayFormat(armylist::shortDateFormat());
    Date->setDate(list_->date());
    ArmyGrid_->setColumnWidthOf(0, 8);
    ArmyGrid_->setColumnWidthOf(1, 92);
    ArmyGrid_->setColumnWidthOf(armylist::kEquipmentColumn, kEquipmentWidth);
    ArmyGrid_->setColumnWidthOf(12, 24);
    // The drop-down lists of the catalogue start on their first item as
    // declared, without a recompute: nothing more to do here for them.

    bindHeader();
    connect(list_, &armylist::ArmyListModel::totalsChanged, this, &TOrks::showTotals);
    connect(list_, &armylist::ArmyListModel::modifiedChanged, this, &TOrks::showTitle);
    connect(list_, &armylist::ArmyListModel::filePathChanged, this, &TOrks::showTitle);
    nameForScreenReaders();
    // Alt pressed and let go alone reaches the menu bar (F10 is an action).
    qApp->installEventFilter(this);
    showTotals();
    showTitle();

    // Everything placed so far stands where the layout puts it at the
    // smallest size; growing moves or stretches some of it.
    const QRect gridPlace = ArmyGrid_->geometry();
    for (QObject *child : client->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget == ArmyGrid_)
            continue;
        if (widget->geometry().top() >= gridPlace.bottom())
            bottomStrip_.append({widget, widget->geometry()});
        else if (widget->objectName() == QLatin1String("Bevel29") || widget->objectName() == QLatin1String("Bevel1"))
            widening_.append({widget, widget->geometry()});
    }
    widening_.append({ArmyGrid_, gridPlace});
    client->installEventFilter(this);

    setMinimumSize(sizeHint());
    resize(sizeHint());
    // The specified layout is the smallest size; a first start opens tall
    // enough to show every row of the list.
    const int allRows = ArmyGrid_->horizontalHeader()->height() + armylist::kRows * ArmyGrid_->rowHeight(0) +
                        2 * ArmyGrid_->frameWidth();
    windowState_->setFirstSize(sizeHint() + QSize(0, std::max(0, allRows - ArmyGrid_->height())));
}

TOrks::~TOrks() = default;

bool TOrks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client_ && event->type() == QEvent::Resize)
        placeForSize(static_cast<QResizeEvent *>(event)->size());
    // Alt alone: pressed and let go with no other key between, in this window.
    // A key that a shortcut takes never arrives as a key press, only as the
    // shortcut-override event sent before it, so both cancel the lone Alt.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        auto *widget = qobject_cast<QWidget *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (widget && widget->window() == this && !key->isAutoRepeat()) {
            if (type != QEvent::KeyRelease) {
                if (key->key() != Qt::Key_Alt)
                    altAlone_ = false;
                else if (type == QEvent::KeyPress)
                    altAlone_ = true;
            } else if (key->key() == Qt::Key_Alt && altAlone_ && !menuBar()->activeAction()) {
                altAlone_ = false;
                openMenuBar();
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TOrks::openMenuBar()
{
    QMenuBar *bar = menuBar();
    if (!bar->actions().isEmpty())
        bar->setActiveAction(bar->actions().constFirst());
}

void TOrks::nameForScreenReaders()
{
    // What each control is, for a user who cannot see the page.
    ArmyName->setAccessibleName(tr("Army name"));
    Author->setAccessibleName(tr("Author"));
    Date->setAccessibleName(tr("Date"));
    ArmyGrid_->setAccessibleName(tr("Army list"));
    // The totals say their values too: showTotals() names them.
    if (auto *logo = client_->findChild<QLabel *>(QStringLiteral("Image6"), Qt::FindDirectChildrenOnly)) {
        logo->setAccessibleName(tr("Gorvane logo"));
        logo->setAccessibleDescription(tr("A tusked green face beside the words GOR VANE"));
    }
    if (auto *banner = client_->findChild<QLabel *>(QStringLiteral("Image1"), Qt::FindDirectChildrenOnly)) {
        banner->setAccessibleName(tr("Orks banner"));
        banner->setAccessibleDescription(tr("The word ORKS on a rust-red band edged in black checks"));
    }
}

void TOrks::placeForSize(QSize clientSize)
{
    const int wider = std::max(0, clientSize.width() - kClientWidth);
    const int taller = std::max(0, clientSize.height() - kClientHeight);
    // The grid takes the added height until it shows all its rows; the
    // catalogue above it takes the rest, and the added width.
    const QRect catalogue = kCataloguePlace.adjusted(0, 0, wider, 0);
    const int gridFull = ArmyGrid_->horizontalHeader()->height() + ArmyGrid_->verticalHeader()->length()
                         + 2 * ArmyGrid_->frameWidth();
    int gridTaller = taller;
    for (const auto &[widget, place] : widening_)
        if (widget == ArmyGrid_)
            gridTaller = std::min(taller, std::max(0, gridFull - place.height()));
    const int catalogueTaller = taller - gridTaller;
    PageControl1->setGeometry(catalogue.adjusted(0, 0, 0, catalogueTaller));
    for (const auto &[widget, place] : bottomStrip_)
        widget->setGeometry(place.translated(0, taller));
    for (const auto &[widget, place] : widening_) {
        const int down = place.top() > catalogue.bottom() ? catalogueTaller : 0;
        widget->setGeometry(place.translated(0, down).adjusted(0, 0, wider, widget == ArmyGrid_ ? gridTaller : 0));
    }
    ArmyGrid_->setColumnWidthOf(armylist::kEquipmentColumn, kEquipmentWidth + wider);
}

void TOrks::buildActions()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setToolTipsVisible(true);

    // Keys: the platform's standard ones where there is such a key, so that a
    // desktop's own bindings apply, and beside them the keys the program has
    // always had. Row operations are shortcuts of the grid, so that a key typed
    // in a text field (Ctrl+D in "Author") stays the field's.
    struct Keys {
        QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
        QList<QKeySequence> own;
    };
    enum Scope { Window, Grid };
    struct Entry {
        const char *menu;     // the menu's object name; null: the window itself
        const char *name;     // the object name
        const char *caption;  // null for a separator, or for an action placed before
        Keys keys;
        void (TOrks::*handler)();  // null for a separator or a submenu
        Scope scope = Window;
    };
    using K = QKeySequence;
    // One row per place of an action, in menu order. A row without a handler
    // is a separator, or a submenu when it has a caption; an action placed
    // again is named only.
    const Entry table[] = {
        {"Files1", "New1", QT_TR_NOOP("&New"), {K::New, {}}, &TOrks::newList},
        {"Files1", "Load1", QT_TR_NOOP("&Open..."), {K::Open, {}}, &TOrks::openList},
        {"Files1", "Recent1", QT_TR_NOOP("Open &Recent"), {}, nullptr},
        {"Files1", "SaveCurrent1", QT_TR_NOOP("&Save"), {K::Save, {}}, &TOrks::saveList},
        {"Files1", "Save1", QT_TR_NOOP("Save &As..."), {K::SaveAs, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
         &TOrks::saveListAs},
        {"Files1", "N3", nullptr, {}, nullptr},
        {"Files1", "SaveAsHTMfile1", QT_TR_NOOP("Export to &HTM-file..."), {}, &TOrks::exportHtml},
        {"Files1", "SaveAsSKVfile1", QT_TR_NOOP("Export to S&KV-file..."), {}, &TOrks::exportSkv},
        {"Files1", "N1", nullptr, {}, nullptr},
        {"Files1", "Exit1", QT_TR_NOOP("E&xit"), {K::Quit, {K(Qt::CTRL | Qt::Key_Q)}}, &TOrks::quit},

        {"Edit1", "Undo1", nullptr, {K::Undo, {K(Qt::CTRL | Qt::Key_Z)}}, nullptr},
        {"Edit1", "Redo1", nullptr, {K::Redo, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), K(Qt::CTRL | Qt::Key_Y)}}, nullptr},
        {"Edit1", "N6", nullptr, {}, nullptr},
        {"Edit1", "EditUnit1", QT_TR_NOOP("&Edit Unit"), {K::UnknownKey, {K(Qt::Key_Return), K(Qt::Key_Enter)}},
         &TOrks::editUnit, Grid},
        {"Edit1", "InsertRow1", QT_TR_NOOP("&Insert Row"), {K::UnknownKey, {K(Qt::CTRL | Qt::Key_Insert)}},
         &TOrks::insertRow, Grid},
        {"Edit1", "DuplicateRow1", QT_TR_NOOP("Duplica&te Row"), {K::UnknownKey, {K(Qt::CTRL | Qt::Key_D)}},
         &TOrks::duplicateRow, Grid},
        {"Edit1", "DeleteRow1", QT_TR_NOOP("&Delete Row"), {K::UnknownKey, {K(Qt::CTRL | Qt::Key_Delete)}},
         &TOrks::deleteRow, Grid},
        {"Edit1", "MoveUp1", QT_TR_NOOP("Move U&p"), {K::UnknownKey, {K(Qt::ALT | Qt::Key_Up)}}, &TOrks::moveRowUp,
         Grid},
        {"Edit1", "MoveDown1", QT_TR_NOOP("Move Dow&n"), {K::UnknownKey, {K(Qt::ALT | Qt::Key_Down)}},
         &TOrks::moveRowDown, Grid},
        {"Edit1", "N7", nullptr, {}, nullptr},
        {"Edit1", "CopyRows1", QT_TR_NOOP("&Copy Rows"), {K::Copy, {}}, &TOrks::copyRows, Grid},
        {"Edit1", "CopyText1", QT_TR_NOOP("Copy List as Te&xt"), {K::UnknownKey, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
         &TOrks::copyListAsText},
        {"Edit1", "N8", nullptr, {}, nullptr},
        {"Edit1", "Delete1", QT_TR_NOOP("C&lear selected"), {K::Delete, {}}, &TOrks::clearCurrentRow, Grid},
        {"Edit1", "Clearall1", QT_TR_NOOP("Clear &all"), {}, &TOrks::clearAll},

        {"Help1", "Index1", QT_TR_NOOP("&Print Army..."), {K::Print, {K(Qt::CTRL | Qt::Key_P)}}, &TOrks::printSheet},

        {"Help2", "Index2", QT_TR_NOOP("&Content"), {K::HelpContents, {K(Qt::Key_F1)}}, &TOrks::showHelp},
        {"Help2", "N2", nullptr, {}, nullptr},
        {"Help2", "About2", QT_TR_NOOP("&About"), {}, &TOrks::showAbout},

        {"PopupMenu1", "EditUnit1", nullptr, {}, nullptr},
        {"PopupMenu1", "", nullptr, {}, nullptr},
        {"PopupMenu1", "Delete1", nullptr, {}, nullptr},
        {"PopupMenu1", "N4", nullptr, {}, nullptr},
        {"PopupMenu1", "Clearall1", nullptr, {}, nullptr},
        {"PopupMenu1", "N5", nullptr, {}, nullptr},
        {"PopupMenu1", "Undo1", nullptr, {}, nullptr},
        {"PopupMenu1", "Redo1", nullptr, {}, nullptr},
        {"PopupMenu1", "", nullptr, {}, nullptr},
        {"PopupMenu1", "InsertRow1", nullptr, {}, nullptr},
        {"PopupMenu1", "DuplicateRow1", nullptr, {}, nullptr},
        {"PopupMenu1", "DeleteRow1", nullptr, {}, nullptr},
        {"PopupMenu1", "MoveUp1", nullptr, {}, nullptr},
        {"PopupMenu1", "MoveDown1", nullptr, {}, nullptr},
        {"PopupMenu1", "", nullptr, {}, nullptr},
        {"PopupMenu1", "CopyRows1", nullptr, {}, nullptr},

        // Anywhere in the window: undo and redo (a text field takes these keys
        // for its own undo first), and F10 to the menu bar.
        {nullptr, "Undo1", nullptr, {}, nullptr},
        {nullptr, "Redo1", nullptr, {}, nullptr},
        {nullptr, "MenuBarKey", nullptr, {K::UnknownKey, {K(Qt::Key_F10)}}, &TOrks::openMenuBar},
        // The entry on show is pasted from anywhere in the window.
        {nullptr, "PasteShown1", nullptr, {K::UnknownKey, {K(Qt::CTRL | Qt::Key_Return), K(Qt::CTRL | Qt::Key_Enter)}},
         &TOrks::pasteShownEntry},
    };
    const std::map<QString, QString> menuTitles{
        {QStringLiteral("Files1"), tr("&File")}, {QStringLiteral("Edit1"), tr("&Edit")},
        {QStringLiteral("Help1"), tr("&Tools")}, {QStringLiteral("Help2"), tr("&Help")}};

    // A key the program has always given one action is not also given to
    // another as one of the platform's bindings (Ctrl+Insert copies on some
    // desktops; here it inserts a row).
    std::set<QKeySequence> ownKeys;
    for (const Entry &entry : table)
        ownKeys.insert(entry.keys.own.cbegin(), entry.keys.own.cend());
    auto keysOf = [&ownKeys](const Keys &keys) {
        QList<QKeySequence> all;
        for (const QKeySequence &key : QKeySequence::keyBindings(keys.standard))
            if (!ownKeys.count(key) || keys.own.contains(key))
                all << key;
        for (const QKeySequence &key : keys.own)
            if (!all.contains(key))
                all << key;
        return all;
    };

    std::map<QString, QAction *> made{
        {QStringLiteral("Undo1"), undoStack_->createUndoAction(this, tr("&Undo"))},
        {QStringLiteral("Redo1"), undoStack_->createRedoAction(this, tr("&Redo"))}};
    std::map<QString, QMenu *> menus{{QStringLiteral("PopupMenu1"), PopupMenu1}};
    for (const Entry &entry : table) {
        QWidget *place = this;
        if (entry.menu) {
            QMenu *&menu = menus[QLatin1String(entry.menu)];
            if (!menu) {
                menu = bar->addMenu(menuTitles.at(QLatin1String(entry.menu)));
                menu->setObjectName(QLatin1String(entry.menu));
                // An action that is disabled says why in its tool tip.
                menu->setToolTipsVisible(true);
            }
            place = menu;
        }
        const QString name = QLatin1String(entry.name);
        QAction *&action = made[name];
        if (!action && entry.handler) {
            action = new QAction(entry.caption ? tr(entry.caption) : QString(), this);
            action->setObjectName(name);
            connect(action, &QAction::triggered, this, entry.handler);
            if (entry.scope == Grid) {
                action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                gridActions_ << action;
            }
        } else if (!action && entry.caption) {
            recentMenu_ = static_cast<QMenu *>(place)->addMenu(tr(entry.caption));
            recentMenu_->setObjectName(name);
            made.erase(name);
            continue;
        } else if (!action) {
            made.erase(name);
            static_cast<QMenu *>(place)->addSeparator()->setObjectName(name);
            continue;
        }
        if (action->objectName().isEmpty())
            action->setObjectName(name);
        if (!entry.keys.own.isEmpty() || entry.keys.standard != QKeySequence::UnknownKey)
            action->setShortcuts(keysOf(entry.keys));
        place->addAction(action);
    }
}

void TOrks::buildLayout(QWidget *client)
{
    bevel(client, "Bevel29", {0, 0, 594, 9}, QFrame::HLine, QFrame::Sunken);

    bevel(client, "Bevel49", {8, 8, 89, 45}, QFrame::Panel, QFrame::Raised);
    auto *image6 = new QLabel(client);
    image6->setObjectName(QStringLiteral("Image6"));
    image6->setGeometry(9, 9, 87, 43);
    image6->setPixmap(app::artwork::mainLogo());

    label(client, QStringLiteral("Label15"), tr("version %1").arg(app::kVersion), {8, 56, 89, 13},
          Qt::AlignCenter);

    bevel(client, "Bevel17", {8, 73, 89, 24}, QFrame::Panel, QFrame::Sunken);
    auto *image1 = new QLabel(client);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(9, 74, 87, 22);
    image1->setPixmap(app::artwork::bannerLogo());

    label(client, QStringLiteral("ArmyNameLabel"), tr("Armyname"), {8, 124, 89, 15});
    ArmyName = new QLineEdit(client);
    ArmyName->setObjectName(QStringLiteral("ArmyName"));
    ArmyName->setGeometry(8, 140, 89, 21);

    label(client, QStringLiteral("AuthorLabel"), tr("Author"), {8, 164, 89, 15});
    Author = new QLineEdit(client);
    Author->setObjectName(QStringLiteral("Author"));
    Author->setGeometry(8, 180, 89, 21);

    label(client, QStringLiteral("DateLabel"), tr("Date"), {8, 204, 89, 15});
    Date = new QDateEdit(client);
    Date->setObjectName(QStringLiteral("Date"));
    Date->setGeometry(8, 220, 89, 21);
    Date->setCalendarPopup(true);

    catalogue_ = new widgets::Catalogue(client);
    PageControl1 = catalogue_->pageControl();
    PageControl1->setGeometry(kCataloguePlace);
    auto *growth = new widgets::CatalogueGrowth(PageControl1, kCataloguePlace.size());
    connect(catalogue_, &widgets::Catalogue::pagesMade, growth, &widgets::CatalogueGrowth::apply);

    bevel(client, "Bevel1", {8, 248, 577, 9}, QFrame::HLine, QFrame::Sunken);

    ArmyGrid_ = new widgets::ArmyGrid(client);
    ArmyGrid_->setObjectName(QStringLiteral("ArmyGrid"));
    ArmyGrid_->setListModel(list_);
    ArmyGrid_->setGeometry(8, 256, 577, 109);
    widgets::CompactStyle::apply(ArmyGrid_->horizontalHeader(), false);
    connect(ArmyGrid_, &widgets::ArmyGrid::popupMenuRequested, this,
            [this](const QPoint &globalPos) { PopupMenu1->popup(globalPos); });
    ArmyGrid_->addActions(gridActions_);
    connect(ArmyGrid_, &widgets::ArmyGrid::rowMoveRequested, this,
            [this](int from, int to) { change(new armylist::MoveRowCommand(list_, from, to), CostCheck::None); });

    bevel(client, "Bevel50", {8, 370, 145, 51}, QFrame::Panel, QFrame::Raised);
    const QStringList notice = app::artwork::noticeLines();
    for (int i = 0; i < notice.size(); ++i)
        label(client, QStringLiteral("Notice%1").arg(i + 1), notice[i], {16, 373 + 16 * i, 129, 13},
              Qt::AlignCenter);

    buildButtons(client);
    buildTotals(client);

    auto *Calc = new QPushButton(tr("Calc"), client);
    Calc->setObjectName(QStringLiteral("Calc"));
    Calc->setGeometry(112, 392, 35, 21);
    Calc->setFocusPolicy(Qt::NoFocus);
    Calc->setEnabled(false);
    Calc->setVisible(false);
    connect(Calc, &QPushButton::clicked, this, &TOrks::warnWhenACostCannotBeSummed);
}

void TOrks::buildButtons(QWidget *client)
{
    struct ButtonDecl {
        const char *name;
        const char *caption;
        QRect geometry;
        void (TOrks::*handler)();
        app::artwork::Glyph glyph;
    };
    const ButtonDecl buttons[] = {
        {"BitBtn1", QT_TR_NOOP("Save"), {160, 370, 64, 25}, &TOrks::saveList, app::artwork::Glyph::Save},
        {"BitBtn3", QT_TR_NOOP("Print"), {225, 370, 64, 25}, &TOrks::printSheet, app::artwork::Glyph::Print},
        {"BitBtn2", QT_TR_NOOP("HTM"), {160, 396, 64, 25}, &TOrks::exportHtml, app::artwork::Glyph::Html},
        {"BitBtn4", QT_TR_NOOP("SKV"), {225, 396, 64, 25}, &TOrks::exportSkv, app::artwork::Glyph::Table},
    };
    QWidget *previous = ArmyGrid_;
    setTabOrder(ArmyName, Author);
    setTabOrder(Author, Date);
    setTabOrder(Date, PageControl1);
    setTabOrder(PageControl1, ArmyGrid_);
    for (const ButtonDecl &decl : buttons) {
        auto *button = new QPushButton(tr(decl.caption), client);
        button->setObjectName(QLatin1String(decl.name));
        button->setGeometry(decl.geometry);
        button->setIcon(app::artwork::glyph(decl.glyph));
        button->setIconSize(QSize(16, 16));
        connect(button, &QPushButton::clicked, this, decl.handler);
        setTabOrder(previous, button);
        previous = button;
    }
}

void TOrks::buildTotals(QWidget *client)
{
    bevel(client, "Bevel51", {296, 370, 289, 51}, QFrame::Panel, QFrame::Raised);

    const QStringList titles{QString(), tr("HQ"), tr("E"), tr("T"), tr("FA"), tr("HS"), tr("Total")};
    const char *const slotNames[] = {"HQC", "EC", "TC", "FAC", "HSC"};
    const char *const pointNames[] = {"HQ", "E", "T", "FA", "HS"};
    QFont bold = font();
    bold.setBold(true);

    auto place = [&](int column, int row, const QString &name, const QString &text) {
        const int x = 304 + 40 * column;
        const int y = 373 + 16 * row;
        if (column > 0 || row > 0) {
            bevel(client, qPrintable(QStringLiteral("TotalsBox%1%2").arg(row).arg(column)),
                  {x - 1, y - 1, 35, 15}, QFrame::Panel, QFrame::Sunken);
        }
        QLabel *l = label(client, name, text, {x, y, 33, 13}, Qt::AlignCenter);
        if (column == 6)
            l->setFont(bold);
        return l;
    };

    for (int column = 0; column < 7; ++column)
        place(column, 0, QStringLiteral("TotalsTitle%1").arg(column), titles[column]);
    place(0, 1, QStringLiteral("SlotsTitle"), tr("Slots"));
    place(0, 2, QStringLiteral("PointsTitle"), tr("Points"));
    for (int c = 0; c < armylist::CategoryCount; ++c) {
        slotLabels[c] = place(c + 1, 1, QLatin1String(slotNames[c]), QStringLiteral("0"));
        pointsLabels[c] = place(c + 1, 2, QLatin1String(pointNames[c]), QStringLiteral("0"));
    }
    TotalC = place(6, 1, QStringLiteral("TotalC"), QStringLiteral("0"));
    Total = place(6, 2, QStringLiteral("Total"), QStringLiteral("0"));
}


const armylist::Document &TOrks::document() const
{
    return list_->document();
}

QString TOrks::totalCaption() const
{
    return list_->totalPointsCaption();
}

bool TOrks::listChanged() const
{
    return list_->isModified();
}

void TOrks::showTotals()
{
    // A screen reader reads a label by its name alone, so each total's name
    // carries its value: "HQ points, 60".
    auto show = [this](QLabel *label, const QString &name, const QString &value) {
        label->setText(value);
        label->setAccessibleName(tr("%1, %2").arg(name, value));
    };
    static const char *const categories[] = {QT_TR_NOOP("HQ"), QT_TR_NOOP("Elites"), QT_TR_NOOP("Troops"),
                                             QT_TR_NOOP("Fast Attack"), QT_TR_NOOP("Heavy Support")};
    for (int c = 0; c < armylist::CategoryCount; ++c) {
        show(pointsLabels[c], tr("%1 points").arg(tr(categories[c])), list_->pointsCaption(armylist::Category(c)));
        show(slotLabels[c], tr("%1 slots").arg(tr(categories[c])), list_->slotsCaption(armylist::Category(c)));
    }
    show(Total, tr("Total points"), list_->totalPointsCaption());
    show(TotalC, tr("Total slots"), list_->totalSlotsCaption());
}

void TOrks::showTitle()
{
    // The title names the list's file while it has one; the placeholder for
    // the modified mark is there only while there is something to mark, so
    // that the title reads exactly "Gorvane: Orks" for an unchanged new list.
    const bool changed = listChanged();
    const QString file = list_->filePath().isEmpty() ? QString() : QFileInfo(list_->filePath()).fileName();
    if (file.isEmpty())
        setWindowTitle(changed ? app::kAppTitle + QStringLiteral("[*]") : app::kAppTitle);
    else
        setWindowTitle(file + QStringLiteral("[*] - ") + app::kAppTitle);
    setWindowModified(changed);
}

// The totals follow the list by themselves and read "?" while a cost cannot
// be summed; the user is told which cost it is.
void TOrks::warnWhenACostCannotBeSummed()
{
    if (!list_->badCost().isEmpty())
        app::showMessage(this, armylist::notAnIntegerMessage(list_->badCost()));
}

void TOrks::change(QUndoCommand *command, CostCheck check)
{
    undoStack_->push(command);
    if (check == CostCheck::After)
        warnWhenACostCannotBeSummed();
}

void TOrks::pasteRow(const armylist::Row &row)
{
    change(new armylist::PasteCommand(list_, row));
}

void TOrks::bindHeader()
{
    using Field = armylist::HeaderEditCommand::Field;
    // A field that differs from the list was edited (typed, or set by a
    // program driving the window): that is a change of the list. A field set
    // from the list (undo, opening) already agrees with it.
    connect(ArmyName, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text != list_->name())
            change(new armylist::HeaderEditCommand(list_, Field::Name, text), CostCheck::None);
    });
    connect(Author, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text != list_->author())
            change(new armylist::HeaderEditCommand(list_, Field::Author, text), CostCheck::None);
    });
    connect(Date, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (date != list_->date())
            change(new armylist::HeaderEditCommand(list_, Field::Date, date), CostCheck::None);
    });
    connect(list_, &armylist::ArmyListModel::nameChanged, this, [this](const QString &name) {
        if (ArmyName->text() != name)
            ArmyName->setText(name);
    });
    connect(list_, &armylist::ArmyListModel::authorChanged, this, [this](const QString &author) {
        if (Author->text() != author)
            Author->setText(author);
    });
    connect(list_, &armylist::ArmyListModel::dateChanged, this, [this](QDate date) {
        if (Date->date() != date)
            Date->setDate(date);
    });
}

void TOrks::attachForms(TReportForm *report, TForm3 *about)
{
    report_ = report;
    about_ = about;
}

TReportForm *TOrks::reportForm()
{
    if (!report_)
        report_ = new TReportForm(this);
    return report_;
}

TForm3 *TOrks::aboutForm()
{
    if (!about_)
        about_ = new TForm3(this);
    return about_;
}

void TOrks::showHelp()
{
    auto *help = findChild<app::HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!help)
        help = new app::HelpWindow(this);
    help->show();
    help->raise();
    help->activateWindow();
}

void TOrks::showAbout()
{
    TForm3 *about = aboutForm();
    about->show();
    about->raise();
    about->activateWindow();
    about->setFocus();
}
