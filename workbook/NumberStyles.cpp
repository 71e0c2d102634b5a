/*
 * Parses a styles part, then adds cell formats that copy an existing one with another number
 * format. Each (style, format) pair is remembered, so a repeated request reuses the format added
 * first; Bytes serializes the edited document.
 */
#include "NumberStyles.h"

#include "XmlBytes.h"

bool NumberStyles::Read(const QByteArray &stylesXml)
{
    m_Added.clear();
    m_CellFormats = pugi::xml_node();
    if (ParseXml(stylesXml, &m_Document))
        m_CellFormats = m_Document.child("styleSheet").child("cellXfs");
    return bool(m_CellFormats);
}

unsigned NumberStyles::WithNumberFormat(unsigned style, unsigned numberFormat)
{
    if (!m_CellFormats)
        return style;
    const auto known = m_Added.find({style, numberFormat});
    if (known != m_Added.end())
        return known->second;
    unsigned count = 0;
    pugi::xml_node base;
    // Counts every xf while looking for the one at index style. count ends as the total, which is
    // the new format's index once it is appended.
    for (pugi::xml_node format : m_CellFormats.children("xf")) {
        if (count++ == style)
            base = format;
    }
    if (base && base.attribute("numFmtId").as_uint() == numberFormat)
        return style;
    // A style index past the end gets a bare xf.
    pugi::xml_node added = base ? m_CellFormats.append_copy(base) : m_CellFormats.append_child("xf");
    for (const char *name : {"numFmtId", "applyNumberFormat"}) {
        if (!added.attribute(name))
            added.append_attribute(name);
    }
    added.attribute("numFmtId") = numberFormat;
    added.attribute("applyNumberFormat") = 1;
    pugi::xml_attribute countAttribute = m_CellFormats.attribute("count");
    if (!countAttribute)
        countAttribute = m_CellFormats.append_attribute("count");
    // With 5 formats, the copy becomes index 5 and count becomes 6.
    countAttribute = count + 1;
    m_Added[{style, numberFormat}] = count;
    return count;
}

QByteArray NumberStyles::Bytes() const
{
    return XmlBytes(m_Document);
}
