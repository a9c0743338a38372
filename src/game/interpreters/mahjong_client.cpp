#include "game/interpreters/mahjong_client.h"

#include "base/input_text.h"
#include "base/log_categories.h"
#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "game/controllers/text_log.h"
#include "game/play_steps.h"
#include "game/sound_cues.h"

#include <QCoreApplication>

namespace velmor {

using C = TMahjongClient;

const std::vector<C::Row>& TMahjongClient::table_rows()
{
    static const std::vector<Row> rows = {
        {"151", nullptr},
        {"158", &C::hd_ranking_info_p},
        {"155", &C::hd_tedasi_status_p},
        {"2", &C::hd_seat_info_p},
        {"55", nullptr},
        {"58", &C::hd_siai_p},
        {"59", &C::hd_siai_p},
        {"60", nullptr},
        {"61", nullptr},
        {"65", nullptr},
        {"66", nullptr},
        {"3", &C::hd_round_start_p},
        {"4", &C::hd_haipai_p},
        {"156", nullptr},
        {"53", &C::hd_dice_p},
        {"56", nullptr},
        {"57", nullptr},
        {"11", &C::hd_next_hand_p},
        {"14", nullptr},
        {"15", nullptr},
        {"16", nullptr},
        {"17", nullptr},
        {"30", &C::hd_auto_pass_p},
        {"31", &C::hd_auto_pass_p},
        {"32", &C::hd_auto_pass_p},
        {"33", &C::hd_auto_pass_p},
        {"45", nullptr},
        {"46", nullptr},
        {"1", &C::hd_buttons_p},
        {"35", &C::hd_red5_choice_p},
        {"36", &C::hd_red5_choice_p},
        {"20", &C::hd_kan_candidates_p},
        {"21", &C::hd_kan_candidates_p},
        {"40", &C::dead_p},
        {"41", &C::hd_recover_start_p},
        {"42", &C::hd_recover_end_p},
        {"r", &C::hd_rules_p},
        {"s", nullptr},
        {"38", &C::hd_wareme_dice_p},
        {"37", &C::hd_start_dice_p},
        {"47", &C::hdKansen_info_p},
        {"48", &C::hdKansen_info_S_p},
        {"49", &C::hdKansen_info2_p},
        {"50", &C::hdKansen_info2_S_p},
        {"62", &C::hd_open_hand_p},
        {"63", &C::hd_open_hand_p},
        {"51", &C::hd_spectator_hand_p},
        {"52", &C::hd_spectator_hand_p},
    };
    return rows;
}

const std::vector<C::Row>& TMahjongClient::move_rows()
{
    static const std::vector<Row> rows = {
        {"157", &C::mv_matihai_p}, {"40", &C::dead_p},          {"41", nullptr},
        {"81", &C::mv_yaku_type_p}, {"82", &C::mv_hu_han_p},    {"83", &C::mv_ryukyoku_kind_p},
        {"79", &C::mv_yaku_ids_p}, {"80", &C::mv_dora_count_p}, {"141", &C::mv_draw_points_p},
        {"142", &C::mv_draw_points_p}, {"143", &C::mv_draw_points_p}, {"144", &C::mv_draw_points_p},
        {"146", &C::mv_draw_points_p}, {"147", &C::mv_draw_points_p}, {"37", &C::mv_tedasi_index_p},
        {"1", &C::mv_tumo_p},      {"2", &C::mv_tedasi_p},      {"3", &C::mv_tumogiri_p},
        {"5", &C::mv_ti_p},        {"4", &C::mv_pon_p},         {"6", &C::mv_minkan_p},
        {"7", &C::mv_ankan_p},     {"8", &C::mv_kakan_p},       {"9", &C::mv_riti_p},
        {"54", &C::mv_riti_announced_p}, {"10", &C::mv_ron_p},  {"11", &C::mv_tumo_agari_p},
        {"23", &C::mv_agari_point_p}, {"24", &C::mv_agari_tip_p}, {"21", &C::mv_dora_name_p},
        {"20", &C::mv_yaku_names_p}, {"22", &C::mv_agari_name_p},             {"12", &C::mv_draw_p},
        {"13", &C::mv_gameover_p}, {"29", &C::mv_abortive_draw_p}, {"16", &C::mv_abortive_draw_p},
        {"17", &C::mv_abortive_draw_p}, {"18", &C::mv_abortive_draw_p}, {"19", &C::mv_abortive_draw_p},
    };
    return rows;
}

// What the live table arms and skips around the shared move steps: its sounds carry no seat, the
// own seat's moves arm its countdown, the first discard of a hand is announced.
class TMahjongClient::LivePlay final : public PlayPolicy {
public:
    explicit LivePlay(TMahjongClient& c) : c(c) {}
    TMahjongClient& c;

    void sound_p(Sound sound, int) override
    {
        SoundCues& cues = c.mj.sounds;
        switch (sound) {
        case Sound::Draw: cues.getpaiSoundPlay_p(); break;
        case Sound::Discard: cues.paiSoundPlay_p(); break;
        case Sound::Pon: cues.ponSoundPlay_p(); break;
        case Sound::Chi: cues.tiSoundPlay_p(); break;
        case Sound::Kan: cues.kanSoundPlay_p(); break;
        case Sound::Riichi: cues.ritiSoundPlay_p(); break;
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
    void before_draw_p(int seat) override
    {
        if (seat != kMe)
            return;
        TMahjongEngine& mj = c.mj;
        // The own draw opens a new turn.
        mj.offer_answered = mj.discard_sent = false;
        if (!c.recovering && !mj.audience && c.program && c.program->key_select() && c.window)
            c.window->focus_chat_input_p();
        if (!mj.audience && mj.tiles136) {
            mj.tiles136->timer_limit_start.setInterval(600);
            mj.start_own_countdown_p();
        }
    }
    void before_discard_p() override
    {
        if (!c.mj.audience && !c.bool_round_started) {
            c.bool_round_started = true;
            if (c.program)
                quietly(lcGame, QStringLiteral("after_round_start_p"), [this] { c.program->after_round_start_p(); });
        }
        if (c.program)
            c.program->stop_nextTimer_p();
    }
    void after_discard_p(bool, bool) override
    {
        if (!c.mj.audience && c.window)
            c.window->focus_chat_input_p();
    }
    void after_call_p(int seat, bool show) override { c.arm_call_countdown_p(seat, show); }
};

PlayTable TMahjongClient::play_table_f()
{
    return {mj, mj.tiles136.get(), *this, *live_play_};
}

TMahjongClient::TMahjongClient(TMahjongEngine& mj_)
    : mj(mj_), program(mj_.program), window(mj_.window), pump([] { QCoreApplication::processEvents(); }), live_play_(std::make_unique<LivePlay>(*this))
{
    // The first row of a code wins, as the comparison in table order does.
    for (const Row& r : table_rows())
        if (!table_index_.contains(QLatin1String(r.code)))
            table_index_.insert(QLatin1String(r.code), r.handler);
    for (const Row& r : move_rows())
        if (!move_index_.contains(QLatin1String(r.code)))
            move_index_.insert(QLatin1String(r.code), r.handler);
}

TMahjongClient::~TMahjongClient() = default;

TMahjongClient* live_client_f(const TMahjongEngine& mj) { return dynamic_cast<TMahjongClient*>(mj.client.get()); }

InterpreterFactory TMahjongClient::factory()
{
    return [](TMahjongEngine& mj) -> std::unique_ptr<InterpreterLink> { return std::make_unique<TMahjongClient>(mj); };
}

void TMahjongClient::process_p(const QStringList& sl, const QString& s)
{
    skip_pump_ = false;
    if (!sl.isEmpty()) {
        const QString& code = sl.first();
        if (code == QLatin1String("m")) {
            // "m" alone is dropped without a word.
            if (sl.size() >= 2) {
                const int discard_before = mj.curSutehai;
                const auto it = move_index_.constFind(sl[1]);
                bool handled = true;
                if (it != move_index_.constEnd() && it.value())
                    handled = quietly(lcGame, QStringLiteral("move ") + sl[1], [&] { (this->*it.value())(sl); });
                // A failure the move's own handling let through ends the line before its log entry.
                if (handled && program && program->log() && !mj.audience)
                    quietly(lcGame, QStringLiteral("addCommand_p"), [&] { addCommand_p(sl, discard_before); });
            }
        } else {
            const auto it = table_index_.constFind(code);
            if (it == table_index_.constEnd()) {
                qCDebug(lcGame).noquote() << "unknown table code in" << s;
                mj.debug_p(QStringLiteral("error client=") + quoted(s));
            } else if (it.value()) {
                quietly(lcGame, QStringLiteral("table ") + code, [&] { (this->*it.value())(sl); });
            }
        }
    }
    if (!skip_pump_ && pump)
        pump();
}

void TMahjongClient::initKyoku_p()
{
    // The results of the last hand go; the game-long flags (yaku mode, first place, kan, riichi,
    // red call, recovery, watching) stay.
    bool_round_started = afterTyonbo = afterTumo = afterRon = false;
    yaku_type = agari_hu = agari_han = -1;
    dora_count = 0;
    bool_ryukyoku_normal = bool_ryukyoku_tyonbo = bool_ryukyoku_nagasi = bool_ryukyoku_kaze4 = false;
    bool_ryukyoku_riti4 = bool_ryukyoku_riti4_tyonbo = bool_ryukyoku_kan4 = bool_ryukyoku_agari3 = false;
    bool_ryukyoku_agari3_tyonbo = bool_ryukyoku_kyuhai = bool_ryukyoku_tumo_agari_tyonbo = false;
    bool_ryukyoku_ron_agari_tyonbo = false;
    bool_yaku_array.fill(false);
}

// The text game log's names the interpreter keeps; the log itself is the controller's.
void TMahjongClient::addCommand_p(const QStringList& sl, int discard_before) { mj.text_log.addCommand_p(sl, discard_before); }
void TMahjongClient::whenRyukyoku_p() { mj.text_log.whenRyukyoku_p(); }
QString TMahjongClient::getLogStylePai_f(int code) { return TextGameLog::getLogStylePai_f(code); }
QString TMahjongClient::intToKazeString(int wind) { return TextGameLog::intToKazeString(wind); }
QString TMahjongClient::spaceCut_f(const QString& name) const
{
    return TextGameLog::spaceCut_f(name, program && program->cut());
}

} // namespace velmor
