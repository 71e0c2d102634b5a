/*
 * Sets only the printer's page size and orientation; other printer settings stay as they are.
 */
#include "PaperChoice.h"

#include <QPrinter>

void AskForPaper(QPrinter &printer, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
{
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(orientation);
}
