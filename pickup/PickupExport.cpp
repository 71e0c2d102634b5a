#include "PickupExport.h"

#include "ExportFolder.h"
#include "ListedNumbers.h"
#include "NumberStyles.h"
#include "PickupQuery.h"

namespace {

// Below the template's heading, list row 0 on sheet row 3; list columns 0 to
// 13 (all but the ID).
constexpr int FirstSheetRow = 3;
constexpr int ExportedColumns = PickupColumn::Id;

} // namespace

ListExport PickupListExport(const PickupFilter &listed)
{
    using namespace PickupColumn;
    ListExport what{TakeTemplateName, FirstSheetRow, ExportedColumns,
                    ExportFolder::WorkbookStem(QStringLiteral("提货管理"), listed.destination, listed.firstDay,
                                               listed.lastDay),
                    {}};
    what.extras.numberColumns[Pieces] = {ListedCount, NumberStyles::WholeNumber};
    for (int amount : {Freight, FreightReceived, Collected, CollectedReceived, Advanced, AdvancedReceived})
        what.extras.numberColumns[amount] = {ListedAmount, NumberStyles::TwoDecimals};
    return what;
}
