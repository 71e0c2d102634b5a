/*
 * Tests recording a pickup through the window. A click or key in the list loads the chosen
 * waybill's nine pickup fields into a locked edit group, the unlock button opens them, and the
 * confirm button writes them back together with a history entry. Helpers list the two-waybill
 * fixture, unlock waybill A, type over a field, and choose a state from the picker's popup.
 * storedPickup and historyLinesOf read the stored columns and history straight from the depot to
 * compare them with the window. The failure tests break the depot between steps and expect one
 * message, no stored change and no history.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "DatabaseConnection.h"
#include "MessageRecorder.h"
#include "PdfCapture.h"
#include "PickupFixture.h"
#include "PickupQuery.h"
#include "PickupWindow.h"
#include "ResultList.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixApp.h"
#include "WaybillEntryWindow.h"
#include "WaybillHistory.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using enum PickupForm::Id;

namespace {

const QString Saved = "数据修改成功!";
const QString NothingClicked = "没有修改任何数据：请先在列表中点选要修改的运单。";
const QString WaybillGone = "这张运单已不在数据库中（可能已被删除），请重新查询。";
const QString WriteFoundNoWaybill = "没有修改任何数据：这张运单已不在数据库中（可能已被删除）。";
// The stored names of the nine pickup columns, in the same order as EditGroupTexts.
const QStringList PickupColumns{"YF", "YF1", "FKFS", "DS", "DS1", "DF", "DF1", "ONOFF", "BZ"};

// The stored texts of the nine columns; a waybill that is not found gives an empty list.
QStringList storedPickup(const QString &number)
{
    return DepotRows("SELECT * FROM TX_Order WHERE BH='" + number + "'", PickupColumns).value(0);
}

// The stored history of waybill number as action, account, name, column, old
// and new value, sorted.
QList<QStringList> historyLinesOf(const QString &number)
{
    // The waybill's ID is looked up by its number first, because the history is loaded by ID.
    const QString id = DepotRows("SELECT ID FROM TX_Order WHERE BH='" + number + "'", {"ID"}).value(0).value(0);
    DatabaseConnection conn;
    ResultTable history(WaybillHistoryColumns());
    // A failed load and a waybill without history both give an empty list.
    if (!LoadWaybillHistory(conn, id.toInt(), &history))
        return {};
    QList<QStringList> lines;
    for (int row = 0; row < history.RowCount(); ++row) {
        QStringList line;
        // The first history column is skipped, so each line holds just the six parts named above;
        // sorting makes the comparison independent of entry order.
        for (int cell = 1; cell < WaybillHistoryColumns().size(); ++cell)
            line << history.Text(row, cell);
        lines << line;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

int historyEntryCount()
{
    // Counts the history entries of all waybills, not of one.
    return DepotRows("SELECT ID FROM TX_History", {"ID"}).size();
}

// Two waybills to pick up: A with amounts as a clerk may have typed them, B plain.
SqlStatements pickupFixture()
{
    // Fields not set here take the defaults. B's stored row shows them: 现付, 0.00 for collected and
    // advanced, and empty texts for the received amounts and remarks.
    return {WaybillInsert("A", {{OrderField::Freight, "12.5"},
                                {OrderField::PayMethod, "提付"},
                                {OrderField::Collected, "100"},
                                {OrderField::Advanced, "0"},
                                {OrderField::Remarks, "it's"}}),
            WaybillInsert("B", {{OrderField::Freight, "20.00"}, {OrderField::CollectedReceived, "1"}})};
}

// A window listing the fixture's waybills not yet picked up.
void listWaybills(PickupWindow *dialog)
{
    SetBoxText(dialog, DestinationBox, "北京");
    QueryPickups(dialog, "未取货");
    QCOMPARE(ResultListOf(dialog)->RowCount(), 2);
}

// The window shown and active, listing the fixture, with A loaded and unlocked.
void unlockWaybillA(PickupWindow *dialog)
{
    // The window is shown and active so that focus and typing in later steps reach its fields.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    listWaybills(dialog);
    ClickListedWaybill(dialog, "A");
    PressButton(dialog, UnlockButton);
}

void typeOver(QWidget *dialog, int id, const QString &text)
{
    // The field gets focus and its text is selected, so the typed keys replace the old text;
    // leaving the field afterwards is what sets off its formatting.
    auto *field = ControlOf<QLineEdit>(dialog, id);
    QVERIFY(FocusControl(field));
    field->selectAll();
    TypeText(field, text);
}

// Chooses 已取货, the entry above the loaded waybill's 未取货, from the
// picker's drop-down list.
void choosePickedUp(QWidget *dialog)
{
    auto *picker = ControlOf<QComboBox>(dialog, StatePickerBox);
    QCOMPARE(picker->currentText(), QStringLiteral("未取货"));
    // The popup opens and closes asynchronously, hence the QTRY waits. Up moves to the entry above
    // 未取货, and Return chooses it.
    picker->showPopup();
    QTRY_VERIFY(picker->view()->isVisible());
    QTest::keyClick(picker->view(), Qt::Key_Up);
    QTest::keyClick(picker->view(), Qt::Key_Return);
    QTRY_VERIFY(!picker->view()->isVisible());
    QCOMPARE(picker->currentText(), QStringLiteral("已取货"));
}

} // namespace

class TestPickupWindowRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickLoadsTheStoredTextsLocked();
    void recordsThePickup_data() { AddStoreRows(); }
    void recordsThePickup();
    void writeWithoutClickChangesNothing();
    void clickThatLoadsNothingClearsTheFields_data();
    void clickThatLoadsNothingClearsTheFields();
    void writeToADeletedWaybillChangesNothing();
    void failingWriteShowsTheDatabaseError_data();
    void failingWriteShowsTheDatabaseError();
    void pickupWhoseHistoryCannotBeWrittenIsNotRecorded_data() { AddStoreRows(); }
    void pickupWhoseHistoryCannotBeWrittenIsNotRecorded();
    void clickBesideTheRowsKeepsTheGroup();
    void keyboardChoosesAWaybill();
    void amountFieldsFormatWhenLeft_data();
    void amountFieldsFormatWhenLeft();
    void statePickerFillsTheStateField();
    void statePickerShowsTheLoadedState();
    void savedWaybillWaitsForPickup_data() { AddStoreRows(); }
    void savedWaybillWaitsForPickup();
    void confirmRefusesAnAmountThatDoesNotRead();
    void confirmReturnsToTheList_data();
    void confirmReturnsToTheList();
    void closingWithUnconfirmedChangesAsks_data();
    void closingWithUnconfirmedChangesAsks();
    void stoppedServerIsToldOnceWhenTheWindowOpens();
};

void TestPickupWindowRecording::clickLoadsTheStoredTextsLocked()
{
    TempDepot depot;
    QVERIFY(depot.execute(pickupFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    listWaybills(&dialog);
    // Unlocking before any waybill is chosen enables the group.
    PressButton(&dialog, UnlockButton);
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("unlocked"));

    ClickListedWaybill(&dialog, "A");
    // The texts appear as stored, for example 12.5 and 0, without the two-decimal form the fields
    // apply when they are left.
    QCOMPARE(EditGroupTexts(&dialog), QStringList({"12.5", "", "提付", "100", "", "0", "", "未取货", "it's"}));
    // Loading a waybill locks the group again, even though it was unlocked before.
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("locked"));
    PressButton(&dialog, UnlockButton);
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("unlocked"));
    QCOMPARE(messages.count(), 0);
}

void TestPickupWindowRecording::recordsThePickup()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(pickupFixture()));
    MessageRecorder messages;
    // The history records this account and user as the clerk.
    TheApp().m_CurrentAccount = QStringLiteral("counter2");
    TheApp().m_CurrentUser = QStringLiteral("孙提货");
    PickupWindow dialog;
    listWaybills(&dialog);
    ClickListedWaybill(&dialog, "A");
    const QStringList before = storedPickup("A");
    PressButton(&dialog, UnlockButton);
    SetFieldText(&dialog, FreightReceivedEdit, "12.50");
    // The quotes in the pay method and the remarks are stored as typed.
    SetFieldText(&dialog, PayMethodEdit, "现付'");
    SetFieldText(&dialog, CollectedReceivedEdit, "98.00");
    SetFieldText(&dialog, AdvancedReceivedEdit, "0.00");
    SetFieldText(&dialog, RemarksEdit, "O'Neil 代取");
    choosePickedUp(&dialog);
    PressButton(&dialog, ConfirmButton);

    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, Saved);
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QCOMPARE(messages.last().icon, MessageIcon::Warning);
    QCOMPARE(messages.last().owner, &dialog);
    // Fields set with SetFieldText were never left, so they are stored as typed: 12.50, 98.00 and
    // 0.00.
    QCOMPARE(storedPickup("A"),
             QStringList({"12.5", "12.50", "现付'", "100", "98.00", "0", "0.00", "已取货", "O'Neil 代取"}));
    QCOMPARE(storedPickup("B"), QStringList({"20.00", "", "现付", "0.00", "1", "0.00", "", "未取货", ""}));
    // Listed again with the same filters: A is picked up now.
    QCOMPARE(ListedNumbers(&dialog), QStringList{"B"});
    // The group locks but keeps A's saved texts, even though A is no longer listed.
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("locked"));
    QCOMPARE(EditGroupTexts(&dialog),
             QStringList({"12.5", "12.50", "现付'", "100", "98.00", "0", "0.00", "已取货", "O'Neil 代取"}));
    // One entry names the clerk and each field the pickup changed.
    const QStringList after = storedPickup("A");
    QList<QStringList> expected;
    for (int i = 0; i < PickupColumns.size(); ++i) {
        if (before[i] != after[i])
            expected.append({"提货", "counter2", "孙提货", PickupColumns[i], before[i], after[i]});
    }
    std::sort(expected.begin(), expected.end());
    // Six fields changed: freight received, pay method, collected received, advanced received,
    // state and remarks. Freight 12.5, collected 100 and advanced 0 are unchanged, so they get no
    // history line.
    QCOMPARE(expected.size(), 6);
    QCOMPARE(historyLinesOf("A"), expected);
    QCOMPARE(historyLinesOf("B"), QList<QStringList>{});
}

void TestPickupWindowRecording::writeWithoutClickChangesNothing()
{
    TempDepot depot;
    QVERIFY(depot.execute(pickupFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    listWaybills(&dialog);
    const QStringList before = storedPickup("A");
    PressButton(&dialog, UnlockButton);
    SetFieldText(&dialog, FreightEdit, "1.00");
    PressButton(&dialog, ConfirmButton);
    // Without a chosen waybill the confirm writes nothing and leaves the group unlocked for
    // another try.
    QCOMPARE(messages.texts(), QStringList{NothingClicked});
    QCOMPARE(storedPickup("A"), before);
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("unlocked"));
}

void TestPickupWindowRecording::clickThatLoadsNothingClearsTheFields_data()
{
    QTest::addColumn<QString>("breaking");
    QTest::addColumn<QString>("mending");
    QTest::addColumn<QString>("message");
    // A deleted row is told with WaybillGone; a failing query shows a 错误 box whose text is not
    // checked.
    QTest::newRow("waybill deleted meanwhile") << "DELETE FROM TX_Order WHERE BH='B'" << "" << WaybillGone;
    QTest::newRow("failing query") << "ALTER TABLE TX_Order RENAME TO TX_Gone"
                                   << "ALTER TABLE TX_Gone RENAME TO TX_Order" << "";
}

void TestPickupWindowRecording::clickThatLoadsNothingClearsTheFields()
{
    QFETCH(QString, breaking);
    QFETCH(QString, mending);
    QFETCH(QString, message);
    TempDepot depot;
    QVERIFY(depot.execute(pickupFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    listWaybills(&dialog);
    ClickListedWaybill(&dialog, "A");
    QCOMPARE(TextOf(&dialog, FreightEdit), QStringLiteral("12.5"));
    QVERIFY(depot.execute({breaking}));
    ClickListedWaybill(&dialog, "B");
    QCOMPARE(messages.count(), 1);
    if (message.isEmpty())
        QCOMPARE(messages.last().title, QStringLiteral("错误"));
    else
        QCOMPARE(messages.last().text, message);
    // Loading nothing clears all nine fields.
    QCOMPARE(EditGroupTexts(&dialog), QStringList(9));

    // Nothing of A is left to be written anywhere.
    if (!mending.isEmpty())
        QVERIFY(depot.execute({mending}));
    const QStringList before = storedPickup("A");
    PressButton(&dialog, UnlockButton);
    SetFieldText(&dialog, FreightEdit, "99.00");
    messages.clear();
    PressButton(&dialog, ConfirmButton);
    QCOMPARE(messages.texts(), QStringList{NothingClicked});
    QCOMPARE(storedPickup("A"), before);
}

void TestPickupWindowRecording::writeToADeletedWaybillChangesNothing()
{
    TempDepot depot;
    QVERIFY(depot.execute(pickupFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    listWaybills(&dialog);
    ClickListedWaybill(&dialog, "A");
    PressButton(&dialog, UnlockButton);
    // The row is deleted after it was loaded, so only the write itself finds it missing.
    QVERIFY(depot.execute({"DELETE FROM TX_Order WHERE BH='A'"}));
    PressButton(&dialog, ConfirmButton);
    QCOMPARE(messages.texts(), QStringList{WriteFoundNoWaybill});
    // The list is queried again and shows only B; the write created no row and no history.
    QCOMPARE(ListedNumbers(&dialog), QStringList{"B"});
    QCOMPARE(DepotRows("SELECT BH FROM TX_Order", {"BH"}), QList<QStringList>{{"B"}});
    QCOMPARE(historyEntryCount(), 0);
}

void TestPickupWindowRecording::failingWriteShowsTheDatabaseError_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("refusal");
    // Each store refuses a remark of x in its own way: SQLite through a trigger that raises an
    // error, PostgreSQL through a check constraint. Both error texts contain "remark".
    QTest::newRow("SQLite") << "SQLite"
                            << "CREATE TRIGGER no_x BEFORE UPDATE ON TX_Order WHEN NEW.BZ = 'x' "
                               "BEGIN SELECT RAISE(ABORT, 'remark x refused'); END";
    QTest::newRow("PostgreSQL") << "PostgreSQL"
                                << "ALTER TABLE TX_Order ADD CONSTRAINT remark_x_refused CHECK (BZ <> 'x')";
}

void TestPickupWindowRecording::failingWriteShowsTheDatabaseError()
{
    QFETCH(QString, store);
    QFETCH(QString, refusal);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(pickupFixture() << refusal));
    MessageRecorder messages;
    PickupWindow dialog;
    listWaybills(&dialog);
    ClickListedWaybill(&dialog, "A");
    const QStringList before = storedPickup("A");
    PressButton(&dialog, UnlockButton);
    SetFieldText(&dialog, RemarksEdit, "x");
    PressButton(&dialog, ConfirmButton);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("错误"));
    QVERIFY2(messages.last().text.contains("remark"), qPrintable(messages.last().text));
    QCOMPARE(storedPickup("A"), before);
    // After the failure the group stays unlocked and keeps the typed remark, so the clerk can
    // correct it and confirm again.
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("unlocked"));
    QCOMPARE(TextOf(&dialog, RemarksEdit), QStringLiteral("x"));
    QCOMPARE(historyEntryCount(), 0);
}

void TestPickupWindowRecording::pickupWhoseHistoryCannotBeWrittenIsNotRecorded()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // Without TX_HistoryField the history cannot be written.
    QVERIFY(depot.execute(pickupFixture() << "DROP TABLE TX_HistoryField"));
    MessageRecorder messages;
    PickupWindow dialog;
    listWaybills(&dialog);
    ClickListedWaybill(&dialog, "A");
    const QStringList before = storedPickup("A");
    PressButton(&dialog, UnlockButton);
    SetFieldText(&dialog, RemarksEdit, "代取");
    choosePickedUp(&dialog);
    PressButton(&dialog, ConfirmButton);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("错误"));
    // The case is ignored because PostgreSQL reports unquoted names in lower case.
    QVERIFY2(messages.last().text.contains("TX_HistoryField", Qt::CaseInsensitive), qPrintable(messages.last().text));
    // The waybill's own fields are unchanged as well: the pickup and its history are stored
    // together or not at all.
    QCOMPARE(storedPickup("A"), before);
    QCOMPARE(historyEntryCount(), 0);
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("unlocked"));
}

void TestPickupWindowRecording::clickBesideTheRowsKeepsTheGroup()
{
    TempDepot depot;
    QVERIFY(depot.execute(pickupFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    listWaybills(&dialog);
    ClickListedWaybill(&dialog, "A");
    PressButton(&dialog, UnlockButton);
    class ResultList *list = ResultListOf(&dialog);
    // The click lands near the bottom of the viewport, below the two listed rows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("unlocked"));
    // The group keeps A's texts and stays unlocked, yet the confirm below finds no chosen waybill.
    QCOMPARE(TextOf(&dialog, FreightEdit), QStringLiteral("12.5"));
    // That click chose no waybill to write to.
    PressButton(&dialog, ConfirmButton);
    QCOMPARE(messages.texts(), QStringList{NothingClicked});
}

void TestPickupWindowRecording::keyboardChoosesAWaybill()
{
    TempDepot depot;
    QVERIFY(depot.execute(pickupFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    listWaybills(&dialog);
    class ResultList *list = ResultListOf(&dialog);
    QVERIFY(FocusControl(list));
    const QStringList listed = ListedNumbers(&dialog);
    // Home and Down move the current row, and each move loads that waybill just as a click does;
    // the order of the two rows is not fixed, so the expected freight follows the listed order.
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(TextOf(&dialog, FreightEdit), listed.first() == "A" ? QStringLiteral("12.5") : QStringLiteral("20.00"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(TextOf(&dialog, FreightEdit), listed.last() == "A" ? QStringLiteral("12.5") : QStringLiteral("20.00"));
    PressButton(&dialog, UnlockButton);
    PressButton(&dialog, ConfirmButton);
    // Confirming the loaded texts unchanged still saves without complaint.
    QCOMPARE(messages.texts(), QStringList{Saved});
}

void TestPickupWindowRecording::amountFieldsFormatWhenLeft_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a decimal") << "12.5" << "12.50";
    QTest::newRow("no number stays for correcting") << "abc" << "abc";
    // The leading number is read, so 8元 becomes 8.00.
    QTest::newRow("a number and a unit") << "8元" << "8.00";
    // Thousands commas are dropped, and full-width digits and points are read as ordinary ones.
    QTest::newRow("thousands") << "1,500" << "1500.00";
    QTest::newRow("full-width") << QStringLiteral("２００．５") << "200.50";
}

void TestPickupWindowRecording::amountFieldsFormatWhenLeft()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TempDepot depot;
    PickupWindow dialog;
    dialog.show();
    PressButton(&dialog, UnlockButton);
    // Focusing the query button is only a way to leave the field being tested.
    auto *query = ControlOf<QPushButton>(&dialog, QueryButton);
    for (int id : {FreightEdit, FreightReceivedEdit, CollectedEdit, CollectedReceivedEdit, AdvancedEdit,
                   AdvancedReceivedEdit}) {
        typeOver(&dialog, id, typed);
        QVERIFY(FocusControl(query));
        QCOMPARE(TextOf(&dialog, id), shown);
    }
    // The pay method, remarks and state are plain texts and keep exactly what was typed.
    for (int id : {PayMethodEdit, RemarksEdit, StateEdit}) {
        typeOver(&dialog, id, typed);
        QVERIFY(FocusControl(query));
        QCOMPARE(TextOf(&dialog, id), typed);
    }
}

void TestPickupWindowRecording::statePickerFillsTheStateField()
{
    TempDepot depot;
    PickupWindow dialog;
    dialog.show();
    auto *picker = ControlOf<QComboBox>(&dialog, StatePickerBox);
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("locked"));
    QVERIFY(FocusControl(picker));
    // The picker opens on 已取货, so Down moves to 未取货, and the state field follows it even while the
    // group is locked.
    QTest::keyClick(picker, Qt::Key_Down);
    QCOMPARE(TextOf(&dialog, StateEdit), QStringLiteral("未取货"));
    picker->lineEdit()->selectAll();
    // Text typed into the picker's own field is copied to the state field too.
    TypeText(picker->lineEdit(), "代取");
    QCOMPARE(TextOf(&dialog, StateEdit), QStringLiteral("代取"));
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("locked"));
}

void TestPickupWindowRecording::statePickerShowsTheLoadedState()
{
    TempDepot depot;
    QVERIFY(depot.execute({WaybillInsert("A", {{OrderField::PickupState, "已取货"}}), WaybillInsert("B"),
                           WaybillInsert("C", {{OrderField::PickupState, "代取"}})}));
    MessageRecorder messages;
    PickupWindow dialog;
    SetBoxText(&dialog, DestinationBox, "北京");
    auto *picker = ControlOf<QComboBox>(&dialog, StatePickerBox);
    const QList<std::pair<QString, QString>> waybills{
        {"A", "已取货"}, {"B", "未取货"}, {"C", "代取"}, {"A", "已取货"}};
    for (const auto &[number, state] : waybills) {
        QueryPickups(&dialog, state);
        ClickListedWaybill(&dialog, number);
        QCOMPARE(picker->currentText(), state);
        QCOMPARE(TextOf(&dialog, StateEdit), state);
    }
    // A state the list does not hold is shown typed, not as a chosen entry.
    QueryPickups(&dialog, "代取");
    ClickListedWaybill(&dialog, "C");
    // 代取 is not an entry of the picker, so the picker shows it as typed text with no current
    // entry.
    QCOMPARE(picker->currentIndex(), -1);
    QCOMPARE(messages.count(), 0);
}

void TestPickupWindowRecording::savedWaybillWaitsForPickup()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow entry;
    SetBoxText(&entry, WaybillEntryForm::DestinationBox, "广州");
    SetBoxText(&entry, WaybillEntryForm::ReceiverBox, "王五");
    // The number is taken from the entry window before saving, so the waybill can be found in the
    // pickup list afterwards.
    const QString number = TextOf(&entry, WaybillEntryForm::NumberEdit);
    QTest::mouseClick(ControlOf<QPushButton>(&entry, WaybillEntryForm::AddButton), Qt::LeftButton);
    QTest::mouseClick(ControlOf<QPushButton>(&entry, WaybillEntryForm::SaveButton), Qt::LeftButton);

    // The states are listed as read, 未取货 then 已取货, which puts 已取货 on
    // top; the filter still opens on the state the new waybill has.
    PickupWindow dialog;
    QCOMPARE(ControlOf<QComboBox>(&dialog, StateFilterBox)->itemText(0), QStringLiteral("已取货"));
    QCOMPARE(ControlOf<QComboBox>(&dialog, StateFilterBox)->currentText(), QStringLiteral("未取货"));
    SetBoxText(&dialog, DestinationBox, "广州");
    // The date pickers keep their opening day, today, which is the day the waybill was saved.
    PressButton(&dialog, QueryButton);
    QCOMPARE(ListedNumbers(&dialog), QStringList{number});
    QCOMPARE(ListedRow(&dialog, 0).at(PickupColumn::PickupState), QStringLiteral("未取货"));
    QCOMPARE(messages.count(), 0);
}

void TestPickupWindowRecording::confirmRefusesAnAmountThatDoesNotRead()
{
    TempDepot depot;
    QVERIFY(depot.execute(pickupFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    unlockWaybillA(&dialog);
    const QStringList before = storedPickup("A");
    SetFieldText(&dialog, RemarksEdit, "已付清");
    // 一百 holds no digits, so the confirm refuses it. The refusal also keeps the remark changed in
    // the same edit from being stored.
    SetFieldText(&dialog, CollectedReceivedEdit, QStringLiteral("一百"));
    PressButton(&dialog, ConfirmButton);
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.last().text.startsWith(QStringLiteral("实际代收“一百”")));
    QCOMPARE(storedPickup("A"), before);
    // The cursor is put in the refused field, and the group stays unlocked for the correction.
    QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(&dialog, CollectedReceivedEdit));
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("unlocked"));

    // Corrected, it is stored in the two-decimal form; the untouched
    // amounts stay as they were stored.
    SetFieldText(&dialog, CollectedReceivedEdit, QStringLiteral("１,000"));
    PressButton(&dialog, ConfirmButton);
    QCOMPARE(messages.last().text, Saved);
    // The full-width １ and the comma still read, so the amount is stored as 1000.00. Freight 12.5,
    // collected 100 and advanced 0 were not touched, so they keep their stored forms, and the
    // empty received amounts stay empty.
    QCOMPARE(storedPickup("A"), QStringList({"12.5", "", QStringLiteral("提付"), "100", "1000.00", "0", "",
                                             QStringLiteral("未取货"), QStringLiteral("已付清")}));
}

void TestPickupWindowRecording::confirmReturnsToTheList_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("selected");
    QTest::newRow("still listed: on its row") << "未取货" << "A";
    QTest::newRow("picked up, no longer listed") << "已取货" << "";
}

void TestPickupWindowRecording::confirmReturnsToTheList()
{
    QFETCH(QString, state);
    QFETCH(QString, selected);
    TempDepot depot;
    QVERIFY(depot.execute(pickupFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    unlockWaybillA(&dialog);
    SetFieldText(&dialog, FreightReceivedEdit, "12.50");
    SetFieldText(&dialog, StateEdit, state);
    auto *confirm = ControlOf<QPushButton>(&dialog, ConfirmButton);
    QVERIFY(FocusControl(confirm));
    // The confirm is pressed with Space on the focused button, so the test does not depend on a
    // mouse click.
    QTest::keyClick(confirm, Qt::Key_Space);
    QCOMPARE(messages.texts(), QStringList{Saved});

    class ResultList *list = ResultListOf(&dialog);
    // After saving, focus returns to the list.
    QCOMPARE(QApplication::focusWidget(), list);
    const int row = list->SelectedRow();
    // A is selected and current if the query still lists it; with 已取货 it drops out of the list and
    // no row is selected.
    QCOMPARE(row < 0 ? QString() : list->Result().Text(row, PickupColumn::Number), selected);
    if (row >= 0)
        QCOMPARE(list->currentIndex().row(), row);
}

void TestPickupWindowRecording::closingWithUnconfirmedChangesAsks_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");

    QTest::newRow("unchanged closes at once") << false << int(MessageAnswer::No) << true;
    QTest::newRow("changes kept") << true << int(MessageAnswer::No) << false;
    // The MessageRecorder gives each question this answer. No keeps the window open with its
    // changes, and Yes discards them and closes it.
    QTest::newRow("changes discarded") << true << int(MessageAnswer::Yes) << true;
}

void TestPickupWindowRecording::closingWithUnconfirmedChangesAsks()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    TempDepot depot;
    QVERIFY(depot.execute(pickupFixture()));
    MessageRecorder messages{MessageAnswer(answer)};
    PickupWindow dialog;
    unlockWaybillA(&dialog);
    if (edited)
        SetFieldText(&dialog, FreightReceivedEdit, "12.50");
    // Escape closes the window. With unconfirmed edits it first asks a Yes/No question whose
    // default is No.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(messages.count(), edited ? 1 : 0);
    if (edited)
        QCOMPARE(messages.last().buttons, MessageButtons::YesNoDefaultNo);
    QCOMPARE(dialog.isVisible(), !closed);
}

void TestPickupWindowRecording::stoppedServerIsToldOnceWhenTheWindowOpens()
{
    TempDepot depot;
    // The depot is checked first, so that a depot that failed to build is not mistaken for the
    // stopped server.
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    QVERIFY(TempDepot::PointAtStoppedServer());
    MessageRecorder messages;
    PickupWindow dialog;
    // Opening the window reads the depot for several boxes, yet the unreachable server is told
    // only once.
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.startsWith(QStringLiteral("无法连接数据库服务器 127.0.0.1:1。")),
             qPrintable(messages.last().text));
}

TOVIX_TEST_MAIN(TestPickupWindowRecording)
#include "tst_PickupWindowRecording.moc"
