/*
 * Indexes a sheetData's rows by their r number and makes missing rows in number order, so the rows
 * stay sorted.
 */
#include "SheetRows.h"

SheetRows::SheetRows(pugi::xml_node sheetData)
    : m_SheetData(sheetData)
{
    for (pugi::xml_node row : sheetData.children("row"))
        m_Rows[row.attribute("r").as_int()] = row;
}

pugi::xml_node SheetRows::Row(int number)
{
    // Indexing makes an empty entry for a new number, which is filled below.
    pugi::xml_node &node = m_Rows[number];
    if (node)
        return node;
    // The next higher row, if any, is the one the new row must precede.
    const auto next = m_Rows.upper_bound(number);
    node = next == m_Rows.end() ? m_SheetData.append_child("row") : m_SheetData.insert_child_before("row", next->second);
    node.append_attribute("r") = number;
    return node;
}

int SheetRows::LastRow() const
{
    return m_Rows.empty() ? 0 : m_Rows.rbegin()->first;
}
