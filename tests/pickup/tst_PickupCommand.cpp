/*
 * Checks that the menu's pickup command and the toolbar's pickup button each open a pickup window
 * of their own. The action is triggered first and the picture button clicked second, and the test
 * then counts the PickupWindow children of the main window.
 */
#include "CommandTable.h"
#include "ControlOf.h"
#include "MainWindow.h"
#include "PickupWindow.h"
#include "PictureButton.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QAction>
#include <QTest>

class TestPickupCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuAndToolbarOpenPickupWindows();
};

void TestPickupCommand::menuAndToolbarOpenPickupWindows()
{
    TempDepot depot;
    MainWindow window;
    window.show();
    auto *command = ControlOf<QAction>(&window, MenuId::Pickup);
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("提货管理(&T)"));
    QVERIFY(command->isEnabled());
    command->trigger();
    auto *button = ControlOf<PictureButton>(window.centralWidget(), ToolbarId::Pickup);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    const QList<PickupWindow *> opened = window.findChildren<PickupWindow *>();
    // One window from the menu and one from the toolbar: the second command opens a new window
    // rather than reusing the first.
    QCOMPARE(opened.size(), 2);
    for (PickupWindow *pickup : opened) {
        QVERIFY(pickup->isVisible());
        QVERIFY(!pickup->isModal());
        QCOMPARE(pickup->windowTitle(), QStringLiteral("提货管理"));
    }
    // Both windows are non-modal, so the main window stays enabled while they are open.
    QVERIFY(window.isEnabled());
}

TOVIX_TEST_MAIN(TestPickupCommand)
#include "tst_PickupCommand.moc"
