#include "PickupStore.h"

#include "DatabaseSession.h"
#include "StatementText.h"

SqlStatement PickupUpdateSql(int id, const OrderRecord &r)
{
    using namespace OrderField;
    const QList<int> fields{Freight, FreightReceived, PayMethod, Collected, CollectedReceived,
                            Remarks, PickupState, Advanced, AdvancedReceived};
    QStringList columns;
    QVariantList values;
    for (int field : fields) {
        columns << OrderColumn(field);
        values << r.value(field);
    }
    values << id;
    return {UpdateText(QStringLiteral("TX_Order"), columns) + QStringLiteral(" WHERE ID = ?"), values};
}

PickupSaved SavePickup(DatabaseConnection &conn, int id, const OrderRecord &record)
{
    DatabaseSession session(conn);
    int changed = 0;
    if (!session.Execute(PickupUpdateSql(id, record), &changed))
        return PickupSaved::Failed;
    return changed > 0 ? PickupSaved::Written : PickupSaved::NoSuchWaybill;
}
