/*
 * Tests IniFile's read and write helpers on a Config.dat file in a temporary directory. Before
 * each test, init deletes that file. Each test then seeds raw bytes with writeFile, calls
 * ReadString, WriteString or WriteStrings, and checks the returned text or the exact bytes that
 * readFile gets back. The expected bytes fix the layout rules: section and key names ignore case,
 * values are trimmed and unquoted, a new key goes at the end of its section, a new section goes at
 * the end of the file, line endings are kept, and values are stored as GBK. The last case checks
 * that a failed write leaves the old file in place and no other file beside it.
 */
#include "FileSizeLimit.h"
#include "Gbk.h"
#include "IniFile.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes the bytes unchanged, so each test controls line endings and encoding exactly. QVERIFY
// returns from the enclosing function when it fails, which is why this helper returns void.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a file that was never written compares
// equal to empty contents.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsValues_data();
    void readsValues();
    void missingFileReadsEmpty();
    void cutsValuesToTheBuffer();
    void writesLikeTheProfileFunctions_data();
    void writesLikeTheProfileFunctions();
    void gbkValueRoundTrips();
    void writesSeveralValuesInOneGo();
    void keepsTheOldFileWhenTheWriteFails();

private:
    // Created once for the whole test object and shared by every test function. The directory
    // listing at the end of keepsTheOldFileWhenTheWriteFails therefore also sees anything that
    // earlier tests left behind.
    QTemporaryDir m_Dir;
    QString m_Path;
};

void TestIniFile::init()
{
    // init runs before every test function. Removing the file gives each test a missing file to
    // start from, which missingFileReadsEmpty and the "new file" row depend on.
    m_Path = m_Dir.filePath(QStringLiteral("Config.dat"));
    QFile::remove(m_Path);
}

void TestIniFile::readsValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // One file serves most rows. It mixes a comment line, CRLF endings, blanks around a key and
    // its value, a quoted value and a key with an empty value.
    const QByteArray config = "; comment\r\n[DB_Type]\r\nDataType=SQL Server\r\n"
                              "[SQL Server]\r\n ServerIp = 10.0.0.5 \r\nDataBase=\"TOVIX\"\r\nUserName=\r\n";
    QTest::newRow("plain") << config << QString("DB_Type") << QString("DataType") << QString("SQL Server");
    QTest::newRow("blanks trimmed") << config << QString("SQL Server") << QString("ServerIp") << QString("10.0.0.5");
    QTest::newRow("quotes removed") << config << QString("SQL Server") << QString("DataBase") << QString("TOVIX");
    // Looks up the names in a different case from the file's, so a match shows that section and
    // key comparison ignore case.
    QTest::newRow("names ignore case") << config << QString("sql server") << QString("DATABASE") << QString("TOVIX");
    QTest::newRow("empty value") << config << QString("SQL Server") << QString("UserName") << QString("");
    // A missing key, a missing section and an empty value all read as an empty string, so callers
    // cannot tell these cases apart by the result.
    QTest::newRow("missing key") << config << QString("SQL Server") << QString("PassWord") << QString("");
    QTest::newRow("missing section") << config << QString("Access") << QString("Path") << QString("");
    // ServerIp exists only under [SQL Server], so reading it under DB_Type must give empty; a
    // lookup must not cross section boundaries.
    QTest::newRow("key of another section") << config << QString("DB_Type") << QString("ServerIp") << QString("");
    QTest::newRow("LF line ends") << QByteArray("[A]\nk=v\n") << QString("A") << QString("k") << QString("v");
}

void TestIniFile::readsValues()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    writeFile(m_Path, file);
    const QString read = IniFile::ReadString(m_Path, section, key);
    QCOMPARE(read, value);
}

void TestIniFile::missingFileReadsEmpty()
{
    QCOMPARE(IniFile::ReadString(m_Path, QStringLiteral("DB_Type"), QStringLiteral("DataType")), QString());
}

void TestIniFile::cutsValuesToTheBuffer()
{
    // 260 characters are stored and only the first 259 are expected back, so the read cuts the
    // value at 259 characters.
    const QString longValue = QString(QLatin1Char('x')).repeated(260);
    writeFile(m_Path, "[Access]\r\nPath=" + longValue.toLatin1() + "\r\n");
    QCOMPARE(IniFile::ReadString(m_Path, QStringLiteral("Access"), QStringLiteral("Path")), longValue.left(259));
}

void TestIniFile::writesLikeTheProfileFunctions_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // The blank line after DataType checks where an added key goes: straight after the section's
    // last key, before the blank line.
    const QByteArray base = "; depot settings\r\n[DB_Type]\r\nDataType=Access\r\n\r\n"
                            "[SQL Server]\r\nServerIp=1.2.3.4\r\nDataBase=TOVIX\r\n";
    // Section and key are given in lower case; the file keeps its own spelling, and only the value
    // changes.
    QTest::newRow("replace in place")
        << base << QString("db_type") << QString("datatype") << QString("SQL Server")
        << QByteArray("; depot settings\r\n[DB_Type]\r\nDataType=SQL Server\r\n\r\n"
                      "[SQL Server]\r\nServerIp=1.2.3.4\r\nDataBase=TOVIX\r\n");
    QTest::newRow("add key at end of its section")
        << base << QString("DB_Type") << QString("Other") << QString("1")
        << QByteArray("; depot settings\r\n[DB_Type]\r\nDataType=Access\r\nOther=1\r\n\r\n"
                      "[SQL Server]\r\nServerIp=1.2.3.4\r\nDataBase=TOVIX\r\n");
    // The new section goes after the last existing section, with the file's CRLF endings.
    QTest::newRow("add section at end")
        << base << QString("Access") << QString("Path") << QString("D:\\Tovix\\Data\\Tovix.mdb")
        << base + "[Access]\r\nPath=D:\\Tovix\\Data\\Tovix.mdb\r\n";
    // An empty "before" means no file is written, so WriteString must create the file itself,
    // using CRLF line ends.
    QTest::newRow("new file") << QByteArray() << QString("DB_Type") << QString("DataType") << QString("SQLite")
                              << QByteArray("[DB_Type]\r\nDataType=SQLite\r\n");
    // A file that uses LF only is rewritten with LF, not converted to CRLF.
    QTest::newRow("LF file keeps LF") << QByteArray("[A]\nk=1\n") << QString("A") << QString("k") << QString("2") << QByteArray("[A]\nk=2\n");
}

void TestIniFile::writesLikeTheProfileFunctions()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    if (!before.isEmpty())
        writeFile(m_Path, before);
    // Each row must report success before its bytes are compared.
    QVERIFY(IniFile::WriteString(m_Path, section, key, value));
    QCOMPARE(readFile(m_Path), after);
}

void TestIniFile::gbkValueRoundTrips()
{
    // A non-ASCII value: the file must hold its GBK bytes and not its UTF-8 bytes, and ReadString
    // must decode it back to the same text.
    const QString value = QStringLiteral("货运部服务器");
    QVERIFY(IniFile::WriteString(m_Path, QStringLiteral("SQL Server"), QStringLiteral("ServerIp"), value));
    QVERIFY(readFile(m_Path).contains(ToGbk(value)));
    QVERIFY(!readFile(m_Path).contains(value.toUtf8()));
    QCOMPARE(IniFile::ReadString(m_Path, QStringLiteral("SQL Server"), QStringLiteral("ServerIp")), value);
}

void TestIniFile::writesSeveralValuesInOneGo()
{
    writeFile(m_Path, "[DB_Type]\r\nDataType=Access\r\n\r\n[SQL Server]\r\nServerIp=1.2.3.4\r\n");
    // The pairs are applied in order. Writing OffsetX twice leaves the last value, 2, and the new
    // [Print] section is created only once, at the end of the file.
    QVERIFY(IniFile::WriteStrings(m_Path, {{"DB_Type", "DataType", "SQL Server"},
                                           {"SQL Server", "ServerIp", "10.0.0.9"},
                                           {"SQL Server", "DataBase", "TOVIX"},
                                           {"Print", "OffsetX", "1.5"},
                                           {"Print", "OffsetX", "2"}}));
    QCOMPARE(readFile(m_Path), QByteArray("[DB_Type]\r\nDataType=SQL Server\r\n\r\n"
                                          "[SQL Server]\r\nServerIp=10.0.0.9\r\nDataBase=TOVIX\r\n"
                                          "[Print]\r\nOffsetX=2\r\n"));
}

// The disk fills while the new file is being written: the old one stays in
// place as it was, and no half-written file is left beside it.
void TestIniFile::keepsTheOldFileWhenTheWriteFails()
{
    // The old contents are kept to compare byte for byte after the failed write.
    const QByteArray old = "[DB_Type]\r\nDataType=PostgreSQL\r\n[PostgreSQL]\r\nServerIp=127.0.0.1\r\nPort=5432\r\n";
    writeFile(m_Path, old);
    bool written = true;
    {
        // The block scope ends the limit before the file is read back and the directory is listed.
        FileSizeLimit fullDisk;
        QVERIFY(fullDisk.isSet());
        written = IniFile::WriteStrings(m_Path, {{"PostgreSQL", "ServerIp", "10.0.0.9"}, {"Print", "FormDpi", "200"}});
    }
    QVERIFY(!written);
    QCOMPARE(readFile(m_Path), old);
    // Hidden files are listed as well, so any other file left beside Config.dat by the failed
    // write would appear here.
    QCOMPARE(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Config.dat")});
}

TOVIX_TEST_MAIN(TestIniFile)
#include "tst_IniFile.moc"
