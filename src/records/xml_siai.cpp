#include "records/xml_siai.h"

#include "records/header_elements.h"

namespace velmor::xml_siai {

namespace {

using namespace header_elements;

// round_count may repeat here, and comes before the event.
constexpr auto kRoundCounts = std::to_array<ElementBinding>({{"round_count", ValueKind::IntegerList}});
// winner_pos is read as text.
constexpr auto kClosing = std::to_array<ElementBinding>({
    {"winner_pos", ValueKind::Text},
    {"log_includes_all_kyoku_", ValueKind::Text},
});
// No chips or average ranks.
constexpr auto kHeader = join_bindings(kGameAndSeats, kCountries, kRoundCounts, kEvent, kClosing);

} // namespace

std::span<const ElementBinding> header_bindings() { return kHeader; }

IXMLHeaderType::IXMLHeaderType(XmlElement& header) : TypedElement(header, kHeader) {}

IXMLLogType Getlog(XmlDocument& document)
{
    return IXMLLogType(log_mj_01::Getlog(document).node());
}

} // namespace velmor::xml_siai
