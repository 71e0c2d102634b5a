#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Each test program runs every test class registered in its sources.
using TestFactory = std::function<std::unique_ptr<QObject>()>;
bool RegisterTest(TestFactory factory);

#define TOVIX_REGISTER_TEST(Class)                                                                 \
    static const bool registered##Class = RegisterTest([] { return std::make_unique<Class>(); })
