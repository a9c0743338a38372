#include "records/xml_record.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

namespace velmor {

RecordReadError::RecordReadError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), kind_(kind)
{
}

QString RecordReadError::class_name() const
{
    switch (kind_) {
    case Kind::Parse: return QStringLiteral("EXMLParseError");
    case Kind::Conversion: return QStringLiteral("EConvertError");
    case Kind::Overflow: return QStringLiteral("EOverflow");
    case Kind::ListIndex: return QStringLiteral("EListError");
    case Kind::NotText: return QStringLiteral("EXMLNotText");
    case Kind::WrongRoot: return QStringLiteral("EIntfCastError");
    case Kind::NoAccessor: return QStringLiteral("ENoAccessor");
    }
    return QStringLiteral("Exception");
}

XmlElement::~XmlElement()
{
    // Each element is freed only once its children have been moved out, so no destructor
    // ever runs another one below it.
    std::vector<std::unique_ptr<XmlElement>> pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<XmlElement> element = std::move(pending.back());
        pending.pop_back();
        for (auto& c : element->children_)
            pending.push_back(std::move(c));
        element->children_.clear();
    }
}

XmlElement& XmlElement::child(QStringView name)
{
    if (XmlElement* found = find(name))
        return *found;
    return append(name.toString());
}

XmlElement* XmlElement::find(QStringView name) const
{
    for (const auto& c : children_)
        if (c->name_ == name)
            return c.get();
    return nullptr;
}

std::vector<XmlElement*> XmlElement::children_named(QStringView name) const
{
    std::vector<XmlElement*> out;
    for (const auto& c : children_)
        if (c->name_ == name)
            out.push_back(c.get());
    return out;
}

XmlElement& XmlElement::append(QString name)
{
    children_.push_back(std::make_unique<XmlElement>(std::move(name)));
    return *children_.back();
}

QString XmlElement::read_text() const
{
    if (!children_.empty())
        throw RecordReadError(RecordReadError::Kind::NotText,
                              QStringLiteral("element \"%1\" holds child elements").arg(name_));
    return text_;
}

int XmlElement::read_integer() const
{
    const QString text = read_text();
    if (text.isEmpty())
        throw RecordReadError(RecordReadError::Kind::Conversion,
                              QStringLiteral("element \"%1\" is empty, not an integer").arg(name_));
    const qsizetype first = text.startsWith(u'-') ? 1 : 0;
    const bool digitsOnly = text.size() > first &&
        std::all_of(text.begin() + first, text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitsOnly)
        throw RecordReadError(RecordReadError::Kind::Conversion,
                              QStringLiteral("\"%1\" of \"%2\" is not an integer").arg(text, name_));
    bool ok = false;
    const qlonglong wide = text.toLongLong(&ok, 10);
    if (!ok || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        throw RecordReadError(RecordReadError::Kind::Overflow,
                              QStringLiteral("\"%1\" of \"%2\" is out of range").arg(text, name_));
    return static_cast<int>(wide);
}

XmlDocument XmlDocument::parse(const QString& text)
{
    XmlDocument doc;
    QXmlStreamReader reader(text);
    std::vector<XmlElement*> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.size() >= static_cast<std::size_t>(kMaxDepth))
                throw RecordReadError(RecordReadError::Kind::Parse,
                                      QStringLiteral("line %1: elements nested deeper than %2 levels")
                                          .arg(reader.lineNumber())
                                          .arg(kMaxDepth));
            const QString name = reader.name().toString();
            if (open.empty()) {
                doc.root_ = std::make_unique<XmlElement>(name);
                open.push_back(doc.root_.get());
            } else {
                open.push_back(&open.back()->append(name));
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Blanks between child elements do not matter: reading text of such an element fails.
            if (!open.empty())
                open.back()->text_ += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw RecordReadError(RecordReadError::Kind::Parse,
                              QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    return doc;
}

XmlElement& XmlDocument::ensure_root(const QString& name)
{
    if (!root_)
        root_ = std::make_unique<XmlElement>(name);
    return *root_;
}

const ElementBinding& TypedElement::binding(QStringView name, ValueKind kind) const
{
    for (const ElementBinding& b : bindings_)
        if (name == QLatin1StringView(b.name)) {
            if (b.kind != kind)
                break;
            return b;
        }
    throw RecordReadError(RecordReadError::Kind::NoAccessor,
                          QStringLiteral("no such accessor of \"%1\": %2").arg(element_->name(), name.toString()));
}

int TypedElement::integer(QStringView name) const
{
    binding(name, ValueKind::Integer);
    return element_->child(name).read_integer();
}

QString TypedElement::text(QStringView name) const
{
    binding(name, ValueKind::Text);
    return element_->child(name).read_text();
}

namespace {

int count_named(const XmlElement& parent, const QString& tag)
{
    return static_cast<int>(parent.children_named(tag).size());
}

// The index-th child of that name; throws RecordReadError(ListIndex) outside 0..count-1.
XmlElement& nth_named(const XmlElement& parent, const QString& tag, int index)
{
    const auto items = parent.children_named(tag);
    if (index < 0 || index >= static_cast<int>(items.size()))
        throw RecordReadError(RecordReadError::Kind::ListIndex,
                              QStringLiteral("list index out of bounds (%1)").arg(index));
    return *items[static_cast<std::size_t>(index)];
}

} // namespace

int IntegerList::count() const { return count_named(*parent_, tag_); }

int IntegerList::Get_Item(int index) const { return nth_named(*parent_, tag_, index).read_integer(); }

int TypedCollection::count() const { return count_named(*parent_, tag_); }

TypedElement TypedCollection::item(int index) const
{
    return TypedElement(nth_named(*parent_, tag_, index), itemBindings_);
}

std::vector<TypedElement> TypedCollection::items() const
{
    std::vector<TypedElement> out;
    for (XmlElement* e : parent_->children_named(tag_))
        out.emplace_back(*e, itemBindings_);
    return out;
}

} // namespace velmor
