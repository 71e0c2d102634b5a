/*
 * Tests LoginDialog by its named control ids: its built template, the account check over both
 * store types, keeping the dialog when the database is missing, the order-number index that a
 * login adds, the settings panel that folds and unfolds, and keyboard focus and mnemonics. Each
 * test opens a fresh depot, builds a MessageRecorder before it acts so it sees every message, and
 * then inspects the dialog's result, the account it reports, the recorded messages and the
 * database or config state. logInAsAdmin bundles the show, fill and click steps that several tests
 * share.
 */
#include "ConfigFile.h"
#include "ControlInput.h"
#include "ControlOf.h"
#include "DepotIndex.h"
#include "DialogTemplate.h"
#include "LoginDialog.h"
#include "MessageRecorder.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using enum LoginForm::Id;

namespace {

const QString EmptyFields = QStringLiteral("用户名或密码不能为空...");
const QString WrongLogin = QStringLiteral("用户名或密码错误...");
// Name passed to DepotIndexDefinition; an empty definition there means the depot has no such
// index.
const QString NumberIndex = QStringLiteral("IX_TX_Order_BH");

// Shows the dialog, types admin into both fields and clicks the login button; the caller checks
// the outcome.
void logInAsAdmin(LoginDialog *login)
{
    login->show();
    ControlOf<QLineEdit>(login, AccountEdit)->setText(QStringLiteral("admin"));
    ControlOf<QLineEdit>(login, PasswordEdit)->setText(QStringLiteral("admin"));
    QTest::mouseClick(ControlOf<QPushButton>(login, LoginButton), Qt::LeftButton);
}

} // namespace

class TestLoginDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsTheTemplate();
    void checksTheAccount_data();
    void checksTheAccount();
    void unreachableDatabaseKeepsTheDialog();
    // Runs once for each row AddStoreRows adds; each row gives the store column that the test
    // reads.
    void loginAddsTheNumberIndex_data() { AddStoreRows(); }
    void loginAddsTheNumberIndex();
    void loginGoesOnWithoutTheNumberIndex();
    void startsWithThePanelHidden();
    void enterWalksToTheLoginButton();
    void collapsedPanelIsOutOfReach();
};

void TestLoginDialog::buildsTheTemplate()
{
    LoginDialog login;
    QCOMPARE(login.windowTitle(), QStringLiteral("澄衡物流管理系统－用户登陆"));
    // Each entry pairs a control id with four numbers that the dialog's template must hold for it,
    // covering the login controls and the settings panel below them.
    QVERIFY(VerifyTemplate(&login, {
        {1100, 55, 68, 65, 14},   {1101, 55, 91, 65, 14},   {1032, 12, 127, 61, 18},  {1, 191, 127, 61, 18},
        {1118, 11, 174, 91, 10},  {1119, 109, 174, 91, 10}, {1120, 11, 186, 91, 10},  {1121, 109, 186, 91, 10},
        {1033, 63, 217, 66, 15},  {1036, 186, 217, 66, 14}, {1034, 63, 240, 66, 14},  {1035, 186, 240, 66, 14},
        {1037, 102, 261, 61, 18},
    }));
    QCOMPARE(ControlOf<QPushButton>(&login, LoginButton)->text(), QStringLiteral("用户登陆(&L)"));
    QCOMPARE(ControlOf<QPushButton>(&login, SettingsButton)->text(), QStringLiteral("参数设置(&C)"));
    // Both password fields, for the login and for the database server, must hide what is typed.
    QCOMPARE(ControlOf<QLineEdit>(&login, PasswordEdit)->echoMode(), QLineEdit::Password);
    QCOMPARE(ControlOf<QLineEdit>(&login, ServerPasswordEdit)->echoMode(), QLineEdit::Password);
}

void TestLoginDialog::checksTheAccount_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");

    // Same table as the numeric-id test: an empty message means success, and the icon column is
    // then unused.
    const int none = -1;
    const int info = int(MessageIcon::Information);
    const int error = int(MessageIcon::Error);
    QTest::newRow("right password") << QString("SQLite") << QString("admin") << QString("admin") << QString() << none;
    QTest::newRow("right password, PostgreSQL") << QString("PostgreSQL") << QString("admin") << QString("admin") << QString() << none;
    QTest::newRow("wrong password") << QString("SQLite") << QString("admin") << QString("Admin") << WrongLogin << error;
    QTest::newRow("unknown account") << QString("SQLite") << QString("nobody") << QString("admin") << WrongLogin << error;
    QTest::newRow("empty account") << QString("SQLite") << QString("") << QString("admin") << EmptyFields << info;
    QTest::newRow("empty password") << QString("SQLite") << QString("admin") << QString("") << EmptyFields << info;
    QTest::newRow("quote in password") << QString("SQLite") << QString("admin") << QString("' or '1'='1") << WrongLogin << error;
    QTest::newRow("quote in account") << QString("SQLite") << QString("' or 1=1 --") << QString("x") << WrongLogin << error;
    QTest::newRow("quote in password, PostgreSQL") << QString("PostgreSQL") << QString("admin") << QString("' or '1'='1") << WrongLogin << error;
}

void TestLoginDialog::checksTheAccount()
{
    QFETCH(QString, store);
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(int, icon);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    LoginDialog login;
    login.show();
    ControlOf<QLineEdit>(&login, AccountEdit)->setText(account);
    ControlOf<QLineEdit>(&login, PasswordEdit)->setText(password);
    QTest::mouseClick(ControlOf<QPushButton>(&login, LoginButton), Qt::LeftButton);

    if (message.isEmpty()) {
        QCOMPARE(messages.count(), 0);
        QCOMPARE(login.result(), int(QDialog::Accepted));
        // LoginAccount holds the typed account only after an accepted login.
        QCOMPARE(login.LoginAccount(), account);
        return;
    }
    QVERIFY(login.isVisible());
    QCOMPARE(login.result(), int(QDialog::Rejected));
    QVERIFY(login.LoginAccount().isEmpty());
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QCOMPARE(int(messages.last().icon), icon);
}

void TestLoginDialog::unreachableDatabaseKeepsTheDialog()
{
    TempDepot depot;
    // With the database file renamed away, the login must keep the dialog open and report a
    // configuration error instead.
    QVERIFY(QFile::rename(QStringLiteral("Data/Tovix.db"), QStringLiteral("Data/Moved.db")));
    MessageRecorder messages;
    LoginDialog login;
    login.show();
    ControlOf<QLineEdit>(&login, AccountEdit)->setText(QStringLiteral("admin"));
    ControlOf<QLineEdit>(&login, PasswordEdit)->setText(QStringLiteral("admin"));
    QTest::mouseClick(ControlOf<QPushButton>(&login, LoginButton), Qt::LeftButton);
    QVERIFY(login.isVisible());
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("SQLite 数据库配置错误，请联系开发商！")});
}

void TestLoginDialog::loginAddsTheNumberIndex()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // A depot made before the index.
    QVERIFY(depot.execute({QStringLiteral("DROP INDEX IX_TX_Order_BH")}));
    // Confirms the index is missing first, so the final check proves the login made it.
    QCOMPARE(DepotIndexDefinition(depot.store(), NumberIndex), QString());
    MessageRecorder messages;
    LoginDialog login;
    logInAsAdmin(&login);
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(messages.count(), 0);
    // After an accepted login with no messages, the index definition exists.
    QVERIFY(!DepotIndexDefinition(depot.store(), NumberIndex).isEmpty());
}

// The index cannot be made where its name is taken: the clerk is told, and
// works on without it.
void TestLoginDialog::loginGoesOnWithoutTheNumberIndex()
{
    TempDepot depot;
    // A table takes the index's name, so the index cannot be created under that name.
    QVERIFY(depot.execute({QStringLiteral("DROP INDEX IX_TX_Order_BH"),
                           QStringLiteral("CREATE TABLE IX_TX_Order_BH (X TEXT)")}));
    MessageRecorder messages;
    LoginDialog login;
    logInAsAdmin(&login);
    // Login is still accepted and keeps the account even though the index failed.
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(login.LoginAccount(), QStringLiteral("admin"));
    // Two messages in order: the database error, titled 错误 and naming the index, then the Warning
    // explaining what the missing index means.
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.messages().at(0).title, QStringLiteral("错误"));
    QVERIFY2(messages.messages().at(0).text.contains(QStringLiteral("IX_TX_Order_BH")),
             qPrintable(messages.messages().at(0).text));
    QCOMPARE(messages.last().text, QStringLiteral("未能为运单编号建立索引（原因见上一条消息）。\n\n"
                                                  "仍可正常开票，但保存运单时查对编号会较慢。请联系数据库管理员。"));
    QCOMPARE(messages.last().icon, MessageIcon::Warning);
}

void TestLoginDialog::startsWithThePanelHidden()
{
    TempDepot depot;
    LoginDialog login;
    login.show();
    QVERIFY(login.IsCollapsed());
    QWidget *line = ControlOf(&login, PanelLine);
    // Collapsed, the dialog ends at the lower edge of PanelLine (bottom() + 1, since bottom() is
    // one pixel inside).
    QCOMPARE(login.height(), line->geometry().bottom() + 1);
    QVERIFY(ControlOf(&login, SaveButton)->y() >= login.height());

    QTest::mouseClick(ControlOf<QPushButton>(&login, SettingsButton), Qt::LeftButton);
    QVERIFY(!login.IsCollapsed());
    QVERIFY(ControlOf(&login, SaveButton)->geometry().bottom() < login.height());
    QTest::mouseClick(ControlOf<QPushButton>(&login, SettingsButton), Qt::LeftButton);
    QVERIFY(login.IsCollapsed());
    QCOMPARE(login.height(), line->geometry().bottom() + 1);
}

void TestLoginDialog::enterWalksToTheLoginButton()
{
    TempDepot depot;
    MessageRecorder messages;
    LoginDialog login;
    login.show();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    QLineEdit *account = ControlOf<QLineEdit>(&login, AccountEdit);
    QLineEdit *password = ControlOf<QLineEdit>(&login, PasswordEdit);
    account->setFocus();
    QTest::keyClicks(account, QStringLiteral("admin"));
    QTest::keyClick(account, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), password);
    QTest::keyClicks(password, QStringLiteral("admin"));
    QTest::keyClick(password, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), ControlOf(&login, LoginButton));
    QCOMPARE(login.result(), int(QDialog::Rejected));
    QTest::keyClick(ControlOf(&login, LoginButton), Qt::Key_Return);
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(messages.count(), 0);
}

void TestLoginDialog::collapsedPanelIsOutOfReach()
{
    TempDepot depot;
    MessageRecorder messages;
    LoginDialog login;
    login.show();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    QWidget *settings = ControlOf(&login, SettingsButton);
    // FocusControl must succeed, or the key clicks below would go to another widget.
    QVERIFY(FocusControl(settings));

    // Enter and Tab on 参数设置 go round to the account, past the hidden panel.
    QTest::keyClick(settings, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ControlOf(&login, AccountEdit));
    QVERIFY(FocusControl(settings));
    QTest::keyClick(settings, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ControlOf(&login, AccountEdit));

    // Its mnemonics do nothing: Alt+S saves no settings. A mnemonic presses
    // its button a moment later, as a click shown.
    QTest::keyClick(&login, Qt::Key_S, Qt::AltModifier);
    // The 300 ms wait gives a delayed mnemonic press time to act, so a late save would still be
    // counted.
    QTest::qWait(300);
    QCOMPARE(messages.count(), 0);
    // The stored type is still SQLite, so nothing was written to the config.
    QCOMPARE(ConfigFile::Read(ConfigFile::TypeSection, ConfigFile::TypeKey), QStringLiteral("SQLite"));

    // Shown again, the panel is reached by keys and its mnemonics work.
    QTest::keyClick(&login, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!login.IsCollapsed());
    QVERIFY(FocusControl(settings));
    QTest::keyClick(settings, Qt::Key_Return);
    // With the panel shown, Return on the settings button moves focus to AccessRadio, the panel's
    // first control.
    QCOMPARE(QApplication::focusWidget(), ControlOf(&login, AccessRadio));
    QTest::keyClick(&login, Qt::Key_S, Qt::AltModifier);
    // Now Alt+S saves, and QTRY_COMPARE waits for the delayed press to raise the success message.
    QTRY_COMPARE(messages.texts(), QStringList{QStringLiteral("参数修改成功...")});
}

TOVIX_TEST_MAIN(TestLoginDialog)
#include "tst_LoginDialog.moc"
