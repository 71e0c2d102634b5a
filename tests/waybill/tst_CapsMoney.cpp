/*
 * Checks how CapsMoney spells an amount string in Chinese capital numerals. The data rows fix the
 * output for separators, stray characters, signs, rounding at the third decimal, inner zeros, and
 * units up to 亿亿. A second test compares rounding with cutting.
 */
#include "CapsMoney.h"
#include "TestMain.h"

#include <QTest>

class TestCapsMoney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsAmounts_data();
    void convertsAmounts();
    void roundsOnlyWhenAsked_data();
    void roundsOnlyWhenAsked();
    void convertsAgainOnEachCall();
};

void TestCapsMoney::convertsAmounts_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("capitals");

    const auto row = [](const char *amount, const char *capitals) {
        QTest::newRow(amount) << QString::fromUtf8(amount) << QString::fromUtf8(capitals);
    };
    row("123.45", "壹佰贰拾叁圆肆角伍分");
    row("100", "壹佰圆整");
    row("100.0", "壹佰圆整");
    row("100.00", "壹佰圆整");
    // A written decimal part is spelt digit by digit, while whole amounts end in 整. So 100.5 ends
    // in 伍角, but 100.50 adds 零分.
    row("100.5", "壹佰圆伍角");
    row("100.50", "壹佰圆伍角零分");
    row("100.05", "壹佰圆零角伍分");
    row("1010.10", "壹仟零壹拾圆壹角零分");
    row("0.50", "伍角零分");
    row("0.05", "零角伍分");
    row("0.00", "零角零分");
    // Plain zero, and text with no digits at all, both give the single character 零.
    row("0", "零");
    row("", "零");
    row("abc", "零");
    row(".", "零");
    row("10", "壹拾圆整");
    row("12.", "壹拾贰圆整");
    // Zeros inside a group of four are said once as 零. So 100001 reads as 壹拾萬零壹, and 1001000 has
    // no 零 between 萬 and 壹仟.
    row("100000", "壹拾萬圆整");
    row("100001", "壹拾萬零壹圆整");
    row("1001000", "壹佰萬壹仟圆整");
    row("10000100", "壹仟萬零壹佰圆整");
    row("10010000", "壹仟零壹萬圆整");
    row("100000000", "壹亿圆整");
    row("100000001", "壹亿零壹圆整");
    row("1000000000000", "壹萬亿圆整");
    row("-5", "伍圆整");
    row("12.345", "壹拾贰圆叁角伍分");
    row("12.344", "壹拾贰圆叁角肆分");
    // Rounding at the third decimal carries into the whole part: 9.995 becomes 10.00 and reads as
    // 壹拾圆整.
    row("9.995", "壹拾圆整");
    row("0.995", "壹圆整");
    // A second point ends the amount, so 1.2.3 is read as 1.2.
    row("1.2.3", "壹圆贰角");
    // Beyond the form's own examples.
    row("1,234.56", "壹仟贰佰叁拾肆圆伍角陆分");
    // The yuan signs are skipped here, just as the comma is in the row above.
    row("¥88元", "捌拾捌圆整");
    row("007.10", "柒圆壹角零分");
    row("1001", "壹仟零壹圆整");
    row("1100", "壹仟壹佰圆整");
    row("99999.995", "壹拾萬圆整");
    row(".5", "伍角");
    row("2000000000.01", "贰拾亿圆零角壹分");
    row("100010001", "壹亿零壹萬零壹圆整");
    row("123456789012", "壹仟贰佰叁拾肆亿伍仟陆佰柒拾捌萬玖仟零壹拾贰圆整");
    // Past 亿 the units stack: 10^16 reads as 壹亿亿, and 10^20 reads as 壹萬亿亿.
    row("10000000000000000", "壹亿亿圆整");
    row("100000000000000000000", "壹萬亿亿圆整");
    row("50000000000000001.5", "伍亿亿零壹圆伍角");
}

void TestCapsMoney::convertsAmounts()
{
    QFETCH(QString, amount);
    QFETCH(QString, capitals);
    CapsMoney money(amount, true);
    QCOMPARE(money.Convert(), capitals);
}

void TestCapsMoney::roundsOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("capitals");

    QTest::newRow("12.345 rounded") << "12.345" << true << "12.35" << QStringLiteral("壹拾贰圆叁角伍分");
    QTest::newRow("12.345 cut") << "12.345" << false << "12.34" << QStringLiteral("壹拾贰圆叁角肆分");
    QTest::newRow("9.999 cut") << "9.999" << false << "9.99" << QStringLiteral("玖圆玖角玖分");
    QTest::newRow("9.999 rounded") << "9.999" << true << "10.00" << QStringLiteral("壹拾圆整");
    QTest::newRow("0.995 leading zero goes first") << "0.995" << true << "1.00" << QStringLiteral("壹圆整");
    // Only the third decimal decides the rounding: 1.2349 stays at 1.23 because that digit is 4.
    QTest::newRow("only the third decimal counts") << "1.2349" << true << "1.23" << QStringLiteral("壹圆贰角叁分");
    QTest::newRow("second point ends the amount") << "3.4.56" << true << "3.4" << QStringLiteral("叁圆肆角");
}

void TestCapsMoney::roundsOnlyWhenAsked()
{
    QFETCH(QString, amount);
    QFETCH(bool, round);
    QFETCH(QString, normalised);
    QFETCH(QString, capitals);
    CapsMoney money(amount, round);
    QCOMPARE(money.AmountText(), normalised);
    QVERIFY(money.IsValid());
    QCOMPARE(money.Convert(), capitals);
}

void TestCapsMoney::convertsAgainOnEachCall()
{
    // A second Convert must give the same text, so converting leaves the stored amount as it was.
    CapsMoney money(QStringLiteral("20.50"), true);
    const QString first = money.Convert();
    QCOMPARE(money.Convert(), first);
    QCOMPARE(first, QStringLiteral("贰拾圆伍角零分"));
}

TOVIX_TEST_MAIN(TestCapsMoney)
#include "tst_CapsMoney.moc"
