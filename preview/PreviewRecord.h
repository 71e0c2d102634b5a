#pragma once

#include <QtGlobal>

class ResultList;
class QPaintDevice;
class QWidget;

// What a report hands the print preview, copied at every hand-over and every
// call of the drawing function.
struct PreviewRecord {
    qint32 nRowCount = 0;  // rows of the report, set by the report
    qint32 nPageCount = 0; // pages, set by the preview window
    qint32 nPage = 1;      // page to draw, counted from 1
    qint32 bPrint = 0;     // 0: draw nPage on the screen; 1: print every page
    QWidget *hWndOwner = nullptr;    // owner of the report's messages
    const ResultList *hWndList = nullptr; // the list whose rows the report prints
};

// A report's page drawing. With bPrint 0 it draws page nPage onto surface,
// the preview's page image; with bPrint 1 surface is a printer and it prints
// every page from 1 to nPageCount as one job, start and end included.
using DrawPageProc = void (*)(QPaintDevice *surface, PreviewRecord record);
