/*
 * Helpers shared by the pickup window tests. They build waybill inserts, drive the query bar, read
 * listed rows, click a listed waybill and report whether the edit group is enabled. Each finds its
 * controls by PickupForm id through ControlOf, so it works on any window carrying that form; a
 * failed check inside a helper fails the calling test.
 */
#include "PickupFixture.h"

#include "ControlInput.h"
#include "ControlOf.h"
#include "OrderRecord.h"
#include "PickupForm.h"
#include "PickupQuery.h"
#include "ResultList.h"
#include "StatementText.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using enum PickupForm::Id;

namespace {

// The line edits whose enabled state and texts are reported as one group, together with the
// confirm button.
const QList<int> EditGroup{FreightEdit,  FreightReceivedEdit,  PayMethodEdit, CollectedEdit, CollectedReceivedEdit,
                           AdvancedEdit, AdvancedReceivedEdit, StateEdit,     RemarksEdit};

} // namespace

SqlStatement WaybillInsert(const QString &number, const QHash<int, QString> &fields)
{
    using namespace OrderField;
    // Every order field starts with a default value, so a test names only the fields it cares
    // about.
    QHash<int, QString> values{
        {Number, number},        {Destination, "北京"}, {Receiver, "张三"},      {ReceiverPhone, "138"},
        {GoodsName, "日用百货"}, {Pieces, "1"},         {Freight, "10.00"},      {FreightReceived, ""},
        {PayMethod, "现付"},     {Collected, "0.00"},   {CollectedReceived, ""}, {Advanced, "0.00"},
        {AdvancedReceived, ""},  {Remarks, ""},         {PickupState, "未取货"}, {SavedAt, "2024-03-05 10:00:00"}};
    // Entries in fields replace the defaults with the same key and add any other field.
    values.insert(fields);
    QStringList columns;
    QVariantList bound;
    // Columns and bound values are collected in one pass, so they stay paired even though the hash
    // order is unspecified.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << OrderColumn(it.key());
        bound << it.value();
    }
    return {InsertText(QStringLiteral("TX_Order"), columns), bound};
}

class ResultList *ResultListOf(QWidget *window)
{
    return ControlOf<class ResultList>(window, ResultList);
}

void QueryPickups(QWidget *window, const QString &state, const QDate &first, const QDate &last)
{
    ControlOf<QDateEdit>(window, FirstDayPicker)->setDate(first);
    ControlOf<QDateEdit>(window, LastDayPicker)->setDate(last);
    SetBoxText(window, StateFilterBox, state);
    // PressButton fails the test if Query is disabled instead of clicking it silently.
    PressButton(window, QueryButton);
}

QStringList ListedNumbers(QWidget *window)
{
    QStringList numbers;
    const class ResultList *list = ResultListOf(window);
    for (int row = 0; row < list->RowCount(); ++row)
        numbers << list->Result().Text(row, PickupColumn::Number);
    return numbers;
}

QStringList ListedRow(QWidget *window, int row)
{
    QStringList cells;
    for (int column = 0; column < PickupColumn::Count; ++column)
        cells << ResultListOf(window)->Result().Text(row, column);
    return cells;
}

void ClickListedWaybill(QWidget *window, const QString &number)
{
    class ResultList *list = ResultListOf(window);
    // A missing number gives -1, which the check below reports with the number it looked for.
    const int row = int(ListedNumbers(window).indexOf(number));
    QVERIFY2(row >= 0, qPrintable(number));
    // A hidden window is shown first so that the row has a visual rect to click.
    if (!window->isVisible())
        window->show();
    const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
    // The click lands on the centre of the row's first cell in the viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void PressButton(QWidget *window, int id)
{
    auto *button = ControlOf<QPushButton>(window, id);
    // A disabled button fails the test with its text, since clicking it would do nothing.
    QVERIFY2(button->isEnabled(), qPrintable(button->text()));
    button->click();
}

QString EditGroupState(QWidget *window)
{
    // Counts the enabled controls among the confirm button and the nine edits. None gives locked,
    // all ten give unlocked, and anything in between gives mixed.
    int enabled = ControlOf<QPushButton>(window, ConfirmButton)->isEnabled() ? 1 : 0;
    for (int id : EditGroup)
        enabled += ControlOf<QLineEdit>(window, id)->isEnabled() ? 1 : 0;
    if (enabled == 0)
        return QStringLiteral("locked");
    return enabled == EditGroup.size() + 1 ? QStringLiteral("unlocked") : QStringLiteral("mixed");
}

QStringList EditGroupTexts(QWidget *window)
{
    QStringList texts;
    // Texts in EditGroup order, one per edit.
    for (int id : EditGroup)
        texts << TextOf(window, id);
    return texts;
}
