/*
 * Builds the entry list's column table once. All eighteen columns share centred text alignment.
 * The columns of width 0 hold their cells out of sight.
 */
#include "WaybillCells.h"

namespace {

ResultColumn entryColumn(const char *heading, int width)
{
    // The first member stays empty, where StoredWaybillColumns puts a TX_Order column.
    return {QString(), QString::fromUtf8(heading), width, Qt::AlignCenter, ColumnKind::Text};
}

} // namespace

const ColumnTable &EntryColumns()
{
    // The position of each entry is the OrderField index that its cells hold.
    static const ColumnTable columns{
        entryColumn("开票日期", 0), entryColumn("编号", 0),       entryColumn("开票人员", 0),
        entryColumn("发往", 0),     entryColumn("收货人", 0),     entryColumn("联系电话", 0),
        entryColumn("收货地址", 0), entryColumn("规格名称", 90),  entryColumn("件数", 90),
        entryColumn("货物重量", 90), entryColumn("付款方式", 90), entryColumn("运费", 90),
        entryColumn("保价金额", 90), entryColumn("代收金额", 90), entryColumn("垫付金额", 90),
        entryColumn("发货人", 0),   entryColumn("联系电话", 0),   entryColumn("备注信息", 0),
    };
    return columns;
}
