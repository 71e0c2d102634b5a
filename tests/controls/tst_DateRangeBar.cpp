/*
 * Checks that DateRangeBar::Place lays out the two date pickers, the destination box and their
 * three labels where a Places value says, with fixed ids. It also checks their date format and how
 * the destination box behaves. Each data row is one Places value: the ISO row gives yyyy-MM-dd
 * dates, and the other gives the format of a plain DatePicker.
 */
#include "ControlOf.h"
#include "DatePicker.h"
#include "DateRangeBar.h"
#include "DialogBuilder.h"
#include "DialogTemplate.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTest>

// Lets a QTest data column carry DateRangeBar::Places values.
Q_DECLARE_METATYPE(DateRangeBar::Places)

class TestDateRangeBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesTheBarAsTold_data();
    void placesTheBarAsTold();

private:
    static QRect labelPlace(QWidget *dialog, const QString &text);
};

// Where the label of that text stands; an empty rectangle when there is none.
QRect TestDateRangeBar::labelPlace(QWidget *dialog, const QString &text)
{
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label->geometry();
    }
    return {};
}

void TestDateRangeBar::placesTheBarAsTold_data()
{
    QTest::addColumn<DateRangeBar::Places>("places");
    QTest::newRow("ISO dates from the start")
        << DateRangeBar::Places{{7, 12, 36, 8},   {47, 9, 55, 15},   {109, 12, 9, 8},
                                {123, 9, 55, 15}, {183, 12, 20, 8}, {207, 10, 41, 14}, true};
    QTest::newRow("the locale's dates")
        << DateRangeBar::Places{{7, 10, 38, 8},   {47, 7, 62, 14},   {115, 10, 10, 8},
                                {129, 7, 62, 14}, {198, 10, 22, 8}, {222, 7, 65, 14}, false};
}

void TestDateRangeBar::placesTheBarAsTold()
{
    QFETCH(DateRangeBar::Places, places);
    QDialog dialog;
    DialogBuilder b(&dialog, 8, 672, 380);
    // The returned bar must point at the same controls that are found in the dialog by id.
    const DateRangeBar bar = DateRangeBar::Place(b, places);

    QCOMPARE(ControlOf<DatePicker>(&dialog, DateRangeBar::FirstDayId), bar.firstDay);
    QCOMPARE(ControlOf<DatePicker>(&dialog, DateRangeBar::LastDayId), bar.lastDay);
    QCOMPARE(ControlOf<QComboBox>(&dialog, DateRangeBar::DestinationId), bar.destination);
    // Every result window's template gives the bar's controls these ids.
    const auto at = [](int id, const QRect &r) { return TemplateControl{id, r.x(), r.y(), r.width(), r.height()}; };
    QVERIFY(VerifyTemplate(&dialog, {at(1077, places.firstDay), at(1078, places.lastDay),
                                     at(1019, places.destination)}));
    const auto inUnits = [&b](const QRect &r) { return b.units().rect(r.x(), r.y(), r.width(), r.height()); };
    QCOMPARE(labelPlace(&dialog, QStringLiteral("日期范围:")), inUnits(places.rangeLabel));
    QCOMPARE(labelPlace(&dialog, QStringLiteral("至")), inUnits(places.toLabel));
    QCOMPARE(labelPlace(&dialog, QStringLiteral("发往:")), inUnits(places.destinationLabel));

    // Without ISO dates the pickers must use whatever format a freshly made DatePicker has.
    const QString dateFormat = places.isoDates ? QStringLiteral("yyyy-MM-dd") : DatePicker().displayFormat();
    QCOMPARE(bar.firstDay->displayFormat(), dateFormat);
    QCOMPARE(bar.lastDay->displayFormat(), dateFormat);
    QVERIFY(bar.firstDay->calendarPopup());

    // The destination is typed or chosen, and what is typed is not added.
    QVERIFY(bar.destination->isEditable());
    QCOMPARE(bar.destination->insertPolicy(), QComboBox::NoInsert);
    // With no completer, typing does not jump to an existing destination.
    QVERIFY(!bar.destination->completer());
}

TOVIX_TEST_MAIN(TestDateRangeBar)
#include "tst_DateRangeBar.moc"
