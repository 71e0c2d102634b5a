#pragma once

#include "PreviewRecord.h"

class QWidget;
class ResultTable;

// The goods list report: the rows (in the goods list's columns) on A4 pages
// of 30, through the print preview. Without rows nothing shows.
void PrintGoodsList(QWidget *owner, const ResultTable &rows);

// The report's page drawing for the preview, over a copy of rows: page
// record.nPage onto the page image framed as a sheet, or, with bPrint, every
// page as one print job on surface (a printer), telling owner when the job
// fails.
DrawPage GoodsListReport(QWidget *owner, const ResultTable &rows);
