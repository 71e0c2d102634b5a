#include "PickupStore.h"

#include "DatabaseSession.h"

SqlStatement PickupUpdateSql(int id, const OrderRecord &r)
{
    using namespace OrderField;
    return {QStringLiteral("UPDATE TX_Order SET YF=?,YF1=?,FKFS=?,DS=?,DS1=?,BZ=?,ONOFF=?,DF=?,DF1=? WHERE ID = ?"),
            {r.value(Freight), r.value(FreightReceived), r.value(PayMethod), r.value(Collected),
                      r.value(CollectedReceived), r.value(Remarks), r.value(PickupState), r.value(Advanced),
             r.value(AdvancedReceived), id}};
}

PickupSaved SavePickup(DatabaseConnection &conn, int id, const OrderRecord &record)
{
    DatabaseSession session(conn);
    int changed = 0;
    if (!session.Execute(PickupUpdateSql(id, record), &changed))
        return PickupSaved::Failed;
    return changed > 0 ? PickupSaved::Written : PickupSaved::NoSuchWaybill;
}
