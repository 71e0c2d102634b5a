/*
 * Drives the CLogin dialog through its controls, found by numeric id, and checks what a login
 * attempt does. A data table of store type, account, password, expected message and icon drives
 * checksTheAccount. The other tests cover a missing database file, the settings panel that button
 * 1032 folds and unfolds, and how Enter moves focus from the account field to the login button.
 * Each test makes its own depot before it builds the dialog, and builds a MessageRecorder before
 * any click so that it can compare the messages raised.
 */
#include "ControlOf.h"
#include "Login.h"
#include "MessageRecorder.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Shared by the data rows: the text for a blank field and the text for a failed account check.
const QString EmptyFields = QStringLiteral("用户名或密码不能为空...");
const QString WrongLogin = QStringLiteral("用户名或密码错误...");


} // namespace

class TestLogin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksTheAccount_data();
    void checksTheAccount();
    void unreachableDatabaseKeepsTheDialog();
    void startsWithThePanelHidden();
    void enterWalksToTheLoginButton();
};

void TestLogin::checksTheAccount_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");

    // Icon value for rows that expect no message; the success branch returns before the icon is
    // compared.
    const int none = -1;
    const int info = int(MessageIcon::Information);
    const int error = int(MessageIcon::Error);
    // A row with an empty expected message takes the success branch of checksTheAccount, so both
    // stores must accept admin/admin.
    QTest::newRow("right password") << QString("SQLite") << QString("admin") << QString("admin") << QString() << none;
    QTest::newRow("right password, PostgreSQL") << QString("PostgreSQL") << QString("admin") << QString("admin") << QString() << none;
    QTest::newRow("wrong password") << QString("SQLite") << QString("admin") << QString("Admin") << WrongLogin << error;
    QTest::newRow("unknown account") << QString("SQLite") << QString("nobody") << QString("admin") << WrongLogin << error;
    // Blank fields give an Information icon, while a failed check gives Error.
    QTest::newRow("empty account") << QString("SQLite") << QString("") << QString("admin") << EmptyFields << info;
    QTest::newRow("empty password") << QString("SQLite") << QString("admin") << QString("") << EmptyFields << info;
    // Quote characters must be taken as plain text, so each quote row gets the same wrong-login
    // message as any bad password, on SQLite and on PostgreSQL.
    QTest::newRow("quote in password") << QString("SQLite") << QString("admin") << QString("' or '1'='1") << WrongLogin << error;
    QTest::newRow("quote in account") << QString("SQLite") << QString("' or 1=1 --") << QString("x") << WrongLogin << error;
    QTest::newRow("quote in password, PostgreSQL") << QString("PostgreSQL") << QString("admin") << QString("' or '1'='1") << WrongLogin << error;
}

void TestLogin::checksTheAccount()
{
    QFETCH(QString, store);
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(int, icon);
    // Opens a depot of the row's store type for the length of this test.
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    CLogin login;
    login.show();
    ControlOf<QLineEdit>(&login, 1100)->setText(account);
    ControlOf<QLineEdit>(&login, 1101)->setText(password);
    // Control 1 is the login button; ids 1100 and 1101 are the account and password fields.
    QTest::mouseClick(ControlOf<QPushButton>(&login, 1), Qt::LeftButton);

    // An empty expected message means success: no message, Accepted, and the typed account kept.
    if (message.isEmpty()) {
        QCOMPARE(messages.count(), 0);
        QCOMPARE(login.result(), int(QDialog::Accepted));
        QCOMPARE(login.m_LoginAccount, account);
        return;
    }
    // On failure the dialog stays open and Rejected, keeps no account, and raises exactly the one
    // expected message.
    QVERIFY(login.isVisible());
    QCOMPARE(login.result(), int(QDialog::Rejected));
    QVERIFY(login.m_LoginAccount.isEmpty());
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QCOMPARE(int(messages.last().icon), icon);
}

void TestLogin::unreachableDatabaseKeepsTheDialog()
{
    TempDepot depot;
    // Moves the database file out of the way so the login cannot open it; QVERIFY makes the test
    // fail outright if the rename fails.
    QVERIFY(QFile::rename(QStringLiteral("Data/Tovix.db"), QStringLiteral("Data/Moved.db")));
    MessageRecorder messages;
    CLogin login;
    login.show();
    ControlOf<QLineEdit>(&login, 1100)->setText(QStringLiteral("admin"));
    ControlOf<QLineEdit>(&login, 1101)->setText(QStringLiteral("admin"));
    QTest::mouseClick(ControlOf<QPushButton>(&login, 1), Qt::LeftButton);
    QVERIFY(login.isVisible());
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("SQLite 数据库配置错误，请联系开发商！")});
}

void TestLogin::startsWithThePanelHidden()
{
    TempDepot depot;
    CLogin login;
    login.show();
    QVERIFY(login.IsCollapsed());
    QWidget *line = ControlOf(&login, 1099);
    // QRect::bottom() is top + height - 1, so +1 gives the line's lower edge; a line at y 120 and
    // 2 high has bottom 121, so the collapsed dialog must be 122 high.
    QCOMPARE(login.height(), line->geometry().bottom() + 1);
    // Control 1037 starts at or below the dialog's lower edge, so it is out of sight while
    // collapsed.
    QVERIFY(ControlOf(&login, 1037)->y() >= login.height());

    // Button 1032 toggles the panel: the first click shows control 1037 inside the dialog, and the
    // second restores the collapsed height.
    QTest::mouseClick(ControlOf<QPushButton>(&login, 1032), Qt::LeftButton);
    QVERIFY(!login.IsCollapsed());
    QVERIFY(ControlOf(&login, 1037)->geometry().bottom() < login.height());
    QTest::mouseClick(ControlOf<QPushButton>(&login, 1032), Qt::LeftButton);
    QVERIFY(login.IsCollapsed());
    QCOMPARE(login.height(), line->geometry().bottom() + 1);
}

void TestLogin::enterWalksToTheLoginButton()
{
    TempDepot depot;
    MessageRecorder messages;
    CLogin login;
    login.show();
    // The window must be active, or the key clicks and focus changes below would not land.
    QVERIFY(QTest::qWaitForWindowActive(&login));
    QLineEdit *account = ControlOf<QLineEdit>(&login, 1100);
    QLineEdit *password = ControlOf<QLineEdit>(&login, 1101);
    account->setFocus();
    QTest::keyClicks(account, QStringLiteral("admin"));
    // Return in the account field only moves focus to the password field.
    QTest::keyClick(account, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), password);
    QTest::keyClicks(password, QStringLiteral("admin"));
    // The keypad Enter in the password field also just moves focus on; the result is still
    // Rejected.
    QTest::keyClick(password, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), ControlOf(&login, 1));
    QCOMPARE(login.result(), int(QDialog::Rejected));
    // Only Return on the login button itself accepts the dialog.
    QTest::keyClick(ControlOf(&login, 1), Qt::Key_Return);
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestLogin)
#include "tst_Login.moc"
