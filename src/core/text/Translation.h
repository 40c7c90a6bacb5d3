#pragma once

#include "core/text/TranslationId.h"
#include "engine/scene/Component.h"

#include <string>

namespace MorvexTranslation {

enum class Language { ENGLISH, POLISH };

namespace Translation {

void SetCurrentLanguage(Language language);
/// May hold size tags, which need `Markup::Rich`. An id without a text is reported, and gives nothing.
std::string Get(TranslationId id);

} // namespace Translation

/// Fills the first text on or under its node, once.
class TranslateText : public Component {
public:
    explicit TranslateText(TranslationId traslationId, bool toUpper = false, bool toLower = false)
        : traslationId(traslationId), toUpper(toUpper), toLower(toLower)
    {}

private:
    void Build() override;

    TranslationId traslationId;
    bool toUpper;
    bool toLower;
};

} // namespace MorvexTranslation

using MorvexTranslation::TranslationId;
namespace Translation = MorvexTranslation::Translation;
