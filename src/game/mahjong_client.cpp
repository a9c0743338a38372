#include "game/mahjong_client.h"

namespace velmor {

void TMahjongClient::initKyoku_p() {}

} // namespace velmor
