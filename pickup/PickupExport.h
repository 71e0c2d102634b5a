#pragma once

#include "ExportListToTemplate.h"

struct PickupFilter;

// The pickup list's export: the template, the rows from sheet row 3, the
// fourteen columns before the ID (件数 and the amounts as numbers by their
// kinds), and the workbook named "提货管理-<destination>-<first day>-<last
// day>" from the filter the rows were queried with.
ListExport PickupListExport(const PickupFilter &listed);
