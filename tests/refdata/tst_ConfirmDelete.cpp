/*
 * Checks that the delete buttons of three dialogs (destinations, customers and accounts) ask a
 * Yes/No question first, name the chosen item in it, and delete only on Yes. Each Scene holds a
 * dialog that already has one item chosen, together with its delete button id, the wording that
 * must name the item, a reader for the stored keys and the keys expected after a delete. openScene
 * picks the scene from the data row's window name. seed fills the scene's table with exactly two
 * rows first.
 */
#include "AccountsDialog.h"
#include "AccountsForm.h"
#include "ControlInput.h"
#include "ControlOf.h"
#include "CustomersDialog.h"
#include "CustomersForm.h"
#include "DestinationsDialog.h"
#include "LookupListForm.h"
#include "MessageBoxCloser.h"
#include "MessageRecorder.h"
#include "ReportList.h"
#include "ReportListClicks.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A window with one item chosen for deleting, and how to read what is stored.
struct Scene {
    // Owns the dialog, so a builder function can return the scene and the window lives as long as
    // the scene does.
    std::unique_ptr<QDialog> window;
    // Control id of the delete button, looked up with ControlOf when it is clicked.
    int deleteButton = 0;
    QString named; // how the question must name the item
    // Reads the stored keys sorted, so comparisons do not depend on row order.
    std::function<QStringList()> stored;
    // Keys that must remain once the chosen item is deleted.
    QStringList afterDelete;
};

// Table and column are formatted into the SQL text rather than bound. Sorting the values makes
// comparisons independent of the order the rows come back in.
QStringList storedColumn(const QString &table, const QString &column)
{
    QStringList values;
    for (const QStringList &row : DepotRows(QStringLiteral("SELECT %1 FROM %2").arg(column, table), {column}))
        values << row.constFirst();
    values.sort();
    return values;
}

// Empties the table and inserts each row with one placeholder per value, all in one execute call.
// For example, a three-value row gives VALUES(?,?,?).
bool seed(TempDepot &depot, const QString &table, const QString &columns, const QList<QStringList> &rows)
{
    SqlStatements statements{QStringLiteral("DELETE FROM ") + table};
    for (const QStringList &row : rows) {
        const QStringList places(row.size(), QStringLiteral("?"));
        statements << SqlStatement(
            QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(table, columns, places.join(u',')),
            QVariantList(row.cbegin(), row.cend()));
    }
    return depot.execute(statements);
}

Scene destinationScene(TempDepot &depot)
{
    seed(depot, QStringLiteral("TX_Site"), QStringLiteral("FWDD"), {{"上海"}, {"广州"}});
    Scene scene{std::make_unique<DestinationsDialog>(), LookupListForm::DeleteButton, QStringLiteral("发往地点“上海”"),
                [] { return storedColumn(QStringLiteral("TX_Site"), QStringLiteral("FWDD")); }, {"广州"}};
    auto *box = ControlOf<QComboBox>(scene.window.get(), LookupListForm::DestinationBox);
    // The item chosen in the combo box is the one the delete acts on and the question names.
    box->setCurrentIndex(box->findText(QStringLiteral("上海")));
    return scene;
}

// The clicked customer is named as the row showed it, also after the clerk
// typed over the name field.
Scene customerScene(TempDepot &depot)
{
    seed(depot, QStringLiteral("TX_Client"), QStringLiteral("KHXM,KHDH,KHDZ"),
         {{"张三", "13880001111", "北京路1号"}, {"李四", "02113880000", ""}});
    Scene scene{std::make_unique<CustomersDialog>(), CustomersForm::DeleteButton,
                QStringLiteral("客户“张三”（电话：13880001111）"),
                [] { return storedColumn(QStringLiteral("TX_Client"), QStringLiteral("KHXM")); }, {"李四"}};
    QDialog *window = scene.window.get();
    window->show();
    // Picks the name mode and searches, so the list holds rows to click.
    QTest::mouseClick(ControlOf<QRadioButton>(window, CustomersForm::NameRadio), Qt::LeftButton);
    QTest::mouseClick(ControlOf<QPushButton>(window, CustomersForm::SearchButton), Qt::LeftButton);
    ClickRowOf(ControlOf<ReportList>(window, CustomersForm::ClientList), QStringLiteral("张三"));
    SetFieldText(window, CustomersForm::NameEdit, QStringLiteral("张三丰"));
    return scene;
}

Scene accountScene(TempDepot &depot)
{
    seed(depot, QStringLiteral("TX_Admin"), QStringLiteral("YHZH,YHMM,YHMC"),
         {{"admin", "admin", "管理员"}, {"clerk", "pw", "张敏"}});
    // Only clerk is chosen, so admin must be the one left.
    Scene scene{std::make_unique<AccountsDialog>(), AccountsForm::DeleteButton, QStringLiteral("用户“clerk”"),
                [] { return storedColumn(QStringLiteral("TX_Admin"), QStringLiteral("YHZH")); }, {"admin"}};
    scene.window->show();
    ClickRowOf(ControlOf<ReportList>(scene.window.get(), AccountsForm::AccountList), QStringLiteral("clerk"));
    return scene;
}

// Any name other than the first two falls through to the accounts scene.
Scene openScene(const QString &window, TempDepot &depot)
{
    if (window == QLatin1String("发往地点"))
        return destinationScene(depot);
    if (window == QLatin1String("客户资料"))
        return customerScene(depot);
    return accountScene(depot);
}

} // namespace

class TestConfirmDelete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void enterOnTheQuestionDeletesNothing();
};

void TestConfirmDelete::deleteAsksFirst_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("yes");
    // Each window gets one Yes row and one No row, six rows in all.
    for (const char *window : {"发往地点", "客户资料", "用户管理"}) {
        QTest::addRow("%s, 是", window) << QString::fromUtf8(window) << true;
        QTest::addRow("%s, 否", window) << QString::fromUtf8(window) << false;
    }
}

void TestConfirmDelete::deleteAsksFirst()
{
    QFETCH(QString, window);
    QFETCH(bool, yes);
    TempDepot depot;
    Scene scene = openScene(window, depot);
    const QStringList before = scene.stored();
    // Both seeded rows must be stored before the click, or the final comparison would prove
    // nothing.
    QCOMPARE(before.size(), 2);
    MessageRecorder messages;
    // Queues the answer the recorder gives to the question the delete asks.
    messages.queueAnswer(yes ? MessageAnswer::Yes : MessageAnswer::No);
    QTest::mouseClick(ControlOf<QPushButton>(scene.window.get(), scene.deleteButton), Qt::LeftButton);

    QVERIFY(messages.count() > 0);
    const MessageRequest question = messages.messages().first();
    QCOMPARE(question.buttons, MessageButtons::YesNoDefaultNo);
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.owner, scene.window.get());
    QCOMPARE(question.text, QStringLiteral("确定要删除%1吗？删除后将不能恢复。").arg(scene.named));
    // Only Ok messages are compared, which leaves the question out. Yes must give one success
    // notice and No none.
    QCOMPARE(messages.texts(MessageButtons::Ok), yes ? QStringList{"数据删除成功!"} : QStringList{});
    // Yes must leave exactly the scene's afterDelete keys, and No must leave the table as it was.
    QCOMPARE(scene.stored(), yes ? scene.afterDelete : before);
}

void TestConfirmDelete::enterOnTheQuestionDeletesNothing()
{
    TempDepot depot;
    Scene scene = destinationScene(depot);
    scene.window->show();
    QVERIFY(QTest::qWaitForWindowActive(scene.window.get()));
    bool noHasFocus = false;
    // Runs while a real message box is open and records whether its No button holds keyboard
    // focus, which decides what Return would answer.
    MessageBoxCloser closer([&noHasFocus](int) {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        noHasFocus = box && QApplication::focusWidget() == box->button(QMessageBox::No);
    });
    QTest::mouseClick(ControlOf<QPushButton>(scene.window.get(), scene.deleteButton), Qt::LeftButton);
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("确定要删除发往地点“上海”吗？删除后将不能恢复。")});
    QVERIFY(noHasFocus);
    // Both destinations remain, so the box was answered without deleting.
    QCOMPARE(scene.stored(), (QStringList{"上海", "广州"}));
}

TOVIX_TEST_MAIN(TestConfirmDelete)
#include "tst_ConfirmDelete.moc"
