/*
 * Builds the backup window's two group boxes on the dialog. The server part has the directory
 * edit, the file label, the progress label and its button; the file part has only its button. The
 * captions here are the SQL Server and Access defaults, which BackupDialog::loadContents replaces
 * for the stored type.
 */
#include "BackupForm.h"

#include "DialogBuilder.h"
#include "WindowSetup.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void BackupForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, 8, 247, 129);
    serverGroup = b.group(QStringLiteral("SQL Server备份"), 7, 3, 233, 71);
    directoryLabel = b.label(QStringLiteral("服务器目录路径:"), 15, 17, 60, 8);
    directory = b.edit(DirectoryEdit, 80, 14, 153, 14);
    fileLabel = b.label(QStringLiteral("服务器文件路径:"), 15, 35, 60, 8);
    progress = b.label(QString(), 80, 35, 153, 8, ProgressText);
    serverButton = b.button(ServerButton, QStringLiteral("开始备份SQL Server数据库(&S)"), 65, 49, 117, 18);
    fileGroup = b.group(QStringLiteral("Access备份"), 7, 78, 233, 44);
    fileButton = b.button(FileButton, QStringLiteral("开始备份Access数据库(&A)"), 65, 93, 117, 18);
    // As on Windows, Enter presses the button that has the focus.
    serverButton->setAutoDefault(true);
    fileButton->setAutoDefault(true);
    // Tab runs from the directory to the server button and then to the file button.
    SetTabOrder({directory, serverButton, fileButton});
}
