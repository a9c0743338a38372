#include "lobby_fixture.h"

#include "app/lobby_dialogs.h"
#include "app/user_info_dialog.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QValueAxis>
#include <QTabWidget>

namespace velmor::test {
namespace {

// A "105" line whose field n reads "vn", with the given fields replaced.
QString user_data_line(int fields, const std::map<int, QString>& values = {})
{
    QStringList f{QStringLiteral("105")};
    for (int i = 1; i < fields; ++i)
        f << (values.count(i) ? values.at(i) : QStringLiteral("v%1").arg(i));
    return f.join(u'%');
}

// A "608" line: the code and 44 values, value n of them reading "r<n>".
QString new_rate_line(int values)
{
    QStringList f{QStringLiteral("608")};
    for (int i = 1; i <= values; ++i)
        f << QStringLiteral("r%1").arg(i);
    return f.join(u'%');
}

class StatisticsTest : public LobbyTest {
protected:
    QString label(const char* name) const { return lobby()->userInfoD->text(QString::fromLatin1(name)); }
};

TEST_F(StatisticsTest, AFullStatisticsLineFillsEveryGroupAndShowsTheDialog)
{
    deliver(new_rate_line(44));
    const std::map<int, QString> numbers = {
        {43, "3599"}, {44, "3660"}, {45, "3661"}, {51, "59"}, {135, "+1200"}, {136, "-300"},
        {137, "5"},  {138, "0"},   {139, "x"},   {140, "3"}, {357, "20"},    {411, "0"},
        {465, "7"},  {519, "9"},   {358, "2"},   {466, "7"}, {470, "x"},
    };
    lobby()->searchB->click();
    deliver(user_data_line(575, numbers));
    EXPECT_TRUE(lobby()->userInfoD->isVisible());
    EXPECT_FALSE(lobby()->userInfoD->isModal());
    EXPECT_FALSE(lobby()->searchD->isVisible()); // closeAll ran first
    EXPECT_TRUE(chat().isEmpty());

    const std::pair<const char*, QString> expected[] = {
        {"name_L", "v574"},          {"name_s_m_L", "v574"},       {"name_y_s_L", "v574"},
        {"rate_L", "v573"},          {"rate_s_m_L", "v573"},       {"tip_L", "v1"},
        {"tip_s_L", "v1"},           {"tip_m_L", "+1200"},         {"tip_s_m_L", "-300"},
        {"siai_L", "v47"},           {"siai_s_m_L", "v50"},        {"jyuni_m_L", "v22"},
        {"jyuni_s_L", "v31"},        {"jyuni1_L", "v8(v13)"},      {"jyuni4_L", "v11(v16)"},
        {"jyuni4_m_L", "v21(v26)"},  {"jyuni1_s_L", "v28(v32)"},   {"jyuni3_s_m_L", "v38(v42)"},
        {"jikan_L", "59分59秒"},      {"jikan_m_L", "1時間1分"},      {"jikan_s_L", "1時間1分"},
        {"heikinjikan_L", "0分59秒"}, {"heikinjikan_s_m_L", "v54"},
        {"heikinmotiten_L", "v61"},  {"houjyuritu_L", "v71"},      {"heikinagariten_m_L", "v82"},
        {"ritiagari_s_L", "v106(v107)"}, {"ritiheikinten_s_m_L", "v128"}, {"heikinhoujyuten_s_m_L", "v130"},
        {"toitoi_L", "5(25%)"},      {"toitoi_m_L", "0(0%)"},      {"toitoi_s_L", "x"},
        {"toitoi_s_m_L", "3(33%)"},  {"yaku_base_L", "20"},        {"yaku1_L", "2(10%)"},
        {"yaku1_s_L", "7(100%)"},    {"yaku5_s_L", "x"},           {"yaku53_s_m_L", "v572"},
        {"sankoro_L", "r20"},        {"wariai_hi_sankoro_L", "r38"}, {"new_rate_L", "r1"},
        {"new_rate_s_L", "r7"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(label(name), value) << name;
    // The hidden fourth place of the three-player page stays empty.
    EXPECT_TRUE(label("jyuni4_s_L").isEmpty());
    EXPECT_FALSE(lobby()->userInfoD->label(QStringLiteral("jyuni4_s_L"))->isVisible());
    EXPECT_EQ(lobby()->userInfoD->label(QStringLiteral("name_L"))->textFormat(), Qt::PlainText);
}

TEST_F(StatisticsTest, AShortLineChangesNoLabelButStillShowsTheDialog)
{
    deliver(user_data_line(575));
    lobby()->userInfoD->close();
    deliver(user_data_line(574, {{1, "changed"}}));
    EXPECT_EQ(chat(), QStringList{"error at get user data"});
    EXPECT_EQ(label("tip_L"), QStringLiteral("v1"));
    EXPECT_TRUE(lobby()->userInfoD->isVisible());
}

TEST_F(StatisticsTest, NewRatesAreKeptUntilTheNextStatisticsPage)
{
    deliver(new_rate_line(44));
    EXPECT_EQ(lobby()->rate_f("rate1_yonma"), QStringLiteral("r1"));
    EXPECT_EQ(lobby()->rate_f("wariai_kakutei_4"), QStringLiteral("r43"));
    EXPECT_FALSE(lobby()->userInfoD->isVisible());
    deliver(new_rate_line(43));
    EXPECT_EQ(chat(), QStringList{"error at RATE_INFO"});
    EXPECT_EQ(lobby()->rate_f("wariai_kakutei_4"), QStringLiteral("r43"));
}

TEST_F(StatisticsTest, HundredGameSeriesDrawTheChartsWhenTheLastArrives)
{
    deliver({"687%Hanako%1500%1510.5%x%1490", "688%Hanako%100%-40", "689%Hanako%1%4%2"});
    EXPECT_FALSE(lobby()->data100D->isVisible());
    EXPECT_TRUE(lobby()->data100D->points(0).isEmpty()); // drawn only on "690"
    EXPECT_EQ(lobby()->rate100_sl, (QStringList{"1500", "1510.5", "x", "1490"}));
    deliver(QStringLiteral("690%Hanako%3%2"));
    ASSERT_TRUE(lobby()->data100D->isVisible());
    EXPECT_FALSE(lobby()->data100D->isModal());
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(lobby()->data100D->name_L[n]->text(), QStringLiteral("Hanako"));
    // A value that is no number is left out of the chart, keeping the game numbers.
    EXPECT_EQ(lobby()->data100D->points(0), (QList<QPointF>{{1, 1500}, {2, 1510.5}, {4, 1490}}));
    EXPECT_EQ(lobby()->data100D->points(1), (QList<QPointF>{{1, 100}, {2, -40}}));
    EXPECT_EQ(lobby()->data100D->points(3), (QList<QPointF>{{1, 3}, {2, 2}}));

    deliver(QStringLiteral("690%Jiro"));
    EXPECT_TRUE(lobby()->jyuni100_s_sl.isEmpty());
    EXPECT_TRUE(lobby()->data100D->points(3).isEmpty());
    EXPECT_EQ(lobby()->data100D->points(2).size(), 3);

    const std::pair<const char*, const char*> failures[] = {
        {"687", "RATE100_INFO error"}, {"688", "TIP100_INFO error"}, {"689", "RATE100_INFO error"}, {"690", "RATE100_INFO error"}};
    for (const auto& [code, message] : failures) {
        form1()->output->clear();
        deliver(QString::fromLatin1(code));
        EXPECT_EQ(chat(), QStringList{QString::fromLatin1(message)}) << code;
    }
    EXPECT_EQ(lobby()->jyuni100_y_sl, (QStringList{"1", "4", "2"}));
}

TEST_F(StatisticsTest, SharesOfFiguresThatAreNoFiniteNumberAreDefined)
{
    // One hand count and its block's base (the four-player block: base at field 357, the first
    // count at 358).
    struct Case {
        const char* count;
        const char* base;
        const char* shown;
    };
    const Case cases[] = {
        {"5", "20", "5(25%)"},
        {"1e308", "20", "1e308(9223372036854775807%)"},
        {"-1e308", "20", "-1e308(-9223372036854775808%)"},
        {"inf", "20", "inf"},
        {"nan", "20", "nan"},
        {"5", "inf", "0(0%)"},
        {"5", "nan", "0(0%)"},
        {"5", "1e-300", "5(9223372036854775807%)"},
    };
    for (const Case& c : cases) {
        deliver(user_data_line(575, {{357, c.base}, {358, c.count}}));
        EXPECT_EQ(label("yaku1_L"), QString::fromLatin1(c.shown)) << c.count << " of " << c.base;
    }
}

TEST_F(StatisticsTest, EveryChartShowsItsAxisLabelsWholeTheFirstTimeAndTheSameEveryTime)
{
    // A rate that climbs from 1573 to 1760 over a hundred games.
    QStringList rate{"687", "Hanako"};
    double r = 1600;
    for (int i = 0; i < 100; ++i) {
        r += ((i * 53) % 17 - 7) * 1.7;
        rate << QString::number(r, 'f', 1);
    }
    const QStringList lines = {rate.join(u'%'), "688%Hanako%100%80%130", "689%Hanako%1%4%2", "690%Hanako%3%2"};
    deliver(lines);
    Tdata100D& d = *lobby()->data100D;
    ASSERT_TRUE(d.isVisible());
    const auto view = [&d](int n) { return d.tabs->widget(n)->findChild<QChartView*>(); };
    const auto axis = [&](int n, Qt::Orientation o) {
        return static_cast<QValueAxis*>(view(n)->chart()->axes(o).value(0));
    };
    const auto labels = [&](int n) {
        QStringList texts;
        for (QGraphicsItem* item : view(n)->scene()->items())
            if (const auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && !t->toPlainText().isEmpty())
                texts << t->toPlainText();
        return texts;
    };
    for (int n = 0; n < 4; ++n) {
        d.tabs->setCurrentIndex(n);
        QCoreApplication::processEvents();
        const QStringList shown = labels(n);
        EXPECT_FALSE(shown.isEmpty()) << n;
        for (const QString& t : shown)
            EXPECT_FALSE(t.contains(QStringLiteral("...")) || t.contains(QChar(0x2026))) << n << ": " << t.toStdString();
    }
    EXPECT_TRUE(labels(1).contains(QStringLiteral("100")));
    // The game axis runs from 0 to a multiple of ten: every tick is a whole game.
    EXPECT_EQ(axis(0, Qt::Horizontal)->min(), 0);
    EXPECT_EQ(axis(0, Qt::Horizontal)->max(), 100);
    EXPECT_EQ(axis(1, Qt::Horizontal)->max(), 10);

    const qreal min = axis(0, Qt::Vertical)->min(), max = axis(0, Qt::Vertical)->max();
    const int ticks = axis(0, Qt::Vertical)->tickCount();
    d.close();
    deliver(lines);
    EXPECT_EQ(axis(0, Qt::Vertical)->min(), min);
    EXPECT_EQ(axis(0, Qt::Vertical)->max(), max);
    EXPECT_EQ(axis(0, Qt::Vertical)->tickCount(), ticks);
}

} // namespace
} // namespace velmor::test
