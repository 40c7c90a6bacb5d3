/*
 * Turns XML text into a tree of plain values and back, with libxml2 doing the parsing. Parse
 * copies the whole document through Convert, so nothing points into libxml2's memory once it
 * returns. Only elements and their attributes are kept: text and comments are dropped, and ToXml
 * cannot bring them back.
 */
#include "baker/pictures/Element.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <memory>
#include <stdexcept>

namespace baker {

namespace {

std::string ToString(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

Element Convert(const xmlNode& node)
{
    Element element{.name = ToString(node.name)};
    // Attributes are keyed by local name, so if two differ only in prefix, the later one wins.
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        element.attributes[ToString(attribute->name)] =
            attribute->children ? ToString(attribute->children->content) : "";
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            element.children.push_back(Convert(*child));
        }
    }
    return element;
}

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char letter : text) {
        if (letter == '&' || letter == '<' || letter == '"') {
            // A numeric reference needs no entity table: an ampersand becomes &#38;.
            escaped += fmt::format("&#{};", static_cast<int>(letter));
        } else {
            escaped += letter;
        }
    }
    return escaped;
}

} // namespace

Element Element::Parse(std::string_view xml)
{
    constexpr int OPTIONS = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, OPTIONS), xmlFreeDoc);
    if (document) {
        return Convert(*xmlDocGetRootElement(document.get()));
    }
    // The last error may stem from an earlier parse, so empty input gets its own message.
    if (const xmlError* error = xmlGetLastError(); error && !xml.empty()) {
        const std::string_view message = error->message;
        // Keeps the first line only, since libxml2 ends its messages with a line break.
        throw std::runtime_error(fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
    }
    throw std::runtime_error("the file is empty");
}

std::string Element::ToXml() const
{
    std::string xml = "<" + name;
    // The map yields attributes in order of name, so equal trees give equal text, which the sprite
    // cache key relies on.
    for (const auto& [attribute, value] : attributes) {
        xml += fmt::format(" {}=\"{}\"", attribute, Escape(value));
    }
    xml += '>';
    for (const Element& child : children) {
        xml += child.ToXml();
    }
    return xml + "</" + name + ">";
}

std::string Element::Get(const std::string& attribute) const
{
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? "" : found->second;
}

void Element::Visit(const std::function<void(Element&)>& visitor)
{
    // The visitor runs before the loop starts, so it may replace this element's children, and the
    // new ones are visited.
    visitor(*this);
    for (Element& child : children) {
        child.Visit(visitor);
    }
}

} // namespace baker
