#include "server/collection/vk_wall.h"

#include "rules/form.h"
#include "rules/json.h"

#include <curl/curl.h>

namespace quimbrell::server {
namespace {

constexpr std::string_view kApiVersion = "5.25";
constexpr long kPatienceSeconds = 20;
constexpr std::size_t kLongestReply = 1 << 20;

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

std::size_t collect(char* bytes, std::size_t, std::size_t count, void* reply) {
    return static_cast<std::string*>(reply)->append(bytes, count).size() <= kLongestReply ? count : 0;
}

/// Null unless a whole JSON reply arrived with a good status.
Json perform(const Transfer& transfer, const std::string& url) {
    std::string reply;
    CURL* const curl = transfer.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kPatienceSeconds);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    return curl_easy_perform(curl) == CURLE_OK ? Json::parse(reply) : Json();
}

Json postForm(const std::string& url, const Form& form) {
    const Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(transfer.get(), CURLOPT_COPYPOSTFIELDS, form.encoded().c_str());
    return perform(transfer, url);
}

Json uploadPhoto(const std::string& url, const std::string& jpeg) {
    const Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> body(curl_mime_init(transfer.get()),
                                                                     curl_mime_free);
    curl_mimepart* const photo = curl_mime_addpart(body.get());
    curl_mime_name(photo, "photo");
    curl_mime_filename(photo, "card.jpg");
    curl_mime_data(photo, jpeg.data(), jpeg.size());
    curl_easy_setopt(transfer.get(), CURLOPT_MIMEPOST, body.get());
    return perform(transfer, url);
}

} // namespace

bool postOnWall(const std::string& apiUrl, const WallPost& post, const std::string& jpeg) {
    const auto call = [&](std::string_view method, Form form) {
        form.add("access_token", post.token).add("v", kApiVersion);
        return postForm(concat(apiUrl, "method/", method), form)["response"];
    };

    const auto uploadUrl = call("photos.getWallUploadServer", {})["upload_url"].text();
    if (!uploadUrl)
        return false;

    const Json uploaded = uploadPhoto(*uploadUrl, jpeg);
    Form receipt;
    for (const char* field : {"server", "photo", "hash"}) {
        const auto value = uploaded[field].text();
        if (!value)
            return false;
        receipt.add(field, *value);
    }

    const std::vector<Json> saved = call("photos.saveWallPhoto", receipt).items();
    const Json photo = saved.empty() ? Json() : saved.front();
    const auto owner = photo["owner_id"].integer();
    const auto id = photo["id"].integer();
    if (!owner || !id)
        return false;

    const Form entry = Form()
                           .add("owner_id", post.wallOwner)
                           .add("message", post.message)
                           .add("attachments", concat("photo", *owner, "_", *id));
    return call("wall.post", entry)["post_id"].integer().has_value();
}

} // namespace quimbrell::server
