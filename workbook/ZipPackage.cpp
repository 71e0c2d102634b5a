/*
 * Keeps a zip package as an ordered list of name and bytes pairs, moved to and from bytes through
 * libzip buffer sources. Read opens the bytes read-only, skips directory entries and copies each
 * entry in archive order. Write adds each part as a deflated buffer, closes the archive into a
 * kept buffer source and reads the bytes back. HasPart, Part and SetPart compare names exactly,
 * case included, and SetPart changes the first match in place, so order is kept.
 */
#include "ZipPackage.h"

#include <zip.h>

#include <memory>

namespace {

// Sheets of many rows compress well even at the fastest level, which keeps
// a large export quick.
constexpr zip_uint32_t FastCompression = 1;

QString zipErrorText(zip_error_t *error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// zip_discard closes without writing; an archive opened from a source owns it, so discarding frees
// that source too.
struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// The buffer is sized from the entry's uncompressed size; an entry without a known size, or a
// short read, fails.
bool readEntry(zip_t *archive, zip_uint64_t index, QByteArray *data)
{
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return false;
    zip_file_t *file = zip_fopen_index(archive, index, 0);
    if (!file)
        return false;
    data->resize(qsizetype(stat.size));
    const zip_int64_t read = zip_fread(file, data->data(), stat.size);
    zip_fclose(file);
    return read == zip_int64_t(stat.size);
}

// The bytes a buffer source holds after its archive was closed into it.
bool takeBytes(zip_source_t *source, QByteArray *bytes)
{
    // The source must be open before seeking; the end offset gives the archive's length, and
    // rewinding makes the read start at byte 0.
    if (zip_source_open(source) != 0)
        return false;
    zip_source_seek(source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    bytes->resize(qsizetype(size));
    const bool read = size >= 0 && zip_source_read(source, bytes->data(), zip_uint64_t(size)) == size;
    zip_source_close(source);
    return read;
}

// Adds a part to an archive being written; the data must live until the
// archive is closed.
bool addPart(zip_t *archive, const QString &name, const QByteArray &data)
{
    // Freep 0 leaves the bytes owned by the QByteArray; if zip_file_add fails the source was not
    // taken, so it is freed here.
    zip_source_t *part = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
    if (!part)
        return false;
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), part, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(part);
        return false;
    }
    return zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, FastCompression) == 0;
}

} // namespace

bool ZipPackage::Read(const QByteArray &archiveBytes, QString *error)
{
    m_Parts.clear();
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = zip_source_buffer_create(archiveBytes.constData(), zip_uint64_t(archiveBytes.size()), 0,
                                                    &zipError);
    // After a successful open the archive owns source and Archive's deleter frees both; only a
    // failed open leaves source to free below.
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr);
    if (!archive) {
        *error = zipErrorText(&zipError);
        zip_source_free(source);
        zip_error_fini(&zipError);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        const QString name = QString::fromUtf8(zip_get_name(archive.get(), i, ZIP_FL_ENC_GUESS));
        // Names ending in a slash are directory entries, which hold no part bytes.
        if (name.endsWith(QLatin1Char('/')))
            continue;
        QByteArray data;
        if (!readEntry(archive.get(), i, &data)) {
            *error = QStringLiteral("cannot read %1: %2").arg(name, QString::fromUtf8(zip_strerror(archive.get())));
            return false;
        }
        m_Parts.append({name, data});
    }
    return true;
}

bool ZipPackage::Write(QByteArray *archiveBytes, QString *error) const
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    // ZIP_TRUNCATE starts an empty archive in the new buffer.
    zip_t *archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &zipError) : nullptr;
    if (!archive) {
        *error = zipErrorText(&zipError);
        zip_source_free(target);
        zip_error_fini(&zipError);
        return false;
    }
    // The archive is written into target when closed; keep it for reading back.
    zip_source_keep(target);
    bool added = true;
    // The added buffers point into m_Parts, which this const method leaves untouched until
    // zip_close has compressed them.
    for (const auto &[name, data] : m_Parts) {
        if (!addPart(archive, name, data)) {
            added = false;
            break;
        }
    }
    // On a failed add or close the archive is discarded and target's kept reference is dropped.
    if (!added || zip_close(archive) != 0) {
        *error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(target);
        return false;
    }
    // zip_close freed the archive, so target now holds only the kept reference, released after
    // reading.
    const bool taken = takeBytes(target, archiveBytes);
    zip_source_free(target);
    if (!taken)
        *error = QStringLiteral("cannot read the written archive back");
    return taken;
}

bool ZipPackage::HasPart(const QString &name) const
{
    for (const auto &part : m_Parts) {
        if (part.first == name)
            return true;
    }
    return false;
}

QByteArray ZipPackage::Part(const QString &name) const
{
    for (const auto &[partName, data] : m_Parts) {
        if (partName == name)
            return data;
    }
    return {};
}

void ZipPackage::SetPart(const QString &name, const QByteArray &data)
{
    // Only the first part of that name is replaced, at its position in the list.
    for (auto &part : m_Parts) {
        if (part.first == name) {
            part.second = data;
            return;
        }
    }
    m_Parts.append({name, data});
}
