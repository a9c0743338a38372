#include "scene/table_state.h"

#include "base/tile_code.h"

namespace velmor {

const ChoiceSettings& TableState::defaultChoices()
{
    static const ChoiceSettings defaults;
    return defaults;
}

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

bool* TableState::open_of(int seat)
{
    switch (seat) {
    case kMe: return &openME;
    case kSimo: return &openSIMO;
    case kToi: return &openTOI;
    case kKami: return &openKAMI;
    default: return nullptr;
    }
}

bool* TableState::close_of(int seat)
{
    switch (seat) {
    case kMe: return &closeME;
    case kSimo: return &closeSIMO;
    case kToi: return &closeTOI;
    case kKami: return &closeKAMI;
    default: return nullptr;
    }
}

int* TableState::hand_point_of(int seat)
{
    switch (seat) {
    case kMe: return &my_point;
    case kSimo: return &simo_point;
    case kToi: return &toi_point;
    case kKami: return &kami_point;
    default: return nullptr;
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

bool* TableState::tumo_turn_of(int seat)
{
    switch (seat) {
    case kMe: return &myTumoTurn;
    case kSimo: return &simoTumoTurn;
    case kToi: return &toiTumoTurn;
    case kKami: return &kamiTumoTurn;
    default: return nullptr;
    }
}

bool* TableState::sute_turn_of(int seat)
{
    switch (seat) {
    case kMe: return &mySuteTurn;
    case kSimo: return &simoSuteTurn;
    case kToi: return &toiSuteTurn;
    case kKami: return &kamiSuteTurn;
    default: return nullptr;
    }
}

bool* TableState::hand_of(int seat)
{
    switch (seat) {
    case kMe: return &hand;
    case kSimo: return &handS;
    case kToi: return &handT;
    case kKami: return &handK;
    default: return nullptr;
    }
}

TableState::RedHoldings* TableState::red_of(int seat) { return in_range(seat, 4) ? &red[static_cast<std::size_t>(seat)] : nullptr; }

void TableState::clear_tumohai_red_p()
{
    curTumohaiIsRed5M = curTumohaiIsRed5P = curTumohaiIsRed5S = false;
    curTumohaiIsRed3M = curTumohaiIsRed3P = curTumohaiIsRed3S = curTumohaiIsRedHaku = false;
}

void TableState::clear_sutehai_red_p()
{
    curSutehaiIsRed5M = curSutehaiIsRed5P = curSutehaiIsRed5S = false;
    curSutehaiIsRed3M = curSutehaiIsRed3P = curSutehaiIsRed3S = curSutehaiIsRedHaku = false;
}

void TableState::clear_hand_marks_p()
{
    riti = ritiS = ritiT = ritiK = false;
    for (RedHoldings& seat : red) {
        seat.haveRed5M = seat.haveRed5P = seat.haveRed5S = false;
        seat.haveRed3M = seat.haveRed3P = seat.haveRed3S = false;
    }
    selectAnkan = selectKakan = false;
    doraString.clear();
    agariString.clear();
    kyokuInfo.clear();
    ankanArray.fill(false);
    kakanArray.fill(false);
}

void TableState::map_tumohai_p(int code)
{
    clear_tumohai_red_p();
    curTumohaiIsRed5M = code == 35, curTumohaiIsRed5P = code == 36, curTumohaiIsRed5S = code == 37;
    curTumohaiIsRed3M = code == 38, curTumohaiIsRed3P = code == 39, curTumohaiIsRed3S = code == 40;
    curTumohaiIsRedHaku = code == 41;
    curTumohai = to_white_pai_number(code);
}

void TableState::map_sutehai_p(int code)
{
    clear_sutehai_red_p();
    curSutehaiIsRed5M = code == 35, curSutehaiIsRed5P = code == 36, curSutehaiIsRed5S = code == 37;
    curSutehaiIsRed3M = code == 38, curSutehaiIsRed3P = code == 39, curSutehaiIsRed3S = code == 40;
    curSutehaiIsRedHaku = code == 41;
    curSutehai = to_white_pai_number(code);
}

} // namespace velmor
