#include "BackupDialog.h"
#include "ControlOf.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "ModalDialog.h"
#include "RestoreDialog.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QAction>
#include <QPointer>
#include <QTest>

class TestBackupCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuOpensModalWindows_data();
    void menuOpensModalWindows();
    void toolbarOpensBackupBesideTheMainWindow();
};

void TestBackupCommands::menuOpensModalWindows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("数据备份(&B)") << "32820" << "数据备份";
    QTest::newRow("数据恢复(&R)") << "32821" << "数据恢复";
}

void TestBackupCommands::menuOpensModalWindows()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    TempDepot depot;
    MessageRecorder messages;
    MainWindow window;
    window.show();
    QAction *action = window.findChild<QAction *>(command);
    QVERIFY(action->isEnabled());

    QString shown;
    WhenModalShows<QDialog>([&](QDialog *dialog) {
        shown = dialog->windowTitle();
        dialog->reject();
    });
    action->trigger();
    QCOMPARE(shown, title);
    QVERIFY(window.findChildren<QDialog *>().isEmpty());
}

void TestBackupCommands::toolbarOpensBackupBesideTheMainWindow()
{
    TempDepot depot;
    MessageRecorder messages;
    MainWindow window;
    window.show();
    QWidget *button = ControlOf(window.centralWidget(), 1094);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<BackupDialog *> opened = window.findChildren<BackupDialog *>();
    QCOMPARE(opened.size(), 2);
    for (BackupDialog *backup : opened) {
        QVERIFY(backup->isVisible());
        QVERIFY(!backup->isModal());
    }
    QPointer<BackupDialog> closed = opened.first();
    QVERIFY(closed->close());
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(window.findChildren<BackupDialog *>().size(), 1);
}

TOVIX_TEST_MAIN(TestBackupCommands)
#include "tst_BackupCommands.moc"
