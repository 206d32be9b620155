// The catalogue's page headers in a font larger than the window's own, as a
// desktop's theme may give the program.
#include "app/mainwindow.h"
#include "widgets/catalogueview.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "entrywindowtesting.h"

class TestTabCaptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void probe()
    {
        QFont big = QApplication::font();
        big.setPointSize(14);
        QApplication::setFont(big);
        QApplication::setFont(big, "QTabBar");
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        entrytesting::buildAllPages(&w);
        for (QTabBar *bar : w.findChildren<QTabBar *>()) {
            for (int i = 0; i < bar->count(); ++i) {
                const int need = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
                if (bar->tabRect(i).width() < need + 4)
                    qWarning() << "CUT" << bar->parent()->objectName() << bar->tabText(i) << bar->tabRect(i) << need << bar->font() << bar->elideMode() << bar->usesScrollButtons();
            }
        }
        QTabBar *top = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->findChild<QTabBar *>();
        qWarning() << "TOP" << top->font() << top->sizeHint() << top->fontMetrics().height();
        w.grab().save(QStringLiteral("/tmp/wt28-tabs.png"));
    }
};

QTEST_MAIN(TestTabCaptions)
#include "tst_tabcaptions.moc"
