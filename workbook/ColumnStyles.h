#pragma once

#include <pugixml.hpp>

#include <vector>

// The formats a worksheet's <cols> give its columns: a cell made in a
// column takes the column's format, as in a spreadsheet program.
class ColumnStyles
{
public:
    explicit ColumnStyles(pugi::xml_node worksheet);

    // The column's style index, 0 (the default format) when it has none.
    unsigned StyleOf(int column) const;

private:
    struct Range {
        int first;
        int last;
        unsigned style;
    };
    std::vector<Range> m_Ranges;
};
