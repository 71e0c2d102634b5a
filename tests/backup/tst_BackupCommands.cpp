/*
 * Checks that the backup and restore menu commands of the main window each open a modal dialog
 * with the expected title, and that the toolbar backup button opens one non-modal backup window
 * per click. The WhenModalShows callback is registered before the action fires. It records the
 * dialog's title and rejects the dialog, so the modal call can end and the test can continue.
 */
#include "BackupDialog.h"
#include "CommandTable.h"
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
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("title");
    // Rows store the menu ids as int so that one column can hold both commands.
    QTest::newRow("数据备份(&B)") << int(MenuId::Backup) << "数据备份";
    QTest::newRow("数据恢复(&R)") << int(MenuId::Restore) << "数据恢复";
}

void TestBackupCommands::menuOpensModalWindows()
{
    QFETCH(int, command);
    QFETCH(QString, title);
    TempDepot depot;
    MessageRecorder messages;
    MainWindow window;
    window.show();
    QAction *action = ControlOf<QAction>(&window, command);
    QVERIFY(action->isEnabled());

    QString shown;
    WhenModalShows<QDialog>([&](QDialog *dialog) {
        shown = dialog->windowTitle();
        dialog->reject();
    });
    action->trigger();
    QCOMPARE(shown, title);
    // Once rejected, the dialog must be gone from the window's children, not merely hidden.
    QVERIFY(window.findChildren<QDialog *>().isEmpty());
}

void TestBackupCommands::toolbarOpensBackupBesideTheMainWindow()
{
    TempDepot depot;
    MessageRecorder messages;
    MainWindow window;
    window.show();
    QWidget *button = ControlOf(window.centralWidget(), ToolbarId::Backup);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Two clicks must give two dialogs, so each click creates a new window rather than raising an
    // existing one.
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<BackupDialog *> opened = window.findChildren<BackupDialog *>();
    QCOMPARE(opened.size(), 2);
    for (BackupDialog *backup : opened) {
        QVERIFY(backup->isVisible());
        QVERIFY(!backup->isModal());
    }
    QPointer<BackupDialog> closed = opened.first();
    QVERIFY(closed->close());
    // The guarded pointer may only clear after events are processed, so QTRY_VERIFY polls until
    // the closed dialog is destroyed.
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(window.findChildren<BackupDialog *>().size(), 1);
}

TOVIX_TEST_MAIN(TestBackupCommands)
#include "tst_BackupCommands.moc"
