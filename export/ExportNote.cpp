/*
 * Finds the owner's note among its direct children by ExportNoteName, so a later export rewrites
 * and raises the same box. A closed box deletes itself, and the next call makes another; without
 * an owner, each call makes a new box.
 */
#include "ExportNote.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowExportNote(QWidget *owner, const QString &text)
{
    auto *note = owner ? owner->findChild<QMessageBox *>(ExportNoteName, Qt::FindDirectChildrenOnly) : nullptr;
    if (!note) {
        note = new QMessageBox(QMessageBox::Information, QCoreApplication::applicationName(), QString(),
                               QMessageBox::Ok, owner);
        note->setObjectName(ExportNoteName);
        note->setWindowModality(Qt::NonModal);
        note->setAttribute(Qt::WA_DeleteOnClose);
        // The clerk may copy the path into a file manager or a mail.
        note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    note->setText(text);
    note->show();
    note->raise();
}
