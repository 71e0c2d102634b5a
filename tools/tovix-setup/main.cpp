// tovix-setup: makes a new depot folder for the Tovix counter program.

#include "DepotSetup.h"
#include "Version.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QTextStream>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

const char HelpText[] =
    "Usage: tovix-setup init DIR [--postgresql --host H --port P --database D --user U --password W]\n"
    "\n"
    "Makes DIR a Tovix depot: Config.dat, the folders Data, Template and Backup,\n"
    "and a database holding the tables and the first data (the company row, the\n"
    "account admin with password admin, the pickup states, the payment methods,\n"
    "some destinations and goods names). Start tovix in DIR afterwards.\n"
    "\n"
    "By default the database is the embedded SQLite file DIR/Data/Tovix.db.\n"
    "With --postgresql the tables are created in an existing, empty PostgreSQL\n"
    "database and Config.dat is written to reach it (the password scrambled).\n"
    "\n"
    "An existing Config.dat or database is never overwritten: init refuses.\n";

int init(const QCommandLineParser &parser)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2) {
        err() << "tovix-setup: init needs exactly one folder\n" << HelpText;
        return 2;
    }
    const QString dir = arguments.at(1);
    QString error;
    bool done = false;
    if (parser.isSet(QStringLiteral("postgresql"))) {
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

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(TOVIX_VERSION));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("init"));
    parser.addPositionalArgument(QStringLiteral("dir"), QStringLiteral("the depot folder"));
    parser.addOption({QStringLiteral("postgresql"), QStringLiteral("Create the tables in a PostgreSQL database.")});
    parser.addOption({QStringLiteral("host"), QStringLiteral("PostgreSQL server address."), QStringLiteral("host"),
                      QStringLiteral("localhost")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("PostgreSQL port."), QStringLiteral("port"),
                      QStringLiteral("5432")});
    parser.addOption({QStringLiteral("database"), QStringLiteral("PostgreSQL database."), QStringLiteral("name")});
    parser.addOption({QStringLiteral("user"), QStringLiteral("PostgreSQL user."), QStringLiteral("user")});
    parser.addOption({QStringLiteral("password"), QStringLiteral("PostgreSQL password."), QStringLiteral("password")});
    parser.setApplicationDescription(QString::fromUtf8(HelpText));
    parser.process(app);

    if (parser.positionalArguments().value(0) != QLatin1String("init")) {
        err() << HelpText;
        return 2;
    }
    return init(parser);
}
