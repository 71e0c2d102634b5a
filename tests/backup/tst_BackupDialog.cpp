/*
 * Drives BackupDialog through its controls against a TempDepot and checks what it shows and
 * writes. The database type in Config.dat decides which buttons are enabled, which group and
 * button texts appear and which directory is offered. The file button copies the depot into the
 * Backup folder under a 14-digit name, and the server button dumps PostgreSQL. MessageRecorder
 * captures each message box, so a test can check text, title and icon once the click returns. The
 * assertions after each click assume the backup has finished by the time the click returns.
 */
#include "BackupDialog.h"
#include "ConfigFile.h"
#include "ControlOf.h"
#include "DialogTemplate.h"
#include "MessageRecorder.h"
#include "SQLiteFile.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using enum BackupForm::Id;

namespace {

// Exact texts the dialog is expected to show; FileFailed is only matched as a prefix because
// detail may follow it.
const QString Completed = QStringLiteral("数据备份完成... ...");
const QString ServerFailed = QStringLiteral("数据备份失败");
const QString FileDone = QStringLiteral("备份数据库成功!");
const QString FileFailed = QStringLiteral("备份数据库失败...,请检测文件路径或权限!");
const QString FileTitle = QStringLiteral("备份提示:");
// A marker rather than a database type: setType treats it as a request to delete Config.dat, and
// the parentheses keep it from equalling any type name.
const QString NoConfig = QStringLiteral("(no Config.dat)");

// Sets the database type of Config.dat, or removes the file.
bool setType(const QString &type)
{
    // Returns false if the file could not be removed, so every caller wraps it in QVERIFY.
    if (type == NoConfig)
        return QFile::remove(ConfigFile::FilePath());
    return ConfigFile::Write(ConfigFile::TypeSection, ConfigFile::TypeKey, type);
}

QStringList groupTitles(QWidget *window)
{
    QStringList titles;
    // The list keeps findChildren's order and is compared as an ordered list, so the groups must
    // come back in the expected order.
    for (QGroupBox *group : window->findChildren<QGroupBox *>())
        titles << group->title();
    return titles;
}

QStringList backupFiles()
{
    // Relative path; the tests compare these entries with depot.filePath paths, so they expect the
    // working directory to be the depot.
    return QDir(QStringLiteral("Backup")).entryList(QDir::Files);
}

void click(QWidget *window, int id)
{
    QTest::mouseClick(ControlOf<QPushButton>(window, id), Qt::LeftButton);
}

} // namespace

class TestBackupDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsTheTemplate();
    void followsTheDatabaseType_data();
    void followsTheDatabaseType();
    void copiesTheSQLiteDatabase();
    void fileBackupFailureIsReported_data();
    void fileBackupFailureIsReported();
    void dumpsThePostgreSQLDatabase();
    void serverBackupFailureIsReported_data();
    void serverBackupFailureIsReported();
    void staysOpenAndShowsProgressWhileBackingUp();
    void enterStartsTheBackup_data();
    void enterStartsTheBackup();
};

void TestBackupDialog::buildsTheTemplate()
{
    TempDepot depot;
    BackupDialog backup;
    QCOMPARE(backup.windowTitle(), QStringLiteral("数据备份"));
    // Each brace row is one template entry that VerifyTemplate checks against the dialog's
    // controls.
    QVERIFY(VerifyTemplate(&backup, {
        {1095, 80, 14, 153, 14}, {1096, 80, 35, 153, 8}, {1103, 65, 49, 117, 18}, {1118, 65, 93, 117, 18},
    }));
    // Before any backup has run, the progress label is empty.
    QVERIFY(ControlOf<QLabel>(&backup, ProgressText)->text().isEmpty());
}

void TestBackupDialog::followsTheDatabaseType_data()
{
    // server covers the directory field and server button, and file covers the file button. groups
    // and buttons are compared in order, and directory is the expected text of the directory
    // field.
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("server");
    QTest::addColumn<bool>("file");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("directory");

    // Marker for the directory column: any value starting with '(' is replaced, before the check,
    // with the depot's native Backup path.
    const QString depotBackup = QStringLiteral("(the depot's Backup folder)");
    const QString sqlServer = QStringLiteral("开始备份SQL Server数据库(&S)");
    const QString access = QStringLiteral("开始备份Access数据库(&A)");
    const QStringList partGroups{QStringLiteral("SQL Server备份"), QStringLiteral("Access备份")};
    QTest::newRow("Access") << "Access" << false << true << partGroups << QStringList{sqlServer, access}
                            << "D:\\Backup\\";
    QTest::newRow("SQL Server") << "SQL Server" << true << false << partGroups << QStringList{sqlServer, access}
                                << "D:\\Backup\\";
    // SQLite renames only the file group and button and disables the server side. PostgreSQL
    // renames the server side instead and proposes the depot's Backup folder rather than the fixed
    // drive path.
    QTest::newRow("SQLite") << "SQLite" << false << true
                            << QStringList{QStringLiteral("SQL Server备份"), QStringLiteral("SQLite备份")}
                            << QStringList{sqlServer, QStringLiteral("开始备份SQLite数据库(&A)")} << "D:\\Backup\\";
    QTest::newRow("PostgreSQL") << "PostgreSQL" << true << false
                                << QStringList{QStringLiteral("PostgreSQL备份"), QStringLiteral("Access备份")}
                                << QStringList{QStringLiteral("开始备份PostgreSQL数据库(&S)"), access}
                                << depotBackup;
    // With no Config.dat, both sides are enabled and keep their default texts.
    QTest::newRow("missing Config.dat") << NoConfig << true << true << partGroups << QStringList{sqlServer, access}
                                        << "D:\\Backup\\";
    // The type must match exactly: "sqlite" behaves like a missing Config.dat, with both buttons
    // enabled and the default SQL Server and Access texts.
    QTest::newRow("type in other letter case") << "sqlite" << true << true << partGroups
                                               << QStringList{sqlServer, access} << "D:\\Backup\\";
}

void TestBackupDialog::followsTheDatabaseType()
{
    QFETCH(QString, type);
    QFETCH(bool, server);
    QFETCH(bool, file);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, buttons);
    QFETCH(QString, directory);
    TempDepot depot;
    QVERIFY(setType(type));
    if (directory.startsWith(QLatin1Char('(')))
        directory = QDir::toNativeSeparators(depot.filePath(QStringLiteral("Backup"))) + QDir::separator();

    BackupDialog backup;
    QCOMPARE(ControlOf(&backup, DirectoryEdit)->isEnabled(), server);
    QCOMPARE(ControlOf(&backup, ServerButton)->isEnabled(), server);
    QCOMPARE(ControlOf(&backup, FileButton)->isEnabled(), file);
    QCOMPARE(groupTitles(&backup), groups);
    // QCOMPARE is a macro, so the braced list is wrapped in parentheses to keep its comma from
    // splitting the macro arguments.
    QCOMPARE((QStringList{ControlOf<QPushButton>(&backup, ServerButton)->text(),
                          ControlOf<QPushButton>(&backup, FileButton)->text()}),
             buttons);
    QCOMPARE(ControlOf<QLineEdit>(&backup, DirectoryEdit)->text(), directory);
}

void TestBackupDialog::copiesTheSQLiteDatabase()
{
    TempDepot depot;
    // A known row, read back from the copy below to show the backup holds the data.
    QVERIFY(depot.execute({QStringLiteral("INSERT INTO TX_Order(BH, SHR) VALUES('20120305957', '李四')")}));
    MessageRecorder messages;
    BackupDialog backup;
    backup.show();
    click(&backup, FileButton);

    const QStringList files = backupFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{14}\\.db$")).match(files.first()).hasMatch(),
             qPrintable(files.first()));
    // The clerk learns where the backup went.
    const QString written = QDir::toNativeSeparators(depot.filePath(QStringLiteral("Backup/") + files.first()));
    // The message ends with the absolute native path of the written file, after a newline.
    QCOMPARE(messages.texts(), QStringList{FileDone + QStringLiteral("\n备份文件：") + written});
    QCOMPARE(messages.last().title, FileTitle);
    QCOMPARE(messages.last().icon, MessageIcon::Information);
    QCOMPARE(SQLiteFileValue(QStringLiteral("Backup/") + files.first(),
                             QStringLiteral("SELECT SHR FROM TX_Order WHERE BH = '20120305957'")),
             QStringLiteral("李四"));
    // After the copy, the button gets its label back and is enabled again, unlike while the backup
    // runs.
    QCOMPARE(ControlOf<QPushButton>(&backup, FileButton)->text(), QStringLiteral("开始备份SQLite数据库(&A)"));
    QVERIFY(ControlOf(&backup, FileButton)->isEnabled());
}

void TestBackupDialog::fileBackupFailureIsReported_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("accessPath");
    QTest::addColumn<bool>("backupFolder");

    const QString depotFile = QStringLiteral("Data/Depot.mdb");
    // Each row breaks one prerequisite of the file backup, and each must give one error message
    // and no file.
    QTest::newRow("SQLite without a Backup folder") << "SQLite" << depotFile << false;
    QTest::newRow("Access without a Backup folder") << "Access" << depotFile << false;
    QTest::newRow("Access file missing") << "Access" << "Data/Moved.mdb" << true;
    QTest::newRow("Access path not set") << "Access" << "" << true;
    QTest::newRow("missing Config.dat") << NoConfig << depotFile << true;
}

void TestBackupDialog::fileBackupFailureIsReported()
{
    QFETCH(QString, type);
    QFETCH(QString, accessPath);
    QFETCH(bool, backupFolder);
    TempDepot depot;
    // An empty Depot.mdb exists in every row, so only the row's broken setting can cause the
    // failure.
    QVERIFY(QFile(QStringLiteral("Data/Depot.mdb")).open(QIODevice::WriteOnly));
    QVERIFY(ConfigFile::Write(ConfigFile::AccessSection, ConfigFile::PathKey, accessPath));
    // setType runs after the path is written, so for the NoConfig row the removal comes last and
    // Config.dat is really absent.
    QVERIFY(setType(type));
    if (!backupFolder)
        QVERIFY(QDir().rmdir(QStringLiteral("Backup")));

    MessageRecorder messages;
    BackupDialog backup;
    backup.show();
    click(&backup, FileButton);
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.startsWith(FileFailed), qPrintable(messages.last().text));
    QCOMPARE(messages.last().title, FileTitle);
    QCOMPARE(messages.last().icon, MessageIcon::Error);
    // A failed backup must leave no partial file behind.
    QVERIFY(backupFiles().isEmpty());
}

void TestBackupDialog::dumpsThePostgreSQLDatabase()
{
    TOVIX_OPEN_DEPOT(depot, QStringLiteral("PostgreSQL"));
    MessageRecorder messages;
    BackupDialog backup;
    backup.show();
    click(&backup, ServerButton);

    QCOMPARE(messages.texts(), QStringList{Completed});
    // A successful dump is reported with the Warning icon and a different title from the file
    // backup; the test pins both.
    QCOMPARE(messages.last().title, QStringLiteral("提示:"));
    QCOMPARE(messages.last().icon, MessageIcon::Warning);
    const QString shown = ControlOf<QLabel>(&backup, ProgressText)->text();
    // On success, the progress label shows the dump's file name, which must be the only file in
    // the folder.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{14}\\.dump$")).match(shown).hasMatch(), qPrintable(shown));
    QCOMPARE(backupFiles(), QStringList{shown});
}

void TestBackupDialog::serverBackupFailureIsReported_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("message");

    // store picks the depot that is actually opened, and type then rewrites Config.dat, so the
    // dialog's configuration can disagree with the depot.
    QTest::newRow("SQL Server not reachable") << "SQLite" << "SQL Server" << ""
                                              << "SQL Server 2000 数据库配置错误，请联系开发商！";
    QTest::newRow("missing Config.dat") << "SQLite" << NoConfig << "" << "数据库配置错误，请联系开发商！";
    // "nowhere" is a relative directory that does not exist, so pg_dump has no place to write.
    QTest::newRow("PostgreSQL into a missing folder") << "PostgreSQL" << "PostgreSQL" << "nowhere"
                                                      << "数据备份失败！\n备份目录";
}

void TestBackupDialog::serverBackupFailureIsReported()
{
    QFETCH(QString, store);
    QFETCH(QString, type);
    QFETCH(QString, directory);
    QFETCH(QString, message);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(setType(type));
    MessageRecorder messages;
    BackupDialog backup;
    backup.show();
    // An empty column keeps the dialog's proposed directory.
    if (!directory.isEmpty())
        ControlOf<QLineEdit>(&backup, DirectoryEdit)->setText(directory);
    click(&backup, ServerButton);

    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.startsWith(message), qPrintable(messages.last().text));
    // A failure leaves ServerFailed in the progress label and re-enables the server button for
    // another try.
    QCOMPARE(ControlOf<QLabel>(&backup, ProgressText)->text(), ServerFailed);
    QVERIFY(ControlOf(&backup, ServerButton)->isEnabled());
}

void TestBackupDialog::staysOpenAndShowsProgressWhileBackingUp()
{
    TempDepot depot;
    // 6000 rows of 800 hex characters each, about 4.8 MB, so the copy lasts long enough for the
    // timer below to fire mid-backup.
    QVERIFY(depot.execute({QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
        "INSERT INTO TX_Order(BH, BZ) SELECT 'B' || i, hex(randomblob(400)) FROM n")}));
    MessageRecorder messages;
    BackupDialog backup;
    backup.show();
    auto *button = ControlOf<QPushButton>(&backup, FileButton);

    // Runs while the backup goes on: the window still handles events.
    bool busy = false;
    // Starts true so that, if the lambda never runs during the backup, the check below fails
    // instead of passing.
    bool closed = true;
    QString progress;
    // A zero timer fires at the next event processing. It runs during the backup only if the
    // dialog processes events while copying; otherwise it runs after the click and busy stays
    // false.
    QTimer::singleShot(0, &backup, [&] {
        busy = backup.IsBusy() && !button->isEnabled();
        progress = button->text();
        // close() during a backup must be refused and return false.
        closed = backup.close();
    });
    click(&backup, FileButton);

    QVERIFY(busy);
    QVERIFY2(!closed && backup.isVisible(), "a running backup keeps its window open");
    // The button text shows the progress prefix followed by a percentage.
    QVERIFY2(progress.startsWith(QStringLiteral("正在备份，请稍后... ")) && progress.endsWith(QLatin1Char('%')),
             qPrintable(progress));
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.last().text.startsWith(FileDone));
    QVERIFY(button->isEnabled());
    // Once the backup has finished, the same close() succeeds.
    QVERIFY(backup.close());
}

void TestBackupDialog::enterStartsTheBackup_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("message");
    QTest::newRow("SQLite: the file backup") << "SQLite" << FileDone;
    QTest::newRow("PostgreSQL: the dump, from the directory field") << "PostgreSQL" << Completed;
}

void TestBackupDialog::enterStartsTheBackup()
{
    QFETCH(QString, store);
    QFETCH(QString, message);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    BackupDialog backup;
    backup.show();
    // Waiting for activation makes focusWidget the dialog's own focused control, so Return reaches
    // the dialog.
    QVERIFY(QTest::qWaitForWindowActive(&backup));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.startsWith(message), qPrintable(messages.last().text));
    // Exactly one file, whichever backup the Return key started.
    QCOMPARE(backupFiles().size(), 1);
}

TOVIX_TEST_MAIN(TestBackupDialog)
#include "tst_BackupDialog.moc"
