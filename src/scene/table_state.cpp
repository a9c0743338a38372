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
