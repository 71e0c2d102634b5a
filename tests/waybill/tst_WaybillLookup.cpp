#include "ControlInput.h"
#include "ControlOf.h"
#include "DocPrint.h"
#include "DocPrintForm.h"
#include "MessageBoxCloser.h"
#include "MessageRecorder.h"
#include "SqlText.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixApp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using enum DocPrintForm::Id;

namespace {

QStringList entries(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

bool dropDownShown(QComboBox *box)
{
    return box->completer() && box->completer()->popup()->isVisible();
}

void closeDropDown(QComboBox *box)
{
    box->completer()->popup()->hide();
}

QString insertClient(const QString &name, const QString &phone)
{
    return SqlFormat("INSERT INTO TX_Client(KHXM,KHDH,KHDZ) VALUES('%s','%s','')", {name, phone});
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
};

void TestWaybillLookup::typingAName()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute({insertClient("张三", "1"), insertClient("李四", "2"), insertClient("张小明", "3"),
                           insertClient("老张", "4"), insertClient("O'Hara", "5"), insertClient("Zhang Wei", "6")}));
    MessageRecorder messages;
    CDocPrint dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    for (int id : {ReceiverBox, SenderBox}) {
        auto *box = ControlOf<QComboBox>(&dialog, id);
        QVERIFY(FocusControl(box));
        TypeText(box, QStringLiteral("张"));
        QCOMPARE(box->currentText(), QStringLiteral("张"));
        QCOMPARE(sorted(entries(box)), sorted({"张三", "张小明", "老张"}));
        QVERIFY(dropDownShown(box));
        closeDropDown(box);

        // Typing on does not narrow the list while the field is not left.
        QVERIFY(FocusControl(box));
        TypeText(box, QStringLiteral("小"));
        QCOMPARE(box->currentText(), QStringLiteral("张小"));
        QCOMPARE(entries(box).size(), 3);
        QVERIFY(dropDownShown(box));
        closeDropDown(box);

        // Leaving empties the list and keeps the text; the next visit looks up afresh.
        QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
        QVERIFY(entries(box).isEmpty());
        QCOMPARE(box->currentText(), QStringLiteral("张小"));
        QVERIFY(FocusControl(box));
        TypeText(box, QStringLiteral("明"));
        QCOMPARE(entries(box), QStringList{"张小明"});
        QCOMPARE(box->currentText(), QStringLiteral("张小明"));
        closeDropDown(box);
        QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
    }

    // A quote in the typed name is looked for, not taken as SQL.
    auto *receiver = ControlOf<QComboBox>(&dialog, ReceiverBox);
    receiver->setEditText(QString());
    QVERIFY(FocusControl(receiver));
    TypeText(receiver, QStringLiteral("O'"));
    QCOMPARE(entries(receiver), QStringList{"O'Hara"});
    closeDropDown(receiver);

    // Latin letters match without regard to case, on every store.
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
    receiver->setEditText(QString());
    QVERIFY(FocusControl(receiver));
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
    QCOMPARE(messages.count(), 0);
}

void TestWaybillLookup::enteringATelephoneFillsItIn()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute({insertClient("张三", "111"), insertClient("张三", "222"), insertClient("张三丰", "333"),
                           insertClient("", "999"), insertClient("Li Na", "555")}));
    MessageRecorder messages;
    CDocPrint dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    for (const auto &[nameId, phoneId] : {std::pair{ReceiverBox, ReceiverPhoneBox}, std::pair{SenderBox, SenderPhoneBox}}) {
        SetBoxText(&dialog, nameId, QStringLiteral("张三"));
        auto *phone = ControlOf<QComboBox>(&dialog, phoneId);
        QVERIFY(FocusControl(phone));
        // Only customers of exactly that name; the last one returned is shown.
        QCOMPARE(sorted(entries(phone)), sorted({"111", "222"}));
        QCOMPARE(phone->currentIndex(), 0);
        QCOMPARE(phone->currentText(), entries(phone).first());

        QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
        QVERIFY(entries(phone).isEmpty());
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
    QCOMPARE(TextOf(&dialog, ReceiverPhoneBox), QStringLiteral("999"));
    QCOMPARE(messages.count(), 0);
}

void TestWaybillLookup::senderWithoutANameGetsNoTelephone()
{
    TempDepot depot;
    QVERIFY(depot.execute({insertClient("", "999")}));
    CDocPrint dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    SetBoxText(&dialog, SenderBox, QString());
    SetBoxText(&dialog, SenderPhoneBox, QStringLiteral("typed"));
    auto *phone = ControlOf<QComboBox>(&dialog, SenderPhoneBox);
    QVERIFY(FocusControl(phone));
    QVERIFY(entries(phone).isEmpty());
    QCOMPARE(phone->currentText(), QStringLiteral("typed"));

    // A name nobody has leaves the typed number alone.
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
    SetBoxText(&dialog, SenderBox, QStringLiteral("新客户"));
    QVERIFY(FocusControl(phone));
    QCOMPARE(phone->currentText(), QStringLiteral("typed"));
}

void TestWaybillLookup::returningToTheWindowKeepsATypedTelephone_data()
{
    QTest::addColumn<bool>("messageBox");
    QTest::newRow("another window was used") << false;
    QTest::newRow("a message box was closed") << true;
}

void TestWaybillLookup::returningToTheWindowKeepsATypedTelephone()
{
    QFETCH(bool, messageBox);
    TempDepot depot;
    QVERIFY(depot.execute({insertClient("张三", "111")}));
    CDocPrint dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    SetBoxText(&dialog, ReceiverBox, QStringLiteral("张三"));
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, ReceiverBox)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *phone = ControlOf<QComboBox>(&dialog, ReceiverPhoneBox);
    QVERIFY(phone->hasFocus());
    QCOMPARE(phone->currentText(), QStringLiteral("111"));

    phone->lineEdit()->selectAll();
    TypeText(phone, QStringLiteral("13999999999"));
    if (messageBox) {
        MessageBoxCloser closer;
        ShowMessage(&dialog, QStringLiteral("另一件事"), QStringLiteral("提示："), MessageIcon::Information);
        QCOMPARE(closer.texts(), QStringList{QStringLiteral("另一件事")});
    } else {
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!phone->hasFocus());
        dialog.activateWindow();
    }
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(phone->hasFocus());
    QCOMPARE(phone->currentText(), QStringLiteral("13999999999"));
}

void TestWaybillLookup::unreachableDatabaseWarnsOncePerEntry()
{
    TempDepot depot;
    CDocPrint dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(QFile::rename(QStringLiteral("Data/Tovix.db"), QStringLiteral("Data/Moved.db")));
    SetBoxText(&dialog, ReceiverBox, QStringLiteral("张三"));
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, ReceiverBox)));

    // The real message box: its closing hands the focus back to the field.
    // Should the field ask again, the database returns after a few boxes so
    // that the test ends.
    MessageBoxCloser closer([](int boxes) {
        if (boxes == 3)
            QFile::rename(QStringLiteral("Data/Moved.db"), QStringLiteral("Data/Tovix.db"));
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::qWait(300);
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("SQLite 数据库配置错误，请联系开发商！")});
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *phone = ControlOf<QComboBox>(&dialog, ReceiverPhoneBox);
    QVERIFY(phone->hasFocus());

    // The window stays usable: typing goes into the field, Tab moves on.
    TypeText(phone, QStringLiteral("138"));
    QCOMPARE(phone->currentText(), QStringLiteral("138"));
    QTest::keyClick(phone, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(&dialog, AddressEdit));
    QTest::qWait(100);
    QCOMPARE(closer.texts().size(), 1);
}

void TestWaybillLookup::addRecordsEachCustomerOnce()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute({"DELETE FROM TX_Client"}));
    MessageRecorder messages;
    CDocPrint dialog;
    ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->setChecked(false);
    const auto add = [&dialog](const QString &receiverPhone) {
        SetBoxText(&dialog, ReceiverBox, QStringLiteral("O'Brien 张"));
        SetBoxText(&dialog, ReceiverPhoneBox, receiverPhone);
        SetFieldText(&dialog, AddressEdit, QStringLiteral("幸福路'5'号"));
        SetBoxText(&dialog, SenderBox, QStringLiteral("王发"));
        SetBoxText(&dialog, SenderPhoneBox, QStringLiteral("139"));
        QTest::mouseClick(ControlOf<QPushButton>(&dialog, AddButton), Qt::LeftButton);
    };
    add(QStringLiteral("138"));
    add(QStringLiteral("138"));
    // The same name with a new number is a second record.
    add(QStringLiteral("137"));

    const QList<QStringList> clients =
        DepotRows(QStringLiteral("SELECT KHXM, KHDH, KHDZ FROM TX_Client ORDER BY ID"), {"KHXM", "KHDH", "KHDZ"});
    const QList<QStringList> expected{{"O'Brien 张", "138", "幸福路'5'号"},
                                      {"王发", "139", ""},
                                      {"O'Brien 张", "137", "幸福路'5'号"}};
    QCOMPARE(clients, expected);
    QCOMPARE(messages.count(), 0);
}

void TestWaybillLookup::addSkipsACustomerWithoutNameAndTelephone()
{
    TempDepot depot;
    QVERIFY(depot.execute({"DELETE FROM TX_Client"}));
    MessageRecorder messages;
    CDocPrint dialog;
    ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->setChecked(false);
    SetBoxText(&dialog, ReceiverBox, QStringLiteral("张收"));
    SetBoxText(&dialog, SenderBox, QString());
    SetBoxText(&dialog, SenderPhoneBox, QString());
    QTest::mouseClick(ControlOf<QPushButton>(&dialog, AddButton), Qt::LeftButton);
    // A sender known only by telephone is recorded.
    SetBoxText(&dialog, SenderPhoneBox, QStringLiteral("136"));
    QTest::mouseClick(ControlOf<QPushButton>(&dialog, AddButton), Qt::LeftButton);

    const QList<QStringList> clients =
        DepotRows(QStringLiteral("SELECT KHXM, KHDH FROM TX_Client ORDER BY ID"), {"KHXM", "KHDH"});
    QCOMPARE(clients, (QList<QStringList>{{"张收", ""}, {"", "136"}}));
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestWaybillLookup)
#include "tst_WaybillLookup.moc"
