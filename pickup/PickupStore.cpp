/*
 * Writes a waybill's pickup fields back to TX_Order and records the change in its history. The
 * UPDATE columns and the history entry both use the list from pickupFields, so they cover the same
 * fields. The RowChange result is mapped onto PickupSaved.
 */
#include "PickupStore.h"

#include "DatabaseSession.h"
#include "StatementText.h"

namespace {

const QList<int> &pickupFields()
{
    using namespace OrderField;
    static const QList<int> fields{Freight, FreightReceived, PayMethod, Collected, CollectedReceived,
                                   Remarks, PickupState, Advanced, AdvancedReceived};
    return fields;
}

} // namespace

SqlStatement PickupUpdateSql(int id, const OrderRecord &r)
{
    QStringList columns;
    QVariantList values;
    // Columns and values are added in step, so each SET ? gets its own field's value; the ID goes
    // last, for the WHERE.
    for (int field : pickupFields()) {
        columns << OrderColumn(field);
        values << r.value(field);
    }
    values << id;
    return {UpdateText(QStringLiteral("TX_Order"), columns) + QStringLiteral(" WHERE ID = ?"), values};
}

PickupSaved SavePickup(DatabaseConnection &conn, int id, const OrderRecord &record, const HistoryActor &actor)
{
    switch (ChangeWithHistory(conn, {id, HistoryPickedUp, actor, PickupUpdateSql(id, record), pickupFields(), record})) {
    case RowChange::Done: return PickupSaved::Written;
    case RowChange::NoRow: return PickupSaved::NoSuchWaybill;
    case RowChange::Failed: break;
    }
    return PickupSaved::Failed;
}
