#pragma once

#include <pugixml.hpp>

#include <map>

// The <row> elements of a worksheet's <sheetData> by row number.
class SheetRows
{
public:
    explicit SheetRows(pugi::xml_node sheetData);

    // The row's element, made in its place among the others when missing.
    pugi::xml_node Row(int number);
    // The highest row number, 0 without rows.
    int LastRow() const;

private:
    pugi::xml_node m_SheetData;
    std::map<int, pugi::xml_node> m_Rows;
};
