// The game-message interpreter's substitute, turn and information handlers.

#include "game/interpreters/mahjong_client.h"

#include "base/log_categories.h"
#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "i18n/i18n.h"

namespace velmor {

void TMahjongClient::set_substitute_p(const QStringList& list, bool on)
{
    quietly(lcGame, on ? QStringLiteral("dead_p") : QStringLiteral("recovery_p"), [&] {
        const QString seat = fields.text(list, 1, "substitute");
        for (int i = 0; i < 4; ++i)
            if (seat == QString::number(i))
                mj.daida[static_cast<std::size_t>(i)] = on;
        const QString who = fields.text(list, 2, "substitute");
        for (int s = 0; s < 4; ++s) {
            if (mj.player_name_of(s) != who)
                continue;
            if (mj.tiles136)
                mj.tiles136->daida_of[s] = on;
            if (window)
                window->set_name_label_p(s, on ? QStringLiteral("代打君") : who);
        }
        if (sanma_f())
            mj.updateInfo_S_p();
        else
            mj.updateInfo_p();
    });
}

void TMahjongClient::dead_p(const QStringList& list) { set_substitute_p(list, true); }
void TMahjongClient::recovery_p(const QStringList& list) { set_substitute_p(list, false); }

void TMahjongClient::turn_p(const QString& who)
{
    const int seat = play_seat_f(who);
    if (in_range(seat, 4))
        mj.lamps.turn_on_p(seat);
}

// The four ready operations of the seats do nothing: the confirmation changes no picture.
void TMahjongClient::nextOK_p(const QString& /*who*/) {}

void TMahjongClient::hd_matihai_info_p(const QStringList& list)
{
    if (!mj.tiles136)
        return;
    for (int i = 2; i < list.size(); ++i)
        mj.tiles136->matihai_list.append(list[i]);
}

void TMahjongClient::hd_ranking_info_p(const QStringList& list)
{
    if (!window)
        return;
    try {
        window->clear_Data_ranking_p();
        // Triples row by row from row 0; a field past the tenth row is dropped.
        constexpr int kCells = 3 * 10;
        for (int j = 1; j < list.size() && j - 1 < kCells; ++j)
            quietly(lcGame, QStringLiteral("ranking cell"),
                    [&] { window->set_Data_ranking_cell_p((j - 1) % 3, (j - 1) / 3, list[j]); });
    } catch (...) {
        log_failure(lcGame, QStringLiteral("hd_ranking_info_p"));
        mj.debug_p(QStringLiteral("Exception class name = ") + current_failure_class());
        mj.debug_p(QStringLiteral("hd_ranking_info_p Exception message = ") + current_failure_text());
    }
}

QString TMahjongClient::getKeyHelp_f() const
{
    // In this order: nine terminals, win and riichi come after the calls whatever their indices.
    static const struct {
        std::size_t index;
        const char* label;
        const char* hint;
    } keys[] = {
        {0, "APP_LABEL_PON", "-[F5]  "},         {1, "APP_LABEL_UPPER_CHII", "-[F6]  "},
        {2, "APP_LABEL_MIDDLE_CHII", "-[F7]  "}, {3, "APP_LABEL_LOWER_CHII", "-[F8]  "},
        {4, "APP_LABEL_MINKAN", "-[F9]  "},      {5, "APP_LABEL_ANKAN", "-[F9]  "},
        {6, "APP_LABEL_KAKAN", "-[F10]  "},      {9, "APP_LABEL_9_DIRTY_TERMINALS", "-[F11]  "},
        {8, "APP_LABEL_RON_OR_TSUMO", "-[F12]  "}, {7, "APP_LABEL_REACH", "-[Ctrl + F11]  "},
        {10, "APP_LABEL_PASS", "-[↓]  "},        {11, "APP_LABEL_NEXT", "-[↓]  "},
    };
    QString text;
    for (const auto& k : keys) {
        if (!mj.buttonArray[k.index])
            continue;
        if (mj.I18n)
            text += mj.I18n->translate_f(QLatin1String(k.label));
        text += QString::fromUtf8(k.hint);
    }
    return text;
}

int TMahjongClient::getPoint_f(const QString& name) const
{
    int result = 0;
    if (mj.player_name == name)
        result = mj.pointME;
    if (mj.player_nameS == name)
        result = mj.pointSIMO;
    if (mj.player_nameT == name)
        result = mj.pointTOI;
    if (mj.player_nameK == name)
        result = mj.pointKAMI;
    return result;
}

} // namespace velmor
