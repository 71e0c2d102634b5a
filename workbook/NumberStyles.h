#pragma once

#include <QByteArray>

#include <pugixml.hpp>

#include <map>
#include <utility>

// The cell formats of a workbook's styles part, with formats added that show
// numbers: a number cell keeps the look of its column (font, border,
// alignment) and only its number format differs.
class NumberStyles
{
public:
    // Spreadsheet programs' built-in number formats.
    static constexpr unsigned WholeNumber = 1; // "0"
    static constexpr unsigned TwoDecimals = 2; // "0.00"

    // False when the bytes hold no cell formats; numbers then keep the
    // format they are given.
    bool Read(const QByteArray &stylesXml);

    // The cell format like style but with the number format; added to the
    // part on first use. style itself when there are no cell formats.
    unsigned WithNumberFormat(unsigned style, unsigned numberFormat);

    bool Changed() const { return !m_Added.empty(); }
    QByteArray Bytes() const;

private:
    pugi::xml_document m_Document;
    pugi::xml_node m_CellFormats;
    std::map<std::pair<unsigned, unsigned>, unsigned> m_Added;
};
