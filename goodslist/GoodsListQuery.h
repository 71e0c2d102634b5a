#pragma once

#include "ResultTable.h"
#include "SqlStatement.h"

#include <QDate>
#include <QString>

class DatabaseConnection;

// The columns of the goods list, in the order the window, the export and the
// report read them.
namespace GoodsListColumn {
enum : int { Receiver, GoodsName, Number, Pieces, Freight, PayMethod, Collected, Advanced, Remarks, Count };
}

// The goods list's columns in GoodsListColumn order, as the window shows them.
const ColumnTable &GoodsListColumns();

// The waybills sent to destination and saved from the first day's start to
// the last day's end, both days included.
SqlStatement GoodsListSql(const QString &destination, const QDate &firstDay, const QDate &lastDay);

// The rows of that query, in the order the database returns them (the
// statement has no ORDER BY), in GoodsListColumns. On false the user has been
// told why and rows is empty.
bool QueryGoodsList(DatabaseConnection &conn, const QString &destination, const QDate &firstDay, const QDate &lastDay,
                    ResultTable *rows);
