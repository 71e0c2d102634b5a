#pragma once

#include "ExportListToTemplate.h"

#include <QDate>
#include <QString>

// The goods list's export: the template, the rows from sheet row 4, the nine
// columns (件数 and the amounts as numbers by their kinds), the workbook named
// "货物清单-<destination>-<first day>-<last day>", and the template's second
// row filled: 发往 the destination, 日期 the period, 制表 the user.
ListExport GoodsListExport(const QString &destination, QDate firstDay, QDate lastDay, const QString &user);
