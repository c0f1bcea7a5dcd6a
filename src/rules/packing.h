// Texts packed into fewer bytes for storing, such as a collection's many rows that are much alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quimbrell {

/// The bytes of the text, packed by the quickest deflate.
std::string packed(std::string_view text);

/// The text again; nothing when the bytes are not a packed text.
std::optional<std::string> unpacked(std::string_view bytes);

} // namespace quimbrell
