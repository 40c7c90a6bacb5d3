#pragma once

// g++ announces AddressSanitizer with a macro of its own; clang only answers when asked for the feature.
#if defined(__SANITIZE_ADDRESS__)
#define TUMBLIX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TUMBLIX_ADDRESS_SANITIZER 1
#endif
#endif
