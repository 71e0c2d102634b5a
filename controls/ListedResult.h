#pragma once

#include "ResultTable.h"

class CListCtrlCn;

// The rows a list shows, in its order, as a result with the given columns:
// column c holds the list's column c, and every row's id is 0. The list
// keeps no ids or kinds of its own; the columns give the kinds.
ResultTable ListedResult(const CListCtrlCn *list, const ColumnTable &columns);
