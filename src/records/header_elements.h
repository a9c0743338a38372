#pragma once

#include "records/xml_record.h"

#include <array>

// Runs of header elements that both record readers have, with the same types.
namespace velmor::header_elements {

inline constexpr auto kGameAndSeats = std::to_array<ElementBinding>({
    {"format_version", ValueKind::Integer},
    {"branch_id", ValueKind::Integer},
    {"rule_id", ValueKind::Integer},
    {"log_id", ValueKind::Integer},
    {"kyoku_ids", ValueKind::Text},
    {"table_name", ValueKind::Integer},
    {"table_owner", ValueKind::Text},
    {"player_num", ValueKind::Integer},
    {"game_complete", ValueKind::Text},
    {"game_start_date", ValueKind::Text},
    {"game_end_date", ValueKind::Text},
    {"id_player_1", ValueKind::Integer},
    {"id_player_2", ValueKind::Integer},
    {"id_player_3", ValueKind::Integer},
    {"id_player_4", ValueKind::Integer},
    {"username_player_1", ValueKind::Text},
    {"username_player_2", ValueKind::Text},
    {"username_player_3", ValueKind::Text},
    {"username_player_4", ValueKind::Text},
    {"start_point_player_1", ValueKind::Integer},
    {"start_point_player_2", ValueKind::Integer},
    {"start_point_player_3", ValueKind::Integer},
    {"start_point_player_4", ValueKind::Integer},
    {"final_point_player_1", ValueKind::Integer},
    {"final_point_player_2", ValueKind::Integer},
    {"final_point_player_3", ValueKind::Integer},
    {"final_point_player_4", ValueKind::Integer},
    {"final_jyuni_player_1", ValueKind::Integer},
    {"final_jyuni_player_2", ValueKind::Integer},
    {"final_jyuni_player_3", ValueKind::Integer},
    {"final_jyuni_player_4", ValueKind::Integer},
    {"rate_player_1", ValueKind::Text},
    {"rate_player_2", ValueKind::Text},
    {"rate_player_3", ValueKind::Text},
    {"rate_player_4", ValueKind::Text},
});

inline constexpr auto kCountries = std::to_array<ElementBinding>({
    {"country_id_player_1", ValueKind::Integer},
    {"country_id_player_2", ValueKind::Integer},
    {"country_id_player_3", ValueKind::Integer},
    {"country_id_player_4", ValueKind::Integer},
});

inline constexpr auto kEvent = std::to_array<ElementBinding>({
    {"event_id", ValueKind::Integer},
    {"event_owner_username", ValueKind::Text},
    {"event_title", ValueKind::Text},
});

} // namespace velmor::header_elements
