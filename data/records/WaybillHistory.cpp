/*
 * Applies a change to a stored waybill together with its history entry, and reads that history
 * back for display. ChangeWithHistory works in one transaction: it reads the waybill as it was,
 * applies the change, writes one TX_History row and one TX_HistoryField row per recorded field,
 * then commits. The readers join the two tables by entry ID and alias each column by its bare
 * name, which is the name the column tables list.
 */
#include "WaybillHistory.h"

#include "StatementText.h"
#include "TimestampText.h"

#include <QDateTime>

namespace {

QString historyTable()
{
    return QString::fromLatin1(HistoryTable);
}

QString changeTable()
{
    return QString::fromLatin1(HistoryChangeTable);
}

// The stored waybill as it is before the change; PostgreSQL holds its row
// until the transaction ends, so that no other change slips in between.
Presence loadStoredWaybill(DatabaseSession &session, int id, OrderRecord *record)
{
    QString text = QStringLiteral("SELECT * FROM TX_Order WHERE ID=?");
    // On every other dialect the row is read without that clause.
    if (session.Dialect() == SqlDialect::PostgreSQL)
        text += QStringLiteral(" FOR UPDATE");
    QList<QStringList> rows;
    if (!session.QueryRows(SqlStatement(text, {id}), OrderColumns(), &rows))
        return Presence::Failed;
    if (rows.isEmpty())
        return Presence::Missing;
    *record = rows.constFirst();
    return Presence::Found;
}

// Each field the edit changed as column, old value, new value; every field
// with its last value for a deletion.
QList<QStringList> changedFields(const WaybillEdit &edit, const OrderRecord &before)
{
    QList<QStringList> changes;
    // An empty field list marks a deletion, so all 23 fields are recorded with an empty new value.
    if (edit.fields.isEmpty()) {
        for (int field = 0; field < OrderField::Count; ++field)
            changes.append({OrderColumn(field), before.value(field), QString()});
        return changes;
    }
    // Only the listed fields are compared, and an unchanged one is not recorded. For example,
    // Freight "10" before and "12" after gives {YF, 10, 12}.
    for (int field : edit.fields) {
        if (before.value(field) != edit.record.value(field))
            changes.append({OrderColumn(field), before.value(field), edit.record.value(field)});
    }
    return changes;
}

// The ID of the entry just written for the waybill: its TX_Order row stays
// held until the transaction ends, so no later entry for it can be there.
bool writtenEntryId(DatabaseSession &session, int orderId, QString *entryId)
{
    const SqlStatement sql(QStringLiteral("SELECT MAX(ID) AS ENTRYID FROM %1 WHERE %2=?")
                               .arg(historyTable(), HistoryColumn(HistoryField::OrderId)),
                           {orderId});
    QStringList ids;
    // An empty result or an empty ID counts as failure, so no field rows are written without an
    // entry.
    if (!session.QueryColumn(sql, QStringLiteral("ENTRYID"), &ids) || ids.isEmpty())
        return false;
    *entryId = ids.constFirst();
    return !entryId->isEmpty();
}

bool writeEntry(DatabaseSession &session, const WaybillEdit &edit, const OrderRecord &before)
{
    // The values follow HistoryField order: time, account, name, order ID, the number as it was
    // before the change, and the action.
    const SqlStatement entry(InsertText(historyTable(), ColumnsOf(HistoryColumn, HistoryField::Count)),
                             {WaybillTimestamp(QDateTime::currentDateTime()), edit.actor.account, edit.actor.name,
                              edit.orderId, before.value(OrderField::Number), QString::fromUtf8(edit.action)});
    QString entryId;
    if (!session.Execute(entry) || !writtenEntryId(session, edit.orderId, &entryId))
        return false;
    const QString fieldInsert = InsertText(changeTable(), ColumnsOf(HistoryChangeColumn, HistoryChangeField::Count));
    for (const QStringList &change : changedFields(edit, before)) {
        // Each field row binds the entry ID as a number, followed by the column, old value and new
        // value.
        if (!session.Execute(SqlStatement(fieldInsert, {entryId.toInt(), change[0], change[1], change[2]})))
            return false;
    }
    return true;
}

} // namespace

RowChange ChangeWithHistory(DatabaseConnection &conn, const WaybillEdit &edit)
{
    DatabaseSession session(conn);
    // Nothing is read or written unless a transaction is open.
    if (!session.IsOpen() || !session.BeginTransaction())
        return RowChange::Failed;
    // Ending the session before the commit takes every write back.
    OrderRecord before;
    switch (loadStoredWaybill(session, edit.orderId, &before)) {
    case Presence::Found: break;
    case Presence::Missing: return RowChange::NoRow;
    case Presence::Failed: return RowChange::Failed;
    }
    // The change runs only after the old row is read, so the history keeps the values from before
    // it. Any result but Done is returned with no history written.
    const RowChange change = session.Change(edit.change);
    if (change != RowChange::Done)
        return change;
    // A failing history write fails the whole change, because the commit is never reached.
    if (!writeEntry(session, edit, before) || !session.CommitTransaction())
        return RowChange::Failed;
    return RowChange::Done;
}

namespace {

// "h.A AS A, f.B AS B": the join's columns read by their own names.
QString qualifiedList(const QStringList &qualified)
{
    QStringList items;
    for (const QString &column : qualified)
        items << QStringLiteral("%1 AS %2").arg(column, column.mid(2));
    return items.join(QLatin1Char(','));
}

QString historyJoin(const char *join)
{
    // join is either "LEFT" or empty, and empty gives a plain inner join.
    return QStringLiteral(" FROM %1 h %2 JOIN %3 f ON f.%4=h.ID")
        .arg(historyTable(), QString::fromLatin1(join), changeTable(), HistoryChangeColumn(HistoryChangeField::EntryId));
}

QString entryColumn(int field)
{
    return QStringLiteral("h.") + HistoryColumn(field);
}

QString changeColumn(int field)
{
    return QStringLiteral("f.") + HistoryChangeColumn(field);
}

} // namespace

const ColumnTable &WaybillHistoryColumns()
{
    constexpr Qt::Alignment centre = Qt::AlignHCenter;
    // The first member of each column is the bare name that the query's AS aliases produce.
    static const ColumnTable columns{
        {HistoryColumn(HistoryField::When), QStringLiteral("时间"), 140, centre, ColumnKind::Text},
        {HistoryColumn(HistoryField::Action), QStringLiteral("操作"), 50, centre, ColumnKind::Text},
        {HistoryColumn(HistoryField::Account), QStringLiteral("用户名"), 70, centre, ColumnKind::Text},
        {HistoryColumn(HistoryField::UserName), QStringLiteral("姓名"), 70, centre, ColumnKind::Text},
        {HistoryChangeColumn(HistoryChangeField::Column), QStringLiteral("字段"), 60, centre, ColumnKind::Text},
        {HistoryChangeColumn(HistoryChangeField::OldValue), QStringLiteral("原值"), 120, centre, ColumnKind::Text},
        {HistoryChangeColumn(HistoryChangeField::NewValue), QStringLiteral("新值"), 120, centre, ColumnKind::Text},
    };
    return columns;
}

bool LoadWaybillHistory(DatabaseConnection &conn, int orderId, ResultTable *rows)
{
    using namespace HistoryField;
    using namespace HistoryChangeField;
    // The text is built once, and only the order ID varies. The left join keeps entries with no
    // field rows. Newest entries come first, and each entry's fields follow in f.ID order.
    static const QString text = QStringLiteral("SELECT ")
        + qualifiedList({entryColumn(When), entryColumn(Action), entryColumn(Account), entryColumn(UserName),
                         changeColumn(Column), changeColumn(OldValue), changeColumn(NewValue)})
        + QStringLiteral(",h.ID AS ENTRYID") + historyJoin("LEFT")
        + QStringLiteral(" WHERE h.%1=? ORDER BY h.ID DESC, f.ID").arg(HistoryColumn(OrderId));
    *rows = ResultTable(WaybillHistoryColumns());
    // rows is given the column table before QueryTable fills it, and ENTRYID is named to
    // QueryTable alongside the display columns.
    return DatabaseSession(conn).QueryTable(SqlStatement(text, {orderId}), rows, QStringLiteral("ENTRYID"));
}

const ColumnTable &DeletedWaybillColumns()
{
    constexpr Qt::Alignment centre = Qt::AlignHCenter;
    static const ColumnTable columns{
        {HistoryColumn(HistoryField::When), QStringLiteral("删除时间"), 140, centre, ColumnKind::Text},
        {HistoryColumn(HistoryField::Account), QStringLiteral("用户名"), 70, centre, ColumnKind::Text},
        {HistoryColumn(HistoryField::UserName), QStringLiteral("姓名"), 70, centre, ColumnKind::Text},
        {HistoryColumn(HistoryField::Number), QStringLiteral("编号"), 120, centre, ColumnKind::Text},
        {HistoryChangeColumn(HistoryChangeField::Column), QStringLiteral("字段"), 60, centre, ColumnKind::Text},
        {HistoryChangeColumn(HistoryChangeField::OldValue), QStringLiteral("原值"), 120, centre, ColumnKind::Text},
    };
    return columns;
}

bool LoadDeletedWaybills(DatabaseConnection &conn, const QDate &first, const QDate &last, ResultTable *rows)
{
    using namespace HistoryField;
    using namespace HistoryChangeField;
    // The inner join drops entries without field rows; a deletion records every field, so its
    // entries have them. The When bounds compare the stored text, and entries come oldest first.
    static const QString text = QStringLiteral("SELECT ")
        + qualifiedList({entryColumn(When), entryColumn(Account), entryColumn(UserName), entryColumn(Number),
                         changeColumn(Column), changeColumn(OldValue)})
        + QStringLiteral(",h.ID AS ENTRYID") + historyJoin("")
        + QStringLiteral(" WHERE h.%1>=? AND h.%1<=? AND h.%2=? ORDER BY h.ID, f.ID")
              .arg(HistoryColumn(When), HistoryColumn(Action));
    *rows = ResultTable(DeletedWaybillColumns());
    // The period runs from DayStart of the first day to DayEnd of the last. Only entries whose
    // action is HistoryDeleted are kept.
    const SqlStatement sql(text, {DayStart(first), DayEnd(last), QString::fromUtf8(HistoryDeleted)});
    return DatabaseSession(conn).QueryTable(sql, rows, QStringLiteral("ENTRYID"));
}
