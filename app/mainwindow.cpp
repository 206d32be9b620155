#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/artwork.h"
#include "widgets/compactstyle.h"
#include "app/messagebox.h"
#include "armylist/datetext.h"
#include "armylist/armylistmodel.h"
#include "armylist/listcommands.h"
#include "files/recovery.h"
#include "widgets/armygrid.h"
#include "widgets/catalogueview.h"
#include "print/reportform.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QCompleter>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

constexpr int kClientWidth = 594;
constexpr int kClientHeight = 425;
constexpr int kEquipmentWidth = 258;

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
    list_->setDate(QDate::currentDate());
    list_->markSaved();
    undoStack_ = new QUndoStack(this);
    buildMenus();
    buildLayout(client);
    FormCreate();
    bindHeader();
    connect(list_, &armylist::ArmyListModel::totalsChanged, this, &TOrks::showTotals);
    connect(list_, &armylist::ArmyListModel::modifiedChanged, this, &TOrks::updateModifiedMark);
    connect(list_, &armylist::ArmyListModel::filePathChanged, this, &TOrks::updateModifiedMark);
    nameForScreenReaders();
    // F10, and Alt pressed and let go alone, reach the menu bar.
    auto *menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("MenuBarKey"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, &TOrks::openMenuBar);
    addAction(menuKey);
    qApp->installEventFilter(this);
    showTotals();
    updateModifiedMark();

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
}

bool TOrks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client_ && event->type() == QEvent::Resize)
        placeForSize(static_cast<QResizeEvent *>(event)->size());
    // Alt alone: pressed and let go with no other key between, in this window.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *widget = qobject_cast<QWidget *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (widget && widget->window() == this && !key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                altAlone_ = key->key() == Qt::Key_Alt;
            else if (key->key() == Qt::Key_Alt && altAlone_ && !menuBar()->activeAction()) {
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
    static const char *const categories[] = {QT_TR_NOOP("HQ"), QT_TR_NOOP("Elites"), QT_TR_NOOP("Troops"),
                                             QT_TR_NOOP("Fast Attack"), QT_TR_NOOP("Heavy Support")};
    for (int c = 0; c < armylist::CategoryCount; ++c) {
        slotLabels[c]->setAccessibleName(tr("%1 slots").arg(tr(categories[c])));
        pointsLabels[c]->setAccessibleName(tr("%1 points").arg(tr(categories[c])));
    }
    TotalC->setAccessibleName(tr("Total slots"));
    Total->setAccessibleName(tr("Total points"));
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
    for (const auto &[widget, place] : bottomStrip_)
        widget->setGeometry(place.translated(0, taller));
    for (const auto &[widget, place] : widening_)
        widget->setGeometry(place.adjusted(0, 0, wider, widget == ArmyGrid_ ? taller : 0));
    ArmyGrid_->setColumnWidthOf(armylist::kEquipmentColumn, kEquipmentWidth + wider);
}

void TOrks::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);

    auto addItem = [this](QMenu *menu, const char *name, const QString &caption, auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto addSeparator = [](QMenu *menu, const char *name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };

    QMenu *files = bar->addMenu(tr("&File"));
    files->setObjectName(QStringLiteral("Files1"));
    addItem(files, "New1", tr("&New"), &TOrks::New1Click)->setShortcut(QKeySequence::New);
    addItem(files, "Load1", tr("&Open..."), &TOrks::Load1Click)->setShortcut(QKeySequence::Open);
    recentMenu_ = files->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("Recent1"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &TOrks::fillRecentMenu);
    addItem(files, "SaveCurrent1", tr("&Save"), &TOrks::SaveCurrent1Click)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(files, "Save1", tr("Save &As..."), &TOrks::Save1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addSeparator(files, "N3");
    addItem(files, "SaveAsHTMfile1", tr("Export to &HTM-file..."), &TOrks::SaveAsHTMfile1Click);
    addItem(files, "SaveAsSKVfile1", tr("Export to S&KV-file..."), &TOrks::SaveAsSKVfile1Click);
    addSeparator(files, "N1");
    addItem(files, "Exit1", tr("E&xit"), &TOrks::Exit1Click)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Undo and redo: the same two actions in the Edit menu, the popup and
    // anywhere in the window (a text field takes these keys for its own undo first).
    QAction *undo = undoStack_->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("Undo1"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = undoStack_->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("Redo1"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addAction(undo);
    addAction(redo);

    QMenu *edit = new QMenu(tr("&Edit"), this);
    edit->setObjectName(QStringLiteral("Edit1"));
    bar->addMenu(edit);
    edit->addAction(undo);
    edit->addAction(redo);
    addSeparator(edit, "N6");
    const QList<QAction *> rowActions{
        addItem(edit, "InsertRow1", tr("&Insert Row"), &TOrks::InsertRow1Click),
        addItem(edit, "DuplicateRow1", tr("Duplica&te Row"), &TOrks::DuplicateRow1Click),
        addItem(edit, "DeleteRow1", tr("&Delete Row"), &TOrks::DeleteRow1Click),
        addItem(edit, "MoveUp1", tr("Move U&p"), &TOrks::MoveUp1Click),
        addItem(edit, "MoveDown1", tr("Move Dow&n"), &TOrks::MoveDown1Click),
    };
    rowActions[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    rowActions[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    rowActions[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    rowActions[3]->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    rowActions[4]->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    addSeparator(edit, "N7");
    QAction *copyRows = addItem(edit, "CopyRows1", tr("&Copy Rows"), &TOrks::CopyRows1Click);
    copyRows->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies rows only while the grid has the focus; elsewhere it is the field's.
    copyRows->setShortcutContext(Qt::WidgetShortcut);
    addItem(edit, "CopyText1", tr("Copy List as Te&xt"), &TOrks::CopyText1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    addSeparator(edit, "N8");

    QMenu *tools = bar->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("Help1"));
    addItem(tools, "Index1", tr("&Print Army..."), &TOrks::Index1Click)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    QMenu *help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help2"));
    addItem(help, "Index2", tr("&Content"), &TOrks::Index2Click)->setShortcut(QKeySequence(Qt::Key_F1));
    addSeparator(help, "N2");
    addItem(help, "About2", tr("&About"), &TOrks::About2Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *clearSelected = addItem(PopupMenu1, "Delete1", tr("C&lear selected"), &TOrks::Delete1Click);
    // The Delete key clears the current row while the grid has the focus.
    clearSelected->setShortcut(QKeySequence(Qt::Key_Delete));
    clearSelected->setShortcutContext(Qt::WidgetShortcut);
    addSeparator(PopupMenu1, "N4");
    QAction *clearAll = addItem(PopupMenu1, "Clearall1", tr("Clear &all"), &TOrks::Clearall1Click);
    addSeparator(PopupMenu1, "N5");
    PopupMenu1->addAction(undo);
    PopupMenu1->addAction(redo);
    PopupMenu1->addSeparator();
    PopupMenu1->addActions(rowActions);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(copyRows);
    edit->addAction(clearSelected);
    edit->addAction(clearAll);
    gridActions_ = {clearSelected, copyRows};
}

void TOrks::buildLayout(QWidget *client)
{
    bevel(client, "Bevel29", {0, 0, 594, 9}, QFrame::HLine, QFrame::Sunken);

    bevel(client, "Bevel49", {8, 8, 89, 45}, QFrame::Panel, QFrame::Raised);
    auto *image6 = new QLabel(client);
    image6->setObjectName(QStringLiteral("Image6"));
    image6->setGeometry(9, 9, 87, 43);
    image6->setPixmap(app::artwork::mainLogo());

    label(client, QStringLiteral("Label15"), tr("version 1.0"), {8, 56, 89, 13},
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
    connect(catalogue_, &widgets::Catalogue::pasteRequested, this, &TOrks::pasteRow);
    PageControl1 = catalogue_->pageControl();
    PageControl1->setGeometry(104, 8, 481, 233);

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
            [this](int from, int to) { change(new armylist::MoveRowCommand(list_, from, to)); });

    bevel(client, "Bevel50", {8, 370, 145, 51}, QFrame::Panel, QFrame::Raised);
    const QStringList notice = app::artwork::noticeLines();
    for (int i = 0; i < notice.size(); ++i)
        label(client, QStringLiteral("Notice%1").arg(i + 1), notice[i], {16, 373 + 16 * i, 129, 13},
              Qt::AlignCenter);

    buildButtons(client);
    buildTotals(client);

    Calc = new QPushButton(tr("Calc"), client);
    Calc->setObjectName(QStringLiteral("Calc"));
    Calc->setGeometry(112, 392, 35, 21);
    Calc->setFocusPolicy(Qt::NoFocus);
    Calc->setEnabled(false);
    Calc->setVisible(false);
    connect(Calc, &QPushButton::clicked, this, &TOrks::CalcClick);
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
        {"BitBtn1", QT_TR_NOOP("Save"), {160, 370, 64, 25}, &TOrks::SaveCurrent1Click, app::artwork::Glyph::Save},
        {"BitBtn3", QT_TR_NOOP("Print"), {225, 370, 64, 25}, &TOrks::Index1Click, app::artwork::Glyph::Print},
        {"BitBtn2", QT_TR_NOOP("HTM"), {160, 396, 64, 25}, &TOrks::SaveAsHTMfile1Click, app::artwork::Glyph::Html},
        {"BitBtn4", QT_TR_NOOP("SKV"), {225, 396, 64, 25}, &TOrks::SaveAsSKVfile1Click, app::artwork::Glyph::Table},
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

QString TOrks::runFileDialog(FileDialog which)
{
    struct DialogDecl {
        const char *name;
        const char *title;
        const char *filter;
        const char *suffix;
        bool save;
    };
    static const DialogDecl decls[] = {
        {"OpenDialog", QT_TR_NOOP("Open GVR armylist"), QT_TR_NOOP("GVR armylist (*.gvr)"), "gvr", false},
        {"SaveDialog", QT_TR_NOOP("Save GVR armylist"), QT_TR_NOOP("GVR armylist (*.gvr)"), "gvr", true},
        {"HTMSaveDialog", QT_TR_NOOP("Export to HTM-file"), QT_TR_NOOP("HTM file (*.htm)"), "htm", true},
        {"SKVSaveDialog", QT_TR_NOOP("Export to SKV-file"), QT_TR_NOOP("; formatted file (*.skv)"), "skv", true},
    };
    QFileDialog *&dialog = fileDialogs_[std::size_t(which)];
    if (!dialog) {
        // Made when first needed: a file dialog is costly to build and most
        // sessions open few of them.
        const DialogDecl &decl = decls[std::size_t(which)];
        dialog = new QFileDialog(this, tr(decl.title));
        dialog->setObjectName(QLatin1String(decl.name));
        dialog->setNameFilter(tr(decl.filter));
        dialog->setDefaultSuffix(QLatin1String(decl.suffix));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        // A typed name is returned even when no such file exists.
        dialog->setFileMode(QFileDialog::AnyFile);
        if (decl.save) {
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            // A replaced army list cannot be got back, so its dialog asks
            // first; an export is made again from the list in a moment.
            if (which != FileDialog::Save)
                dialog->setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            dialog->setAcceptMode(QFileDialog::AcceptOpen);
        }
    }
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int result = dialog->exec();
    // The dialog is kept for next time, hidden; the name completer's popup
    // is a window of its own and would stay on screen over the grid, taking
    // the keys meant for the window.
    for (QCompleter *completer : dialog->findChildren<QCompleter *>())
        if (completer->popup())
            completer->popup()->hide();
    if (focus) {
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
    if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

void TOrks::FormCreate()
{
    Date->setDisplayFormat(armylist::shortDateFormat());
    Date->setDate(list_->date());

    ArmyGrid_->setColumnWidthOf(0, 8);
    ArmyGrid_->setColumnWidthOf(1, 92);
    ArmyGrid_->setColumnWidthOf(armylist::kEquipmentColumn, kEquipmentWidth);
    ArmyGrid_->setColumnWidthOf(12, 24);
    // The drop-down lists of the catalogue start on their first item as
    // declared, without a recompute: nothing more to do here for them.
}

const armylist::Document &TOrks::document() const
{
    return list_->document();
}

QString TOrks::totalCaption() const
{
    return list_->totalPointsCaption();
}

void TOrks::showTotals()
{
    for (int c = 0; c < armylist::CategoryCount; ++c) {
        pointsLabels[c]->setText(list_->pointsCaption(armylist::Category(c)));
        slotLabels[c]->setText(list_->slotsCaption(armylist::Category(c)));
    }
    Total->setText(list_->totalPointsCaption());
    TotalC->setText(list_->totalSlotsCaption());
}

// The totals follow the list by themselves; what is left to do after a change
// is to say so when a cost cannot be summed (the labels then read "?").
void TOrks::CalcClick()
{
    showTotals();
    if (!list_->badCost().isEmpty())
        app::showMessage(this, armylist::notAnIntegerMessage(list_->badCost()));
}

void TOrks::change(QUndoCommand *command)
{
    undoStack_->push(command);
}

void TOrks::pasteRow(const armylist::Row &row)
{
    change(new armylist::PasteCommand(list_, row));
    CalcClick();
}

void TOrks::Delete1Click()
{
    change(new armylist::ClearRowCommand(list_, list_->currentRow()));
    CalcClick();
}

void TOrks::Clearall1Click()
{
    change(new armylist::ClearAllCommand(list_));
    CalcClick();
}

void TOrks::bindHeader()
{
    using Field = armylist::HeaderEditCommand::Field;
    // A field that differs from the list was edited (typed, or set by a
    // program driving the window): that is a change of the list. A field set
    // from the list (undo, opening) already agrees with it.
    connect(ArmyName, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text != list_->name())
            change(new armylist::HeaderEditCommand(list_, Field::Name, text));
    });
    connect(Author, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text != list_->author())
            change(new armylist::HeaderEditCommand(list_, Field::Author, text));
    });
    connect(Date, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (date != list_->date())
            change(new armylist::HeaderEditCommand(list_, Field::Date, date));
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

bool TOrks::listChanged() const
{
    return list_->isModified();
}

void TOrks::updateModifiedMark()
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

void TOrks::Exit1Click()
{
    close();
}

void TOrks::showEvent(QShowEvent *event)
{
    // Centred on the screen the first time it is shown.
    if (!placed_) {
        placed_ = true;
        if (const QScreen *display = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(display->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

void TOrks::Index2Click()
{
    app::showMessage(this, tr("Not help is available as of yet. Check %1 for the latest information.").arg(app::kWebAddress));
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

void TOrks::About2Click()
{
    TForm3 *about = aboutForm();
    about->show();
    about->raise();
    about->activateWindow();
    about->setFocus();
}
