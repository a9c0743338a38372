#include "base/diagnostics.h"

#include <QStringList>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace velmor;

TEST(Diagnostics, GuardedReportsTheOperationAndCarriesOn)
{
    QStringList chat;
    const DiagnosticSink sink = [&](const QString& line) { chat << line; };
    EXPECT_TRUE(guarded(sink, "initKyoku_p", [] {}));
    EXPECT_FALSE(guarded(sink, "initKyoku_p", [] { throw std::runtime_error("x"); }));
    EXPECT_FALSE(guarded(sink, "sute_p", [] { throw 3; }));
    EXPECT_EQ(chat, QStringList({"error initKyoku_p", "error sute_p"}));
    EXPECT_EQ(error_line("preprocess_p=", "12%a"), QString("error preprocess_p=12%a"));
    EXPECT_FALSE(guarded(DiagnosticSink{}, "x", [] { throw 1; }));
}
