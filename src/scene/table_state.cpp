#include "scene/table_state.h"

namespace velmor {

TTehaiRecognizer* TableState::counter_of(int seat)
{
    switch (seat) {
    case kMe: return &tr;
    case kSimo: return &trS;
    case kToi: return &trT;
    case kKami: return &trK;
    default: return nullptr;
    }
}

QString TableState::player_name_of(int seat) const
{
    switch (seat) {
    case kMe: return player_name;
    case kSimo: return player_nameS;
    case kToi: return player_nameT;
    case kKami: return player_nameK;
    default: return {};
    }
}

int TableState::country_of(int seat) const
{
    switch (seat) {
    case kMe: return country_me;
    case kSimo: return country_simo;
    case kToi: return country_toi;
    case kKami: return country_kami;
    default: return -1;
    }
}

int* TableState::pos_of(int server_seat)
{
    switch (server_seat) {
    case 0: return &pos1;
    case 1: return &pos2;
    case 2: return &pos3;
    case 3: return &pos4;
    default: return nullptr;
    }
}

int* TableState::kaze_of(int server_seat)
{
    switch (server_seat) {
    case 0: return &kaze1;
    case 1: return &kaze2;
    case 2: return &kaze3;
    case 3: return &kaze4;
    default: return nullptr;
    }
}

int TableState::relative_seat_f(const QString& server_seat) const
{
    const std::array<int, 4> pos = {pos1, pos2, pos3, pos4};
    for (int i = 0; i < 4; ++i)
        if (server_seat == QString::number(i))
            return pos[static_cast<std::size_t>(i)];
    return -1;
}

bool* TableState::riti_of(int seat)
{
    switch (seat) {
    case kMe: return &riti;
    case kSimo: return &ritiS;
    case kToi: return &ritiT;
    case kKami: return &ritiK;
    default: return nullptr;
    }
}

} // namespace velmor
