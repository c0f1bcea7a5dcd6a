// The settings that the game and the server both read: keys, tags, addresses and outside identifiers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace quimbrell {

class Config {
public:
    /// Reads the shipped file, then the entries of `overrides` if one is named. Throws StartupError.
    static Config load(const std::filesystem::path& overrides = {});

    /// Throws StartupError when the entry is unknown or the value does not suit it.
    void set(std::string_view name, std::string_view value);

    const std::string& text(std::string_view name) const;
    std::int64_t number(std::string_view name) const;
    /// An entry of an open family, such as the achievement identifiers; `fallback` when it is not set.
    std::string textOr(std::string_view name, std::string_view fallback) const;

    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }

private:
    void read(const std::filesystem::path& file);

    std::map<std::string, std::string, std::less<>> entries_;
};

} // namespace quimbrell
