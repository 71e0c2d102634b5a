/*
 * Formats a backup's progress as a percentage or as megabytes written.
 */
#include "ProgressNote.h"

namespace {

constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

} // namespace

QString ProgressNote(qint64 done, qint64 total)
{
    if (done <= 0)
        return {};
    if (total > 0)
        return QString::number(qMin<qint64>(100, done * 100 / total)) + QLatin1Char('%');
    return QString::number(double(done) / BytesPerMegabyte, 'f', 1) + QStringLiteral(" MB");
}
