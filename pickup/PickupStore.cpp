#include "PickupStore.h"

#include "DatabaseSession.h"
#include "SqlText.h"

QString PickupUpdateSql(int id, const OrderRecord &r)
{
    using namespace OrderField;
    return SqlFormat("UPDATE TX_Order SET YF='%s',YF1='%s',FKFS='%s',DS='%s',DS1='%s',BZ='%s',ONOFF='%s',DF='%s',"
                     "DF1='%s' WHERE ID = %d",
                     {r.value(Freight), r.value(FreightReceived), r.value(PayMethod), r.value(Collected),
                      r.value(CollectedReceived), r.value(Remarks), r.value(PickupState), r.value(Advanced),
                      r.value(AdvancedReceived), id});
}

PickupSaved SavePickup(AdoConn &conn, int id, const OrderRecord &record)
{
    DatabaseSession session(conn);
    int changed = 0;
    if (!session.Execute(PickupUpdateSql(id, record), &changed))
        return PickupSaved::Failed;
    return changed > 0 ? PickupSaved::Written : PickupSaved::NoSuchWaybill;
}
