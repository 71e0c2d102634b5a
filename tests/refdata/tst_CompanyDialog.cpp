/*
 * Tests CompanyDialog against a temporary depot. The tests check its template, that it loads the
 * first TX_Corp row into three edits, and how the save button checks, writes and reports. Each
 * test opens a TempDepot before creating the window, because the window fills its edits from the
 * table when it is built. A MessageRecorder is set up before the window or the click, so the tests
 * can read every message the window raises. Tests with a store column run once for each row that
 * AddStoreRows adds.
 */
#include "CompanyDialog.h"
#include "CompanyForm.h"
#include "ControlInput.h"
#include "ControlOf.h"
#include "DialogTemplate.h"
#include "MessageRecorder.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixApp.h"

#include <QPushButton>
#include <QTest>

using enum CompanyForm::Id;

namespace {

// Builds a bound insert, so texts that hold quotes go in as values rather than as SQL text.
SqlStatement insertCorp(const QString &name, const QString &phone, const QString &address)
{
    return {QStringLiteral("INSERT INTO TX_Corp(GSMC,GSDH,GSDZ) VALUES(?,?,?)"), {name, phone, address}};
}

// Reads every stored company row in ID order, each as its three column texts, so a test can
// compare the whole table before and after a save.
QList<QStringList> storedCorp()
{
    return DepotRows(QStringLiteral("SELECT GSMC, GSDH, GSDZ FROM TX_Corp ORDER BY ID"), {"GSMC", "GSDH", "GSDZ"});
}

// The expected lists below give the name, phone and address in this order, matching these ids by
// position.
const QList<int> Fields{NameEdit, PhoneEdit, AddressEdit};

// Presses Save with a mouse click, so the save runs through the button just as a user's click
// would.
void save(CompanyDialog &window)
{
    QTest::mouseClick(ControlOf<QPushButton>(&window, SaveButton), Qt::LeftButton);
}

// Success notice expected after a save that writes.
const QString Saved = QStringLiteral("数据修改成功!");

} // namespace

class TestCompanyDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsTheTemplate();
    void showsTheFirstRow_data() { AddStoreRows(); }
    void showsTheFirstRow();
    void saveRefusesAnEmptyField_data();
    void saveRefusesAnEmptyField();
    void saveWritesEveryRow_data() { AddStoreRows(); }
    void saveWritesEveryRow();
    void saveOnAnEmptyTableKeepsTheData_data() { AddStoreRows(); }
    void saveOnAnEmptyTableKeepsTheData();
    void enterSavesAndTheWindowStays();
    void failingStatementIsNoSuccess();
    void savedNameIsSharedAtOnce_data();
    void savedNameIsSharedAtOnce();
};

void TestCompanyDialog::buildsTheTemplate()
{
    TempDepot depot;
    CompanyDialog window;
    QCOMPARE(window.windowTitle(), QStringLiteral("公司资料"));
    // Compares the window's controls against these five expected template entries.
    QVERIFY(VerifyTemplate(&window, {{1028, 46, 7, 170, 14}, {1066, 46, 30, 170, 14}, {1067, 46, 56, 170, 14},
                                     {1, 49, 79, 50, 14}, {2, 123, 79, 50, 14}}));
    QCOMPARE(ControlOf<QPushButton>(&window, SaveButton)->text(), QStringLiteral("保存(&S)"));
    QCOMPARE(ControlOf<QPushButton>(&window, CloseButton)->text(), QStringLiteral("关闭(&C)"));
    // Save is the default button, which is what lets Return in an edit run a save in
    // enterSavesAndTheWindowStays.
    QVERIFY(ControlOf<QPushButton>(&window, SaveButton)->isDefault());
    QVERIFY(!ControlOf<QPushButton>(&window, CloseButton)->isDefault());
}

void TestCompanyDialog::showsTheFirstRow()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // Two rows are stored so the test can tell that the dialog shows the first inserted row and
    // not just any row.
    QVERIFY(depot.execute({QStringLiteral("DELETE FROM TX_Corp"), insertCorp("甲物流", "111", "甲路"),
                           insertCorp("乙物流", "222", "乙路")}));
    CompanyDialog first;
    QCOMPARE(FieldTexts(&first, Fields), (QStringList{"甲物流", "111", "甲路"}));

    QVERIFY(depot.execute({QStringLiteral("DELETE FROM TX_Corp")}));
    // Recording starts before the window is built, so a message raised while loading an empty
    // table would be counted.
    MessageRecorder messages;
    CompanyDialog empty;
    QCOMPARE(FieldTexts(&empty, Fields), (QStringList{"", "", ""}));
    QCOMPARE(messages.count(), 0);
}

void TestCompanyDialog::saveRefusesAnEmptyField_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("name") << QStringList{"", "1", "路"};
    QTest::newRow("telephone") << QStringList{"公司", "", "路"};
    QTest::newRow("address") << QStringList{"公司", "1", ""};
}

void TestCompanyDialog::saveRefusesAnEmptyField()
{
    QFETCH(QStringList, typed);
    TempDepot depot;
    // The snapshot is taken before the window exists, so any write by the refused save would show
    // as a difference.
    const QList<QStringList> before = storedCorp();
    MessageRecorder messages;
    CompanyDialog window;
    SetFieldTexts(&window, Fields, typed);
    save(window);
    QCOMPARE(messages.texts(), QStringList{"公司基本资料不能为空..."});
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QCOMPARE(messages.last().icon, MessageIcon::Information);
    QCOMPARE(storedCorp(), before);
    // A refused save leaves the typed texts in place.
    QCOMPARE(FieldTexts(&window, Fields), typed);
}

void TestCompanyDialog::saveWritesEveryRow()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute({QStringLiteral("DELETE FROM TX_Corp"), insertCorp("甲物流", "111", "甲路"),
                           insertCorp("乙物流", "222", "乙路")}));
    MessageRecorder messages;
    CompanyDialog window;
    // Quotes and a comment marker check that the save stores the texts exactly as typed.
    const QStringList typed{"O'Brien 物流", "0571-'1'", "新路'); --"};
    SetFieldTexts(&window, Fields, typed);
    save(window);
    QCOMPARE(messages.texts(), QStringList{Saved});
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QCOMPARE(messages.last().icon, MessageIcon::NoIcon);
    // Both stored rows now hold the typed values: the save writes every row of the table, not only
    // the one shown.
    QCOMPARE(storedCorp(), (QList<QStringList>{typed, typed}));
    QCOMPARE(FieldTexts(&window, Fields), typed);
}

void TestCompanyDialog::saveOnAnEmptyTableKeepsTheData()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // With no rows stored, the save has to insert one rather than update nothing.
    QVERIFY(depot.execute({QStringLiteral("DELETE FROM TX_Corp")}));
    MessageRecorder messages;
    CompanyDialog window;
    const QStringList typed{"新公司", "123", "新路"};
    SetFieldTexts(&window, Fields, typed);
    save(window);
    QCOMPARE(messages.texts(), QStringList{Saved});
    QCOMPARE(storedCorp(), QList<QStringList>{typed});

    // Saved again, it stays one row.
    save(window);
    QCOMPARE(storedCorp(), QList<QStringList>{typed});
}

void TestCompanyDialog::enterSavesAndTheWindowStays()
{
    TempDepot depot;
    MessageRecorder messages;
    CompanyDialog window;
    window.show();
    // Key clicks only reach the focused edit once the window is shown and active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *address = ControlOf<QWidget>(&window, AddressEdit);
    QVERIFY(FocusControl(address));
    // The phone is set directly, while the address is typed into the focused edit so that Return
    // lands in an edit.
    SetFieldText(&window, PhoneEdit, QStringLiteral("888"));
    SetFieldText(&window, AddressEdit, QString());
    TypeText(address, QStringLiteral("回车路"));
    QTest::keyClick(address, Qt::Key_Return);
    QCOMPARE(messages.texts(), QStringList{Saved});
    QCOMPARE(storedCorp().first().mid(1), (QStringList{"888", "回车路"}));
    QVERIFY(window.isVisible());
    // Return saved without closing the dialog: its result stays Rejected, which is QDialog's
    // starting value.
    QCOMPARE(window.result(), int(QDialog::Rejected));
}

void TestCompanyDialog::failingStatementIsNoSuccess()
{
    TempDepot depot;
    MessageRecorder messages;
    CompanyDialog window;
    // The table is renamed after the window has loaded, so only the save's statement fails. The
    // single message must then be the error box, not the success notice.
    QVERIFY(depot.execute({QStringLiteral("ALTER TABLE TX_Corp RENAME TO TX_Corp_Gone")}));
    SetFieldTexts(&window, Fields, {"公司", "1", "路"});
    save(window);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("错误"));
}

void TestCompanyDialog::savedNameIsSharedAtOnce_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("breaking");
    QTest::addColumn<QString>("shared");
    // Each row gives the typed fields, an optional statement run after the window is built to make
    // the save fail, and the name the app must hold afterwards.
    QTest::newRow("saved") << QStringList{"顺达货运", "1", "路"} << QString() << "顺达货运";
    QTest::newRow("refused as incomplete") << QStringList{"顺达货运", "", "路"} << QString() << "示范物流货运部";
    QTest::newRow("failed") << QStringList{"顺达货运", "1", "路"}
                            << "ALTER TABLE TX_Corp RENAME TO TX_Corp_Gone" << "示范物流货运部";
}

// The status bar and the goods list report read the shared name.
void TestCompanyDialog::savedNameIsSharedAtOnce()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, breaking);
    QFETCH(QString, shared);
    TempDepot depot;
    MessageRecorder messages;
    // A known starting name lets the refused and failed rows check that it stayed as it was.
    TheApp().SetCorpName(QStringLiteral("示范物流货运部"));
    QStringList told;
    // Collects each CorpNameChanged emission during the save. The connection is dropped before the
    // checks, so nothing emitted later can add to the list.
    const auto connection = connect(&TheApp(), &TovixApp::CorpNameChanged, this,
                                    [&told](const QString &name) { told << name; });
    CompanyDialog window;
    if (!breaking.isEmpty())
        QVERIFY(depot.execute({breaking}));
    SetFieldTexts(&window, Fields, typed);
    save(window);
    disconnect(connection);
    QCOMPARE(TheApp().m_CorpName, shared);
    // The signal fires once, with the new name, only in the saved row. A refused or failed save
    // emits nothing.
    QCOMPARE(told, shared == typed.first() ? QStringList{shared} : QStringList());
}

TOVIX_TEST_MAIN(TestCompanyDialog)
#include "tst_CompanyDialog.moc"
