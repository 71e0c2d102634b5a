#pragma once

#include <QPageLayout>
#include <QPageSize>

class QPrinter;

// A printout laid out for one paper asks for that paper, whatever the
// printer offers first. Call it before the print dialog, so that the dialog
// shows the paper, and again after it: the platform's dialog hands back the
// printer's own first paper (Letter on many printers).
void AskForPaper(QPrinter &printer, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation);
