/*
 * Lists every setting that the configuration accepts, together with the form its value must have.
 * Config::set looks a name up in this table and checks the value against the row it finds, while
 * Config::load goes through the table to find settings that were never given. A name without a row
 * here is refused, so the table and the settings files have to change together.
 */
#include "rules/config_schema.h"

namespace quimbrell {
namespace {

using enum ConfigEntry::Kind;

// A row holds the name and the kind, then the exact length for a Key or the permitted words for a
// Choice, whose 0 merely fills the place of the length. A new row other than a Family needs a
// value in the settings files, or load throws; this holds for the server's rows in the game as
// well. A new length must come with a value of that length: "stored.attachment2" takes exactly 5
// characters. Since the first match wins, a plain name that begins with a family's prefix would
// have to stand above that family.
constexpr ConfigEntry kEntries[] = {
    // Addresses
    {"serverBaseUrl", BaseAddress},
    {"pictureBaseUrl", BaseAddress},
    {"storePageUrl.android", Address},
    {"storePageUrl.other", Address},
    {"maker.facebookUrl", Address},
    {"maker.twitterUrl", Address},
    {"maker.vkShareUrl", Address},

    // VK
    {"vkAppId", Text},
    {"vk.oauthUrl", BaseAddress},
    {"vk.apiUrl", BaseAddress},

    // Game networks
    {"googlePlay.leaderboard", Text},
    {"googlePlay.achievement.", Family},

    // Developer devices
    {"developerId.first", Text},
    {"developerId.second", Text},

    // Hash keys
    {"key.wordA", Key, 9},
    {"key.wordB", Key, 7},
    {"key.prefix", Key, 15},
    {"key.substituteId", Key, 31},
    {"key.install", Key, 17},

    // Tags of stored values
    {"stored.balance", Key, 5},
    {"stored.version", Key, 7},
    {"stored.user_level", Key, 5},
    {"stored.lottery", Key, 14},
    {"stored.quiz", Key, 11},
    {"stored.safe", Key, 11},
    {"stored.fortuna", Key, 14},
    {"stored.pyatn", Key, 9},
    {"stored.last_bonus", Key, 6},
    {"stored.last_redeemed_score", Key, 4},
    {"stored.tutorial_active", Key, 7},
    {"stored.today_outbox", Key, 4},
    {"stored.today_shopsell", Key, 4},
    {"stored.is_moderator", Key, 9},
    {"stored.individual_album", Key, 14},
    {"stored.postmarks_album", Key, 18},
    {"stored.alti_album", Key, 15},
    {"stored.rowA", Key, 3},
    {"stored.rowB", Key, 3},
    {"stored.trophy1", Key, 4},
    {"stored.trophy2", Key, 2},
    {"stored.trophy3", Key, 5},
    {"stored.attachment1", Key, 10},
    {"stored.attachment2", Key, 5},
    {"stored.attachment3", Key, 2},

    // Tags of account requests
    {"tag.getAllUserData", Key, 8},
    {"tag.setAllUserData", Key, 11},
    {"tag.getMessages", Key, 14},
    {"tag.sendMessages", Key, 15},
    {"tag.updateLogin", Key, 11},
    {"tag.continueGame", Key, 2},

    // Server
    {"server.hashForm", Choice, 0, "keyed|digest"},
    {"server.clockToleranceSeconds", Number},

    // Collection
    {"tag.stampFoilize", Key, 4},
    {"mail.sendmailCommand", Text},
    {"mail.from", Text},

    // Shops
    {"stored.sealed_packet", Key, 6},
    {"tag.rareShop", Key, 7},
    {"tag.postmarkShop", Key, 6},
    {"tag.buyPostmark", Key, 11},

    // Auction
    {"tag.bid", Key, 6},
    {"tag.withdraw", Key, 9},
    {"tag.takeMoney", Key, 9},
    {"tag.takeMoneyReply", Key, 10},
    {"tag.takeLot", Key, 7},
    {"tag.copyReply", Key, 2},
    {"tag.takeMoneyLost", Key, 13},

    // Community
    {"maker.supportUrl", Address},
    {"maker.vkGroupUrl", Address},
    {"maker.facebookPost.ru", Address},
    {"maker.facebookPost.en", Address},
    {"maker.twitterPost.ru", Address},
    {"maker.twitterPost.en", Address},

    // Exhibitions
    {"tag.vote", Key, 8},
    {"tag.submitAlbum", Key, 4},
    {"tag.getPrize", Key, 9},
    {"tag.getStampsBack", Key, 9},
    {"tag.exhibitionClose", Key, 6},
    {"tag.award", Key, 8},
    {"tag.awardMiddle", Key, 6},
    {"tag.partnerStamp", Key, 5},

    // Games
};

} // namespace

// The span refers to a constant array that lasts as long as the program, so callers may keep it or
// iterators into it.
std::span<const ConfigEntry> configSchema() {
    return kEntries;
}

} // namespace quimbrell
