#include "scene/table_state.h"

namespace velmor {

TTehaiRecognizer& TableState::counter_of(int seat)
{
    switch (seat) {
    case kSimo: return trS;
    case kToi: return trT;
    case kKami: return trK;
    default: return tr;
    }
}

const QString& TableState::player_name_of(int seat) const
{
    switch (seat) {
    case kSimo: return player_nameS;
    case kToi: return player_nameT;
    case kKami: return player_nameK;
    default: return player_name;
    }
}

int TableState::country_of(int seat) const
{
    switch (seat) {
    case kSimo: return country_simo;
    case kToi: return country_toi;
    case kKami: return country_kami;
    default: return country_me;
    }
}

bool& TableState::riti_of(int seat)
{
    switch (seat) {
    case kSimo: return ritiS;
    case kToi: return ritiT;
    case kKami: return ritiK;
    default: return riti;
    }
}

} // namespace velmor
