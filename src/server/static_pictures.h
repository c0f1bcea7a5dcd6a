// The pictures that are served straight from files: large stamps, adverts and offers.
#pragma once

#include "server/server.h"

namespace quimbrell::server {

/// Folders of the server's data folder. Each holds pictures and the list that names them.
constexpr std::string_view kAdvertFolder = "adverts";
constexpr std::string_view kOfferFolder = "offers";

/// Nothing when the path lies under no picture folder. Throws a Refusal when it names no picture there.
std::optional<Response> staticPicture(std::string_view path, const std::filesystem::path& dataFolder);

} // namespace quimbrell::server
