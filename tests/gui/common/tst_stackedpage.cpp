#include "gui/common/stackedpage.h"

#include "support/testmain.h"

#include <QLabel>
#include <QVBoxLayout>

class TestStackedPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measuredWhenShown_data();
    void measuredWhenShown();
};

void TestStackedPage::measuredWhenShown_data()
{
    QTest::addColumn<bool>("stackShown");
    QTest::newRow("stack not shown yet") << false;
    QTest::newRow("stack on screen") << true;
}

// Added before the window is shown, the page is laid out by the window's
// show; added to a stack on screen, at once. Either way its layout works on.
void TestStackedPage::measuredWhenShown()
{
    QFETCH(bool, stackShown);
    QStackedWidget stack;
    stack.resize(300, 200);
    if (stackShown) {
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
    }
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* label = new QLabel(QStringLiteral("Ready to Clean Your PC"), page);
    layout->addWidget(label);
    const QRect unplaced = label->geometry();

    QCOMPARE(addPageUnmeasured(&stack, page), 0);
    QVERIFY(layout->isEnabled());
    QCOMPARE(label->geometry() == unplaced, !stackShown);

    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    QTRY_COMPARE(label->geometry(), QRect(20, 20, 260, 160));
}

QUILLMONT_WIDGET_TEST_MAIN(TestStackedPage)
#include "tst_stackedpage.moc"
