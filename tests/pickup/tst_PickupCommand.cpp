#include "CommandTable.h"
#include "ControlOf.h"
#include "PictureButton.h"
#include "TakeGoods.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixDlg.h"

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
    CTovixDlg window;
    window.show();
    auto *command = ControlOf<QAction>(&window, MenuId::Pickup);
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("提货管理(&T)"));
    QVERIFY(command->isEnabled());
    command->trigger();
    auto *button = ControlOf<CPictureButton>(window.centralWidget(), ToolbarId::Pickup);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    const QList<CTakeGoods *> opened = window.findChildren<CTakeGoods *>();
    QCOMPARE(opened.size(), 2);
    for (CTakeGoods *pickup : opened) {
        QVERIFY(pickup->isVisible());
        QVERIFY(!pickup->isModal());
        QCOMPARE(pickup->windowTitle(), QStringLiteral("提货管理"));
    }
    QVERIFY(window.isEnabled());
}

TOVIX_TEST_MAIN(TestPickupCommand)
#include "tst_PickupCommand.moc"
