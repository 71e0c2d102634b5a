/*
 * Tests the print-settings functions on Config.dat in the current directory. initTestCase points
 * the current directory at a temporary directory, and init deletes the file before each test.
 * ReadPrintSettings must fall back to FormDpi 180, zero offsets and no printer for anything
 * missing, non-numeric or out of range. WritePrintSettings must update the [Print] section in
 * place, append missing keys after its existing ones, and store the printer name as GBK.
 * CheckPrintSettings must parse three texts and report a bad field by a message and an enum value.
 * Writes under a size limit must fail and leave the file unchanged.
 */
#include "FileSizeLimit.h"
#include "Gbk.h"
#include "PrintSettings.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A relative name, so each helper resolves it against the current directory that initTestCase
// sets.
const QString ConfigName = QStringLiteral("Config.dat");

// Writes the bytes unchanged. QVERIFY returns from this void helper if the open fails.
void writeConfig(const QByteArray &bytes)
{
    QFile file(ConfigName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readConfig()
{
    QFile file(ConfigName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPrintSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void readsDefaultsForWhatIsMissingOrWrong_data();
    void readsDefaultsForWhatIsMissingOrWrong();
    void writesEveryKeyKeepingTheRestOfTheFile();
    void keepsTheFileWhenItCannotBeWritten();
    void checkNamesTheWrongField_data();
    void checkNamesTheWrongField();

private:
    QTemporaryDir m_Dir;
};

void TestPrintSettings::initTestCase()
{
    // ReadPrintSettings and WritePrintSettings are called without a path, so the process must work
    // inside the temporary directory. Without this, the tests would touch Config.dat in the real
    // working directory.
    QVERIFY(QDir::setCurrent(m_Dir.path()));
}

void TestPrintSettings::init()
{
    QFile::remove(ConfigName);
}

void TestPrintSettings::readsDefaultsForWhatIsMissingOrWrong_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("formDpi");
    QTest::addColumn<int>("offsetX");
    QTest::addColumn<int>("offsetY");
    QTest::addColumn<QString>("printer");

    // An empty file column means no file is written at all, and every field takes its default.
    QTest::newRow("no file") << QByteArray() << 180 << 0 << 0 << QString();
    QTest::newRow("no section") << QByteArray("[DB_Type]\r\nDataType=SQLite\r\n") << 180 << 0 << 0 << QString();
    QTest::newRow("all set") << QByteArray("[Print]\r\nFormDpi=360\r\nOffsetX=-25\r\nOffsetY=40\r\nPrinter=HP\r\n")
                             << 360 << -25 << 40 << QString("HP");
    // "abc" and "1.5" fail the integer read, and an empty OffsetY counts as missing, so all three
    // fall back to defaults.
    QTest::newRow("not numbers") << QByteArray("[Print]\r\nFormDpi=abc\r\nOffsetX=1.5\r\nOffsetY=\r\n")
                                 << 180 << 0 << 0 << QString();
    // A resolution of 0 would put every text at the origin.
    QTest::newRow("out of range") << QByteArray("[Print]\r\nFormDpi=0\r\nOffsetX=501\r\nOffsetY=-501\r\n")
                                  << 180 << 0 << 0 << QString();
    // The ends of the accepted ranges are read as given: FormDpi 1200 and offsets of exactly 500
    // and -500.
    QTest::newRow("limits") << QByteArray("[Print]\r\nFormDpi=1200\r\nOffsetX=500\r\nOffsetY=-500\r\n")
                            << 1200 << 500 << -500 << QString();
}

void TestPrintSettings::readsDefaultsForWhatIsMissingOrWrong()
{
    QFETCH(QByteArray, file);
    QFETCH(int, formDpi);
    QFETCH(int, offsetX);
    QFETCH(int, offsetY);
    QFETCH(QString, printer);
    if (!file.isEmpty())
        writeConfig(file);
    const PrintSettings settings = ReadPrintSettings();
    QCOMPARE(settings.FormDpi, formDpi);
    QCOMPARE(settings.OffsetX, offsetX);
    QCOMPARE(settings.OffsetY, offsetY);
    QCOMPARE(settings.Printer, printer);
}

void TestPrintSettings::writesEveryKeyKeepingTheRestOfTheFile()
{
    // [Print] holds only OffsetY and an unrelated Colour key. The expected output keeps Colour,
    // updates OffsetY where it stands, and appends FormDpi, OffsetX and Printer after Colour,
    // before [SQLite].
    writeConfig("; depot\r\n[DB_Type]\r\nDataType=SQLite\r\n\r\n[Print]\r\nOffsetY=7\r\nColour=black\r\n"
                "[SQLite]\r\nPath=Data/Tovix.db\r\n");
    // Aggregate order is FormDpi, OffsetX, OffsetY, Printer.
    const PrintSettings settings{240, -12, 33, QStringLiteral("柜台打印机")};
    QVERIFY(WritePrintSettings(settings));
    QCOMPARE(readConfig(), QByteArray("; depot\r\n[DB_Type]\r\nDataType=SQLite\r\n\r\n[Print]\r\nOffsetY=33\r\n"
                                      "Colour=black\r\nFormDpi=240\r\nOffsetX=-12\r\nPrinter=")
                               + ToGbk(QStringLiteral("柜台打印机"))
                               + "\r\n[SQLite]\r\nPath=Data/Tovix.db\r\n");
    // Reading back proves that the GBK printer name and the negative offset round trip.
    const PrintSettings read = ReadPrintSettings();
    QCOMPARE(read.FormDpi, 240);
    QCOMPARE(read.OffsetX, -12);
    QCOMPARE(read.OffsetY, 33);
    QCOMPARE(read.Printer, settings.Printer);
}

void TestPrintSettings::keepsTheFileWhenItCannotBeWritten()
{
    const QByteArray old = "[DB_Type]\r\nDataType=SQLite\r\n[Print]\r\nFormDpi=200\r\nPrinter=Counter\r\n";
    writeConfig(old);
    bool settingsWritten = true;
    bool printerWritten = true;
    {
        FileSizeLimit fullDisk;
        QVERIFY(fullDisk.isSet());
        // Both writes are tried under the limit. Each must report failure, and together they must
        // leave the old bytes unchanged.
        settingsWritten = WritePrintSettings({240, -12, 33, QStringLiteral("Counter")});
        printerWritten = RememberWaybillPrinter(QStringLiteral("Office"));
    }
    QVERIFY(!settingsWritten);
    QVERIFY(!printerWritten);
    QCOMPARE(readConfig(), old);
}

void TestPrintSettings::checkNamesTheWrongField_data()
{
    QTest::addColumn<QString>("formDpi");
    QTest::addColumn<QString>("offsetX");
    QTest::addColumn<QString>("offsetY");
    QTest::addColumn<QString>("field"); // empty: accepted

    QTest::newRow("typical") << "180" << "25" << "-15" << QString();
    QTest::newRow("limits") << "60" << "-500" << "500" << QString();
    // Blanks around a number and a leading plus sign are accepted. The expected FormDpi is
    // therefore compared after trimming.
    QTest::newRow("blanks around") << " 1200 " << "+5" << "0" << QString();
    // FormDpi is accepted only from 60 to 1200, so 59, 1201 and empty are all rejected.
    QTest::newRow("resolution too low") << "59" << "0" << "0" << QStringLiteral("套打分辨率");
    QTest::newRow("resolution too high") << "1201" << "0" << "0" << QStringLiteral("套打分辨率");
    QTest::newRow("resolution empty") << "" << "0" << "0" << QStringLiteral("套打分辨率");
    QTest::newRow("x too far") << "180" << "501" << "0" << QStringLiteral("水平偏移");
    // Offsets must be whole numbers, so 2.5 is rejected.
    QTest::newRow("x in millimetres") << "180" << "2.5" << "0" << QStringLiteral("水平偏移");
    QTest::newRow("y too far") << "180" << "0" << "-501" << QStringLiteral("垂直偏移");
    QTest::newRow("y letters") << "180" << "0" << "abc" << QStringLiteral("垂直偏移");
}

void TestPrintSettings::checkNamesTheWrongField()
{
    QFETCH(QString, formDpi);
    QFETCH(QString, offsetX);
    QFETCH(QString, offsetY);
    QFETCH(QString, field);
    PrintSettings settings;
    // Preset to FormDpi, so a row that expects another field proves the function overwrote it.
    PrintSettingsField wrong = PrintSettingsField::FormDpi;
    const QString problem = CheckPrintSettings(formDpi, offsetX, offsetY, &settings, &wrong);
    if (field.isEmpty()) {
        QCOMPARE(problem, QString());
        // When accepted, the texts are parsed into settings.
        QCOMPARE(settings.FormDpi, formDpi.trimmed().toInt());
        QCOMPARE(settings.OffsetX, offsetX.toInt());
        QCOMPARE(settings.OffsetY, offsetY.toInt());
    } else {
        // The message begins with the label of the bad field.
        QVERIFY2(problem.startsWith(field), qPrintable(problem));
        const QStringList names{QStringLiteral("套打分辨率"), QStringLiteral("水平偏移"), QStringLiteral("垂直偏移")};
        // The labels are listed in enum order, so the expected label's index must equal the
        // reported field's value.
        QCOMPARE(int(wrong), int(names.indexOf(field)));
    }
}

TOVIX_TEST_MAIN(TestPrintSettings)
#include "tst_PrintSettings.moc"
