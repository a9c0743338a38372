#include "game/mahjong_client.h"

namespace velmor {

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

} // namespace velmor
