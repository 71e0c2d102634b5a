/*
 * Checks that UseChineseLocale gives Qt's own dialogs, message boxes, edit menus and calendars
 * Chinese texts while the C library's number formatting keeps a decimal point. initTestCase
 * installs the language once, and every later test depends on it.
 */
#include "ChineseLocale.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <clocale>

namespace {

// Removes every '&', so "打印(&P)" becomes "打印(P)". Message box texts are compared with their '&'
// kept.
QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

// Runs under LANG=C and LC_ALL=C (see CMakeLists.txt): the program's own
// choice of language must win over the system's.
class TestChineseLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void printDialogSpeaksChinese();
    void messageBoxButtonsSpeakChinese();
    void editMenuAndCalendarSpeakChinese();
};

void TestChineseLocale::initTestCase()
{
    // The test stops here if the translations cannot be loaded, since every later comparison
    // depends on them.
    QVERIFY2(UseChineseLocale(QCoreApplication::instance()),
             "Qt's Chinese translations are missing (qt6-translations-l10n)");
}

void TestChineseLocale::printDialogSpeaksChinese()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    const QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(withoutMnemonic(buttons->button(QDialogButtonBox::Ok)->text()), QStringLiteral("打印(P)"));
    QCOMPARE(withoutMnemonic(buttons->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("取消"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("打印"));
}

void TestChineseLocale::messageBoxButtonsSpeakChinese()
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("提示："), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
    QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
    QMessageBox notice(QMessageBox::Information, QStringLiteral("提示："), QStringLiteral("!"), QMessageBox::Ok);
    QCOMPARE(notice.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
}

void TestChineseLocale::editMenuAndCalendarSpeakChinese()
{
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction *action : menu->actions())
        items << withoutMnemonic(action->text()).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(items.contains(QStringLiteral("复制(C)")), qPrintable(items.join(QLatin1Char('|'))));
    QVERIFY2(items.contains(QStringLiteral("粘贴(P)")), qPrintable(items.join(QLatin1Char('|'))));

    QCalendarWidget calendar;
    QCOMPARE(calendar.locale().monthName(1), QStringLiteral("一月"));
    QCOMPARE(calendar.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("周一"));
    // Amounts are written and read with a point whatever the language.
    QCOMPARE(QString::asprintf("%.2f", 1234.5), QStringLiteral("1234.50"));
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral("."));
}

TOVIX_TEST_MAIN(TestChineseLocale)
#include "tst_ChineseLocale.moc"
