#include "game/interpreters/mahjong_client_replay.h"

#include "base/log_categories.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "game/play_steps.h"

namespace velmor {

using R = TMahjongClient_replay;

const std::vector<R::Row>& TMahjongClient_replay::table_rows()
{
    static const std::vector<Row> rows = {
        {"151", nullptr},
        {"158", &R::hd_ranking_info_p},
        {"155", &R::hd_tedasi_status_p},
        {"2", &R::hd_seat_info_p},
        {"55", nullptr},
        {"58", &R::hd_siai_p},
        {"59", &R::hd_siai_p},
        {"60", nullptr},
        {"61", nullptr},
        {"65", &R::hd_bar_p},
        {"66", &R::hd_bar_p},
        {"3", &R::hd_round_start_p},
        {"4", &R::hd_haipai_p},
        {"156", &R::hd_game_counts_p},
        {"53", &R::hd_dice_p},
        {"56", nullptr},
        {"57", &R::hd_dora_count_p},
        {"11", nullptr},
        {"14", nullptr},
        {"15", nullptr},
        {"16", nullptr},
        {"17", nullptr},
        {"30", nullptr},
        {"31", nullptr},
        {"32", nullptr},
        {"33", nullptr},
        {"45", nullptr},
        {"46", nullptr},
        {"1", &R::hd_buttons_p},
        {"35", nullptr},
        {"36", nullptr},
        {"20", &R::hd_kan_candidates_p},
        {"21", &R::hd_kan_candidates_p},
        {"40", &R::dead_p},
        {"41", &R::hd_recover_start_p},
        {"42", &R::hd_recover_end_p},
        {"r", &R::hd_rules_p},
        {"s", nullptr},
        {"38", &R::hd_wareme_dice_p},
        {"37", &R::hd_start_dice_p},
        {"47", nullptr},
        {"48", nullptr},
        {"49", nullptr},
        {"50", nullptr},
        {"62", nullptr},
        {"63", nullptr},
        {"51", nullptr},
        {"52", nullptr},
    };
    return rows;
}

const std::vector<R::Row>& TMahjongClient_replay::move_rows()
{
    static const std::vector<Row> rows = {
        {"155", &R::hd_tedasi_status_p}, {"157", &R::hd_matihai_info_p}, {"81", &R::mv_yaku_type_p},
        {"82", &R::mv_hu_han_p},         {"83", &R::mv_ryukyoku_kind_p}, {"79", &R::mv_yaku_ids_p},
        {"80", &R::mv_dora_count_p},     {"141", &R::mv_draw_points_p},  {"142", &R::mv_draw_points_p},
        {"143", &R::mv_draw_points_p},   {"144", &R::mv_draw_points_p},  {"146", &R::mv_draw_points_p},
        {"147", &R::mv_draw_points_p},   {"37", &R::mv_tedasi_index_p},  {"1", &R::mv_tumo_p},
        {"2", &R::mv_tedasi_p},          {"3", &R::mv_tumogiri_p},       {"5", &R::mv_ti_p},
        {"4", &R::mv_pon_p},             {"6", &R::mv_minkan_p},         {"7", &R::mv_ankan_p},
        {"8", &R::mv_kakan_p},           {"9", &R::mv_riti_p},           {"54", nullptr},
        {"10", &R::mv_ron_p},            {"11", &R::mv_tumo_agari_p},    {"23", &R::mv_agari_point_p},
        {"24", &R::mv_agari_tip_p},      {"21", &R::mv_dora_text_p},     {"20", &R::mv_yaku_list_p},
        {"22", &R::mv_title_p},          {"12", &R::mv_draw_p},          {"13", &R::mv_gameover_p},
        {"29", &R::mv_abortive_draw_p},  {"16", &R::mv_abortive_draw_p}, {"17", &R::mv_abortive_draw_p},
        {"18", &R::mv_abortive_draw_p},  {"19", &R::mv_abortive_draw_p},
    };
    return rows;
}

// What the replay arms and skips around the shared move steps: sounds by seat through the
// window, no countdown, no focus, and the discards of the drawn tile or with a sound effect clear
// the hand's glow.
class TMahjongClient_replay::ReplayPlay final : public PlayPolicy {
public:
    explicit ReplayPlay(TMahjongClient_replay& c) : c(c) {}
    TMahjongClient_replay& c;

    void sound_p(Sound sound, int seat) override
    {
        ReplayWindowHost* w = c.mj.window;
        if (!w)
            return;
        switch (sound) {
        case Sound::Draw: w->getpaiSoundPlay_p(seat); break;
        case Sound::Discard: w->paiSoundPlay_p(seat); break;
        case Sound::Pon: w->ponSoundPlay_p(seat); break;
        case Sound::Chi: w->tiSoundPlay_p(seat); break;
        case Sound::Kan: w->kanSoundPlay_p(seat); break;
        case Sound::Riichi: w->ritiSoundPlay_p(seat); break;
        }
    }
    void turn_p(int seat) override
    {
        if (in_range(seat, 4))
            c.mj.lamps.turn_on_p(seat);
    }
    void initKuikae_p() override { c.mj.initKuikae_p(); }
    void update_tumo_info_p() override { c.mj.update_tumo_info_p(); }
    void show_round_info_p() override { c.mj.show_round_info_p(); }
    void hide_timer_p() override { c.mj.hide_timer_p(); }
    void before_draw_p(int) override {}
    void before_discard_p() override {}
    void after_discard_p(bool drawn, bool effect) override
    {
        if (drawn || effect)
            c.mj.clear_tehai_effect_p();
    }
    void after_call_p(int, bool) override {}
};

PlayTable TMahjongClient_replay::play_table_f() { return {mj, mj.tiles136.get(), *this, *play_}; }
TMahjongClient_replay::TMahjongClient_replay(TMahjongEngine_replay& mj_)
    : mj(mj_), play_(std::make_unique<ReplayPlay>(*this))
{
    // The first row of a code wins, as the comparison in table order does.
    for (const Row& r : table_rows())
        if (!table_index_.contains(QLatin1String(r.code)))
            table_index_.insert(QLatin1String(r.code), r.handler);
    for (const Row& r : move_rows())
        if (!move_index_.contains(QLatin1String(r.code)))
            move_index_.insert(QLatin1String(r.code), r.handler);
}

TMahjongClient_replay::~TMahjongClient_replay() = default;

TMahjongClient_replay* replay_client_f(const TMahjongEngine_replay& mj)
{
    return dynamic_cast<TMahjongClient_replay*>(mj.client.get());
}

ReplayInterpreterFactory TMahjongClient_replay::factory()
{
    return [](TMahjongEngine_replay& mj) -> std::unique_ptr<ReplayInterpreterLink> {
        return std::make_unique<TMahjongClient_replay>(mj);
    };
}

void TMahjongClient_replay::fail_p(const QString& diagnostic)
{
    line_ok_ = false;
    qCDebug(lcGame).noquote() << "replay line refused:" << diagnostic << "in" << line_;
    mj.debug_p(diagnostic);
}

bool TMahjongClient_replay::process_p(const QStringList& sl, const QString& s)
{
    line_ok_ = true;
    line_ = s;
    if (sl.isEmpty())
        return true;
    const QString& code = sl.first();
    const bool move = code == QLatin1String("m");
    if (move && sl.size() < 2)
        return true;
    const auto& index = move ? move_index_ : table_index_;
    const auto it = index.constFind(move ? sl[1] : code);
    if (it == index.constEnd() || !it.value())
        return true;
    try {
        (this->*it.value())(sl);
    } catch (...) {
        // What no handler caught: the failure's kind and the code, then its message.
        line_ok_ = false;
        log_failure(lcGame, QStringLiteral("line ") + code);
        mj.debug_p(QStringLiteral("2Exception class name = Exception ") + code);
        mj.debug_p(QStringLiteral("2Exception message = ") + current_failure_text());
    }
    return line_ok_;
}

void TMahjongClient_replay::initKyoku_p()
{
    afterTyonbo = afterRon = afterTumo = false;
    yaku_type = agari_type = agari_hu = agari_han = ryukyoku_type = -1;
    dora_count = 0;
    bool_ryukyoku_normal = bool_ryukyoku_tyonbo = bool_ryukyoku_nagasi = bool_ryukyoku_kaze4 = false;
    bool_ryukyoku_riti4 = bool_ryukyoku_riti4_tyonbo = bool_ryukyoku_kan4 = bool_ryukyoku_agari3 = false;
    bool_ryukyoku_agari3_tyonbo = bool_ryukyoku_kyuhai = bool_ryukyoku_tumo_agari_tyonbo = false;
    bool_ryukyoku_ron_agari_tyonbo = false;
    bool_yaku_array.fill(false);
}

} // namespace velmor
