/*
 * Checks the login dialog's settings panel against a Config.dat file written fresh for each test
 * in a temporary current directory. writeConfig fills a fixed INI text with the chosen type, and
 * openPanel shows the dialog and unfolds the panel. The tests read back what the panel shows, what
 * a click on a type radio puts in the server fields, and what Save writes, using IniFile through
 * configValue or raw bytes through configBytes. Further tests check that a save replaces the file
 * only once (Linux only, through inotify) and that a folder in the file's place, a file-size limit
 * or text outside GBK gives an error and leaves the old bytes untouched.
 */
#include "ControlOf.h"
#include "FileSizeLimit.h"
#include "Gbk.h"
#include "IniFile.h"
#include "LoginDialog.h"
#include "MessageRecorder.h"
#include "PasswordScrambler.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

using enum LoginForm::Id;

namespace {

// Reads the file's raw bytes, or returns an empty array if it cannot be opened; the tests compare
// these before and after a refused save.
QByteArray configBytes()
{
    QFile file(QStringLiteral("Config.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// INI text with CRLF line ends; writeConfig puts the type in place of %TYPE%. The PassWord values
// are kept as stored and are compared as such, never decoded.
const QByteArray StoredConfig = "[DB_Type]\r\nDataType=%TYPE%\r\n"
                                "[SQLite]\r\nPath=Data/Tovix.db\r\n"
                                "[SQL Server]\r\nServerIp=192.168.1.20\r\nDataBase=TOVIX\r\nUserName=sa\r\nPassWord=PbU_\r\n"
                                "[PostgreSQL]\r\nServerIp=pg.depot\r\nPort=5432\r\nDataBase=tovix\r\nUserName=counter\r\n"
                                "PassWord=NTL]OaQXNOMO\r\n";

// Order matches the four entries of the fields column in showsTheStoredType_data, read by index 0
// to 3.
const int ServerFields[] = {ServerEdit, DatabaseEdit, UserEdit, ServerPasswordEdit};


#ifdef Q_OS_LINUX
// Counts how often a file of a folder is put in place (created, or replaced
// by renaming another file onto it) while the object lives.
class FileReplacements
{
public:
    // Watches the folder, not the file, for new and renamed-in entries, because a file replaced by
    // rename is a new entry that a watch on the old file would miss.
    FileReplacements(const QString &folder, const QString &fileName)
        : m_Fd(inotify_init1(IN_NONBLOCK))
        , m_FileName(fileName.toLocal8Bit())
    {
        inotify_add_watch(m_Fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
    }
    // Closing the descriptor ends the watch.
    ~FileReplacements() { close(m_Fd); }

    // Drains every queued event; the non-blocking read returns -1 once the queue is empty, which
    // ends the loop. Matches add to m_Count, so repeated calls return a running total.
    int count()
    {
        // Aligned to inotify_event so that the records can be read in place through the cast
        // below.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = read(m_Fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // Events about the watched folder itself carry no name (len 0). The name is
                // NUL-padded, and QByteArray compares it only up to the NUL.
                if (event->len > 0 && m_FileName == event->name)
                    ++m_Count;
                // Each record is a fixed header followed by len bytes of name; with len 16 the
                // next record starts sizeof(inotify_event) + 16 bytes on.
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return m_Count;
    }

private:
    int m_Fd;
    QByteArray m_FileName;
    int m_Count = 0;
};
#endif

// Reads through IniFile, so the tests compare decoded text rather than GBK bytes.
QString configValue(const char *section, const char *key)
{
    return IniFile::ReadString(QStringLiteral("Config.dat"), QString::fromLatin1(section), QString::fromLatin1(key));
}

} // namespace

// The settings panel works on Config.dat in a temporary current directory.
class TestLoginSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsTheStoredType_data();
    void showsTheStoredType();
    void choosingATypeRefillsTheFields();
    void savesTheSettings_data();
    void savesTheSettings();
    void savesNothingWithoutAType();
    void savesEveryKeyInOneReplacement();
    void reportsAnUnwritableFile();
    void keepsTheOldFileWhenTheDiskIsFull();
    void refusesTextsTheFileCannotHold_data();
    void refusesTextsTheFileCannotHold();

private:
    void writeConfig(const QString &type);
    void openPanel(LoginDialog &login);

    // Each test function gets its own folder, made in init and deleted in cleanup.
    std::unique_ptr<QTemporaryDir> m_Dir;
    QString m_PreviousDir;
};

void TestLoginSettings::init()
{
    // init runs before every test function, so each one starts with an empty folder and no
    // Config.dat.
    m_Dir = std::make_unique<QTemporaryDir>();
    m_PreviousDir = QDir::currentPath();
    QDir::setCurrent(m_Dir->path());
}

void TestLoginSettings::cleanup()
{
    // Restores the previous folder first, so the temporary folder is no longer current when reset
    // deletes it.
    QDir::setCurrent(m_PreviousDir);
    m_Dir.reset();
}

void TestLoginSettings::writeConfig(const QString &type)
{
    QFile file(QStringLiteral("Config.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Replaces on a copy, since QByteArray::replace changes its object, and writes the type as GBK
    // bytes.
    file.write(QByteArray(StoredConfig).replace("%TYPE%", ToGbk(type)));
}

// A failed QVERIFY here returns from this helper only; QtTest still marks the test failed.
void TestLoginSettings::openPanel(LoginDialog &login)
{
    login.show();
    QTest::mouseClick(ControlOf<QPushButton>(&login, SettingsButton), Qt::LeftButton);
    QVERIFY(!login.IsCollapsed());
}

void TestLoginSettings::showsTheStoredType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("enabled");
    // Access and SQLite use no server, so all four fields are empty and disabled.
    const QStringList empty{QString(), QString(), QString(), QString()};
    QTest::newRow("Access") << QStringLiteral("Access") << int(AccessRadio) << empty << false;
    QTest::newRow("SQLite") << QStringLiteral("SQLite") << int(SQLiteRadio) << empty << false;
    // Server types show their section's values, with 602417 in the password field in place of the
    // stored value.
    QTest::newRow("SQL Server") << QStringLiteral("SQL Server") << int(SqlServerRadio)
                                << QStringList{"192.168.1.20", "TOVIX", "sa", "602417"} << true;
    QTest::newRow("PostgreSQL") << QStringLiteral("PostgreSQL") << int(PostgreSQLRadio)
                                << QStringList{"pg.depot", "tovix", "counter", "602417"} << true;
    // Lowercase access matches no type, so no radio is checked (0 equals none of the ids), and the
    // fields are filled from the SQL Server section.
    QTest::newRow("unknown type: no radio, SQL Server fields")
        << QStringLiteral("access") << 0 << QStringList{"192.168.1.20", "TOVIX", "sa", "602417"} << true;
}

void TestLoginSettings::showsTheStoredType()
{
    QFETCH(QString, type);
    QFETCH(int, radio);
    QFETCH(QStringList, fields);
    QFETCH(bool, enabled);
    writeConfig(type);
    LoginDialog login;
    openPanel(login);
    for (const int id : {AccessRadio, SqlServerRadio, SQLiteRadio, PostgreSQLRadio})
        QCOMPARE(ControlOf<QRadioButton>(&login, id)->isChecked(), id == radio);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(ControlOf<QLineEdit>(&login, ServerFields[i])->text(), fields.at(i));
        QCOMPARE(ControlOf<QLineEdit>(&login, ServerFields[i])->isEnabled(), enabled);
    }
}

void TestLoginSettings::choosingATypeRefillsTheFields()
{
    writeConfig(QStringLiteral("Access"));
    LoginDialog login;
    openPanel(login);
    // Choosing PostgreSQL fills the fields from its section and enables them; Access is no longer
    // checked.
    ControlOf<QRadioButton>(&login, PostgreSQLRadio)->click();
    QCOMPARE(ControlOf<QLineEdit>(&login, ServerEdit)->text(), QStringLiteral("pg.depot"));
    QVERIFY(ControlOf<QLineEdit>(&login, ServerEdit)->isEnabled());
    QVERIFY(!ControlOf<QRadioButton>(&login, AccessRadio)->isChecked());
    ControlOf<QRadioButton>(&login, SqlServerRadio)->click();
    QCOMPARE(ControlOf<QLineEdit>(&login, ServerEdit)->text(), QStringLiteral("192.168.1.20"));
    QCOMPARE(ControlOf<QLineEdit>(&login, ServerPasswordEdit)->text(), QStringLiteral("602417"));
    ControlOf<QRadioButton>(&login, SQLiteRadio)->click();
    // Choosing SQLite clears the fields and disables them again.
    QCOMPARE(ControlOf<QLineEdit>(&login, ServerEdit)->text(), QString());
    QVERIFY(!ControlOf<QLineEdit>(&login, ServerEdit)->isEnabled());
}

void TestLoginSettings::savesTheSettings_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("storedType");
    // DataBase and PassWord of [SQL Server], then of [PostgreSQL], after saving.
    QTest::addColumn<QStringList>("stored");

    // The stored PassWord values from StoredConfig, expected to stay as they are unless a new
    // password is typed.
    const QString sqlServerPassword = QStringLiteral("PbU_");
    const QString postgresPassword = QStringLiteral("NTL]OaQXNOMO");
    const QStringList unchanged{"TOVIX", sqlServerPassword, "tovix", postgresPassword};
    // Leaving 602417 in the password field keeps the stored password while the database name
    // changes.
    QTest::newRow("placeholder keeps the password")
        << int(SqlServerRadio) << QString("TOVIX2") << QString("602417") << QString("SQL Server")
        << QStringList{"TOVIX2", sqlServerPassword, "tovix", postgresPassword};
    // A new password is stored as ScramblePassword(text, PasswordScrambleKey).
    QTest::newRow("new password is scrambled")
        << int(SqlServerRadio) << QString("TOVIX") << QString("123456") << QString("SQL Server")
        << QStringList{"TOVIX", ScramblePassword(QStringLiteral("123456"), PasswordScrambleKey), "tovix", postgresPassword};
    // An empty password field stores an empty password.
    QTest::newRow("empty password replaces it")
        << int(SqlServerRadio) << QString("TOVIX") << QString("") << QString("SQL Server")
        << QStringList{"TOVIX", "", "tovix", postgresPassword};
    // A Chinese database name must survive the round trip; savesTheSettings also checks its GBK
    // bytes.
    QTest::newRow("GBK database name")
        << int(SqlServerRadio) << QString("货运数据库") << QString("602417") << QString("SQL Server")
        << QStringList{"货运数据库", sqlServerPassword, "tovix", postgresPassword};
    QTest::newRow("PostgreSQL placeholder keeps the password")
        << int(PostgreSQLRadio) << QString("tovix2") << QString("602417") << QString("PostgreSQL")
        << QStringList{"TOVIX", sqlServerPassword, "tovix2", postgresPassword};
    QTest::newRow("PostgreSQL password goes to its own section")
        << int(PostgreSQLRadio) << QString("tovix") << QString("pg-secret") << QString("PostgreSQL")
        << QStringList{"TOVIX", sqlServerPassword, "tovix", ScramblePassword(QStringLiteral("pg-secret"), PasswordScrambleKey)};
    // Access and SQLite rows write only DataType, and all four checked values stay unchanged.
    QTest::newRow("Access writes the type alone")
        << int(AccessRadio) << QString("") << QString("") << QString("Access") << unchanged;
    QTest::newRow("SQLite writes the type alone")
        << int(SQLiteRadio) << QString("") << QString("") << QString("SQLite") << unchanged;
}

void TestLoginSettings::savesTheSettings()
{
    QFETCH(int, radio);
    QFETCH(QString, database);
    QFETCH(QString, password);
    QFETCH(QString, storedType);
    QFETCH(QStringList, stored);
    // Starts from PostgreSQL, so every row changes or keeps values in both server sections.
    writeConfig(QStringLiteral("PostgreSQL"));
    LoginDialog login;
    openPanel(login);
    ControlOf<QRadioButton>(&login, radio)->click();
    // The database and password fields are filled only for the server types, the types that enable
    // them.
    if (radio == SqlServerRadio || radio == PostgreSQLRadio) {
        ControlOf<QLineEdit>(&login, DatabaseEdit)->setText(database);
        ControlOf<QLineEdit>(&login, ServerPasswordEdit)->setText(password);
    }
    // Made after the setup, so only the messages from Save are recorded.
    MessageRecorder messages;
    QTest::mouseClick(ControlOf<QPushButton>(&login, SaveButton), Qt::LeftButton);

    QCOMPARE(messages.texts(), QStringList{QStringLiteral("参数修改成功...")});
    // Success shows a Warning icon, owned by the dialog.
    QCOMPARE(messages.last().icon, MessageIcon::Warning);
    QCOMPARE(messages.last().owner, &login);
    QCOMPARE(configValue("DB_Type", "DataType"), storedType);
    const QStringList saved{configValue("SQL Server", "DataBase"), configValue("SQL Server", "PassWord"),
                            configValue("PostgreSQL", "DataBase"), configValue("PostgreSQL", "PassWord")};
    QCOMPARE(saved, stored);
    // Keys the panel did not touch must keep their stored values.
    QCOMPARE(configValue("SQL Server", "ServerIp"), QStringLiteral("192.168.1.20"));
    QCOMPARE(configValue("PostgreSQL", "ServerIp"), QStringLiteral("pg.depot"));
    QCOMPARE(configValue("PostgreSQL", "Port"), QStringLiteral("5432"));
    QCOMPARE(configValue("SQLite", "Path"), QStringLiteral("Data/Tovix.db"));

    QFile file(QStringLiteral("Config.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Checks the raw bytes, so the DataBase line must be written in GBK; for the 货运数据库 row,
    // decoded text alone would not show this.
    QVERIFY(file.readAll().contains(ToGbk(QStringLiteral("DataBase=") + stored.first())));
}

void TestLoginSettings::savesNothingWithoutAType()
{
    // Oracle matches no radio, so no type is chosen and Save must neither write nor show a
    // message.
    writeConfig(QStringLiteral("Oracle"));
    LoginDialog login;
    openPanel(login);
    ControlOf<QLineEdit>(&login, DatabaseEdit)->setText(QStringLiteral("OTHER"));
    MessageRecorder messages;
    QTest::mouseClick(ControlOf<QPushButton>(&login, SaveButton), Qt::LeftButton);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(configValue("DB_Type", "DataType"), QStringLiteral("Oracle"));
    QCOMPARE(configValue("SQL Server", "DataBase"), QStringLiteral("TOVIX"));
}

void TestLoginSettings::savesEveryKeyInOneReplacement()
{
#ifdef Q_OS_LINUX
    writeConfig(QStringLiteral("SQLite"));
    LoginDialog login;
    openPanel(login);
    ControlOf<QRadioButton>(&login, PostgreSQLRadio)->click();
    ControlOf<QLineEdit>(&login, ServerEdit)->setText(QStringLiteral("10.0.0.7"));
    ControlOf<QLineEdit>(&login, ServerPasswordEdit)->setText(QStringLiteral("secret"));
    MessageRecorder messages;
    // Made right before the click, so only the replacements made by Save are counted.
    FileReplacements replacements(QDir::currentPath(), QStringLiteral("Config.dat"));
    QTest::mouseClick(ControlOf<QPushButton>(&login, SaveButton), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("参数修改成功...")});
    // The file is replaced once: a failure can leave only all old or all new values.
    QCOMPARE(replacements.count(), 1);
    QCOMPARE(configValue("DB_Type", "DataType"), QStringLiteral("PostgreSQL"));
    QCOMPARE(configValue("PostgreSQL", "ServerIp"), QStringLiteral("10.0.0.7"));
#else
    QSKIP("counts file replacements with inotify");
#endif
}

void TestLoginSettings::reportsAnUnwritableFile()
{
    // A folder named Config.dat cannot be written as a file, so Save must raise an error, not the
    // success text.
    QVERIFY(QDir().mkdir(QStringLiteral("Config.dat")));
    LoginDialog login;
    openPanel(login);
    ControlOf<QRadioButton>(&login, AccessRadio)->click();
    MessageRecorder messages;
    QTest::mouseClick(ControlOf<QPushButton>(&login, SaveButton), Qt::LeftButton);
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.last().text != QStringLiteral("参数修改成功..."));
    QCOMPARE(messages.last().icon, MessageIcon::Error);
}

void TestLoginSettings::keepsTheOldFileWhenTheDiskIsFull()
{
    writeConfig(QStringLiteral("SQLite"));
    // Snapshot of the bytes that must still be there after the failed save.
    const QByteArray before = configBytes();
    LoginDialog login;
    openPanel(login);
    ControlOf<QRadioButton>(&login, PostgreSQLRadio)->click();
    ControlOf<QLineEdit>(&login, ServerEdit)->setText(QStringLiteral("127.0.0.1"));
    MessageRecorder messages;
    {
        // The limit holds only in this block; isSet must be true, or the save would succeed and
        // the test would check nothing.
        FileSizeLimit fullDisk;
        QVERIFY(fullDisk.isSet());
        QTest::mouseClick(ControlOf<QPushButton>(&login, SaveButton), Qt::LeftButton);
    }
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().icon, MessageIcon::Error);
    // The error names the file and says the old settings are kept.
    QVERIFY2(messages.last().text.contains(QStringLiteral("Config.dat")), qPrintable(messages.last().text));
    QVERIFY2(messages.last().text.contains(QStringLiteral("参数没有保存，原来的设置保持不变")),
             qPrintable(messages.last().text));
    // The old file stays byte for byte.
    QCOMPARE(configBytes(), before);
}

void TestLoginSettings::refusesTextsTheFileCannotHold_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // Each row puts into one field text the file cannot hold, and Save must refuse it before
    // writing.
    QTest::newRow("emoji in the server address") << int(ServerEdit) << QStringLiteral("db📦.local");
    QTest::newRow("Plane-2 Han in the database") << int(DatabaseEdit) << QStringLiteral("TOVIX𠀀");
    QTest::newRow("Hangul in the user") << int(UserEdit) << QStringLiteral("사용자");
    QTest::newRow("emoji in the password") << int(ServerPasswordEdit) << QStringLiteral("pw🔑");
}

void TestLoginSettings::refusesTextsTheFileCannotHold()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    writeConfig(QStringLiteral("SQL Server"));
    const QByteArray before = configBytes();
    LoginDialog login;
    openPanel(login);
    // Choosing PostgreSQL enables all four server fields, so each row's field can take its text.
    ControlOf<QRadioButton>(&login, PostgreSQLRadio)->click();
    ControlOf<QLineEdit>(&login, field)->setText(text);
    MessageRecorder messages;
    QTest::mouseClick(ControlOf<QPushButton>(&login, SaveButton), Qt::LeftButton);

    // One Error message containing 参数未保存, and the file is unchanged.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().icon, MessageIcon::Error);
    QVERIFY(messages.last().text.contains(QStringLiteral("参数未保存")));
    QCOMPARE(configBytes(), before);
}

TOVIX_TEST_MAIN(TestLoginSettings)
#include "tst_LoginSettings.moc"
