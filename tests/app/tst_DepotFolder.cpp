/*
 * Tests how the depot folder is chosen and entered. The data-driven test builds a temporary
 * current folder and a target, and marks a folder as a depot by writing a Config.dat into it. It
 * then checks which path ChooseDepotFolder picks and whether that path counts as new. The second
 * test runs EnterDepotFolder with TOVIX_DEPOT naming an absent folder. It expects the depot to be
 * created, entered and announced in one message, and expects a second start to find it without any
 * message.
 */
#include "DepotFolder.h"
#include "MessageRecorder.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void makeConfig(const QString &folder)
{
    // An empty Config.dat is enough for a folder to count as a depot in these tests.
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("Config.dat")));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Keeps the current folder and TOVIX_DEPOT as they were.
struct ProcessState {
    // Both values are captured at construction and restored in the destructor, so the test's
    // changes are undone even when a QVERIFY returns early.
    QString currentDir = QDir::currentPath();
    QByteArray depotVariable = qgetenv("TOVIX_DEPOT");
    ~ProcessState()
    {
        QDir::setCurrent(currentDir);
        qputenv("TOVIX_DEPOT", depotVariable);
    }
};

} // namespace

class TestDepotFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesTheFolder_data();
    void choosesTheFolder();
    void makesANewDepotAndSaysWhere();
};

void TestDepotFolder::choosesTheFolder_data()
{
    QTest::addColumn<bool>("currentHoldsDepot");
    QTest::addColumn<QString>("variable"); // relative to the temporary folder
    QTest::addColumn<bool>("targetHoldsDepot");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("isNew");

    // The rows show the precedence. A depot in the current folder wins over the variable. Without
    // a variable, home/Tovix is used, and it counts as new unless it already holds a depot.
    QTest::newRow("started in a depot") << true << "chosen" << true << "current" << false;
    QTest::newRow("variable names a depot") << false << "chosen" << true << "chosen" << false;
    QTest::newRow("variable names an empty folder") << false << "chosen" << false << "chosen" << true;
    QTest::newRow("no variable: ~/Tovix") << false << "" << false << "home/Tovix" << true;
    QTest::newRow("no variable, ~/Tovix exists") << false << "" << true << "home/Tovix" << false;
}

void TestDepotFolder::choosesTheFolder()
{
    QFETCH(bool, currentHoldsDepot);
    QFETCH(QString, variable);
    QFETCH(bool, targetHoldsDepot);
    QFETCH(QString, expected);
    QFETCH(bool, isNew);

    QTemporaryDir temp;
    const QDir root(temp.path());
    const QString current = root.filePath(QStringLiteral("current"));
    QDir().mkpath(current);
    if (currentHoldsDepot)
        makeConfig(current);
    // With an empty variable the target is home/Tovix under the temporary root, which matches the
    // home argument passed below.
    const QString target = root.filePath(variable.isEmpty() ? QStringLiteral("home/Tovix") : variable);
    if (targetHoldsDepot)
        makeConfig(target);

    const DepotFolder depot = ChooseDepotFolder(current, variable.isEmpty() ? QString() : root.filePath(variable),
                                                root.filePath(QStringLiteral("home")));
    QCOMPARE(depot.path, root.filePath(expected));
    QCOMPARE(depot.isNew, isNew);
}

void TestDepotFolder::makesANewDepotAndSaysWhere()
{
    ProcessState keep;
    QTemporaryDir temp;
    // The folder name includes a space, so the path must pass through the variable and into the
    // message unchanged.
    const QString depot = QDir(temp.path()).filePath(QStringLiteral("counter depot"));
    QDir::setCurrent(temp.path());
    qputenv("TOVIX_DEPOT", depot.toLocal8Bit());
    MessageRecorder messages;

    QVERIFY(EnterDepotFolder());
    QCOMPARE(QDir::currentPath(), depot);
    QVERIFY(QFile::exists(QStringLiteral("Config.dat")));
    QVERIFY(QFile::exists(QStringLiteral("Data/Tovix.db")));
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.last().text.contains(depot));
    // The single message must name the new folder and mention admin.
    QVERIFY(messages.last().text.contains(QStringLiteral("admin")));

    // The next start finds the depot and says nothing.
    QDir::setCurrent(temp.path());
    QVERIFY(EnterDepotFolder());
    QCOMPARE(QDir::currentPath(), depot);
    QCOMPARE(messages.count(), 1);
}

TOVIX_TEST_MAIN(TestDepotFolder)
#include "tst_DepotFolder.moc"
