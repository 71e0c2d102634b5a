#pragma once

// Page arithmetic of the print preview: rows, pages and which page buttons
// may be pressed.

inline constexpr int RowsPerPage = 30;

// Rows divided by the rows of a page, rounded up; no rows give no page.
int PageCount(int rowCount);

// The first row (from 0) of page (from 1).
int FirstRowOfPage(int page);

// How many rows page shows of rowCount.
int RowsOnPage(int page, int rowCount);

// A page number typed in any size brought into 1 … pageCount.
int ClampPage(long long page, int pageCount);

struct PageSpan {
    int first = 1;
    int last = 0; // before first when there is no page to print

    bool operator==(const PageSpan &) const = default;
};

// The pages of pageCount to print for the range chosen in the print dialog,
// from and to counted from 1; from 0 is every page. A range reaching past
// the last page ends there.
PageSpan PrintedPages(int from, int to, int pageCount);

struct PageButtons {
    bool first = false;
    bool previous = false;
    bool next = false;
    bool last = false;

    bool operator==(const PageButtons &) const = default;
};

// First and previous lead back from any page after the first; next and last
// forward from any page before the last. Every button of the toolbar's table
// (first, previous, next, last, go to) leaves exactly these states.
PageButtons ButtonsForPage(int page, int pageCount);

// Going to another page makes sense only with more than one page.
bool CanGoToPage(int pageCount);
