/*
 * Collects the style of each column range in a worksheet's <cols>, and gives a column the style of
 * the first range that covers it.
 */
#include "ColumnStyles.h"

ColumnStyles::ColumnStyles(pugi::xml_node worksheet)
{
    for (pugi::xml_node col : worksheet.child("cols").children("col")) {
        if (pugi::xml_attribute style = col.attribute("style"))
            m_Ranges.push_back({col.attribute("min").as_int(), col.attribute("max").as_int(), style.as_uint()});
    }
}

unsigned ColumnStyles::StyleOf(int column) const
{
    for (const Range &range : m_Ranges) {
        // Both bounds count: min 2, max 4 covers columns 2, 3 and 4.
        if (column >= range.first && column <= range.last)
            return range.style;
    }
    return 0;
}
