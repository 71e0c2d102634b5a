/*
 * Moves package XML between bytes and pugixml documents. Parsing keeps the XML declaration and any
 * whitespace-only text that is an element's only child, and saving streams pugixml's raw,
 * unindented UTF-8 output into a QByteArray.
 */
#include "XmlBytes.h"

namespace {

class ByteArrayWriter : public pugi::xml_writer
{
public:
    explicit ByteArrayWriter(QByteArray *bytes) : m_Bytes(bytes) {}
    void write(const void *data, size_t size) override { m_Bytes->append(static_cast<const char *>(data), qsizetype(size)); }

private:
    QByteArray *m_Bytes;
};

} // namespace

bool ParseXml(const QByteArray &bytes, pugi::xml_document *document)
{
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
    // Empty bytes fail before pugixml is called; the load result is true only when the parse
    // succeeded.
    return !bytes.isEmpty() && document->load_buffer(bytes.constData(), size_t(bytes.size()), options, pugi::encoding_utf8);
}

QByteArray XmlBytes(const pugi::xml_document &document)
{
    QByteArray bytes;
    ByteArrayWriter writer(&bytes);
    document.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return bytes;
}
