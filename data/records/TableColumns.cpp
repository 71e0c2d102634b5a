/*
 * Maps each named field to its stored column name. Each table has one space-separated list, which
 * is split into names once, on first use.
 */
#include "TableColumns.h"

namespace {

QStringList splitNames(const char *names)
{
    // Names are split on single spaces, so each list must have exactly one space between names.
    return QString::fromLatin1(names).split(QLatin1Char(' '));
}

} // namespace

const QStringList &OrderColumns()
{
    static const QStringList columns = splitNames("KPRQ BH KPRY FW SHR SHRDH SHDZ GGMC JS HWZL FKFS YF BJJE DS DF "
                                                  "FHR FHRDH BZ WDATE YF1 DS1 DF1 ONOFF");
    // The list holds 23 names, one for each OrderField from Date to PickupState.
    Q_ASSERT(columns.size() == OrderField::Count);
    return columns;
}

QString OrderColumn(int field)
{
    // A field outside 0 to Count - 1 gives an empty name, as it does in every column function
    // here.
    return OrderColumns().value(field);
}

QString AccountColumn(int field)
{
    static const QStringList columns = splitNames("YHZH YHMM YHMC");
    return columns.value(field);
}

QString ClientColumn(int field)
{
    static const QStringList columns = splitNames("KHXM KHDH KHDZ");
    return columns.value(field);
}

QString CompanyColumn(int field)
{
    static const QStringList columns = splitNames("GSMC GSDH GSDZ");
    return columns.value(field);
}

QString HistoryColumn(int field)
{
    static const QStringList columns = splitNames("XGSJ YHZH YHMC DDID BH CZLX");
    return columns.value(field);
}

QString HistoryChangeColumn(int field)
{
    static const QStringList columns = splitNames("JLID ZDM JZ XZ");
    return columns.value(field);
}

QString LookupTable(const LookupList &list)
{
    return QString::fromLatin1(list.table);
}

QString LookupColumn(const LookupList &list)
{
    return QString::fromLatin1(list.column);
}

// For example, ColumnsOf(ClientColumn, ClientField::Count) gives KHXM, KHDH, KHDZ.
QStringList ColumnsOf(QString (*column)(int), int count)
{
    QStringList columns;
    for (int field = 0; field < count; ++field)
        columns << column(field);
    return columns;
}
