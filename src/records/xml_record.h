#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace velmor {

// A failure of a typed record read; kind names it for the diagnostic lines.
class RecordReadError : public std::runtime_error {
public:
    enum class Kind { Parse, Conversion, Overflow, ListIndex, NotText, WrongRoot, NoAccessor };
    RecordReadError(Kind kind, const QString& message);
    Kind kind() const { return kind_; }
    // The class name shown in "Exception class name = ...".
    QString class_name() const;

private:
    Kind kind_;
};

// One element of a game record: game records have no attributes, no namespaces and no mixed
// content, so an element holds either child elements or one text.
class XmlElement {
public:
    explicit XmlElement(QString name) : name_(std::move(name)) {}
    // Frees the whole subtree without recursion, however deep it is.
    ~XmlElement();
    XmlElement(const XmlElement&) = delete;
    XmlElement& operator=(const XmlElement&) = delete;

    const QString& name() const { return name_; }
    // The first child of that name; created empty (in memory only) when there is none.
    XmlElement& child(QStringView name);
    // The first child of that name, or nullptr; creates nothing.
    XmlElement* find(QStringView name) const;
    // Every child of that name, in document order.
    std::vector<XmlElement*> children_named(QStringView name) const;
    std::size_t child_count() const { return children_.size(); }

    // The element's text: empty for an element without content; fails for one with child
    // elements or with text beside child elements.
    QString read_text() const;
    // The text as a 32-bit signed decimal integer; an empty text (also that of a missing,
    // created element) or any other text fails.
    int read_integer() const;

    XmlElement& append(QString name);
    void set_text(QString text) { text_ = std::move(text); }

private:
    friend class XmlDocument;
    QString name_;
    QString text_;
    std::vector<std::unique_ptr<XmlElement>> children_;
};

// A parsed game record.
class XmlDocument {
public:
    // A real record nests four levels (log, body, round, value). The bound leaves room for any
    // later shape of the format, while a pushed record nested deeper stays cheap to refuse.
    static constexpr int kMaxDepth = 32;

    // Parses the text; throws RecordReadError(Parse) when it is no well-formed XML or nests
    // elements deeper than kMaxDepth.
    static XmlDocument parse(const QString& text);
    XmlDocument() = default;

    XmlElement* root() const { return root_.get(); }
    XmlElement& ensure_root(const QString& name);

private:
    std::unique_ptr<XmlElement> root_;
};

// The type of one leaf element of a record part, as the readers expose it.
enum class ValueKind { Integer, Text, IntegerList };
struct ElementBinding {
    const char* name;
    ValueKind kind;
};

// One table made of runs of elements, in the order given; lets two record shapes share the runs
// they have in common.
template <std::size_t... N>
constexpr std::array<ElementBinding, (N + ...)> join_bindings(const std::array<ElementBinding, N>&... runs)
{
    std::array<ElementBinding, (N + ...)> table{};
    auto out = table.begin();
    ((out = std::copy(runs.begin(), runs.end(), out)), ...);
    return table;
}

// A record part read through its table of leaf elements: typed reads by element name. An element
// the table does not have, or a read of the wrong type, fails (a reader without that accessor).
class TypedElement {
public:
    TypedElement(XmlElement& element, std::span<const ElementBinding> bindings)
        : element_(&element), bindings_(bindings)
    {
    }

    int integer(QStringView name) const;
    QString text(QStringView name) const;
    XmlElement& node() const { return *element_; }
    std::span<const ElementBinding> bindings() const { return bindings_; }

protected:
    const ElementBinding& binding(QStringView name, ValueKind kind) const;

private:
    XmlElement* element_;
    std::span<const ElementBinding> bindings_;
};

// A collection of same-named children read as integers (the second reader's round counts).
class IntegerList {
public:
    IntegerList(XmlElement& parent, QString tag) : parent_(&parent), tag_(std::move(tag)) {}
    int count() const;
    int Get_Item(int index) const;

private:
    XmlElement* parent_;
    QString tag_;
};

// A collection of same-named children read as typed parts (the rounds of body).
class TypedCollection {
public:
    TypedCollection(XmlElement& parent, QString tag, std::span<const ElementBinding> itemBindings)
        : parent_(&parent), tag_(std::move(tag)), itemBindings_(itemBindings)
    {
    }
    int count() const;
    // Throws RecordReadError(ListIndex) outside 0..count-1.
    TypedElement item(int index) const;
    // Every item in document order, found in one walk over the children.
    std::vector<TypedElement> items() const;

private:
    XmlElement* parent_;
    QString tag_;
    std::span<const ElementBinding> itemBindings_;
};

} // namespace velmor
