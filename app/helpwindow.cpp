#include "app/helpwindow.h"

#include "app/appinfo.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The resource of a static library is registered by name, outside any namespace.
static void initHelpResource()
{
    Q_INIT_RESOURCE(help);
}

namespace app {

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent)
{
    initHelpResource();
    setObjectName(QStringLiteral("HelpWindow1"));
    setWindowTitle(tr("%1 Help").arg(kNameAndVersion));
    // A window of its own beside the main window, not a modal question.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText1"));
    text_->setAccessibleName(tr("Help"));
    // The manual's own anchors are followed; an address outside it is not opened.
    text_->setOpenExternalLinks(false);
    text_->setSource(QUrl(QStringLiteral("qrc:/help/manual.html")));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(620, 560);
}

} // namespace app
