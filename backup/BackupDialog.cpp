/*
 * Runs the backup window. The constructor builds the form, wires the two buttons and fills the
 * captions from BackupChoiceFor for the type stored in Config.dat. Each backup runs synchronously
 * inside its click handler, between setBusy(true) and setBusy(false). Progress callbacks update a
 * label or the file button's text and process events so the window keeps painting. m_Busy is
 * shared by enableControls and reject, and keeps input turned away while the backup call is still
 * on the stack.
 */
#include "BackupDialog.h"

#include "BackupChoice.h"
#include "ConnectionSettings.h"
#include "DatabaseBackup.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "ProgressNote.h"
#include "WindowSetup.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Waiting = QStringLiteral("正在备份，请稍后...");
const QString ServerFailed = QStringLiteral("数据备份失败");

// Adds the ProgressNote when there is one. For example, done 45 of total 100 gives the waiting
// text followed by " 45%"; before any progress the waiting text stands alone.
QString withNote(const QString &text, qint64 done, qint64 total)
{
    const QString note = ProgressNote(done, total);
    return note.isEmpty() ? text : text + QLatin1Char(' ') + note;
}

// The fixed text, and on a second line what follows, when that is known.
QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

} // namespace

BackupDialog::BackupDialog(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("数据备份"), parent);
    connect(m_Form.serverButton, &QPushButton::clicked, this, &BackupDialog::OnServerBackup);
    connect(m_Form.fileButton, &QPushButton::clicked, this, &BackupDialog::OnFileBackup);
    loadContents();
}

void BackupDialog::loadContents()
{
    m_DataType = ConnectionSettings::StoredType();
    // The type is read once when the window opens and is kept for OnFileBackup.
    const BackupChoice choice = BackupChoiceFor(m_DataType);
    m_Form.serverGroup->setTitle(choice.serverGroup);
    m_Form.directoryLabel->setText(choice.directoryLabel);
    m_Form.fileLabel->setText(choice.fileLabel);
    m_Form.serverButton->setText(choice.serverButton);
    m_Form.fileGroup->setTitle(choice.fileGroup);
    m_Form.fileButton->setText(choice.fileButton);
    m_Form.directory->setText(choice.directory);
    // Kept so that OnFileBackup can put the caption back after showFileProgress has written
    // progress over it.
    m_FileButtonText = choice.fileButton;
    m_ServerEnabled = choice.serverEnabled;
    m_FileEnabled = choice.fileEnabled;
    enableControls();
    // Enter starts the backup the window is there for.
    QPushButton *first = m_ServerEnabled ? m_Form.serverButton : m_Form.fileButton;
    first->setDefault(true);
    // With the server part usable, focus goes to the directory edit so the target can be typed at
    // once; otherwise it goes to the file button.
    if (m_ServerEnabled)
        m_Form.directory->setFocus();
    else
        first->setFocus();
}

void BackupDialog::enableControls()
{
    // A control is usable only when its part is enabled for the type and no backup is running.
    m_Form.directory->setEnabled(m_ServerEnabled && !m_Busy);
    m_Form.serverButton->setEnabled(m_ServerEnabled && !m_Busy);
    m_Form.fileButton->setEnabled(m_FileEnabled && !m_Busy);
}

void BackupDialog::setBusy(bool busy)
{
    m_Busy = busy;
    enableControls();
    // Each handler pairs setBusy(true) with setBusy(false), which keeps Qt's stack of override
    // cursors balanced.
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void BackupDialog::showProgress(qint64 done, qint64 total)
{
    m_Form.progress->setText(withNote(Waiting, done, total));
    // Processing events keeps the window painting during the backup, but it also delivers clicks
    // and close requests; the disabled controls and reject turn these away.
    QApplication::processEvents();
}

void BackupDialog::showFileProgress(qint64 done, qint64 total)
{
    // During a file backup the progress appears on the file button itself.
    m_Form.fileButton->setText(withNote(Waiting, done, total));
    QApplication::processEvents();
}

void BackupDialog::OnServerBackup()
{
    // The waiting text is set before the call because nothing repaints until the first progress
    // callback.
    m_Form.progress->setText(Waiting);
    setBusy(true);
    // The directory is passed as typed, and the current moment names the backup file.
    const BackupResult result = BackupOnServer(m_Conn, m_Form.directory->text(), QDateTime::currentDateTime(),
                                               [this](qint64 done, qint64 total) { showProgress(done, total); });
    setBusy(false);
    reportServerOutcome(result);
}

void BackupDialog::reportServerOutcome(const BackupResult &result)
{
    // An empty error means BackupOnServer had nothing to add (no session, or a rejected statement
    // already reported), so only the label shows the failure.
    if (!result.done) {
        m_Form.progress->setText(ServerFailed);
        if (!result.error.isEmpty())
            ShowMessage(this, withReason(QStringLiteral("数据备份失败！"), result.error), MessageTitle::Info(),
                        MessageIcon::Error);
        return;
    }
    // On success the label shows the backup's file name in place of the waiting text.
    m_Form.progress->setText(result.fileName);
    ShowMessage(this, QStringLiteral("数据备份完成... ..."), MessageTitle::Info(), MessageIcon::Warning);
}

void BackupDialog::OnFileBackup()
{
    setBusy(true);
    const BackupResult result = BackupToFile(m_Conn, m_DataType, QDateTime::currentDateTime(),
                                             [this](qint64 done, qint64 total) { showFileProgress(done, total); });
    setBusy(false);
    // Restored on both success and failure.
    m_Form.fileButton->setText(m_FileButtonText);
    if (result.done)
        ShowMessage(this,
                    withReason(QStringLiteral("备份数据库成功!"),
                               QStringLiteral("备份文件：") + QDir::toNativeSeparators(result.filePath)),
                    MessageTitle::FileBackup(), MessageIcon::Information);
    else
        ShowMessage(this, withReason(QStringLiteral("备份数据库失败...,请检测文件路径或权限!"), result.error),
                    MessageTitle::FileBackup(), MessageIcon::Error);
}

// Closing goes through here too: a running backup keeps the window open.
void BackupDialog::reject()
{
    if (!m_Busy)
        QDialog::reject();
}
