// Renders the lobby with its lists, the statistics dialog, the charts and the settings window to
// PNG files in the build folder (screenshots/), for a person to review.
#include "lobby_fixture.h"

#include "app/lobby_dialogs.h"
#include "app/user_info_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

namespace velmor::test {
namespace {

QString shot(const QString& name) { return QStringLiteral(VELMOR_SCREENSHOT_DIR) + u'/' + name; }

void save(QWidget* w, const QString& name)
{
    QCoreApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(VELMOR_SCREENSHOT_DIR)));
    EXPECT_TRUE(w->grab().save(shot(name)));
}

// A list record of `fields` fields with the values at the given positions.
QString record(const QStringList& values, int fields, const QList<int>& positions)
{
    QStringList r;
    for (int i = 0; i < fields; ++i)
        r << QStringLiteral("-");
    for (int k = 0; k < positions.size(); ++k)
        r[positions[k]] = values.value(k);
    return r.join(u'#');
}

QString new_rate_line()
{
    QStringList f{QStringLiteral("608")};
    for (int i = 1; i <= 44; ++i)
        f << QString::number(i * 3);
    return f.join(u'%');
}

class LobbyScreens : public LobbyTest {};

TEST_F(LobbyScreens, LobbyStatisticsChartsAndSettings)
{
    form1()->resize(1100, 760);
    QTreeWidgetItem* rule = lobby()->TreeView_rule->topLevelItem(0)->child(5);
    lobby()->TreeView_rule->setCurrentItem(rule);
    form1()->request_table_list_p(6);
    deliver({
        "23%1243%418",
        "20043%No.12  受付中  東南戦-赤5  (3/4)  太郎・花子・Kenji%No.13  対戦中  東2局 1本場  yuki・Mao・次郎・Lee"
        "%No.14  受付中  東南戦-赤5  (1/4)  さくら%No.15  対戦中  南1局  ryo・Anna・健太・Sora%No.16  受付中  (0/4)%6%0",
        "20008%x%1%x%" + record({"12", "東南戦-赤5", "太郎", "花子", "Kenji", "-"}, 23, {0, 22, 17, 18, 19, 20}) + "$" +
            record({"14", "東南戦-赤5", "さくら", "-", "-", "-"}, 23, {0, 22, 17, 18, 19, 20}),
        "20008%x%0%x%" + record({"13", "東南戦-赤5", "yuki", "Mao", "次郎", "Lee", "東2局", "3"}, 34,
                                {26, 27, 28, 29, 30, 31, 32, 33}) + "$" +
            record({"15", "東南戦-赤5", "ryo", "Anna", "健太", "Sora", "南1局", "0"}, 34,
                   {26, 27, 28, 29, 30, 31, 32, 33}),
        "21%花子%よろしくお願いします",
        "21%Kenji%hi all, one more for table 12?",
        "65%運営%今夜22時からイベント卓を開きます",
        "39%12",
    });
    lobby()->listBox->setCurrentRow(0);
    save(form1(), QStringLiteral("lobby.png"));

    QStringList f{QStringLiteral("105")};
    for (int i = 1; i < 575; ++i)
        f << QString::number((i * 37) % 900 + 10);
    f[574] = QStringLiteral("花子");
    f[573] = QStringLiteral("1712.45");
    f[1] = QStringLiteral("+3,250");
    for (int i : {43, 44, 45, 46})
        f[i] = QString::number(100000 + i * 977);
    for (int i : {51, 52, 53, 54})
        f[i] = QString::number(1500 + i * 7);
    deliver(new_rate_line());
    deliver(f.join(u'%'));
    lobby()->userInfoD->resize(600, 660);
    save(lobby()->userInfoD, QStringLiteral("statistics.png"));
    static_cast<QTabWidget*>(lobby()->userInfoD->pages->widget(0))->setCurrentIndex(1);
    save(lobby()->userInfoD, QStringLiteral("statistics_hands.png"));

    QStringList rate{QStringLiteral("687"), QStringLiteral("花子")};
    QStringList rank{QStringLiteral("689"), QStringLiteral("花子")};
    double r = 1600;
    for (int i = 0; i < 100; ++i) {
        r += ((i * 53) % 17 - 7) * 1.7;
        rate << QString::number(r, 'f', 1);
        rank << QString::number(2.2 + ((i * 31) % 11 - 5) * 0.05, 'f', 2);
    }
    deliver({rate.join(u'%'), "688%花子%100%80%130%60%190%220%160", rank.join(u'%'), "690%花子%2.1%2.0%1.9%2.05"});
    save(lobby()->data100D, QStringLiteral("charts.png"));
    lobby()->data100D->tabs->setCurrentIndex(2);
    save(lobby()->data100D, QStringLiteral("charts_rank.png"));

    deliver(QStringLiteral("38%12%対戦中%東2局%1%花子/1712/+3250/1/32100%Kenji/1640/-800/2/27400%user3_%太郎/1580/+120/3/20500"));
    save(lobby()->memberD, QStringLiteral("members.png"));
    lobby()->memberD->accept();
    lobby()->searchD->nameE->setText(QStringLiteral("花子"));
    lobby()->searchD->show();
    save(lobby()->searchD, QStringLiteral("search.png"));

    Tform_setting* s = form_setting();
    form1()->set_language_p(1);
    save(form1(), QStringLiteral("lobby_en.png"));
    save(lobby()->userInfoD, QStringLiteral("statistics_en.png"));
    form1()->set_language_p(0);
    s->show();
    for (int t = 0; t < s->tabs->count(); ++t) {
        s->tabs->setCurrentIndex(t);
        save(s, QStringLiteral("settings_%1.png").arg(t));
    }
}

} // namespace
} // namespace velmor::test
