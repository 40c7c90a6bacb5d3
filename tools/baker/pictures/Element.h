#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace baker {

/// An XML element as a plain value. Names carry no namespace, so `xlink:href` reads as `href`.
struct Element {
    static Element Parse(std::string_view xml);

    std::string ToXml() const;

    /// The attribute's value, or empty.
    std::string Get(const std::string& attribute) const;

    /// Visits this element, then all below it.
    void Visit(const std::function<void(Element&)>& visitor);

    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
};

} // namespace baker
