#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The parts of a zip package (an OOXML workbook or template) held in memory
// in their stored order, read from and written to bytes.
class ZipPackage
{
public:
    // Replaces the parts with those of the archive; false with the reason when
    // it is no zip archive.
    bool Read(const QByteArray &archive, QString *error);
    // The parts as a new archive, compressed, in their order.
    bool Write(QByteArray *archive, QString *error) const;

    bool HasPart(const QString &name) const;
    // The part's bytes, empty when there is no such part.
    QByteArray Part(const QString &name) const;
    // Replaces the part, or adds it at the end.
    void SetPart(const QString &name, const QByteArray &data);

private:
    QList<std::pair<QString, QByteArray>> m_Parts;
};
