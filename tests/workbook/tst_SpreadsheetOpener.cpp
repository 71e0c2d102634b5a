#include "SpreadsheetOpener.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A stand-in program in folder that writes its arguments into <name>.called.
void writeProgram(const QString &folder, const QString &name, const QByteArray &output = {})
{
    // The script joins its arguments with "$*" and writes them to "$0.called", so the record lies
    // next to the script. Only xdg-mime is given output, and an empty output makes it print
    // nothing.
    QFile program(QDir(folder).filePath(name));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nprintf '%s' \"$*\" > \"$0.called\"\n");
    if (!output.isEmpty())
        program.write("printf '" + output + "\\n'\n");
    program.close();
    // The owner's execute bit lets a PATH lookup run the script. A failing QVERIFY here returns
    // from this helper only.
    QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QString calledWith(const QString &folder, const QString &name)
{
    QFile called(QDir(folder).filePath(name + QStringLiteral(".called")));
    return called.open(QIODevice::ReadOnly) ? QString::fromUtf8(called.readAll()) : QString();
}

} // namespace

class TestSpreadsheetOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The test replaces PATH, so the original is kept for cleanup.
    void init() { m_Path = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_Path); }
    void opensWithTheProgramAtHand_data();
    void opensWithTheProgramAtHand();

private:
    QByteArray m_Path;
};

void TestSpreadsheetOpener::opensWithTheProgramAtHand_data()
{
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QByteArray>("desktopDefault");
    QTest::addColumn<QString>("expectedProgram");

    // With a desktop default, xdg-open is used. With an empty default, LibreOffice is used even
    // though xdg-open exists. The last row has no spreadsheet program, so the call must fail.
    QTest::newRow("the desktop's program") << QStringList{"xdg-mime", "xdg-open", "libreoffice"}
                                          << QByteArray("libreoffice-calc.desktop") << "xdg-open";
    QTest::newRow("no program named: LibreOffice") << QStringList{"xdg-mime", "xdg-open", "libreoffice"}
                                                  << QByteArray() << "libreoffice";
    QTest::newRow("no xdg-open: LibreOffice") << QStringList{"soffice"} << QByteArray() << "soffice";
    QTest::newRow("none at all") << QStringList{"xdg-mime", "xdg-open"} << QByteArray() << QString();
}

void TestSpreadsheetOpener::opensWithTheProgramAtHand()
{
    QFETCH(QStringList, programs);
    QFETCH(QByteArray, desktopDefault);
    QFETCH(QString, expectedProgram);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QSKIP("Windows and macOS open a workbook with the program registered for it");
#endif
    QTemporaryDir bin;
    for (const QString &program : programs)
        writeProgram(bin.path(), program, program == QLatin1String("xdg-mime") ? desktopDefault : QByteArray());
    qputenv("PATH", QFile::encodeName(bin.path()));
    // The space and the non-ASCII characters check that the path reaches the program unaltered.
    const QString workbook = QStringLiteral("/tmp/货物 清单.xlsx");

    QCOMPARE(OpenInSpreadsheet(workbook), !expectedProgram.isEmpty());
    if (expectedProgram.isEmpty())
        return;
    QTRY_COMPARE(calledWith(bin.path(), expectedProgram), workbook);
    for (const QString &other : programs) {
        // xdg-mime is skipped because querying it for the default is allowed.
        if (other != expectedProgram && other != QLatin1String("xdg-mime"))
            QCOMPARE(calledWith(bin.path(), other), QString());
    }
}

TOVIX_TEST_MAIN(TestSpreadsheetOpener)
#include "tst_SpreadsheetOpener.moc"
