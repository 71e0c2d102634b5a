#include "WaybillCells.h"

const QList<EntryColumn> &EntryColumns()
{
    static const QList<EntryColumn> columns{
        {QStringLiteral("开票日期"), 0}, {QStringLiteral("编号"), 0},      {QStringLiteral("开票人员"), 0},
        {QStringLiteral("发往"), 0},     {QStringLiteral("收货人"), 0},    {QStringLiteral("联系电话"), 0},
        {QStringLiteral("收货地址"), 0}, {QStringLiteral("规格名称"), 90}, {QStringLiteral("件数"), 90},
        {QStringLiteral("货物重量"), 90}, {QStringLiteral("付款方式"), 90}, {QStringLiteral("运费"), 90},
        {QStringLiteral("保价金额"), 90}, {QStringLiteral("代收金额"), 90}, {QStringLiteral("垫付金额"), 90},
        {QStringLiteral("发货人"), 0},   {QStringLiteral("联系电话"), 0},  {QStringLiteral("备注信息"), 0},
    };
    return columns;
}
