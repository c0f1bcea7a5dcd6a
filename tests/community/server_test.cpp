/*
 * Posts forms straight to the server and checks who may write in its two forums and which news it
 * hands out. Forum forms carry an install id, an account and a signature over the install id and a
 * number; the number must fit the request, such as the category for a new topic or the topic's id
 * for a comment. Tests change one of these parts at a time, then list the topics to see whether
 * anything was written.
 */
#include "rules/endpoints.h"
#include "tests/server/server_fixture.h"

#include <gmock/gmock.h>

namespace quimbrell::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CommunityServerTest : public ServerFixture {
protected:
    /// Signed as the forum signs: with the install id, over the install id and a number.
    Form forumForm(std::string_view action, std::int64_t number, std::string_view device = "device-1",
                   AccountId account = 0) const {
        // The hash covers the install id followed directly by the number, so device-1 and 2 give
        // "device-12". An account of 0 stands for the author, who is signed up anew for each test.
        return Form(action)
            .add("device_id", device)
            .add("hash", signer.sign(concat(device, number), device))
            .add("userid", account ? account : author);
    }

    Response createTopic(std::string_view path, const Form& form) {
        // The topic's own fields come first and the signed ones are copied in after them. The
        // form's action is skipped, since this one already names its action.
        Form topic("createTopic");
        topic.add("header", "A title").add("descr", "A text").add("category", 2);
        for (const auto& [name, value] : form.fields())
            if (name != "action")
                topic.add(name, value);
        return post(topic, path);
    }

    // Lists the titles of category 2, the one createTopic writes to, so an empty result means that
    // no topic was stored there. A topic without a title would show up as an empty string.
    std::vector<std::string> headers(std::string_view path) {
        std::vector<std::string> found;
        for (const Json& topic :
             ask(Form("showTopicList").add("device_id", "device-1").add("category", 2).add("userid", author),
                 path)["topic_list"]
                 .items())
            found.push_back(topic["header"].text().value_or(""));
        return found;
    }

    const AccountId author = signUp();
};

TEST_F(CommunityServerTest, AForumWritesOnlyForTheAccountOfTheDeviceThatSigned) {
    const AccountId other = signUp();
    // Three refusals, with one part wrong in each: a signature over 3 while the category is 2, an
    // account that isn't the device's, and a device that isn't the account's.
    EXPECT_EQ(createTopic(endpoint::kForum, forumForm("createTopic", 3)).status, 403);
    EXPECT_EQ(createTopic(endpoint::kForum, forumForm("createTopic", 2, "device-1", other)).status, 403);
    EXPECT_EQ(createTopic(endpoint::kForum, forumForm("createTopic", 2, "device-3")).status, 403);
    EXPECT_THAT(headers(endpoint::kForum), IsEmpty());

    EXPECT_EQ(createTopic(endpoint::kForum, forumForm("createTopic", 2)).status, 200);
    EXPECT_THAT(headers(endpoint::kForum), ElementsAre("A title"));
    EXPECT_THAT(headers(endpoint::kFamilyForum), IsEmpty());
    // Reading needs no signature: an unknown install id and account 0 still get the list, which
    // supplies the new topic's id.
    const Json list = ask(Form("showTopicList").add("device_id", "x").add("category", 2).add("userid", 0),
                          endpoint::kForum)["topic_list"];
    const std::int64_t topic = list.items().at(0)["id"].integer().value();
    // The other forum knows no such topic, and deleting what is not there changes nothing.
    EXPECT_EQ(post(forumForm("deleteTopic", topic).add("topic_id", topic), endpoint::kFamilyForum).status,
              200);
    EXPECT_EQ(post(forumForm("createComment", topic).add("topic_id", topic).add("descr", "hi"),
                   endpoint::kFamilyForum)
                  .status,
              404);
    EXPECT_THAT(headers(endpoint::kForum), ElementsAre("A title"));
}

TEST_F(CommunityServerTest, NewsComeFromTheFileInTheServersFolderInTheAskedLanguage) {
    // Without a news file the answer is an empty array, not an error.
    EXPECT_EQ(post(Form("getAllNews").add("lang", "en"), endpoint::kFamily).body, "[]");
    ASSERT_TRUE(
        writeFile(folder.path() / "news.json",
                  R"([{"title":"Both"},{"title":"Русская","lang":"ru"},{"title":"English","lang":"en"}])"));
    std::vector<std::string> titles;
    for (const Json& item : ask(Form("getAllNews").add("lang", "ru"), endpoint::kFamily).items())
        titles.push_back(item["title"].text().value());
    // An item that names no language is given to readers of any language, here ahead of the
    // Russian one as in the file. The English item is left out.
    EXPECT_THAT(titles, ElementsAre("Both", "Русская"));
}

} // namespace
} // namespace quimbrell::server
