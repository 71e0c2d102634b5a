/*
 * Page arithmetic for the preview at 30 rows a page, with pages counted from 1 and rows from 0.
 */
#include "PreviewPaging.h"

#include <algorithm>

int PageCount(int rowCount)
{
    // For example, 61 rows give (61 + 29) / 30 = 3 pages.
    return rowCount < 1 ? 0 : (rowCount + RowsPerPage - 1) / RowsPerPage;
}

int FirstRowOfPage(int page)
{
    return RowsPerPage * (page - 1);
}

int RowsOnPage(int page, int rowCount)
{
    return std::clamp(rowCount - FirstRowOfPage(page), 0, RowsPerPage);
}

int ClampPage(long long page, int pageCount)
{
    return int(std::clamp<long long>(page, 1, std::max(pageCount, 1)));
}

PageSpan PrintedPages(int from, int to, int pageCount)
{
    // A start below 1 means the dialog chose every page, so the span is all of them.
    if (from < 1)
        return {1, pageCount};
    return {from, std::min(std::max(to, from), pageCount)};
}

PageButtons ButtonsForPage(int page, int pageCount)
{
    const bool back = page > 1;
    const bool forward = page < pageCount;
    return {back, back, forward, forward};
}

bool CanGoToPage(int pageCount)
{
    return pageCount > 1;
}
