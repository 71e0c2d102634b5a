// fill-depot: fills the database of a depot with made-up but realistic
// traffic, for measuring the program on a depot of some years' use.
//
//   fill-depot [--waybills N] [--customers N] DIR
//
// Adds N customers to TX_Client and N waybills to TX_Order, saved over the
// three years 2024 to 2026 to 50 destinations (added to TX_Site), the
// busiest of which takes about a fifth of the traffic. Everything goes in
// one transaction with prepared statements.

#include "DatabaseConnection.h"
#include "StatementText.h"
#include "TableColumns.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int DestinationCount = 50;
constexpr double BusiestShare = 0.2;
// Waybill times are spread between these two moments, both inclusive.
const QDateTime FirstMoment(QDate(2024, 1, 1), QTime(0, 0));
const QDateTime LastMoment(QDate(2026, 12, 31), QTime(23, 59, 59));

QTextStream &out()
{
    // One shared stream, so progress lines and error lines come out in order.
    static QTextStream stream(stdout);
    return stream;
}

QString destinationName(int index)
{
    static const QStringList cities = QStringLiteral(
        "广州 深圳 北京 上海 杭州 南京 武汉 成都 重庆 西安 长沙 郑州 济南 青岛 苏州 无锡 宁波 温州 厦门 福州 "
        "南昌 合肥 昆明 贵阳 南宁 海口 沈阳 大连 长春 哈尔滨 石家庄 太原 呼和浩特 兰州 银川 西宁 乌鲁木齐 拉萨 "
        "天津 佛山 东莞 中山 珠海 汕头 湛江 惠州 江门 肇庆 清远 韶关")
                                       .split(QLatin1Char(' '));
    // value() gives an empty name for an index outside the 50 cities.
    return cities.value(index);
}

// Destination i's share of the traffic: a fifth for the first, the rest
// falling off as 1/(i+1) among the others.
std::vector<double> cumulativeShares()
{
    // rest is 1/2 + 1/3 + ... + 1/50, about 3.499. It scales the others so that together they
    // share the 0.8 left after the busiest.
    double rest = 0.0;
    for (int i = 1; i < DestinationCount; ++i)
        rest += 1.0 / (i + 1);
    std::vector<double> cumulative;
    double sum = 0.0;
    for (int i = 0; i < DestinationCount; ++i) {
        // For example, destination 1 gets 0.8/3.499/2, about 0.114, and destination 49 gets about
        // 0.0046. The last sum comes to 1 up to rounding.
        sum += i == 0 ? BusiestShare : (1.0 - BusiestShare) / rest / (i + 1);
        cumulative.push_back(sum);
    }
    return cumulative;
}

QString personName(QRandomGenerator &random)
{
    static const QString surnames = QStringLiteral("王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹");
    static const QString given = QStringLiteral("伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华建国");
    QString name(surnames[random.bounded(int(surnames.size()))]);
    // Adds one or two given-name characters, giving names of two or three characters.
    for (int n = random.bounded(1, 3); n > 0; --n)
        name += given[random.bounded(int(given.size()))];
    return name;
}

QString amount(QRandomGenerator &random, int maxYuan)
{
    // From 0.00 up to maxYuan minus one fen, always with two decimals.
    return QString::number(random.bounded(maxYuan * 100) / 100.0, 'f', 2);
}

struct Customer {
    QString name;
    QString phone;
    QString address;
};

bool run(QSqlQuery &query, const QString &what)
{
    if (query.exec())
        return true;
    // On failure the driver's error is printed under a label naming the table.
    out() << what << ": " << query.lastError().text() << '\n';
    return false;
}

bool addDestinations(QSqlDatabase db)
{
    QSqlQuery query(db);
    // Inserts a name only when it is absent, so a second run on the same depot adds no duplicates.
    // The name is bound twice, once for each placeholder.
    query.prepare(QStringLiteral("INSERT INTO %1(%2) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?)")
                      .arg(LookupTable(Destinations), LookupColumn(Destinations)));
    for (int i = 0; i < DestinationCount; ++i) {
        query.addBindValue(destinationName(i));
        query.addBindValue(destinationName(i));
        if (!run(query, QStringLiteral("TX_Site")))
            return false;
    }
    return true;
}

bool addCustomers(QSqlDatabase db, QRandomGenerator &random, int count, std::vector<Customer> *customers)
{
    QSqlQuery query(db);
    query.prepare(InsertText(QStringLiteral("TX_Client"), ColumnsOf(ClientColumn, ClientField::Count)));
    for (int i = 0; i < count; ++i) {
        // The modulo binds before the addition. For i = 1 the phone is "13000007919", and i*7919
        // stays below the modulus up to i of about 883,000.
        Customer c{personName(random), QStringLiteral("1%1").arg(3000000000LL + i * 7919LL % 6999999999LL),
                   destinationName(random.bounded(DestinationCount)) + QStringLiteral("市%1路%2号")
                       .arg(personName(random)).arg(random.bounded(1, 999))};
        // Three values are bound for each row, in the order of the columns passed to InsertText
        // above.
        query.addBindValue(c.name);
        query.addBindValue(c.phone);
        query.addBindValue(c.address);
        if (!run(query, QStringLiteral("TX_Client")))
            return false;
        customers->push_back(std::move(c));
    }
    return true;
}

bool addWaybills(QSqlDatabase db, QRandomGenerator &random, int count, const std::vector<Customer> &customers)
{
    static const QStringList goods = QStringLiteral("电器 布匹 五金 配件 日用品 食品 茶叶 药品 书籍 服装").split(QLatin1Char(' '));
    static const QStringList payments = QStringLiteral("现付 提付 回单付 代扣").split(QLatin1Char(' '));
    const std::vector<double> shares = cumulativeShares();
    const qint64 span = FirstMoment.secsTo(LastMoment);
    QSqlQuery query(db);
    // Only the columns up to SavedAt are filled; the 19 values bound below must follow their
    // order.
    query.prepare(InsertText(QStringLiteral("TX_Order"), OrderColumns().mid(0, OrderField::SavedAt + 1)));
    for (int i = 0; i < count; ++i) {
        // Saved in the order of the clock, as at the counter.
        const QDateTime saved = FirstMoment.addSecs(span * i / count + random.bounded(qint64(span / count + 1)));
        // Scaling by the last sum lets rounding in the shares never leave a pick unmatched. For
        // example, a pick of 0.15 falls to destination 0, and 0.25 to destination 1, whose running
        // sum is about 0.314.
        const double pick = random.generateDouble() * shares.back();
        const int destination = int(std::lower_bound(shares.begin(), shares.end(), pick) - shares.begin());
        const Customer &receiver = customers[random.bounded(quint32(customers.size()))];
        const Customer &sender = customers[random.bounded(quint32(customers.size()))];
        const int settlement = random.bounded(4); // none, none, collect, advance
        const QVariantList values{
            saved.toString(QStringLiteral("yyyy-MM-dd")),
            saved.toString(QStringLiteral("yyyyMMddHms")) + QStringLiteral("%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
            QStringLiteral("管理员"),
            destinationName(destination),
            receiver.name,
            receiver.phone,
            receiver.address,
            goods[random.bounded(int(goods.size()))],
            QString::number(random.bounded(1, 40)),
            QString::number(random.bounded(1, 500)),
            payments[random.bounded(int(payments.size()))],
            amount(random, 300),
            random.bounded(5) == 0 ? amount(random, 5000) : QStringLiteral("0.00"),
            settlement == 2 ? amount(random, 3000) : QStringLiteral("0.00"),
            settlement == 3 ? amount(random, 2000) : QStringLiteral("0.00"),
            sender.name,
            sender.phone,
            random.bounded(5) == 0 ? QStringLiteral("易碎，轻放") : QString(),
            saved.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        };
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!run(query, QStringLiteral("TX_Order")))
            return false;
        // Progress every 100,000 waybills, flushed so it shows during a long run.
        if (i > 0 && i % 100000 == 0)
            out() << i << " waybills\n" << Qt::flush;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("dir"), QStringLiteral("the depot folder"));
    parser.addOption({QStringLiteral("waybills"), QStringLiteral("Waybills to add."), QStringLiteral("n"),
                      QStringLiteral("1000000")});
    parser.addOption({QStringLiteral("customers"), QStringLiteral("Customers to add."), QStringLiteral("n"),
                      QStringLiteral("100000")});
    parser.process(app);
    // The depot folder becomes the current directory before ConnectDatabase is called.
    if (parser.positionalArguments().size() != 1 || !QDir::setCurrent(parser.positionalArguments().first()))
        parser.showHelp(2);

    DatabaseConnection conn;
    if (!conn.ConnectDatabase())
        return 1;
    QSqlDatabase db = conn.Database();
    // A fixed seed, so every run adds the same data.
    QRandomGenerator random(20260301);
    std::vector<Customer> customers;
    QElapsedTimer timer;
    timer.start();
    // The && chain stops at the first failing step, and the rollback below then leaves the depot
    // as it was: all of it is added, or none.
    const bool filled = conn.BeginTrans() && addDestinations(db)
                        && addCustomers(db, random, parser.value(QStringLiteral("customers")).toInt(), &customers)
                        && addWaybills(db, random, parser.value(QStringLiteral("waybills")).toInt(), customers);
    if (!filled || !conn.CommitTrans()) {
        conn.RollbackTrans();
        out() << "nothing was added\n";
        return 1;
    }
    out() << "filled in " << timer.elapsed() / 1000.0 << " s\n";
    return 0;
}
