/*
 * Picks the folder the program works in. When that folder holds no configuration file yet, it sets
 * up a new SQLite depot there first, then makes the folder the process's current folder.
 */
#include "DepotFolder.h"

#include "ConfigFile.h"
#include "DepotSetup.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "Schema.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool holdsDepot(const QString &folder)
{
    // A folder counts as a depot when the configuration file exists in it; nothing else is
    // checked.
    return QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(ConfigFile::FileName)));
}

void tellNewDepot(const QString &folder)
{
    ShowMessage(nullptr,
                QStringLiteral("已在 %1 建立新的货运部数据目录。\n\n请用帐号 %2、密码 %3 登录，"
                               "登录后请尽快修改这个密码。")
                    .arg(QDir::toNativeSeparators(folder), QString::fromUtf8(FirstAccount),
                         QString::fromUtf8(FirstPassword)),
                MessageTitle::Notice(), MessageIcon::Information);
}

} // namespace

DepotFolder ChooseDepotFolder(const QString &currentDir, const QString &depotVariable, const QString &homeDir)
{
    if (holdsDepot(currentDir))
        return {currentDir, false};
    // A relative TOVIX_DEPOT is resolved against the process's current folder. For example, with
    // the variable unset and the home folder /home/u, the result is /home/u/Tovix.
    const QString folder = depotVariable.isEmpty() ? QDir(homeDir).filePath(QStringLiteral("Tovix"))
                                                   : QDir(depotVariable).absolutePath();
    return {folder, !holdsDepot(folder)};
}

bool EnterDepotFolder()
{
    const DepotFolder depot =
        ChooseDepotFolder(QDir::currentPath(), qEnvironmentVariable("TOVIX_DEPOT"), QDir::homePath());
    if (depot.isNew) {
        QString error;
        if (!DepotSetup::InitSQLiteDepot(depot.path, &error)) {
            ShowMessage(nullptr, QStringLiteral("无法在 %1 建立数据目录：\n%2").arg(depot.path, error),
                        MessageTitle::Error(), MessageIcon::Error);
            return false;
        }
        tellNewDepot(depot.path);
    }
    // Reached for an existing depot or a freshly made one; if switching folders fails, false comes
    // back with no message.
    return QDir::setCurrent(depot.path);
}
