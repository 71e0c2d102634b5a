// tovix-setup: makes a new depot folder for the Tovix counter program, and
// backs its database up or puts a backup back.

#include "DepotBackupCommands.h"
#include "DepotSetup.h"
#include "Version.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// A shared standard-error stream for the messages of all the commands below.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The text is also handed to the parser as its description, so --help prints it, and it is printed
// after every usage error.
const char HelpText[] =
    "Usage: tovix-setup init DIR [--postgresql --host H --port P --database D --user U --password W]\n"
    "       tovix-setup templates DIR\n"
    "       tovix-setup backup DIR [--folder FOLDER]\n"
    "       tovix-setup restore DIR FILE [--yes]\n"
    "\n"
    "init makes DIR a Tovix depot: Config.dat, the folders Data, Template (with\n"
    "the workbook templates of the Excel export), Backup and Export (where the\n"
    "exported workbooks are kept), and a database\n"
    "holding the tables and the first data (the company row, the account admin\n"
    "with password admin, the pickup states, the payment methods, some\n"
    "destinations and goods names). Start tovix in DIR afterwards.\n"
    "\n"
    "By default the database is the embedded SQLite file DIR/Data/Tovix.db.\n"
    "With --postgresql the tables are created in an existing, empty PostgreSQL\n"
    "database and Config.dat is written to reach it (the password scrambled).\n"
    "\n"
    "An existing Config.dat or database is never overwritten: init refuses.\n"
    "\n"
    "templates puts the workbook templates a depot made before them lacks into\n"
    "DIR/Template; templates already there are left as they are.\n"
    "\n"
    "backup backs the depot's database up as the program's backup window does\n"
    "and prints the backup's path: SQLite and Access into DIR/Backup, PostgreSQL\n"
    "(a pg_dump) and SQL Server into FOLDER, which they need (for SQL Server a\n"
    "folder of the server's machine).\n"
    "\n"
    "restore puts the SQLite backup FILE in place of the depot's database after\n"
    "asking (not with --yes). FILE is checked first and a damaged or foreign file\n"
    "is refused; the current database is backed up into DIR/Backup before it is\n"
    "replaced, so that the restore can be undone. Exit code 0 when done.\n";

// The folder argument of a command, or empty after saying what is wrong.
QString folderArgument(const QCommandLineParser &parser)
{
    const QStringList arguments = parser.positionalArguments();
    // The command counts as the first positional argument, so two means the command plus exactly
    // one folder; "init A B" or a bare "init" lands in the error branch.
    if (arguments.size() == 2)
        return arguments.at(1);
    // The empty return tells the caller to exit with 2, the usage-error code.
    err() << "tovix-setup: " << arguments.value(0) << " needs exactly one folder\n" << HelpText;
    return {};
}

int templates(const QCommandLineParser &parser)
{
    const QString dir = folderArgument(parser);
    if (dir.isEmpty())
        return 2;
    // Config.dat is looked for inside dir without changing the current directory; a folder that
    // lacks it is refused with exit code 1 before any template is written.
    if (!QFileInfo::exists(QDir(dir).filePath(QStringLiteral("Config.dat")))) {
        err() << "tovix-setup: " << dir << " is no depot: it has no Config.dat\n";
        return 1;
    }
    QString error;
    // The failure text comes back through error and is printed as it is.
    if (!DepotSetup::InstallTemplates(dir, &error)) {
        err() << "tovix-setup: " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "Workbook templates ready in " << dir << "\n";
    return 0;
}

int backup(const QCommandLineParser &parser)
{
    const QString dir = folderArgument(parser);
    if (dir.isEmpty())
        return 2;
    // Without --folder the value is empty; BackupDepot decides whether the depot's type needs one.
    return BackupDepot(dir, parser.value(QStringLiteral("folder")));
}

int restore(const QCommandLineParser &parser)
{
    const QStringList arguments = parser.positionalArguments();
    // The positional arguments are the command, the depot folder and the backup file, in that
    // order.
    if (arguments.size() != 3) {
        err() << "tovix-setup: restore needs a depot folder and a backup file\n" << HelpText;
        return 2;
    }
    // --yes skips the question on the terminal.
    return RestoreDepot(arguments.at(1), arguments.at(2), parser.isSet(QStringLiteral("yes")));
}

int init(const QCommandLineParser &parser)
{
    const QString dir = folderArgument(parser);
    if (dir.isEmpty())
        return 2;
    QString error;
    bool done = false;
    // Without --postgresql the server options are not read and an SQLite depot is made.
    if (parser.isSet(QStringLiteral("postgresql"))) {
        // Host and port default to localhost and 5432; database, user and password are empty when
        // not given and are passed on as they are.
        const DepotSetup::ServerSettings server{
            parser.value(QStringLiteral("host")), parser.value(QStringLiteral("port")),
            parser.value(QStringLiteral("database")), parser.value(QStringLiteral("user")),
            parser.value(QStringLiteral("password"))};
        done = DepotSetup::InitPostgreSQLDepot(dir, server, &error);
    } else {
        done = DepotSetup::InitSQLiteDepot(dir, &error);
    }
    if (!done) {
        err() << "tovix-setup: " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "Depot ready in " << dir << "\n";
    return 0;
}

} // namespace

// Exit codes across the commands: 0 done, 1 refused or failed, 2 a usage error.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The version set here is what --version prints.
    QCoreApplication::setApplicationVersion(QLatin1String(TOVIX_VERSION));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("init, templates, backup or restore"));
    // The second positional argument is named for the help text only; each command checks the
    // argument count itself.
    parser.addPositionalArgument(QStringLiteral("dir"), QStringLiteral("the depot folder"));
    // The options "postgresql" and "yes" take no value; isSet tells whether they were given.
    parser.addOption({QStringLiteral("postgresql"), QStringLiteral("Create the tables in a PostgreSQL database.")});
    parser.addOption({QStringLiteral("host"), QStringLiteral("PostgreSQL server address."), QStringLiteral("host"),
                      QStringLiteral("localhost")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("PostgreSQL port."), QStringLiteral("port"),
                      QStringLiteral("5432")});
    parser.addOption({QStringLiteral("database"), QStringLiteral("PostgreSQL database."), QStringLiteral("name")});
    parser.addOption({QStringLiteral("user"), QStringLiteral("PostgreSQL user."), QStringLiteral("user")});
    parser.addOption({QStringLiteral("password"), QStringLiteral("PostgreSQL password."), QStringLiteral("password")});
    parser.addOption({QStringLiteral("folder"), QStringLiteral("Folder of a server database's backup."),
                      QStringLiteral("folder")});
    parser.addOption({QStringLiteral("yes"), QStringLiteral("Restore without asking.")});
    parser.setApplicationDescription(QString::fromUtf8(HelpText));
    // process() handles --help and --version itself, and exits on an unknown option.
    parser.process(app);

    // A missing command gives an empty string, which matches none of the commands below.
    const QString command = parser.positionalArguments().value(0);
    if (command == QLatin1String("init"))
        return init(parser);
    if (command == QLatin1String("templates"))
        return templates(parser);
    if (command == QLatin1String("backup"))
        return backup(parser);
    if (command == QLatin1String("restore"))
        return restore(parser);
    // An unknown or missing command prints the help and exits with 2.
    err() << HelpText;
    return 2;
}
