#include "GoodsListExport.h"

#include "ExportFolder.h"
#include "GoodsListQuery.h"

namespace {

// The sheet row that receives the first listed row, below the template's heading.
constexpr int FirstSheetRow = 4;

// The cells beside the template's labels 发往：, 日期： and 制表： in row 2.
const QString DestinationCell = QStringLiteral("B2");
const QString PeriodCell = QStringLiteral("E2");
const QString UserCell = QStringLiteral("H2");

QString periodText(QDate firstDay, QDate lastDay)
{
    const QString format = QStringLiteral("yyyy-MM-dd");
    return QStringLiteral("%1 至 %2").arg(firstDay.toString(format), lastDay.toString(format));
}

} // namespace

ListExport GoodsListExport(const QString &destination, QDate firstDay, QDate lastDay, const QString &user)
{
    return {ListTemplateName,
            FirstSheetRow,
            GoodsListColumn::Count,
            ExportFolder::WorkbookStem(QStringLiteral("货物清单"), destination, firstDay, lastDay),
            {{DestinationCell, destination}, {PeriodCell, periodText(firstDay, lastDay)}, {UserCell, user}}};
}
