/*
 * Shows the stored print settings in the alignment fields and lets the clerk save them or print a
 * calibration page with them. The constructor builds m_Form, wires its three buttons and fills the
 * fields through showSettings. Both OnSave and OnCalibrate read the fields through typedSettings,
 * which checks the numbers and reads the printer choice. A failed check leaves the dialog open
 * with the faulty field focused. OnSave writes the settings and closes only when the write
 * succeeds; OnCalibrate prints and changes nothing stored.
 */
#include "FormAlignmentDialog.h"

#include "CalibrationPage.h"
#include "ConfigFile.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// The entry carries empty data, so choosing it stores an empty printer name in the settings.
const QString DefaultPrinter = QStringLiteral("（系统默认打印机）");

} // namespace

FormAlignmentDialog::FormAlignmentDialog(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("套打设置"), parent);
    connect(m_Form.saveButton, &QPushButton::clicked, this, &FormAlignmentDialog::OnSave);
    connect(m_Form.cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_Form.calibrateButton, &QPushButton::clicked, this, &FormAlignmentDialog::OnCalibrate);
    // Must follow m_Form.Build, because showSettings fills the controls that Build creates.
    showSettings(ReadPrintSettings());
}

void FormAlignmentDialog::showSettings(const PrintSettings &settings)
{
    m_Form.formDpi->setText(QString::number(settings.FormDpi));
    m_Form.offsetX->setText(QString::number(settings.OffsetX));
    m_Form.offsetY->setText(QString::number(settings.OffsetY));
    // A stored printer that is not present is put at the front of this list, so its entry comes
    // right after the default entry.
    QStringList printers = QPrinterInfo::availablePrinterNames();
    // A printer that is gone for now is kept, not silently forgotten.
    if (!settings.Printer.isEmpty() && !printers.contains(settings.Printer))
        printers.prepend(settings.Printer);
    // The default entry is always at index 0, and its empty data is what an empty stored name
    // matches.
    m_Form.printer->addItem(DefaultPrinter, QString());
    for (const QString &name : printers)
        m_Form.printer->addItem(name, name);
    // qMax turns findData's -1 (no entry matches) into index 0, the default printer.
    m_Form.printer->setCurrentIndex(qMax(0, m_Form.printer->findData(settings.Printer)));
}

bool FormAlignmentDialog::typedSettings(PrintSettings *settings)
{
    // Read only when CheckPrintSettings reports a problem, to find which edit to focus.
    PrintSettingsField wrong{};
    const QString problem = CheckPrintSettings(m_Form.formDpi->text(), m_Form.offsetX->text(),
                                               m_Form.offsetY->text(), settings, &wrong);
    if (!problem.isEmpty()) {
        ShowMessage(this, problem, MessageTitle::Notice(), MessageIcon::Warning);
        QLineEdit *field = m_Form.Field(wrong);
        field->setFocus();
        field->selectAll();
        return false;
    }
    // Taken only after the numbers pass the check; the default entry gives an empty name.
    settings->Printer = m_Form.printer->currentData().toString();
    return true;
}

void FormAlignmentDialog::OnSave()
{
    PrintSettings settings;
    if (!typedSettings(&settings))
        return;
    // On a failed write the dialog stays open and keeps the typed values.
    if (!WritePrintSettings(settings)) {
        ShowMessage(this, ConfigFile::NotSavedMessage(QStringLiteral("套打设置")), MessageTitle::Notice(),
                    MessageIcon::Error);
        return;
    }
    accept();
}

void FormAlignmentDialog::OnCalibrate()
{
    PrintSettings settings;
    // Prints with the typed values, even if they differ from the stored ones.
    if (typedSettings(&settings))
        PrintCalibrationPage(settings, this);
}
