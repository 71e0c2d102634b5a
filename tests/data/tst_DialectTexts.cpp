/*
 * Checks the per-dialect SQL text helpers with no server: LikePattern and ContainsPattern for
 * values bound to LIKE, LikeCondition for the condition and QuotedIdentifier for names. Rows are
 * generated once for each dialect in AllDialects and named after it. The expected text differs
 * only by whether the dialect reads square brackets as syntax.
 */
#include "SqlIdentifier.h"
#include "SqlLike.h"
#include "TestMain.h"

#include <QTest>

// The few texts that differ between the stores, checked per dialect without
// a server: the LIKE pattern to bind and its condition, and quoted names.

Q_DECLARE_METATYPE(SqlDialect)

namespace {

constexpr SqlDialect AllDialects[] = {SqlDialect::SQLite, SqlDialect::PostgreSQL, SqlDialect::SqlServer,
                                      SqlDialect::Access};

// The switch covers each SqlDialect listed. An out-of-range value falls through to an empty name.
const char *nameOf(SqlDialect dialect)
{
    switch (dialect) {
    case SqlDialect::SQLite: return "SQLite";
    case SqlDialect::PostgreSQL: return "PostgreSQL";
    case SqlDialect::SqlServer: return "SQL Server";
    case SqlDialect::Access: return "Access";
    }
    return "";
}

// SQL Server and Access use brackets both as LIKE character classes and as identifier quotes, so
// this one test picks the expected texts in both data slots.
bool readsBracketClasses(SqlDialect dialect)
{
    return dialect == SqlDialect::SqlServer || dialect == SqlDialect::Access;
}

} // namespace

class TestDialectTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void likePatterns_data();
    void likePatterns();
    void likeConditions_data();
    void likeConditions();
    void quotedIdentifiers_data();
    void quotedIdentifiers();
};

void TestDialectTexts::likePatterns_data()
{
    QTest::addColumn<SqlDialect>("dialect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("contains");
    for (const SqlDialect dialect : AllDialects) {
        // std::ref keeps the lambda returning a reference to the row QTest created, since a plain
        // auto return type would try to copy it. The later << calls then fill that same row.
        const auto row = [dialect](const char *name) {
            return std::ref(QTest::addRow("%s, %s", nameOf(dialect), name) << dialect);
        };
        const bool brackets = readsBracketClasses(dialect);
        row("plain") << "张三" << "张三" << "%张三%";
        // The % and _ characters pass through as wildcards, and ContainsPattern only adds % at
        // each end, so "100%_纯" becomes "%100%_纯%".
        row("wildcards stay wildcards") << "100%_纯" << "100%_纯" << "%100%_纯%";
        // Only the opening bracket is escaped, as the one-character class [[]; a lone ] is
        // ordinary text. For "a[b]c", the bracket dialects bind "a[[]b]c" and the others bind it
        // unchanged.
        row("opening bracket") << "a[b]c" << (brackets ? "a[[]b]c" : "a[b]c") << (brackets ? "%a[[]b]c%" : "%a[b]c%");
        row("class-like text") << "[a-z]" << (brackets ? "[[]a-z]" : "[a-z]") << (brackets ? "%[[]a-z]%" : "%[a-z]%");
        row("backslash and quote") << "a\\'b" << "a\\'b" << "%a\\'b%";
        // An empty text still gives "%%", which matches every value.
        row("empty") << "" << "" << "%%";
    }
}

void TestDialectTexts::likePatterns()
{
    QFETCH(SqlDialect, dialect);
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, contains);
    QCOMPARE(LikePattern(dialect, text), pattern);
    QCOMPARE(ContainsPattern(dialect, text), contains);
}

void TestDialectTexts::likeConditions_data()
{
    QTest::addColumn<SqlDialect>("dialect");
    QTest::addColumn<QString>("condition");
    // Case-blind for Latin letters everywhere: PostgreSQL needs ILIKE, and an
    // empty ESCAPE so that a backslash is no escape.
    QTest::newRow("SQLite") << SqlDialect::SQLite << "KHXM like ?";
    QTest::newRow("PostgreSQL") << SqlDialect::PostgreSQL << "KHXM ILIKE ? ESCAPE ''";
    QTest::newRow("SQL Server") << SqlDialect::SqlServer << "KHXM like ?";
    QTest::newRow("Access") << SqlDialect::Access << "KHXM like ?";
}

void TestDialectTexts::likeConditions()
{
    QFETCH(SqlDialect, dialect);
    QFETCH(QString, condition);
    QCOMPARE(LikeCondition(dialect, QStringLiteral("KHXM")), condition);
}

void TestDialectTexts::quotedIdentifiers_data()
{
    QTest::addColumn<SqlDialect>("dialect");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quoted");
    for (const SqlDialect dialect : AllDialects) {
        const auto row = [dialect](const char *name) {
            return std::ref(QTest::addRow("%s, %s", nameOf(dialect), name) << dialect);
        };
        if (readsBracketClasses(dialect)) {
            row("plain") << "Depot" << "[Depot]";
            // Each closing bracket in the name is doubled, so the whole text stays one identifier:
            // "a]; DROP..." becomes "[a]]; DROP...]".
            row("closing bracket doubled") << "a]; DROP DATABASE x; --" << "[a]]; DROP DATABASE x; --]";
            row("quote and double quote") << "O'Neil \"x\"" << "[O'Neil \"x\"]";
        } else {
            row("plain") << "Depot" << "\"Depot\"";
            row("double quote doubled") << "a\"; DROP TABLE x; --" << "\"a\"\"; DROP TABLE x; --\"";
            // Only the dialect's own closing quote is doubled. Other quote characters pass through
            // untouched.
            row("quote and bracket") << "O'Neil [x]" << "\"O'Neil [x]\"";
        }
        // A character outside the Basic Multilingual Plane is held as a surrogate pair and must
        // come through whole.
        row("Plane-2 Han") << "仓库𠀀" << (readsBracketClasses(dialect) ? "[仓库𠀀]" : "\"仓库𠀀\"");
        // A NUL inside the name is removed, not quoted.
        row("NUL dropped") << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                           << (readsBracketClasses(dialect) ? "[ab]" : "\"ab\"");
    }
}

void TestDialectTexts::quotedIdentifiers()
{
    QFETCH(SqlDialect, dialect);
    QFETCH(QString, name);
    QFETCH(QString, quoted);
    QCOMPARE(QuotedIdentifier(dialect, name), quoted);
}

TOVIX_TEST_MAIN(TestDialectTexts)
#include "tst_DialectTexts.moc"
