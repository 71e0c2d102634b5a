/*
 * Runs every test class registered through RegisterTest on one shared QApplication, and exits with
 * 1 if any of them fails.
 */
#include "TestRegistry.h"

#include <QApplication>
#include <QList>
#include <QTest>

namespace {

QList<TestFactory> &registry()
{
    // This is built on its first call, so registrations made while other files run their static
    // initialisers find it ready.
    static QList<TestFactory> factories;
    return factories;
}

} // namespace

bool RegisterTest(TestFactory factory)
{
    registry() << std::move(factory);
    return true;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int failed = 0;
    for (const TestFactory &factory : registry()) {
        const std::unique_ptr<QObject> test = factory();
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
