#pragma once

#include "baker/common/Files.h"
#include "baker/pictures/Element.h"

namespace baker {

/// One variant of one source file, with its placeholders filled in.
struct Drawing {
    Path file;
    std::string variant;
    Element root;
};

/// Every source under the art folder: the drawings, by sprite name, and the definitions that they share.
class ArtLibrary {
public:
    explicit ArtLibrary(const Path& folder);

    const std::map<std::string, Drawing>& Drawings() const { return drawings; }

    /// The drawing as a document that stands alone: it holds the shared definitions and the sprites that it refers
    /// to, and no others, so it changes only when the picture may.
    Element Resolve(const Drawing& drawing) const;

private:
    struct Definition {
        Path file;
        Element element;
    };

    /// The drawings that are being placed inside one another, outermost first.
    using Trail = std::vector<const Drawing*>;

    void AddDrawings(const Path& file, const Path& relative, const Element& root);
    void AddDefinitions(const Path& file, const Element& root);
    Element FindDefinition(const std::string& id, const Drawing& user) const;
    void IncludeDefinitions(Element& root, const Drawing& drawing) const;
    void IncludeSprites(Element& root, const Trail& trail) const;
    Element Resolve(const Drawing& drawing, Trail trail) const;

    std::map<std::string, Drawing> drawings;
    std::vector<Definition> definitions;
};

struct Size {
    double width;
    double height;
};

/// The size of the root's `viewBox`.
Size SizeOf(const Element& root);

} // namespace baker
