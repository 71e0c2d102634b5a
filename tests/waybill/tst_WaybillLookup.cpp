/*
 * Drives the waybill entry window with real focus changes, typing, input-method commits, key
 * presses and clicks to check the name and telephone lookups of its receiver and sender combo
 * boxes against customers stored in a temporary depot. Each test seeds TX_Client through
 * insertClient, opens a WaybillEntryWindow and waits until it is active, then moves the focus with
 * FocusControl, because a lookup fills the drop-down list when a field is entered and empties it
 * when the field is left. The helpers in the anonymous namespace read a box's items, find its
 * SuggestionList child, and deliver clicks and commits the way the window system and an input
 * method would. MessageRecorder and MessageBoxCloser count or close the message boxes the window
 * raises. Tests whose _data slot calls AddStoreRows run once per row, each row naming the store
 * that TOVIX_OPEN_DEPOT opens.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "MessageBoxCloser.h"
#include "MessageRecorder.h"
#include "SuggestionList.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixApp.h"
#include "WaybillEntryForm.h"
#include "WaybillEntryWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using enum WaybillEntryForm::Id;

namespace {

// Collects the item texts in the box's own order; a box with no items gives an empty list, which
// is how the tests check that leaving a field emptied it.
QStringList entries(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Takes the list by value, so sorting never touches the caller's list; used wherever the tests do
// not fix the order in which the lookup returns its matches.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

SuggestionList *suggestions(QComboBox *box)
{
    // Null when the box has no SuggestionList child yet, so callers of closeDropDown first check
    // dropDownShown.
    return box->findChild<SuggestionList *>();
}

bool dropDownShown(QComboBox *box)
{
    // True only when the list exists and is visible; a list that exists but is hidden counts as
    // closed.
    return suggestions(box) && suggestions(box)->isVisible();
}

void closeDropDown(QComboBox *box)
{
    // Hides the list directly instead of sending Escape, so no key handling of the box runs and
    // the typed text and the focus stay where they are.
    suggestions(box)->hide();
}

// A left click in the middle of a control, delivered to its window as the
// window system delivers it, not handed to the control directly.
void clickThroughWindow(QWidget *control)
{
    QWidget *window = control->window();
    // QTest::mouseClick on a QWindow takes a position in that window's coordinates, so the
    // control's centre is mapped up to its top-level widget.
    const QPoint at = control->mapTo(window, control->rect().center());
    // Going through the window handle lets Qt pick the receiving widget from the position, as a
    // real click would, so an open drop-down list gets its chance to react first.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// What an input method hands over when the clerk picks a candidate.
void commitThroughInputMethod(const QString &text)
{
    // Only a commit string is set, with no preedit text, which is what arrives once a candidate is
    // picked.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    // Sent to whatever holds the focus, not to a chosen box, so the test also shows where the
    // focus really is.
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &commit);
}

bool focusIsIn(QComboBox *box)
{
    QObject *focus = QGuiApplication::focusObject();
    // An editable QComboBox hands its focus to its line edit, so either object counts as being in
    // the box.
    return focus == box || focus == box->lineEdit();
}

SqlStatement insertClient(const QString &name, const QString &phone)
{
    // The name and telephone are bound to the placeholders, so quotes in a name reach the table as
    // typed; the address KHDZ is always stored empty.
    return {QStringLiteral("INSERT INTO TX_Client(KHXM,KHDH,KHDZ) VALUES(?,?,'')"), {name, phone}};
}

} // namespace

class TestWaybillLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingAName_data() { AddStoreRows(); }
    void typingAName();
    void enteringATelephoneFillsItIn_data() { AddStoreRows(); }
    void enteringATelephoneFillsItIn();
    void senderWithoutANameGetsNoTelephone();
    void returningToTheWindowKeepsATypedTelephone_data();
    void returningToTheWindowKeepsATypedTelephone();
    void unreachableDatabaseWarnsOncePerEntry();
    void addRecordsEachCustomerOnce_data() { AddStoreRows(); }
    void addRecordsEachCustomerOnce();
    void addSkipsACustomerWithoutNameAndTelephone();
    void aClickIntoAnotherFieldLandsThere_data();
    void aClickIntoAnotherFieldLandsThere();
    void inputMethodTextGoesIntoTheName_data();
    void inputMethodTextGoesIntoTheName();
    void keysAndClicksChooseFromTheList();
};

// The six clients give three names containing 张 (张三, 张小明 and 老张); 老张 proves the match is found
// anywhere in the name, not only at its start.
void TestWaybillLookup::typingAName()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute({insertClient("张三", "1"), insertClient("李四", "2"), insertClient("张小明", "3"),
                           insertClient("老张", "4"), insertClient("O'Hara", "5"), insertClient("Zhang Wei", "6")}));
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // Both name boxes run the same steps, and each pass ends in RemarksEdit so that the next box
    // starts with an empty list.
    for (int id : {ReceiverBox, SenderBox}) {
        auto *box = ControlOf<QComboBox>(&dialog, id);
        QVERIFY(FocusControl(box));
        TypeText(box, QStringLiteral("张"));
        QCOMPARE(box->currentText(), QStringLiteral("张"));
        // Compared sorted, because the order of the lookup's matches is not part of what is
        // checked.
        QCOMPARE(sorted(entries(box)), sorted({"张三", "张小明", "老张"}));
        QVERIFY(dropDownShown(box));
        closeDropDown(box);

        // Typing on does not narrow the list while the field is not left.
        QVERIFY(FocusControl(box));
        TypeText(box, QStringLiteral("小"));
        QCOMPARE(box->currentText(), QStringLiteral("张小"));
        // Still three entries, although only 张小明 contains 张小: the list was filled when the field
        // was entered.
        QCOMPARE(entries(box).size(), 3);
        QVERIFY(dropDownShown(box));
        closeDropDown(box);

        // Leaving empties the list and keeps the text; the next visit looks up afresh.
        QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
        QVERIFY(entries(box).isEmpty());
        QCOMPARE(box->currentText(), QStringLiteral("张小"));
        QVERIFY(FocusControl(box));
        TypeText(box, QStringLiteral("明"));
        // After re-entering, the lookup runs on the full text 张小明 and so leaves exactly one entry.
        QCOMPARE(entries(box), QStringList{"张小明"});
        QCOMPARE(box->currentText(), QStringLiteral("张小明"));
        closeDropDown(box);
        QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
    }

    // A quote in the typed name is looked for, not taken as SQL.
    auto *receiver = ControlOf<QComboBox>(&dialog, ReceiverBox);
    // Cleared while the focus is in RemarksEdit, so the next lookup sees only what is typed
    // afterwards.
    receiver->setEditText(QString());
    QVERIFY(FocusControl(receiver));
    TypeText(receiver, QStringLiteral("O'"));
    QCOMPARE(entries(receiver), QStringList{"O'Hara"});
    closeDropDown(receiver);

    // Latin letters match without regard to case, on every store.
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
    receiver->setEditText(QString());
    QVERIFY(FocusControl(receiver));
    // Lower-case "zhang" finds "Zhang Wei" and none of the Chinese names, on each store the data
    // rows name.
    TypeText(receiver, QStringLiteral("zhang"));
    QCOMPARE(entries(receiver), QStringList{"Zhang Wei"});
    closeDropDown(receiver);

    // No match: nothing to choose, the typed name stays.
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
    receiver->setEditText(QString());
    QVERIFY(FocusControl(receiver));
    TypeText(receiver, QStringLiteral("无此人"));
    QVERIFY(entries(receiver).isEmpty());
    QVERIFY(!dropDownShown(receiver));
    QCOMPARE(receiver->currentText(), QStringLiteral("无此人"));
    // No match is not an error, so no message box is raised.
    QCOMPARE(messages.count(), 0);
}

void TestWaybillLookup::enteringATelephoneFillsItIn()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // Two customers named exactly 张三 with different numbers, plus 张三丰, which must stay out of the
    // list because the telephone lookup matches the whole name; the customer with an empty name
    // serves the receiver case below.
    QVERIFY(depot.execute({insertClient("张三", "111"), insertClient("张三", "222"), insertClient("张三丰", "333"),
                           insertClient("", "999"), insertClient("Li Na", "555")}));
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    for (const auto &[nameId, phoneId] : {std::pair{ReceiverBox, ReceiverPhoneBox}, std::pair{SenderBox, SenderPhoneBox}}) {
        // Sets the name without entering the box, so no name lookup runs before the telephone box
        // is entered.
        SetBoxText(&dialog, nameId, QStringLiteral("张三"));
        auto *phone = ControlOf<QComboBox>(&dialog, phoneId);
        QVERIFY(FocusControl(phone));
        // Only customers of exactly that name; the last one returned is shown.
        QCOMPARE(sorted(entries(phone)), sorted({"111", "222"}));
        // The first entry becomes current, so the box shows one of the two numbers straight away.
        QCOMPARE(phone->currentIndex(), 0);
        QCOMPARE(phone->currentText(), entries(phone).first());

        QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
        QVERIFY(entries(phone).isEmpty());
        // Only the set {111, 222} is checked, as the number kept depends on the order the lookup
        // returned.
        QVERIFY(phone->currentText() == QStringLiteral("111") || phone->currentText() == QStringLiteral("222"));
    }

    // Latin letters of the name match without regard to case.
    SetBoxText(&dialog, SenderBox, QStringLiteral("li na"));
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, SenderPhoneBox)));
    QCOMPARE(TextOf(&dialog, SenderPhoneBox), QStringLiteral("555"));
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));

    // The receiver's side looks up an empty name too.
    SetBoxText(&dialog, ReceiverBox, QString());
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, ReceiverPhoneBox)));
    // The empty receiver name matches the customer stored with an empty name, giving 999.
    QCOMPARE(TextOf(&dialog, ReceiverPhoneBox), QStringLiteral("999"));
    QCOMPARE(messages.count(), 0);
}

void TestWaybillLookup::senderWithoutANameGetsNoTelephone()
{
    // A single run on the store TempDepot opens by default; a customer with an empty name exists,
    // so a lookup on the empty name would find 999.
    TempDepot depot;
    QVERIFY(depot.execute({insertClient("", "999")}));
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    SetBoxText(&dialog, SenderBox, QString());
    SetBoxText(&dialog, SenderPhoneBox, QStringLiteral("typed"));
    auto *phone = ControlOf<QComboBox>(&dialog, SenderPhoneBox);
    QVERIFY(FocusControl(phone));
    QVERIFY(entries(phone).isEmpty());
    // Unlike the receiver side, an empty sender name starts no lookup, so the list stays empty and
    // the typed number stays.
    QCOMPARE(phone->currentText(), QStringLiteral("typed"));

    // A name nobody has leaves the typed number alone.
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
    SetBoxText(&dialog, SenderBox, QStringLiteral("新客户"));
    QVERIFY(FocusControl(phone));
    // A lookup that finds nobody leaves the telephone text untouched.
    QCOMPARE(phone->currentText(), QStringLiteral("typed"));
}

void TestWaybillLookup::returningToTheWindowKeepsATypedTelephone_data()
{
    // The two ways the window loses and regains activation: another top-level window, or a message
    // box opened over it.
    QTest::addColumn<bool>("messageBox");
    QTest::newRow("another window was used") << false;
    QTest::newRow("a message box was closed") << true;
}

void TestWaybillLookup::returningToTheWindowKeepsATypedTelephone()
{
    QFETCH(bool, messageBox);
    TempDepot depot;
    QVERIFY(depot.execute({insertClient("张三", "111")}));
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    SetBoxText(&dialog, ReceiverBox, QStringLiteral("张三"));
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, ReceiverBox)));
    // Tab from the receiver into its telephone box, the way a clerk moves on, fills in 111.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *phone = ControlOf<QComboBox>(&dialog, ReceiverPhoneBox);
    QVERIFY(phone->hasFocus());
    QCOMPARE(phone->currentText(), QStringLiteral("111"));

    // Selecting everything first makes the typed number replace 111 instead of being appended to
    // it.
    phone->lineEdit()->selectAll();
    TypeText(phone, QStringLiteral("13999999999"));
    if (messageBox) {
        MessageBoxCloser closer;
        ShowMessage(&dialog, QStringLiteral("另一件事"), QStringLiteral("提示："), MessageIcon::Information);
        // The closer records the text of each box it closes, which shows the box really appeared.
        QCOMPARE(closer.texts(), QStringList{QStringLiteral("另一件事")});
    } else {
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The other window took the focus away from the telephone box before the dialog is
        // activated again.
        QVERIFY(!phone->hasFocus());
        dialog.activateWindow();
    }
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(phone->hasFocus());
    // Regaining the focus must not rerun the lookup over the clerk's number and put 111 back.
    QCOMPARE(phone->currentText(), QStringLiteral("13999999999"));
}

void TestWaybillLookup::unreachableDatabaseWarnsOncePerEntry()
{
    TempDepot depot;
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Moving the database file away, relative to the working directory, makes the next connection
    // fail.
    QVERIFY(QFile::rename(QStringLiteral("Data/Tovix.db"), QStringLiteral("Data/Moved.db")));
    SetBoxText(&dialog, ReceiverBox, QStringLiteral("张三"));
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, ReceiverBox)));

    // The real message box: its closing hands the focus back to the field.
    // Should the field ask again, the database returns after a few boxes so
    // that the test ends.
    MessageBoxCloser closer([](int boxes) {
        // The callback gets the number of boxes closed so far; the third brings the file back so
        // that a field asking again and again still lets the test end.
        if (boxes == 3)
            QFile::rename(QStringLiteral("Data/Moved.db"), QStringLiteral("Data/Tovix.db"));
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Leaves time for the warning to appear and be closed, and for any repeated lookup to raise
    // another box.
    QTest::qWait(300);
    // Exactly one warning for the one entry into the telephone box.
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("SQLite 数据库配置错误，请联系开发商！")});
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *phone = ControlOf<QComboBox>(&dialog, ReceiverPhoneBox);
    QVERIFY(phone->hasFocus());

    // The window stays usable: typing goes into the field, Tab moves on.
    TypeText(phone, QStringLiteral("138"));
    QCOMPARE(phone->currentText(), QStringLiteral("138"));
    QTest::keyClick(phone, Qt::Key_Tab);
    // The telephone box is followed by AddressEdit in the tab order; leaving it here starts no new
    // lookup.
    QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(&dialog, AddressEdit));
    QTest::qWait(100);
    // Still one box after leaving, so the failing lookup warned once per entry.
    QCOMPARE(closer.texts().size(), 1);
}

void TestWaybillLookup::addRecordsEachCustomerOnce()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // Emptying TX_Client first makes ORDER BY ID show only the rows these adds write.
    QVERIFY(depot.execute({"DELETE FROM TX_Client"}));
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->setChecked(false);
    // The window is never shown, so the Add click goes straight to the button instead of through
    // the window system.
    const auto add = [&dialog](const QString &receiverPhone) {
        SetBoxText(&dialog, ReceiverBox, QStringLiteral("O'Brien 张"));
        SetBoxText(&dialog, ReceiverPhoneBox, receiverPhone);
        SetFieldText(&dialog, AddressEdit, QStringLiteral("幸福路'5'号"));
        SetBoxText(&dialog, SenderBox, QStringLiteral("王发"));
        SetBoxText(&dialog, SenderPhoneBox, QStringLiteral("139"));
        QTest::mouseClick(ControlOf<QPushButton>(&dialog, AddButton), Qt::LeftButton);
    };
    add(QStringLiteral("138"));
    // The second identical add writes nothing, because this receiver and this sender are both
    // recorded already.
    add(QStringLiteral("138"));
    // The same name with a new number is a second record.
    add(QStringLiteral("137"));

    const QList<QStringList> clients =
        DepotRows(QStringLiteral("SELECT KHXM, KHDH, KHDZ FROM TX_Client ORDER BY ID"), {"KHXM", "KHDH", "KHDZ"});
    const QList<QStringList> expected{{"O'Brien 张", "138", "幸福路'5'号"},
                                      {"王发", "139", ""},
                                      {"O'Brien 张", "137", "幸福路'5'号"}};
    // Traced: the first add stores the receiver with 138 and its address and the sender with 139
    // and an empty address; the second adds nothing; the third adds only the receiver with 137, as
    // 王发/139 exists.
    QCOMPARE(clients, expected);
    QCOMPARE(messages.count(), 0);
}

void TestWaybillLookup::addSkipsACustomerWithoutNameAndTelephone()
{
    TempDepot depot;
    QVERIFY(depot.execute({"DELETE FROM TX_Client"}));
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->setChecked(false);
    SetBoxText(&dialog, ReceiverBox, QStringLiteral("张收"));
    SetBoxText(&dialog, SenderBox, QString());
    SetBoxText(&dialog, SenderPhoneBox, QString());
    // The receiver with a name but no telephone is recorded; the sender with neither name nor
    // telephone is not.
    QTest::mouseClick(ControlOf<QPushButton>(&dialog, AddButton), Qt::LeftButton);
    // A sender known only by telephone is recorded.
    SetBoxText(&dialog, SenderPhoneBox, QStringLiteral("136"));
    QTest::mouseClick(ControlOf<QPushButton>(&dialog, AddButton), Qt::LeftButton);

    const QList<QStringList> clients =
        DepotRows(QStringLiteral("SELECT KHXM, KHDH FROM TX_Client ORDER BY ID"), {"KHXM", "KHDH"});
    // Two rows in ID order: the receiver from the first add, the telephone-only sender from the
    // second.
    QCOMPARE(clients, (QList<QStringList>{{"张收", ""}, {"", "136"}}));
    QCOMPARE(messages.count(), 0);
}

void TestWaybillLookup::aClickIntoAnotherFieldLandsThere_data()
{
    // int columns, since QTest data columns are typed and the control ids are enum values.
    QTest::addColumn<int>("nameId");
    QTest::addColumn<int>("otherId");
    QTest::newRow("receiver, then its telephone") << int(ReceiverBox) << int(ReceiverPhoneBox);
    QTest::newRow("receiver, then the freight") << int(ReceiverBox) << int(FreightEdit);
    QTest::newRow("sender, then its telephone") << int(SenderBox) << int(SenderPhoneBox);
    QTest::newRow("sender, then the remarks") << int(SenderBox) << int(RemarksEdit);
}

void TestWaybillLookup::aClickIntoAnotherFieldLandsThere()
{
    QFETCH(int, nameId);
    QFETCH(int, otherId);
    TempDepot depot;
    QVERIFY(depot.execute({insertClient("张三", "1")}));
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *name = ControlOf<QComboBox>(&dialog, nameId);
    QVERIFY(FocusControl(name));
    TypeText(name, QStringLiteral("张"));
    // The list must be open so the click below happens while it is showing.
    QVERIFY(dropDownShown(name));

    auto *other = ControlOf<QWidget>(&dialog, otherId);
    // For a combo box the widget under the click is its line edit, so that is what gets clicked; a
    // plain field is clicked itself.
    auto *otherField = qobject_cast<QComboBox *>(other) ? static_cast<QComboBox *>(other)->lineEdit() : other;
    clickThroughWindow(otherField);
    // QTRY_VERIFY waits, since the focus change may only arrive after the event loop has run.
    QTRY_VERIFY(other->hasFocus());
    QVERIFY(!dropDownShown(name));
    TypeText(QApplication::focusWidget(), QStringLiteral("8877139"));
    // contains rather than equality, because the other field may already hold text; the message
    // shows what it really holds.
    QVERIFY2(TextOf(&dialog, otherId).contains(QStringLiteral("8877139")), qPrintable(TextOf(&dialog, otherId)));
    // The name keeps what was typed; clicking elsewhere chose no entry.
    QCOMPARE(name->currentText(), QStringLiteral("张"));
}

void TestWaybillLookup::inputMethodTextGoesIntoTheName_data()
{
    QTest::addColumn<int>("nameId");
    QTest::newRow("receiver") << int(ReceiverBox);
    QTest::newRow("sender") << int(SenderBox);
}

void TestWaybillLookup::inputMethodTextGoesIntoTheName()
{
    QFETCH(int, nameId);
    TempDepot depot;
    // Both customers contain 张, so the first commit lists two entries.
    QVERIFY(depot.execute({insertClient("张小明", "1"), insertClient("老张", "2")}));
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *name = ControlOf<QComboBox>(&dialog, nameId);
    QVERIFY(FocusControl(name));

    commitThroughInputMethod(QStringLiteral("张"));
    QVERIFY(dropDownShown(name));
    QCOMPARE(entries(name).size(), 2);
    // Time for the list's window to take the focus, were it to take it.
    QTest::qWait(100);
    // The focus must stay in the name box and the dialog must stay the focus window, not the
    // list's window.
    QVERIFY(focusIsIn(name));
    QCOMPARE(QGuiApplication::focusWindow(), dialog.windowHandle());
    commitThroughInputMethod(QStringLiteral("三"));
    // The second commit is appended to the first, giving 张三, and the list stays open with its
    // earlier entries.
    QCOMPARE(name->currentText(), QStringLiteral("张三"));
    QVERIFY(dropDownShown(name));
    QVERIFY(focusIsIn(name));
}

void TestWaybillLookup::keysAndClicksChooseFromTheList()
{
    TempDepot depot;
    // Three names containing 张 give a three-entry list each time openList runs.
    QVERIFY(depot.execute({insertClient("张三", "1"), insertClient("张小明", "2"), insertClient("老张", "3")}));
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *receiver = ControlOf<QComboBox>(&dialog, ReceiverBox);
    // Leaves the field, clears it and types 张 again, so each step below starts with a freshly
    // filled, open list; false if any focus move fails.
    const auto openList = [&] {
        if (!FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)))
            return false;
        receiver->setEditText(QString());
        if (!FocusControl(receiver))
            return false;
        TypeText(receiver, QStringLiteral("张"));
        return dropDownShown(receiver);
    };

    // Down, Down, Up and Enter take the second entry; the focus stays.
    QVERIFY(openList());
    // From no highlight, the Downs step to rows 0, 1 and 2 and Up returns to row 1.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(QApplication::focusWidget(), key);
    // Highlighting an entry does not yet change the text.
    QCOMPARE(receiver->currentText(), QStringLiteral("张"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return takes the highlighted entry, the one at index 1.
    QCOMPARE(receiver->currentText(), entries(receiver).at(1));
    QVERIFY(!dropDownShown(receiver));
    QVERIFY(focusIsIn(receiver));

    // Escape closes the list alone: the typed text stays, the window stays open.
    QVERIFY(openList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dropDownShown(receiver));
    QVERIFY(dialog.isVisible());
    QCOMPARE(receiver->currentText(), QStringLiteral("张"));
    QVERIFY(focusIsIn(receiver));

    // Enter with no entry highlighted moves on, as everywhere in the window.
    QVERIFY(openList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // With nothing highlighted, Return moves the focus to the receiver's telephone box and takes
    // no entry.
    QVERIFY(ControlOf<QWidget>(&dialog, ReceiverPhoneBox)->hasFocus());
    QVERIFY(!dropDownShown(receiver));
    QCOMPARE(receiver->currentText(), QStringLiteral("张"));

    // A click on an entry takes it and leaves the focus in the field.
    QVERIFY(openList());
    SuggestionList *list = suggestions(receiver);
    // visualRect is in viewport coordinates, and the centre is mapped to the list itself because
    // the list has its own window.
    const QPoint entry = list->visualRect(list->model()->index(2, 0)).center();
    // Clicked through the list's window handle, the way a click on the open popup arrives.
    QTest::mouseClick(list->windowHandle(), Qt::LeftButton, Qt::NoModifier, list->viewport()->mapTo(list, entry));
    QCOMPARE(receiver->currentText(), entries(receiver).at(2));
    QVERIFY(!dropDownShown(receiver));
    QVERIFY(focusIsIn(receiver));

    // Moving the window closes the list.
    QVERIFY(openList());
    dialog.move(dialog.pos() + QPoint(20, 20));
    // QTRY_VERIFY, because the move is handled after the event loop runs.
    QTRY_VERIFY(!dropDownShown(receiver));
    QVERIFY(focusIsIn(receiver));
}

TOVIX_TEST_MAIN(TestWaybillLookup)
#include "tst_WaybillLookup.moc"
