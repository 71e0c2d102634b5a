#pragma once

#include "BackupForm.h"
#include "DatabaseConnection.h"

#include <QDialog>
#include <QString>

struct BackupResult;

// The backup window: a server backup (SQL Server, PostgreSQL) into the
// directory typed, and a file backup (Access, SQLite) into the depot's
// backup folder. Which of the two may be used follows the database type that
// Config.dat names when the window opens. While a backup runs the window
// shows its progress and cannot be closed.
class BackupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BackupDialog(QWidget *parent = nullptr);

    bool IsBusy() const { return m_Busy; }

    void reject() override;

private:
    void loadContents();
    void OnServerBackup();
    void OnFileBackup();
    void enableControls();
    void setBusy(bool busy);
    void showProgress(qint64 done, qint64 total);
    void showFileProgress(qint64 done, qint64 total);
    void reportServerOutcome(const BackupResult &result);

    BackupForm m_Form;
    DatabaseConnection m_Conn;
    QString m_DataType;
    QString m_FileButtonText;
    bool m_ServerEnabled = true;
    bool m_FileEnabled = true;
    bool m_Busy = false;
};
