#include "app/aboutbox.h"

#include "app/appinfo.h"
#include "app/artwork.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

TForm3::TForm3(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("About Gorvane"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);  // takes Escape and Enter while it is shown
    setFixedSize(258, 281);
    // A card in the colours of a text page: white on a light desktop, and
    // following the palette on a dark one.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);

    QFont textFont;
    textFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arial")});
    textFont.setPixelSize(11);
    setFont(textFont);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Bevel1"));
    frame->setGeometry(0, 0, 258, 281);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);

    // The picture is drawn when the box is first shown: most sessions never
    // open it, and drawing it costs a noticeable part of start-up.
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setGeometry(1, 1, 256, 128);
    picture_->setAccessibleName(tr("Gorvane"));
    picture_->setAccessibleDescription(tr("The Gorvane emblem, a tusked green face, with the words "
                                         "\"Gorvane, army lists for Orks\" beside rust-red stripes"));

    auto line = [this](int index, const QString &text, int top) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label%1").arg(index));
        l->setGeometry(9, top, 240, 15);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setTextFormat(Qt::PlainText);
        l->setForegroundRole(QPalette::Text);
        return l;
    };
    // The program and its version stand on the author line until it has a home page.
    line(1, tr("%1 by the Gorvane developers").arg(app::kNameAndVersion), 137);
    QLabel *credits = line(2, QStringLiteral("Credits"), 161);
    QFont creditsFont = font();
    creditsFont.setBold(true);
    creditsFont.setUnderline(true);
    credits->setFont(creditsFont);
    const QStringList thanks = app::artwork::creditLines();
    for (int i = 0; i < thanks.size(); ++i)
        line(3 + i, thanks[i], 177 + 16 * i);
}

void TForm3::mousePressEvent(QMouseEvent *event)
{
    // The picture and the text lines pass their clicks on to the form.
    hide();
    event->accept();
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    // Closed from the keyboard as a dialog is.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        hide();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TForm3::showEvent(QShowEvent *event)
{
    if (picture_->pixmap().isNull())
        picture_->setPixmap(app::artwork::aboutPicture());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    QWidget::showEvent(event);
}
