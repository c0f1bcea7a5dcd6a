// Where the shipped files lie, and reading and writing whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quimbrell {

/// The folder of the catalogue, pictures, sounds, texts and default settings.
std::filesystem::path resourceFolder();

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that nobody ever finds half of it. False when it cannot be written.
[[nodiscard]] bool writeFile(const std::filesystem::path& file, std::string_view contents);

} // namespace quimbrell
