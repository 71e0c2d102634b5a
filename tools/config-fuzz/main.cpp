// tovix-config-fuzz: runs the program's connect path on malformed Config.dat
// files in a fresh depot and checks that each ends in a connection or in one
// of the program's own messages, without crashing or hanging:
//     tovix-config-fuzz [--files N] [--seed S]
// A file that takes too long stops the run and is kept for a look.

#include "ConfigMutations.h"
#include "DatabaseConnection.h"
#include "DepotSetup.h"
#include "MessageSeam.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr int SecondsPerFile = 20;

const QSet<QString> &definedMessages()
{
    static const QSet<QString> messages{
        QStringLiteral("Access 2003 数据库配置错误，请联系开发商！"),
        QStringLiteral("SQL Server 2000 数据库配置错误，请联系开发商！"),
        QStringLiteral("SQLite 数据库配置错误，请联系开发商！"),
        QStringLiteral("PostgreSQL 数据库配置错误，请联系开发商！"),
        QStringLiteral("数据库配置错误，请联系开发商！"),
    };
    return messages;
}

// One of the program's own messages; a server out of reach is named in its
// message, with the driver's words under it.
bool isDefinedMessage(const QString &text)
{
    return definedMessages().contains(text) || text.startsWith(QStringLiteral("无法连接数据库服务器 "));
}

// Ends the process, keeping the file, when one connect attempt hangs.
class Watchdog
{
public:
    explicit Watchdog(const QString &keptFile)
        : m_Thread([this, keptFile] { watch(keptFile); })
    {
    }
    ~Watchdog()
    {
        m_Stop = true;
        m_Thread.join();
    }
    void Arm() { m_Deadline = now() + SecondsPerFile; }

private:
    static qint64 now() { return QDateTime::currentSecsSinceEpoch(); }
    void watch(const QString &keptFile)
    {
        while (!m_Stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (m_Deadline > 0 && now() > m_Deadline) {
                QTextStream(stderr) << "hang: the connect path took over " << SecondsPerFile << " s on " << keptFile
                                    << "\n";
                std::_Exit(3);
            }
        }
    }
    std::atomic<bool> m_Stop = false;
    std::atomic<qint64> m_Deadline = 0;
    std::thread m_Thread;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{QStringLiteral("files"), QStringLiteral("How many files."), QStringLiteral("N"),
                        QStringLiteral("10000")},
                       {QStringLiteral("seed"), QStringLiteral("Seed of the generator."), QStringLiteral("S"),
                        QStringLiteral("1")}});
    parser.process(app);
    const int files = parser.value(QStringLiteral("files")).toInt();
    QRandomGenerator random(parser.value(QStringLiteral("seed")).toUInt());

    QTemporaryDir dir;
    dir.setAutoRemove(false); // kept when the process dies on a file
    QString error;
    if (!DepotSetup::InitSQLiteDepot(dir.path(), &error)) {
        QTextStream(stderr) << "tovix-config-fuzz: " << error << "\n";
        return 2;
    }
    QDir::setCurrent(dir.path());
    const QString configPath = QDir(dir.path()).filePath(QStringLiteral("Config.dat"));

    QStringList shown;
    SetMessageHandler([&shown](const MessageRequest &request) {
        shown << request.text;
        return MessageAnswer::Ok;
    });
    Watchdog watchdog(configPath);
    int connected = 0;
    int refused = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < files; ++i) {
        QFile config(configPath);
        if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || config.write(MalformedConfig(random)) < 0)
            return 2;
        config.close();
        shown.clear();
        watchdog.Arm();
        DatabaseConnection conn;
        const bool open = conn.ConnectDatabase();
        conn.Close();
        const bool defined = open ? shown.isEmpty() : shown.size() == 1 && isDefinedMessage(shown.first());
        if (!defined) {
            QTextStream(stderr) << "file " << i << " (kept as " << configPath << ") ended with: "
                                << (open ? QStringLiteral("a connection and messages ") : QString())
                                << shown.join(QStringLiteral(" | ")) << "\n";
            return 1;
        }
        (open ? connected : refused) += 1;
    }
    dir.remove();
    QTextStream(stdout) << "files fuzzed: " << files << ", connected: " << connected << ", refused with a message: "
                        << refused << ", crashes: 0, hangs: 0, " << clock.elapsed() / 1000.0 << " s\n";
    return 0;
}
