#include "WaybillStore.h"

#include "AdoConn.h"
#include "SqlText.h"

namespace {

bool insertAll(AdoConn &conn, const QList<WaybillRow> &rows, const QString &savedAt)
{
    conn.m_Command.SetConnection(&conn.m_Connection);
    for (const WaybillRow &row : rows) {
        conn.m_Command.SetCommandText(WaybillInsertSql(row, savedAt));
        if (!conn.m_Command.Execute(1))
            return false;
    }
    return true;
}

} // namespace

QString WaybillInsertSql(const WaybillRow &cells, const QString &savedAt)
{
    const auto cell = [&cells](int column) { return cells.value(column); };
    using namespace WaybillCell;
    return SqlFormat("INSERT INTO TX_Order(KPRQ,BH,KPRY,FW,SHR,SHRDH,SHDZ,GGMC,JS,HWZL,FKFS,YF,BJJE,DS,DF,FHR,"
                     "FHRDH,BZ,WDATE) VALUES('%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s',"
                     "'%s','%s','%s','%s','%s','%s')",
                     {cell(Date), cell(Number), cell(Issuer), cell(Destination), cell(Receiver),
                      cell(ReceiverPhone), cell(ReceiverAddress), cell(GoodsName), cell(Pieces), cell(Weight),
                      cell(PayMethod), cell(Freight), cell(Insured), cell(Collected), cell(Advanced), cell(Sender),
                      cell(SenderPhone), cell(Remarks), savedAt});
}

bool StoreWaybills(AdoConn &conn, const QList<WaybillRow> &rows, const QString &savedAt)
{
    if (!conn.ConnectDatabase())
        return false;
    bool stored = conn.m_Connection.BeginTrans();
    if (stored && !insertAll(conn, rows, savedAt)) {
        conn.m_Connection.RollbackTrans();
        stored = false;
    }
    stored = stored && conn.m_Connection.CommitTrans();
    conn.m_RecordSet.Close();
    conn.m_Connection.Close();
    return stored;
}
