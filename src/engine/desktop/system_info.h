// What the desktop says about itself.
#pragma once

#include <filesystem>
#include <string>

namespace quimbrell {

/// 32 hexadecimal digits that stay the same for this machine and folder, and give away neither.
std::string deviceIdFor(const std::filesystem::path& dataFolder);

/// The code of the language that the user prefers, such as "ru".
std::string systemLanguage();

} // namespace quimbrell
