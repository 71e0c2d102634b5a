#include "PickupExport.h"

#include "ExportFolder.h"
#include "PickupQuery.h"

namespace {

// Below the template's heading, list row 0 on sheet row 3; list columns 0 to
// 13 (all but the ID).
constexpr int FirstSheetRow = 3;
constexpr int ExportedColumns = PickupColumn::Id;

} // namespace

ListExport PickupListExport(const PickupFilter &listed)
{
    return {TakeTemplateName, FirstSheetRow, ExportedColumns,
            ExportFolder::WorkbookStem(QStringLiteral("提货管理"), listed.destination, listed.firstDay, listed.lastDay),
            {}};
}
