#include "AboutBox.h"
#include "AccountsDialog.h"
#include "BackupDialog.h"
#include "CompanyDialog.h"
#include "ControlOf.h"
#include "CustomersDialog.h"
#include "DestinationsDialog.h"
#include "FormAlignmentDialog.h"
#include "GoodsListWindow.h"
#include "GoodsNamesDialog.h"
#include "ListRowDelegate.h"
#include "LoginDialog.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "PaymentMethodsDialog.h"
#include "PickupStatesDialog.h"
#include "PickupWindow.h"
#include "RestoreDialog.h"
#include "ResultList.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "WaybillEntryWindow.h"
#include "WaybillMaintenanceWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryFile>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// An offscreen screen of logicalDpi. Below it, a baseDpi makes Qt draw the
// windows scaled by logicalDpi / baseDpi, as for a display set to 150 %.
QByteArray screenConfiguration(int logicalDpi, int baseDpi)
{
    return QStringLiteral(R"({"screens": [{"name": "Depot", "x": 0, "y": 0, "width": 2732, "height": 1536,
                              "logicalDpi": %1, "logicalBaseDpi": %2, "dpr": 1}]})")
        .arg(logicalDpi)
        .arg(baseDpi)
        .toUtf8();
}

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The room a control leaves for its text.
QRect textRoom(QWidget *control)
{
    QStyle *style = control->style();
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        // QLineEdit keeps a margin of one pixel above and below its text.
        return style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
            .marginsRemoved(edit->textMargins())
            .adjusted(0, 1, 0, -1);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<QCheckBox *>(button) ? QStyle::SE_CheckBoxContents
            : qobject_cast<QRadioButton *>(button)                           ? QStyle::SE_RadioButtonContents
                                                                             : QStyle::SE_PushButtonContents;
        return style->subElementRect(contents, &option, button);
    }
    return control->contentsRect();
}

QString shownText(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return withoutMnemonic(button->text());
    // A field: the tallest glyphs it may show.
    return QStringLiteral("国Wgjy|");
}

// The room a drop-down box leaves for the text of its choice.
int choiceRoom(QComboBox *box)
{
    // QLineEdit keeps two pixels on either side of its text.
    constexpr int lineEditMargins = 2 * 2;
    if (box->lineEdit())
        return box->lineEdit()->contentsRect().width() - lineEditMargins;
    QStyleOptionComboBox option;
    option.initFrom(box);
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
}

// Every choice a drop-down box of window offers that its box cannot show
// whole, as "id: text width in room width". A clerk reads the chosen value in
// the box, so the values a new depot offers must fit.
QStringList clippedChoices(QWidget *window)
{
    QStringList clipped;
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        if (!box->isVisibleTo(window))
            continue;
        const int room = choiceRoom(box);
        for (int index = 0; index < box->count(); ++index) {
            const int width = box->fontMetrics().horizontalAdvance(box->itemText(index));
            if (width > room)
                clipped << QStringLiteral("%1: %2 %3 in %4").arg(box->objectName(), box->itemText(index)).arg(width).arg(room);
        }
    }
    return clipped;
}

// Every label, button and field of window whose text does not fit the room
// its control leaves, as "id or text: text size in room size".
QStringList clippedTexts(QWidget *window)
{
    QStringList clipped;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool holdsText = qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control)
            || qobject_cast<QLineEdit *>(control);
        const QString text = shownText(control);
        if (!holdsText || !control->isVisibleTo(window) || text.isEmpty())
            continue;
        const QRect room = textRoom(control);
        const auto *label = qobject_cast<QLabel *>(control);
        // A label of several lines, or one that wraps, is measured as it is laid out.
        const QRect ink = label && (label->wordWrap() || text.contains(QLatin1Char('\n')))
            ? control->fontMetrics().boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX),
                                                  label->wordWrap() ? Qt::TextWordWrap : 0, text)
            : control->fontMetrics().tightBoundingRect(text);
        const bool field = qobject_cast<QLineEdit *>(control);
        if (ink.height() > room.height() || (!field && ink.width() > room.width())) {
            const QString name = control->objectName().isEmpty() ? text : control->objectName();
            clipped << QStringLiteral("%1: %2x%3 in %4x%5")
                           .arg(name)
                           .arg(ink.width())
                           .arg(ink.height())
                           .arg(room.width())
                           .arg(room.height());
        }
    }
    return clipped + clippedChoices(window);
}

// A number as the clock gives it to a waybill: 18 digits.
const QString LongWaybillNumber = QStringLiteral("202612132359591234");

// The pixels a result list's number column lacks to show LongWaybillNumber
// whole in its cells (0 when it shows it), after one row with it is listed.
int missingNumberRoom(class ResultList *list, int numberColumn)
{
    QStringList texts(list->Result().ColumnCount());
    texts[numberColumn] = LongWaybillNumber;
    const int row = list->AppendRow(1, texts);
    const QRect cell = list->visualRect(list->model()->index(row, numberColumn));
    const int room = cell.width() - ListRowDelegate::LeftMargin - ListRowDelegate::RightMargin;
    return std::max(0, QFontMetrics(list->RowFont()).horizontalAdvance(LongWaybillNumber) - room);
}

// The same for a field: the number typed into it, from its first digit.
int missingNumberRoom(QLineEdit *field)
{
    field->setText(LongWaybillNumber);
    return std::max(0, field->fontMetrics().horizontalAdvance(LongWaybillNumber) - textRoom(field).width());
}

void verifyNothingClipped(QWidget *window)
{
    const QStringList clipped = clippedTexts(window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

} // namespace

class TestWindowSizes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepTheTemplateAtEveryDpi_data();
    void keepTheTemplateAtEveryDpi();
    void entryWindowFitsALaptopScreen();
    void noWindowClipsItsTexts();
    void waybillNumbersShowWhole_data();
    void waybillNumbersShowWhole();
};

void TestWindowSizes::keepTheTemplateAtEveryDpi_data()
{
    QTest::addColumn<int>("logicalDpi");
    QTest::addColumn<int>("baseDpi");
    QTest::addColumn<QSize>("entry");
    QTest::addColumn<QSize>("mainClient");
    QTest::newRow("96 dpi") << 96 << 96 << QSize(783, 578) << QSize(897, 648);
    QTest::newRow("144 dpi") << 144 << 144 << QSize(1174, 890) << QSize(1282, 951);
    // Qt draws a 144-dpi screen at 150 % and leaves the windows 96 dpi.
    QTest::newRow("144 dpi scaled by 150 %") << 144 << 96 << QSize(783, 578) << QSize(897, 648);
}

void TestWindowSizes::keepTheTemplateAtEveryDpi()
{
    QFETCH(int, logicalDpi);
    QFETCH(int, baseDpi);
    QFETCH(QSize, entry);
    QFETCH(QSize, mainClient);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal pixelRatio = qreal(logicalDpi) / baseDpi;
    const bool onThisScreen = qFuzzyCompare(screen->devicePixelRatio(), pixelRatio)
        && qRound(screen->logicalDotsPerInchY() * pixelRatio) == logicalDpi;
    if (!onThisScreen) {
        // The screen is set when the program starts: run this row in a
        // program of its own on such a screen.
        QTemporaryFile configuration;
        QVERIFY(configuration.open());
        configuration.write(screenConfiguration(logicalDpi, baseDpi));
        configuration.close();
        QProcess row;
        row.setProcessChannelMode(QProcess::ForwardedChannels);
        row.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + configuration.fileName(),
                   QStringLiteral("keepTheTemplateAtEveryDpi:") + QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(row.waitForFinished(60000));
        QCOMPARE(row.exitCode(), 0);
        return;
    }

    TempDepot depot;
    MessageRecorder messages;
    WaybillEntryWindow entryWindow;
    QCOMPARE(entryWindow.size(), entry);
    verifyNothingClipped(&entryWindow);

    MainWindow mainWindow;
    QCOMPARE(mainWindow.centralWidget()->size(), mainClient);
    verifyNothingClipped(&mainWindow);

    LoginDialog login;
    QTest::mouseClick(ControlOf<QPushButton>(&login, LoginForm::SettingsButton), Qt::LeftButton);
    verifyNothingClipped(&login);
    AboutBox about;
    verifyNothingClipped(&about);
}

void TestWindowSizes::entryWindowFitsALaptopScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (qRound(screen->logicalDotsPerInchY() * screen->devicePixelRatio()) != 96)
        QSKIP("a 1366 × 768 counter screen has 96 dpi");
    TempDepot depot;
    MessageRecorder messages;
    WaybillEntryWindow entryWindow;
    // 1366 × 768 at 96 dpi, less a 40-pixel taskbar and a 32-pixel title bar.
    QVERIFY(entryWindow.width() <= 1366);
    QVERIFY(entryWindow.height() + 32 <= 768 - 40);
}

void TestWindowSizes::noWindowClipsItsTexts()
{
    TempDepot depot;
    MessageRecorder messages;
    const QList<std::function<QDialog *()>> windows{
        [] { return new WaybillMaintenanceWindow; }, [] { return new GoodsListWindow; }, [] { return new PickupWindow; },
        [] { return new DestinationsDialog; },      [] { return new GoodsNamesDialog; },      [] { return new PaymentMethodsDialog; },
        [] { return new PickupStatesDialog; },      [] { return new CustomersDialog; },    [] { return new AccountsDialog; },
        [] { return new CompanyDialog; },      [] { return new BackupDialog; },    [] { return new RestoreDialog; },
        [] { return new FormAlignmentDialog; },
    };
    for (const auto &make : windows) {
        const std::unique_ptr<QDialog> window(make());
        QVERIFY2(clippedTexts(window.get()).isEmpty(),
                 qPrintable(window->windowTitle() + QStringLiteral(": ") + clippedTexts(window.get()).join(QStringLiteral("; "))));
    }
}

void TestWindowSizes::waybillNumbersShowWhole_data()
{
    QTest::addColumn<std::function<QDialog *()>>("make");
    QTest::addColumn<int>("listColumn");
    QTest::addColumn<int>("fieldId");
    const std::function<QDialog *()> maintenanceWindow = [] { return new WaybillMaintenanceWindow; };
    const std::function<QDialog *()> goodsList = [] { return new GoodsListWindow; };
    const std::function<QDialog *()> pickupWindow = [] { return new PickupWindow; };
    const std::function<QDialog *()> entryWindow = [] { return new WaybillEntryWindow; };
    QTest::newRow("单据维护 list") << maintenanceWindow << 2 << 0;
    QTest::newRow("货物清单 list") << goodsList << 2 << 0;
    QTest::newRow("提货管理 list") << pickupWindow << 3 << 0;
    QTest::newRow("提货管理 编号 filter") << pickupWindow << -1 << int(PickupForm::NumberEdit);
    QTest::newRow("销售开票 编号") << entryWindow << -1 << int(WaybillEntryForm::NumberEdit);
}

void TestWindowSizes::waybillNumbersShowWhole()
{
    QFETCH(std::function<QDialog *()>, make);
    QFETCH(int, listColumn);
    QFETCH(int, fieldId);
    TempDepot depot;
    MessageRecorder messages;
    const std::unique_ptr<QDialog> window(make());
    if (listColumn >= 0) {
        auto *list = window->findChild<class ResultList *>();
        QCOMPARE(list->model()->headerData(listColumn, Qt::Horizontal).toString(), QStringLiteral("编号"));
        QCOMPARE(missingNumberRoom(list, listColumn), 0);
    } else {
        QCOMPARE(missingNumberRoom(ControlOf<QLineEdit>(window.get(), fieldId)), 0);
    }
    verifyNothingClipped(window.get());
    QVERIFY(window->width() <= 1366);
    QVERIFY(window->height() + 32 <= 768 - 40);
}

TOVIX_TEST_MAIN(TestWindowSizes)
#include "tst_WindowSizes.moc"
