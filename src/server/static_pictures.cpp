#include "server/static_pictures.h"

#include "rules/endpoints.h"
#include "rules/files.h"
#include "rules/form.h"
#include "server/reply.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quimbrell::server {
namespace {

/// Only a regular file that lies in the folder itself: a link may lead out of it, and a pipe would never end.
/// The file is tested once it is open, so that nothing can be swapped in between.
std::optional<std::string> readRegularFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    QFile input;
    if (!input.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return input.readAll().toStdString();
}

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
    auto contents = png || jpeg ? readRegularFile(folder / name) : std::nullopt;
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
