#pragma once

#include "records/xml_record.h"

#include <span>

// The typed reader of a game record that the log browser uses: log > header, body > round.
// Leaf elements are read by name and type through the element tables below; a missing element
// is created empty when it is read, so a missing integer fails like an empty one.
namespace velmor::log_mj_01 {

// The leaf elements of header (53) and of round (35), in document order, with their types.
std::span<const ElementBinding> header_bindings();
std::span<const ElementBinding> round_bindings();

using IXMLHeaderType = TypedElement;
using IXMLRoundType = TypedElement;

class IXMLBodyType : public TypedCollection {
public:
    explicit IXMLBodyType(XmlElement& body);
    IXMLRoundType Get_Round(int index) const { return item(index); }
};

class IXMLLogType {
public:
    explicit IXMLLogType(XmlElement& log) : log_(&log) {}
    IXMLHeaderType Get_Header() const;
    IXMLBodyType Get_Body() const;
    XmlElement& node() const { return *log_; }

private:
    XmlElement* log_;
};

// The root of the document as a record; a document without a root gets an empty "log";
// a root of another name fails (RecordReadError WrongRoot).
IXMLLogType Getlog(XmlDocument& document);

} // namespace velmor::log_mj_01
