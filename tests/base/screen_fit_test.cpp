#include "base/screen_fit.h"

#include <gtest/gtest.h>

using namespace velmor;

TEST(ScreenFit, WindowsAreMovedInAndShrunkOnlyWhereTheyMust)
{
    const QRect laptop(0, 0, 1366, 740); // 1366 × 768 less a 28-pixel panel
    const QMargins title(0, 30, 0, 0);
    const QMargins frame(4, 30, 4, 4);
    struct Case {
        const char* what;
        QRect wanted;
        QRect available;
        QMargins frame;
        QRect fitted;
    };
    const Case cases[] = {
        {"fits: kept", {100, 100, 400, 300}, laptop, frame, {100, 100, 400, 300}},
        {"touches every edge: kept", {4, 30, 1358, 706}, laptop, frame, {4, 30, 1358, 706}},
        {"too tall, below a title bar", {133, 44, 1100, 760}, laptop, title, {133, 30, 1100, 710}},
        {"past the right and bottom edges", {1200, 600, 400, 300}, laptop, {}, {966, 440, 400, 300}},
        {"past the left and top edges", {-50, -20, 400, 300}, laptop, frame, {4, 30, 400, 300}},
        {"larger than the screen", {-10, -10, 2000, 1500}, laptop, frame, {4, 30, 1358, 706}},
        {"onto a screen whose area starts elsewhere", {100, 100, 800, 600}, {1366, 28, 1920, 1052}, {}, {1366, 100, 800, 600}},
        {"no area known: kept", {-50, -20, 400, 300}, {}, frame, {-50, -20, 400, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fit_to_screen(c.wanted, c.available, c.frame), c.fitted) << c.what;
}
