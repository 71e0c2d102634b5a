#pragma once

#include "PreviewRecord.h"

class ResultList;
class QWidget;

// The goods list report: the list's rows on A4 pages of 30, through the print
// preview. With an empty list nothing shows.
void PrintGoodsList(QWidget *owner, const ResultList *list);

// The report's page drawing for the preview: page record.nPage onto the page
// image framed as a sheet, or, with bPrint, every page as one print job on
// surface (a printer), telling record.hWndOwner when the job fails.
void DrawGoodsListReport(QPaintDevice *surface, PreviewRecord record);
