// A label with an elide mode cuts a one-line text that is wider than itself, and only that; a hint
// reaches the tool tip as plain text.
#include "vg/vg_controls.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace velmor::vg;

TEST(TvgLabelElide, ATextWiderThanTheLabelIsCutToFitWithAnEllipsis)
{
    TvgLabel label;
    label.setSize(84, 20); // a name plate's name field
    label.setFontSize(9);
    const QString longName = QString(40, u'W');
    const struct {
        QString text;
        Qt::TextElideMode mode;
        bool cut;
    } cases[] = {
        {QStringLiteral("Taro"), Qt::ElideRight, false},
        {longName, Qt::ElideNone, false},
        {longName, Qt::ElideRight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        label.setElideMode(c.mode);
        label.setText(c.text);
        const QString shown = label.shownText();
        EXPECT_EQ(label.text(), c.text) << "the label keeps its whole text";
        if (!c.cut) {
            EXPECT_EQ(shown, c.text);
            continue;
        }
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_LT(shown.size(), c.text.size());
        EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(shown), 84.0);
    }
    // A word-wrapped label wraps rather than cuts.
    label.setWordWrap(true);
    EXPECT_EQ(label.shownText(), longName);
}

// A hint can hold a player's name: the tool tip shows it as the text it is, never as markup.
TEST(TvgHint, TheToolTipShowsTheHintAsPlainText)
{
    TvgLabel label;
    label.setHint(QStringLiteral("<b>Taro</b> & <img src=x>\nRate:1650"));
    EXPECT_TRUE(label.toolTip().isEmpty()) << "no tool tip while hints are off";
    label.setShowHint(true);
    // Blanks may come as non-breaking spaces, which keep the hint's spacing.
    const QString tip = label.toolTip().replace(QChar(0xA0), u' ');
    EXPECT_FALSE(tip.contains(QStringLiteral("<b>")));
    EXPECT_FALSE(tip.contains(QStringLiteral("<img")));
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;b&gt;Taro&lt;/b&gt; &amp; &lt;img src=x&gt;"))) << tip.toStdString();
    label.setHint(QString());
    EXPECT_TRUE(label.toolTip().isEmpty());
}
