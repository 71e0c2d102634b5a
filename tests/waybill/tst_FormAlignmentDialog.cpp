/*
 * Tests the form alignment dialog on a temporary depot. The dialog loads the print settings from
 * Config.dat into its fields and saves typed values only when they are in range. It prints a
 * calibration page from the typed values without saving them, and leaves the file's bytes as they
 * were when a write fails. MessageRecorder catches each message box and PdfPrintCapture answers
 * print dialogs with a PDF file. Each test then checks the messages, the printed words or the
 * bytes of Config.dat.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "FileSizeLimit.h"
#include "FormAlignmentDialog.h"
#include "FormAlignmentForm.h"
#include "MessageRecorder.h"
#include "PdfCapture.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "WaybillPrintJob.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

using enum FormAlignmentForm::Id;

namespace {

// Returns empty when the file cannot be opened, so a missing Config.dat and an empty one compare
// equal.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void click(QWidget *window, int id)
{
    QTest::mouseClick(ControlOf<QPushButton>(window, id), Qt::LeftButton);
}

} // namespace

class TestFormAlignmentDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savesTheTypedSettings();
    void refusesWrongSettingsWritingNothing_data();
    void refusesWrongSettingsWritingNothing();
    void calibrationPagePrintsTheTypedSettingsUnsaved();
    void keepsTheOldSettingsWhenTheFileCannotBeWritten();
};

void TestFormAlignmentDialog::savesTheTypedSettings()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    // The fields are checked straight after the dialog is constructed, so the settings must
    // already be on disk.
    QVERIFY(WritePrintSettings({200, 10, -10, QStringLiteral("不在了的打印机")}));

    FormAlignmentDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("套打设置"));
    QCOMPARE(TextOf(&dialog, FormDpiEdit), QStringLiteral("200"));
    QCOMPARE(TextOf(&dialog, OffsetXEdit), QStringLiteral("10"));
    QCOMPARE(TextOf(&dialog, OffsetYEdit), QStringLiteral("-10"));
    // A printer that is not connected now stays chosen until the clerk changes it.
    QCOMPARE(ControlOf<QComboBox>(&dialog, PrinterBox)->currentText(), QStringLiteral("不在了的打印机"));

    SetFieldText(&dialog, FormDpiEdit, QStringLiteral("180"));
    SetFieldText(&dialog, OffsetXEdit, QStringLiteral("25"));
    SetFieldText(&dialog, OffsetYEdit, QStringLiteral("-40"));
    // Index 0 of the printer box means no printer, so after saving, Printer reads back as an empty
    // string.
    ControlOf<QComboBox>(&dialog, PrinterBox)->setCurrentIndex(0);
    click(&dialog, SaveButton);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const PrintSettings saved = ReadPrintSettings();
    QCOMPARE(saved.FormDpi, 180);
    QCOMPARE(saved.OffsetX, 25);
    QCOMPARE(saved.OffsetY, -40);
    QCOMPARE(saved.Printer, QString());
}

void TestFormAlignmentDialog::refusesWrongSettingsWritingNothing_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");

    // The rows go out of range on both sides: 0 and 1300 for the resolution, 600 for the
    // horizontal offset, and an empty vertical offset.
    QTest::newRow("resolution 0") << int(FormDpiEdit) << "0" << QStringLiteral("套打分辨率");
    QTest::newRow("resolution 1300") << int(FormDpiEdit) << "1300" << QStringLiteral("套打分辨率");
    QTest::newRow("x 600") << int(OffsetXEdit) << "600" << QStringLiteral("水平偏移");
    QTest::newRow("y empty") << int(OffsetYEdit) << "" << QStringLiteral("垂直偏移");
}

void TestFormAlignmentDialog::refusesWrongSettingsWritingNothing()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, named);
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    PdfPrintCapture capture;
    // These are the file's bytes before the dialog opens, and the test ends by requiring them
    // unchanged.
    const QByteArray before = fileBytes(depot.filePath(QStringLiteral("Config.dat")));

    FormAlignmentDialog dialog;
    dialog.show();
    SetFieldText(&dialog, field, text);
    click(&dialog, SaveButton);
    // Save and Calibrate are both clicked with the bad field, and each must refuse with its own
    // message. That gives two recorded messages and no print dialog.
    click(&dialog, CalibrateButton);
    QCOMPARE(messages.count(), 2);
    // The message must start with the field's caption, and focus must go back to the wrong field.
    QVERIFY2(messages.last().text.startsWith(named), qPrintable(messages.last().text));
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.focusWidget(), ControlOf<QWidget>(&dialog, field));
    QCOMPARE(capture.dialogs(), 0);
    QCOMPARE(fileBytes(depot.filePath(QStringLiteral("Config.dat"))), before);
}

void TestFormAlignmentDialog::calibrationPagePrintsTheTypedSettingsUnsaved()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    PdfPrintCapture capture(600, true, PdfPrintCapture::Page::ProgramPage);
    const QByteArray before = fileBytes(depot.filePath(QStringLiteral("Config.dat")));

    FormAlignmentDialog dialog;
    SetFieldText(&dialog, OffsetXEdit, QStringLiteral("100"));
    click(&dialog, CalibrateButton);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(capture.dialogs(), 1);
    QCOMPARE(PdfTitle(capture.pdfPath()), QStringLiteral("套打校准页"));
    int pages = 0;
    QString error;
    const QList<PdfWord> words = ReadPdfWords(capture.pdfPath(), TenthsOfMillimetre, &pages, &error);
    const auto destination = std::find_if(words.begin(), words.end(),
                                          [](const PdfWord &w) { return w.text == QStringLiteral("发往"); });
    QVERIFY(destination != words.end());
    // 50 form units at 180 dpi, 7.1 mm, and the typed 10 mm.
    const double expected = capture.printableCornerMm().x() * 10 + 50 * 254.0 / 180 + 100;
    QVERIFY2(qAbs(destination->box.left() - expected) <= 3, qPrintable(QString::number(destination->box.left())));
    // Printing the calibration page must not have written the typed offset to Config.dat.
    QCOMPARE(fileBytes(depot.filePath(QStringLiteral("Config.dat"))), before);
}

// A full disk while saving: the window says so and stays open, and both the
// form settings and the remembered printer stay as the file had them.
void TestFormAlignmentDialog::keepsTheOldSettingsWhenTheFileCannotBeWritten()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    QVERIFY(WritePrintSettings({200, 10, -10, QStringLiteral("柜台打印机")}));
    const QByteArray before = fileBytes(depot.filePath(QStringLiteral("Config.dat")));
    MessageRecorder messages;
    FormAlignmentDialog dialog;
    dialog.show();
    SetFieldText(&dialog, OffsetXEdit, QStringLiteral("25"));
    {
        // While fullDisk is alive, writes fail as they would on a full disk. The limit is lifted
        // when the block ends, before the file is read back below.
        FileSizeLimit fullDisk;
        QVERIFY(fullDisk.isSet());
        click(&dialog, SaveButton);
        // Remembering a printer also writes Config.dat, so it must fail with its own message,
        // which is the second one recorded.
        RememberChosenPrinter(QStringLiteral("另一台打印机"), &dialog);
    }
    QCOMPARE(messages.count(), 2);
    for (const MessageRequest &message : messages.messages()) {
        QVERIFY2(message.text.contains(QStringLiteral("Config.dat")), qPrintable(message.text));
        QVERIFY2(message.text.contains(QStringLiteral("原来的设置保持不变")), qPrintable(message.text));
    }
    QVERIFY(messages.messages().first().text.contains(QStringLiteral("套打设置没有保存")));
    // Only the settings failure is checked for the error icon; the printer message is checked only
    // for its text.
    QCOMPARE(messages.messages().first().icon, MessageIcon::Error);
    QVERIFY(messages.last().text.contains(QStringLiteral("打印机没有保存")));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QCOMPARE(fileBytes(depot.filePath(QStringLiteral("Config.dat"))), before);
}

TOVIX_TEST_MAIN(TestFormAlignmentDialog)
#include "tst_FormAlignmentDialog.moc"
