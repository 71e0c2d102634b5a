#pragma once

#include <QString>

// The titles of the program's messages. Whether a "提示" title has the
// full-width or the ASCII colon differs by window and by message; each keeps
// the one it has always shown.
namespace MessageTitle {

// "提示：", full-width colon.
inline QString Notice()
{
    return QStringLiteral("提示：");
}

// "提示:", ASCII colon.
inline QString Info()
{
    return QStringLiteral("提示:");
}

inline QString Error()
{
    return QStringLiteral("错误");
}

// How a backup to a file went: "备份提示:", ASCII colon.
inline QString FileBackup()
{
    return QStringLiteral("备份提示:");
}

} // namespace MessageTitle
