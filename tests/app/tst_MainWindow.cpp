/*
 * Tests the main window, from login to the windows its commands open. The first two tests start
 * the whole program through StartTovix, answering the modal login dialog with a WhenModalShows
 * handler. The rest build a MainWindow directly over a TempDepot database. Those tests check the
 * status bar texts and the menu outline, and that menu items and toolbar buttons open their modal
 * or modeless windows. They also cover the layout after resizing, closing with unsaved waybills,
 * and the cascade of successive dialogs. MessageRecorder stands in for message boxes, recording
 * them and giving queued answers, so each test runs without user input.
 */
#include "AboutBox.h"
#include "AboutBoxForm.h"
#include "CommandTable.h"
#include "CompanyForm.h"
#include "ControlInput.h"
#include "ControlOf.h"
#include "LoginDialog.h"
#include "LoginForm.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "ModalDialog.h"
#include "PictureButton.h"
#include "StartTovix.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "ToolbarStrip.h"
#include "TovixApp.h"
#include "WaybillEntryForm.h"
#include "WaybillEntryWindow.h"
#include "WaybillMaintenanceWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Flattens a menu bar into one string per top-level menu, so a test can compare the whole menu
// structure with a single QCOMPARE.
QStringList menuOutline(QMenuBar *bar)
{
    QStringList outline;
    for (QAction *popup : bar->actions()) {
        QStringList items;
        for (QAction *item : popup->menu()->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->objectName() + QLatin1Char(' ') + item->text());
        outline << popup->text() + QStringLiteral(": ") + items.join(QStringLiteral(" | "));
    }
    return outline;
}

// Gathers every top-level MainWindow. The tests use it to see that login opens exactly one, and
// that none is left once the program ends.
QList<MainWindow *> mainWindows()
{
    QList<MainWindow *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            found << window;
    }
    return found;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cancelledLoginEndsTheProgram();
    void loginOpensTheMainWindow();
    void statusBarNamesCompanyAndUser_data();
    void statusBarNamesCompanyAndUser();
    void hasTheMenuOfEveryCommand();
    void aboutBoxShowsTheProgram();
    void modelessCommandsOpenWindowsOfTheirOwn();
    void maintenanceOpensFromMenuAndToolbar();
    void closingAsksAboutUnsavedWaybills();
    void stripAndPictureFollowTheWindow();
    void toolbarButtonsSendTheirCommands();
    void windowsOpenedOneAfterAnotherCascade();
    void referenceDataOpensItsWindows_data();
    void referenceDataOpensItsWindows();
};

void TestMainWindow::cancelledLoginEndsTheProgram()
{
    TempDepot depot;
    // Rejecting the login dialog stands for the user cancelling. StartTovix must then return 0
    // without ever creating a main window.
    WhenModalShows<LoginDialog>([](LoginDialog *login) { login->reject(); });
    QCOMPARE(StartTovix(), 0);
    QVERIFY(mainWindows().isEmpty());
}

void TestMainWindow::loginOpensTheMainWindow()
{
    TempDepot depot;
    // Adds an account so that logging in as clerk/pw succeeds. Its name 张敏 is what the status bar
    // and m_CurrentUser must show afterwards.
    QVERIFY(depot.execute({QStringLiteral("INSERT INTO TX_Admin(YHZH,YHMM,YHMC) VALUES('clerk','pw','张敏')")}));
    WhenModalShows<LoginDialog>([](LoginDialog *login) {
        ControlOf<QLineEdit>(login, LoginForm::AccountEdit)->setText(QStringLiteral("clerk"));
        ControlOf<QLineEdit>(login, LoginForm::PasswordEdit)->setText(QStringLiteral("pw"));
        ControlOf<QPushButton>(login, LoginForm::LoginButton)->click();
    });
    QString title;
    bool maximised = false;
    QString user;
    // StartTovix runs its own event loop and returns only when it ends, so the running window is
    // inspected from a timer 100 ms in. The lambda records what it sees, triggers Exit and quits
    // even when no single window was found, so the test cannot hang.
    QTimer::singleShot(100, [&] {
        const QList<MainWindow *> windows = mainWindows();
        // With no window or several windows, title and user stay empty and maximised stays false,
        // so the comparisons after StartTovix fail.
        if (windows.size() == 1) {
            title = windows.first()->windowTitle();
            maximised = windows.first()->windowState().testFlag(Qt::WindowMaximized);
            user = windows.first()->findChild<QLabel *>(QStringLiteral("statusUser"))->text();
            ControlOf<QAction>(windows.first(), MenuId::Exit)->trigger();
        }
        QApplication::quit();
    });
    QCOMPARE(StartTovix(), 0);
    QCOMPARE(title, QStringLiteral("澄衡物流管理系统 Ver3.0"));
    QVERIFY(maximised);
    QCOMPARE(user, QStringLiteral("当前用户：张敏"));
    QCOMPARE(TheApp().m_CurrentUser, QStringLiteral("张敏"));
    QVERIFY(mainWindows().isEmpty());
}

void TestMainWindow::statusBarNamesCompanyAndUser_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("corp");
    QTest::addColumn<QString>("user");
    // Each row gives the store backend, SQL run on the fresh depot, the expected company label and
    // the expected user label. Empty statements keep the depot's starting data: company 示范物流货运部,
    // user 管理员 for account admin.
    QTest::newRow("first data") << QStringLiteral("SQLite") << QStringList() << QStringLiteral("示范物流货运部")
                                << QStringLiteral("当前用户：管理员");
    QTest::newRow("first data, PostgreSQL") << QStringLiteral("PostgreSQL") << QStringList()
                                            << QStringLiteral("示范物流货运部") << QStringLiteral("当前用户：管理员");
    // The extra account named 别人 must not leak into the label. LoadStatus("admin") must pick the
    // name of the given account only.
    QTest::newRow("the account's own name")
        << QStringLiteral("SQLite")
        << QStringList{QStringLiteral("UPDATE TX_Corp SET GSMC='顺达货运'"),
                       QStringLiteral("INSERT INTO TX_Admin(YHZH,YHMM,YHMC) VALUES('other','x','别人')"),
                       QStringLiteral("UPDATE TX_Admin SET YHMC='李娜' WHERE YHZH='admin'")}
        << QStringLiteral("顺达货运") << QStringLiteral("当前用户：李娜");
    // With both tables empty the company label is empty, and the user label keeps only its prefix,
    // without raising any message.
    QTest::newRow("empty company and user")
        << QStringLiteral("SQLite")
        << QStringList{QStringLiteral("DELETE FROM TX_Corp"), QStringLiteral("DELETE FROM TX_Admin")} << QString()
        << QStringLiteral("当前用户：");
}

void TestMainWindow::statusBarNamesCompanyAndUser()
{
    QFETCH(QString, store);
    QFETCH(QStringList, statements);
    QFETCH(QString, corp);
    QFETCH(QString, user);
    TOVIX_OPEN_DEPOT(depot, store);
    // The statements run before MainWindow is built, so LoadStatus reads the changed data.
    QVERIFY(depot.execute(SqlStatements(statements.cbegin(), statements.cend())));
    // Records each message box instead of showing it. Loading the status must raise none, even
    // over empty tables.
    MessageRecorder messages;
    MainWindow window;
    window.LoadStatus(QStringLiteral("admin"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("statusCorp"))->text(), corp);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("statusUser"))->text(), user);
    QCOMPARE(TheApp().m_CorpName, corp);
    QCOMPARE(messages.count(), 0);

    // A name saved in 公司资料 shows at once.
    WhenModalShows<QDialog>([](QDialog *dialog) {
        // The handler fills the company form and saves. It then rejects the dialog so trigger()
        // returns; the save must still count, as the single success message checked below shows.
        SetFieldText(dialog, CompanyForm::NameEdit, QStringLiteral("新名货运"));
        SetFieldText(dialog, CompanyForm::PhoneEdit, QStringLiteral("1"));
        SetFieldText(dialog, CompanyForm::AddressEdit, QStringLiteral("路"));
        QTest::mouseClick(ControlOf<QPushButton>(dialog, CompanyForm::SaveButton), Qt::LeftButton);
        dialog->reject();
    });
    ControlOf<QAction>(&window, MenuId::Company)->trigger();
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("statusCorp"))->text(), QStringLiteral("新名货运"));
    QCOMPARE(TheApp().m_CorpName, QStringLiteral("新名货运"));
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("数据修改成功!")});

    // The parts end at 250 and 600 pixels from the window's left edge.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Maps the label's right edge (x = its width) into window coordinates, so the check does not
    // depend on how the labels are nested.
    const auto rightEdge = [&window](const char *part) {
        const QLabel *label = window.findChild<QLabel *>(QString::fromLatin1(part));
        return label->mapTo(&window, QPoint(label->width(), 0)).x();
    };
    // QTRY_COMPARE waits for the layout that follows show(). After the resize to 1100 both edges
    // must stay put, so the parts keep fixed widths rather than stretching.
    QTRY_COMPARE(rightEdge("statusCorp"), 250);
    QTRY_COMPARE(rightEdge("statusUser"), 600);
    window.resize(1100, 700);
    QTRY_COMPARE(rightEdge("statusUser"), 600);
    QCOMPARE(rightEdge("statusCorp"), 250);
}

void TestMainWindow::hasTheMenuOfEveryCommand()
{
    TempDepot depot;
    MainWindow window;
    // Each entry is a menu title followed by "id text" per item, with "-" for a separator and " |
    // " between items.
    const QStringList expected{
        QStringLiteral("系统维护(&S): 32820 数据备份(&B) | 32821 数据恢复(&R) | 32850 套打设置(&A) | - | 32822 退出系统(&Q)"),
        QStringLiteral("基础数据(&B): 32798 发往地点(&D) | 32834 规格名称(&N) | 32835 付款方式(&P) | "
                       "32842 取货状态(&T) | 32836 公司资料(&C) | - | 32837 用户管理(&U) | 32800 客户资料(&G)"),
        QStringLiteral("开单管理(&R): 32784 销售开票(&P) | 32795 货物清单(&O) | - | 32806 单据维护(&M) | "
                       "32839 提货管理(&T)"),
        QStringLiteral("软件帮助(&H): 32818 关于澄衡物流(&A)"),
    };
    QCOMPARE(menuOutline(window.menuBar()), expected);
    // These three commands are enabled on a freshly built window, before any LoadStatus or login.
    QVERIFY(ControlOf<QAction>(&window, MenuId::About)->isEnabled());
    QVERIFY(ControlOf<QAction>(&window, MenuId::Exit)->isEnabled());
    QVERIFY(ControlOf<QAction>(&window, MenuId::FormAlignment)->isEnabled());
}

void TestMainWindow::aboutBoxShowsTheProgram()
{
    TempDepot depot;
    MainWindow window;
    bool shown = false;
    // Checks the title, a label naming the program and version, and a non-null picture, then
    // closes through the Close button. shown stays false if the box never appears.
    WhenModalShows<AboutBox>([&](AboutBox *about) {
        shown = about->windowTitle() == QStringLiteral("关于澄衡物流管理软件");
        QStringList texts;
        for (QLabel *label : about->findChildren<QLabel *>())
            texts << label->text();
        shown = shown && texts.contains(QStringLiteral("澄衡物流管理系统，3.0版"));
        shown = shown && !ControlOf<QLabel>(about, AboutBoxForm::Picture)->pixmap().isNull();
        ControlOf<QPushButton>(about, AboutBoxForm::CloseButton)->click();
    });
    ControlOf<QAction>(&window, MenuId::About)->trigger();
    QVERIFY(shown);
    // Once closed, the about box must no longer be a child of the window.
    QVERIFY(window.findChildren<AboutBox *>().isEmpty());
}

void TestMainWindow::modelessCommandsOpenWindowsOfTheirOwn()
{
    TempDepot depot;
    MainWindow window;
    window.show();
    QAction *waybill = ControlOf<QAction>(&window, MenuId::WaybillEntry);
    QVERIFY(waybill->isEnabled());
    // Triggering twice must create a second window rather than raise the first. Distinct
    // NumberEdit controls prove the two are separate forms.
    waybill->trigger();
    waybill->trigger();
    QList<WaybillEntryWindow *> opened = window.findChildren<WaybillEntryWindow *>();
    QCOMPARE(opened.size(), 2);
    for (WaybillEntryWindow *entry : opened) {
        QVERIFY(entry->isVisible());
        QVERIFY(!entry->isModal());
    }
    QVERIFY(ControlOf(opened.at(0), WaybillEntryForm::NumberEdit) != ControlOf(opened.at(1), WaybillEntryForm::NumberEdit));

    // A closed window is freed; the other stays.
    QPointer<WaybillEntryWindow> closed = opened.at(0);
    QVERIFY(closed->close());
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(window.findChildren<WaybillEntryWindow *>().size(), 1);
}

void TestMainWindow::maintenanceOpensFromMenuAndToolbar()
{
    TempDepot depot;
    MainWindow window;
    window.show();
    QAction *menuItem = ControlOf<QAction>(&window, MenuId::WaybillMaintenance);
    // The toolbar buttons are PictureButtons inside the central widget, looked up by ToolbarId.
    // One menu trigger plus one click must give two maintenance windows, so both reach the same
    // command.
    auto *button = ControlOf<PictureButton>(window.centralWidget(), ToolbarId::WaybillMaintenance);
    QVERIFY(menuItem->isEnabled());
    QVERIFY(button->isEnabled());
    menuItem->trigger();
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<WaybillMaintenanceWindow *> opened = window.findChildren<WaybillMaintenanceWindow *>();
    QCOMPARE(opened.size(), 2);
    for (WaybillMaintenanceWindow *maintenance : opened) {
        QVERIFY(maintenance->isVisible());
        QVERIFY(!maintenance->isModal());
    }
}

void TestMainWindow::closingAsksAboutUnsavedWaybills()
{
    TempDepot depot;
    MainWindow window;
    window.show();
    ControlOf<QAction>(&window, MenuId::WaybillEntry)->trigger();
    QPointer<WaybillEntryWindow> entry = window.findChild<WaybillEntryWindow *>();
    QVERIFY(entry);
    // A receiver plus Add leaves the entry window holding a waybill that closing must ask about.
    SetBoxText(entry, WaybillEntryForm::ReceiverBox, QStringLiteral("张收"));
    ControlOf<QPushButton>(entry, WaybillEntryForm::AddButton)->click();

    // Answering No must refuse the close after exactly one Yes/No question whose default is No.
    // Both the main window and the entry window stay open.
    MessageRecorder messages(MessageAnswer::No);
    QVERIFY(!window.close());
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().buttons, MessageButtons::YesNoDefaultNo);
    QVERIFY(window.isVisible());
    QVERIFY(entry && entry->isVisible());

    // With Yes queued, the same close now goes ahead.
    messages.queueAnswer(MessageAnswer::Yes);
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

void TestMainWindow::stripAndPictureFollowTheWindow()
{
    TempDepot depot;
    MainWindow window;
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *client = window.centralWidget();
    QWidget *strip = ControlOf(client, ToolbarStripId::StripFrame);
    QWidget *picture = ControlOf(client, ToolbarStripId::Background);
    QWidget *button = ControlOf(client, ToolbarId::Backup);
    const QRect stripBefore = strip->geometry();
    const QRect pictureBefore = picture->geometry();
    const QRect buttonBefore = button->geometry();
    const QSize clientBefore = client->size();

    // The sizes are both larger and smaller than the start. At 500×300 the client can shrink below
    // the picture, so its expected size is clamped at zero by expandedTo. The strip only widens by
    // dx, the picture keeps its corner and grows by dx and dy, and the buttons never move.
    for (const QSize &size : {QSize(1400, 900), QSize(500, 300), QSize(1100, 700)}) {
        window.resize(size);
        // Waits until the resize reaches the central widget before measuring.
        QTRY_VERIFY(client->size() != clientBefore);
        const int dx = client->width() - clientBefore.width();
        const int dy = client->height() - clientBefore.height();
        QCOMPARE(strip->geometry(), stripBefore.adjusted(0, 0, dx, 0));
        QCOMPARE(picture->geometry().topLeft(), pictureBefore.topLeft());
        QCOMPARE(picture->size(), (pictureBefore.size() + QSize(dx, dy)).expandedTo(QSize(0, 0)));
        QCOMPARE(button->geometry(), buttonBefore);
    }
    // The status bar must reach the window's bottom edge after the last resize.
    QCOMPARE(window.statusBar()->geometry().bottom(), window.rect().bottom());
}

void TestMainWindow::toolbarButtonsSendTheirCommands()
{
    TempDepot depot;
    MainWindow window;
    window.show();
    QWidget *client = window.centralWidget();
    // All seven toolbar buttons are 42×42 with a pointing-hand cursor, while the client area
    // itself keeps the arrow.
    for (const int id : {ToolbarId::WaybillEntry, ToolbarId::GoodsList, ToolbarId::WaybillMaintenance, ToolbarId::Pickup,
                         ToolbarId::GoodsNames, ToolbarId::PayMethods, ToolbarId::Backup}) {
        auto *button = ControlOf<PictureButton>(client, id);
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(42, 42));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(client->cursor().shape(), Qt::ArrowCursor);

    auto *waybill = ControlOf<PictureButton>(client, ToolbarId::WaybillEntry);
    QVERIFY(waybill->isEnabled());
    QTest::mouseClick(waybill, Qt::LeftButton);
    QTest::mouseClick(waybill, Qt::LeftButton);
    const QList<WaybillEntryWindow *> opened = window.findChildren<WaybillEntryWindow *>();
    QCOMPARE(opened.size(), 2);
    QVERIFY(!opened.first()->isModal());
}

void TestMainWindow::windowsOpenedOneAfterAnotherCascade()
{
    TempDepot depot;
    MainWindow window;
    window.show();
    auto *backup = ControlOf<PictureButton>(window.centralWidget(), ToolbarId::Backup);
    const QRect screen = window.screen()->availableGeometry();
    QList<QPoint> places;
    // Each Backup click opens one more dialog. The loop stops once a dialog after the second lands
    // at the screen's top-left, or after 40 clicks, so a cascade that never wraps cannot loop
    // forever.
    for (int opened = 0; opened < 40 && (places.size() < 2 || places.last() != screen.topLeft()); ++opened) {
        QTest::mouseClick(backup, Qt::LeftButton);
        QDialog *newest = window.findChildren<QDialog *>().constLast();
        QVERIFY(newest->isVisible());
        // The message gives the index of the dialog that fell outside the available screen area.
        QVERIFY2(screen.contains(newest->geometry()), qPrintable(QString::number(places.size())));
        places << newest->pos();
    }
    // Each lies a title bar lower and further right than the one before,
    // until the next would leave the screen: that one starts again at the top.
    QVERIFY2(places.size() > 3, qPrintable(QString::number(places.size())));
    // The first step sets the pattern. It must be equal in x and y and above 10 pixels, e.g. (30,
    // 30); every later step must match it. The loop skips the last pair, which is the wrap back to
    // the top-left.
    const QPoint step = places.at(1) - places.at(0);
    QVERIFY(step.x() > 10 && step.x() == step.y());
    for (int i = 1; i + 1 < places.size(); ++i)
        QCOMPARE(places.at(i) - places.at(i - 1), step);
    QCOMPARE(places.last(), screen.topLeft());
}

void TestMainWindow::referenceDataOpensItsWindows_data()
{
    // A menuItem of 0 means the row is driven by its toolbar button instead.
    QTest::addColumn<int>("menuItem");
    QTest::addColumn<int>("toolbarButton");
    QTest::addColumn<QString>("title");
    QTest::newRow("发往地点") << int(MenuId::Destinations) << 0 << QStringLiteral("发往地点");
    QTest::newRow("规格名称") << int(MenuId::GoodsNames) << 0 << QStringLiteral("规格名称");
    QTest::newRow("付款方式") << int(MenuId::PayMethods) << 0 << QStringLiteral("付款方式");
    QTest::newRow("取货状态") << int(MenuId::PickupStates) << 0 << QStringLiteral("取货状态");
    QTest::newRow("公司资料") << int(MenuId::Company) << 0 << QStringLiteral("公司资料");
    QTest::newRow("用户管理") << int(MenuId::Accounts) << 0 << QStringLiteral("用户管理");
    QTest::newRow("客户资料") << int(MenuId::Customers) << 0 << QStringLiteral("客户资料");
    QTest::newRow("button 规格名称") << 0 << int(ToolbarId::GoodsNames) << QStringLiteral("规格名称");
    QTest::newRow("button 付款方式") << 0 << int(ToolbarId::PayMethods) << QStringLiteral("付款方式");
}

void TestMainWindow::referenceDataOpensItsWindows()
{
    QFETCH(int, menuItem);
    QFETCH(int, toolbarButton);
    QFETCH(QString, title);
    TempDepot depot;
    MainWindow window;
    window.show();
    QString shown;
    // Records the title of the modal dialog shown and rejects it, so trigger or click returns.
    // shown stays empty if no dialog appears, failing the comparison.
    WhenModalShows<QDialog>([&shown](QDialog *dialog) {
        shown = dialog->windowTitle();
        dialog->reject();
    });
    if (menuItem != 0) {
        QAction *item = ControlOf<QAction>(&window, menuItem);
        QVERIFY(item->isEnabled());
        item->trigger();
    } else {
        auto *button = ControlOf<PictureButton>(window.centralWidget(), toolbarButton);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(shown, title);
}

TOVIX_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
