#pragma once

#include "core/kit/Kit.h"

/// Makes a control open an address in the browser.
ui::Element Opening(const ui::Element& control, const std::string& url);
/// The terms of service and the privacy policy, side by side.
ui::Element LegalLinks();
