// Which settings exist, and what their values must look like.
#pragma once

#include <span>
#include <string_view>

namespace quimbrell {

struct ConfigEntry {
    enum class Kind {
        Text,
        Key, ///< a text of a fixed width
        Number,
        Address,
        BaseAddress, ///< an address that paths are appended to
        Choice,
        Family, ///< any number of texts whose names start with this one
    };

    std::string_view name;
    Kind kind = Kind::Text;
    std::size_t width = 0;
    std::string_view choices; ///< separated by "|"
};

std::span<const ConfigEntry> configSchema();

} // namespace quimbrell
