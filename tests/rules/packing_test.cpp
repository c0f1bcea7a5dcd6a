/*
 * Checks that packing and unpacking give back the same text, and that bytes which were never
 * packed, or only in part, yield nullopt.
 */
#include "rules/packing.h"

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

TEST(Packing, ATextComesBackAsItWasAndOtherBytesAreNoPackedText) {
    std::string rows;
    for (int id = 1; id <= 300; ++id)
        rows += "INSERT INTO stamps_collection VALUES (" + std::to_string(id) + ", 'Большая панда');";
    for (const std::string& text : {rows, std::string("x"), std::string(1, '\0')}) {
        const std::string bytes = packed(text);
        EXPECT_EQ(unpacked(bytes), text);
    }
    // The rows differ only in their id, so they must shrink below a fifth.
    EXPECT_LT(packed(rows).size(), rows.size() / 5);

    std::string cut = packed(rows);
    // The beginning is still valid here, so the missing end has to be noticed.
    cut.resize(cut.size() / 2);
    for (const std::string& bytes : {std::string(), std::string("{\"version\": 2}"), cut})
        EXPECT_EQ(unpacked(bytes), std::nullopt) << bytes;
}

} // namespace
} // namespace quimbrell
