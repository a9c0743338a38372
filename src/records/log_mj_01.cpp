#include "records/log_mj_01.h"

#include "records/header_elements.h"

namespace velmor::log_mj_01 {

namespace {

using namespace header_elements;

// The chips and average ranks that only this header shape has.
constexpr auto kChipsAndAverageRanks = std::to_array<ElementBinding>({
    {"tip_player_1", ValueKind::Integer},
    {"tip_player_2", ValueKind::Integer},
    {"tip_player_3", ValueKind::Integer},
    {"tip_player_4", ValueKind::Integer},
    {"heikin_jyuni_player_1", ValueKind::Text},
    {"heikin_jyuni_player_2", ValueKind::Text},
    {"heikin_jyuni_player_3", ValueKind::Text},
    {"heikin_jyuni_player_4", ValueKind::Text},
});
// winner_pos is a number here, and round_count one element at the end.
constexpr auto kClosing = std::to_array<ElementBinding>({
    {"winner_pos", ValueKind::Integer},
    {"log_includes_all_kyoku_", ValueKind::Text},
    {"round_count", ValueKind::Integer},
});
constexpr auto kHeader = join_bindings(kGameAndSeats, kChipsAndAverageRanks, kCountries, kEvent, kClosing);

const ElementBinding kRound[] = {
    {"round_complete", ValueKind::Text},
    {"kyoku_id", ValueKind::Integer},
    {"round_start_date", ValueKind::Text},
    {"round_end_date", ValueKind::Text},
    {"final_round", ValueKind::Text},
    {"ba", ValueKind::Integer},
    {"kyoku", ValueKind::Integer},
    {"honba", ValueKind::Integer},
    {"riti", ValueKind::Integer},
    {"round_start_point_player_1", ValueKind::Integer},
    {"round_start_point_player_2", ValueKind::Integer},
    {"round_start_point_player_3", ValueKind::Integer},
    {"round_start_point_player_4", ValueKind::Integer},
    {"round_final_point_player_1", ValueKind::Integer},
    {"round_final_point_player_2", ValueKind::Integer},
    {"round_final_point_player_3", ValueKind::Integer},
    {"round_final_point_player_4", ValueKind::Integer},
    {"saikoro1", ValueKind::Integer},
    {"saikoro2", ValueKind::Integer},
    {"deoya_pos", ValueKind::Integer},
    {"wareme_pos", ValueKind::Integer},
    {"round_result_type", ValueKind::Integer},
    {"hand_result_type", ValueKind::Integer},
    {"ryukyoku_type", ValueKind::Text},
    {"agari_yaku", ValueKind::Text},
    {"agari_dora", ValueKind::Integer},
    {"agari_point", ValueKind::Integer},
    {"agari_tehai", ValueKind::Text},
    {"agari_han", ValueKind::Integer},
    {"agari_hu", ValueKind::Integer},
    {"agari_pos", ValueKind::Integer},
    {"command_setting", ValueKind::Text},
    {"command_ba_setting", ValueKind::Text},
    {"command_pai_setting", ValueKind::Text},
    {"command_bulk", ValueKind::Text},
};

} // namespace

std::span<const ElementBinding> header_bindings() { return kHeader; }
std::span<const ElementBinding> round_bindings() { return kRound; }

IXMLBodyType::IXMLBodyType(XmlElement& body) : TypedCollection(body, QStringLiteral("round"), kRound) {}

IXMLHeaderType IXMLLogType::Get_Header() const { return IXMLHeaderType(log_->child(u"header"), kHeader); }
IXMLBodyType IXMLLogType::Get_Body() const { return IXMLBodyType(log_->child(u"body")); }

IXMLLogType Getlog(XmlDocument& document)
{
    XmlElement& root = document.ensure_root(QStringLiteral("log"));
    if (root.name() != u"log")
        throw RecordReadError(RecordReadError::Kind::WrongRoot,
                              QStringLiteral("the root element \"%1\" is no game record").arg(root.name()));
    return IXMLLogType(root);
}

} // namespace velmor::log_mj_01
