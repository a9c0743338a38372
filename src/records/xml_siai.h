#pragma once

#include "records/log_mj_01.h"
#include "records/xml_record.h"

// The second typed reader of a game record, for the header shape without chips and average
// ranks, with winner_pos as text and every round_count element read as a list of integers.
// Built on the same element binding as the log browser's reader, with its own header table.
namespace velmor::xml_siai {

std::span<const ElementBinding> header_bindings();

class IXMLHeaderType : public TypedElement {
public:
    explicit IXMLHeaderType(XmlElement& header);
    // Every round_count child of header, in document order; reading it creates nothing.
    IntegerList Get_Round_count() const { return IntegerList(node(), QStringLiteral("round_count")); }
};

using IXMLRoundType = TypedElement;
using IXMLBodyType = log_mj_01::IXMLBodyType;

class IXMLLogType {
public:
    explicit IXMLLogType(XmlElement& log) : log_(&log) {}
    IXMLHeaderType Get_Header() const { return IXMLHeaderType(log_->child(u"header")); }
    IXMLBodyType Get_Body() const { return IXMLBodyType(log_->child(u"body")); }

private:
    XmlElement* log_;
};

IXMLLogType Getlog(XmlDocument& document);

} // namespace velmor::xml_siai
