/*
 * Tests ScramblePassword and UnscramblePassword as a pair. It uses fixed plain and scrambled pairs
 * under PasswordScrambleKey, round trips under other keys, and scrambled text whose last character
 * has no partner. Each fixed row is checked in both directions. Every scrambled character must
 * fall between 'L' and 'e' whatever the key.
 */
#include "PasswordScrambler.h"
#include "TestMain.h"

#include <QTest>

class TestPasswordScrambler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scramblesKnownPasswords_data();
    void scramblesKnownPasswords();
    void roundTripsAnyText_data();
    void roundTripsAnyText();
    void unscrambleDropsUnpairedLastCharacter();
};

void TestPasswordScrambler::scramblesKnownPasswords_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("scrambled");
    // Empty text scrambles to empty text and back.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("sa") << QStringLiteral("sa") << QStringLiteral("PbU_");
    QTest::newRow("digits") << QStringLiteral("123456") << QStringLiteral("NTL]OaQXNOMO");
    QTest::newRow("GBK text") << QStringLiteral("密码12") << QStringLiteral("SdTPP]SNUXSS");
}

void TestPasswordScrambler::scramblesKnownPasswords()
{
    QFETCH(QString, plain);
    QFETCH(QString, scrambled);
    // Checking both directions shows that unscrambling undoes scrambling for each fixed row.
    QCOMPARE(ScramblePassword(plain, PasswordScrambleKey), scrambled);
    QCOMPARE(UnscramblePassword(scrambled, PasswordScrambleKey), plain);
}

void TestPasswordScrambler::roundTripsAnyText_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("key");
    // A quote and surrounding blanks must survive. Keys 0 and 65535 are the two ends of the
    // quint16 range.
    QTest::newRow("quote and blanks") << QStringLiteral(" it's a pass ") << 3407;
    // Eight repeats of mixed ASCII and Chinese text exercise a long input.
    QTest::newRow("long mixed") << QStringLiteral("仓库Ab9!@#$%^&*()_+中文密码").repeated(8) << 3407;
    QTest::newRow("other key") << QStringLiteral("sa") << 0;
    QTest::newRow("all-ones key") << QStringLiteral("物流") << 65535;
}

void TestPasswordScrambler::roundTripsAnyText()
{
    QFETCH(QString, plain);
    QFETCH(int, key);
    const QString scrambled = ScramblePassword(plain, quint16(key));
    // Checked for every scrambled character, not just the first.
    for (const QChar c : scrambled)
        QVERIFY2(c >= QLatin1Char('L') && c <= QLatin1Char('e'), qPrintable(scrambled));
    QCOMPARE(UnscramblePassword(scrambled, quint16(key)), plain);
}

void TestPasswordScrambler::unscrambleDropsUnpairedLastCharacter()
{
    // A trailing unpaired character is ignored: "PbU_X" gives the same "sa" as "PbU_", and a
    // single character gives empty text.
    QCOMPARE(UnscramblePassword(QStringLiteral("PbU_X"), PasswordScrambleKey), QStringLiteral("sa"));
    QCOMPARE(UnscramblePassword(QStringLiteral("P"), PasswordScrambleKey), QString());
}

TOVIX_TEST_MAIN(TestPasswordScrambler)
#include "tst_PasswordScrambler.moc"
