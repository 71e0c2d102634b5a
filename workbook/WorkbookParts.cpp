/*
 * Finds parts inside an OOXML package by following its relationship parts. The package's
 * relationships lead to the workbook part, whose own relationships lead to a named worksheet or to
 * the styles part. Every lookup reads and parses the parts it needs afresh. MarkAsWorkbook
 * rewrites the content types part so that a template package declares a normal workbook.
 */
#include "WorkbookParts.h"

#include "XmlBytes.h"
#include "ZipPackage.h"

namespace {

const char ContentTypesPart[] = "[Content_Types].xml";
const char OfficeDocumentType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
const char StylesType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char TemplateContentType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
const char WorkbookContentType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";

bool parsePart(const ZipPackage &package, const QString &name, pugi::xml_document *document)
{
    return ParseXml(package.Part(name), document);
}

QString text(const pugi::char_t *value)
{
    return QString::fromUtf8(value);
}

// The relationships part of a part: "xl/workbook.xml" has "xl/_rels/workbook.xml.rels".
QString relationshipsPart(const QString &part)
{
    // With no slash, lastIndexOf gives -1, so the empty root part yields "_rels/.rels", the
    // package's own relationships.
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// A relationship's target as a part name: relative to the source part's
// folder, or from the package root when it starts with a slash.
QString resolveTarget(const QString &sourcePart, const QString &target)
{
    // For example, source "xl/workbook.xml" with target "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml"; target "/xl/styles.xml" gives "xl/styles.xml".
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return sourcePart.left(sourcePart.lastIndexOf(QLatin1Char('/')) + 1) + target;
}

// The target of the relationship in relsPart whose attribute key has value.
QString relationshipTarget(const ZipPackage &package, const QString &sourcePart, const char *key, const QString &value)
{
    pugi::xml_document rels;
    // A missing or unreadable relationships part yields an empty target.
    if (!parsePart(package, relationshipsPart(sourcePart), &rels))
        return {};
    for (pugi::xml_node relationship : rels.document_element().children("Relationship")) {
        // The first matching relationship wins.
        if (text(relationship.attribute(key).value()) == value)
            return resolveTarget(sourcePart, text(relationship.attribute("Target").value()));
    }
    return {};
}

// The relationship id of a <sheet>, whatever prefix the document gives its namespace.
QString sheetRelationshipId(pugi::xml_node sheet)
{
    // Any attribute ending in ":id" matches, whatever its prefix, and the first such attribute is
    // used.
    for (pugi::xml_attribute attribute : sheet.attributes()) {
        const QString name = text(attribute.name());
        if (name.endsWith(QLatin1String(":id")))
            return text(attribute.value());
    }
    return {};
}

QString workbookPart(const ZipPackage &package)
{
    // An empty source part reads the package relationships in "_rels/.rels".
    return relationshipTarget(package, QString(), "Type", QString::fromLatin1(OfficeDocumentType));
}

} // namespace

QString WorksheetPart(const ZipPackage &package, const QString &sheetName, QString *error)
{
    const QString workbook = workbookPart(package);
    pugi::xml_document document;
    if (workbook.isEmpty() || !parsePart(package, workbook, &document)) {
        *error = QStringLiteral("没有工作簿部分");
        return {};
    }
    for (pugi::xml_node sheet : document.document_element().child("sheets").children("sheet")) {
        // Names compare without regard to case, so "Sheet1" matches "sheet1".
        if (text(sheet.attribute("name").value()).compare(sheetName, Qt::CaseInsensitive) != 0)
            continue;
        const QString part = relationshipTarget(package, workbook, "Id", sheetRelationshipId(sheet));
        // A sheet whose relationship leads to no part is skipped, and the search goes on with any
        // later sheet of that name.
        if (package.HasPart(part))
            return part;
    }
    *error = QStringLiteral("没有名为 %1 的工作表").arg(sheetName);
    return {};
}

QString StylesPart(const ZipPackage &package)
{
    const QString workbook = workbookPart(package);
    if (workbook.isEmpty())
        return {};
    const QString part = relationshipTarget(package, workbook, "Type", QString::fromLatin1(StylesType));
    // A styles relationship that points to a missing part counts as no styles.
    return package.HasPart(part) ? part : QString();
}

void MarkAsWorkbook(ZipPackage &package)
{
    const QString typesPart = QString::fromLatin1(ContentTypesPart);
    pugi::xml_document types;
    if (!parsePart(package, typesPart, &types))
        return;
    bool changed = false;
    // Each override with the template content type is switched to the workbook type; other
    // overrides stay as they are.
    for (pugi::xml_node override : types.document_element().children("Override")) {
        pugi::xml_attribute type = override.attribute("ContentType");
        if (qstrcmp(type.value(), TemplateContentType) == 0) {
            type.set_value(WorkbookContentType);
            changed = true;
        }
    }
    // When nothing changed, the part is not serialized again.
    if (!changed)
        return;
    package.SetPart(typesPart, XmlBytes(types));
}
