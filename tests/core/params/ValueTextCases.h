#pragma once
#include <QString>
#include <gtest/gtest.h>

#include <initializer_list>

// One row of a value-text table: the function, its raw value and the exact text it must give.
struct ValueTextCase
{
    const char *function;
    QString (*fn)(qint64);
    qint64 n;
    const char *text;   // UTF-8
};

#define VT(f, n, text) ValueTextCase{#f, &Vyx_Labels_Module::f, (n), (text)}

inline void expectTexts(std::initializer_list<ValueTextCase> cases)
{
    for (const ValueTextCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.function << "(" << c.n << ")");
        EXPECT_EQ(c.fn(c.n).toStdString(), std::string(c.text));
    }
}
