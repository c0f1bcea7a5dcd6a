#include "server/static_pictures.h"

#include "rules/endpoints.h"
#include "rules/files.h"
#include "rules/form.h"
#include "server/reply.h"

namespace quimbrell::server {
namespace {

Response pictureIn(const std::filesystem::path& folder, std::string_view encodedName) {
    // In a path, unlike in a form, a plus sign stands for itself.
    std::string escaped;
    for (const char character : encodedName)
        escaped += character == '+' ? "%2B" : std::string(1, character);
    const std::string name = urldecode(escaped).value_or("");
    if (!isPlainFileName(name))
        throw Refusal(Status::Malformed, "That is not the name of a picture.");
    const bool png = name.ends_with(".png");
    const bool jpeg = name.ends_with(".jpg") || name.ends_with(".jpeg");
    auto contents = png || jpeg ? readFile(folder / name) : std::nullopt;
    if (!contents)
        throw Refusal(Status::NotFound, "There is no such picture.");
    return {.body = std::move(*contents), .contentType = png ? "image/png" : "image/jpeg"};
}

} // namespace

std::optional<Response> staticPicture(std::string_view path, const std::filesystem::path& dataFolder) {
    for (const std::string_view prefix : {endpoint::kStampPictures, endpoint::kFamilyStampPictures})
        if (path.starts_with(prefix))
            return pictureIn(resourceFolder() / endpoint::kStampPictures, path.substr(prefix.size()));
    for (const auto& [prefix, folder] :
         {std::pair{endpoint::kAdPictures, kAdvertFolder}, {endpoint::kOfferPictures, kOfferFolder}})
        if (path.starts_with(prefix))
            return pictureIn(dataFolder / folder, path.substr(prefix.size()));
    return std::nullopt;
}

} // namespace quimbrell::server
