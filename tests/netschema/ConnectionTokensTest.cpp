/*
 * Checks how connection tokens become bytes and come back. A registry filled by
 * RegisterConnectionTokens puts a one-byte class id before the fields, while a token's own Write
 * gives the fields alone. The tests pin both layers byte for byte, then send tokens through
 * ToBytes and FromBytes, and end with input that must be refused: bad bytes give a null token, and
 * a text too long to count makes Write throw.
 */
#include "netschema/ConnectionTokens.h"

#include <gtest/gtest.h>

namespace {

TokenRegistry Registered() {
    TokenRegistry tokens;
    RegisterConnectionTokens(tokens);
    return tokens;
}

// Writes past the registry, so the bytes returned have no class id in front.
std::vector<uint8_t> FieldsOf(const ProtocolToken& token) {
    BitWriter packet;
    token.Write(packet);
    return packet.Take();
}

} // namespace

TEST(ConnectionTokens, RoomTokenIsIdOneAndLoadoutIsIdTwo) {
    const TokenRegistry tokens = Registered();
    EXPECT_EQ(tokens.IdOf(RoomProtocolToken()), 1);
    EXPECT_EQ(tokens.IdOf(PlayerLoadoutToken()), 2);
    // A null token still takes one byte, the id 0, which is why the ids of real classes start at
    // 1.
    EXPECT_EQ(tokens.ToBytes(nullptr), std::vector<uint8_t>{0});
}

TEST(ConnectionTokens, FieldsAreCountedTextsInOrder) {
    PlayerLoadoutToken loadout;
    loadout.sharkSkin = "a";
    loadout.boatSkin = "";
    loadout.pName = "bc";
    // A count takes two bytes, low byte first: "a" becomes 1, 0, 'a', the empty text just 0, 0,
    // and "bc" becomes 2, 0, 'b', 'c'.
    EXPECT_EQ(FieldsOf(loadout), (std::vector<uint8_t>{1, 0, 'a', 0, 0, 2, 0, 'b', 'c'}));

    // The count is of UTF-8 bytes, not of letters.
    loadout = {};
    // Four letters, but ö and ð take two bytes each, so the count is 1 + 2 + 1 + 2 = 6.
    loadout.pName = "Jörð";
    EXPECT_EQ(FieldsOf(loadout), (std::vector<uint8_t>{0, 0, 0, 0, 6, 0, 'J', 0xC3, 0xB6, 'r', 0xC3, 0xB0}));
}

TEST(ConnectionTokens, TokensArriveAsTheyWereSent) {
    const TokenRegistry tokens = Registered();
    RoomProtocolToken room;
    room.status = "private";
    const auto roomBack = std::dynamic_pointer_cast<RoomProtocolToken>(tokens.FromBytes(tokens.ToBytes(&room)));
    ASSERT_TRUE(roomBack);
    EXPECT_EQ(roomBack->region, "");
    EXPECT_EQ(roomBack->status, "private");

    PlayerLoadoutToken bot; // A bot's loadout has skins and no nickname.
    bot.sharkSkin = "Mordax";
    bot.boatSkin = "RedFishingBoat";
    const auto botBack = std::dynamic_pointer_cast<PlayerLoadoutToken>(tokens.FromBytes(tokens.ToBytes(&bot)));
    ASSERT_TRUE(botBack);
    EXPECT_EQ(botBack->sharkSkin, "Mordax");
    EXPECT_EQ(botBack->boatSkin, "RedFishingBoat");
    EXPECT_EQ(botBack->pName, "");
}

TEST(ConnectionTokens, BadBytesGiveNoToken) {
    const TokenRegistry tokens = Registered();
    // The first byte of a row is the class id and the rest are counted texts. The second row
    // claims 9 bytes where 5 are left.
    const std::vector<std::vector<uint8_t>> bad = {
        {2, 1, 0, 'a', 0, 0},        // Cut before its last field.
        {2, 9, 0, 'a', 0, 0, 0, 0},  // A count beyond the end.
        {2, 1, 0, 0xFF, 0, 0, 0, 0}, // Not UTF-8.
        {3, 0, 0, 0, 0},             // No such class.
        {1, 0},                      // A room token cut in its first count.
    };
    for (const auto& bytes : bad)
        EXPECT_EQ(tokens.FromBytes(bytes), nullptr) << ::testing::PrintToString(bytes);
}

TEST(ConnectionTokens, ATextTooLongToCountIsNotWritten) {
    PlayerLoadoutToken loadout;
    // One byte more than the largest value of a two-byte count, 65,535.
    loadout.pName = std::string(65536, 'n');
    BitWriter packet;
    EXPECT_THROW(loadout.Write(packet), std::length_error);
    loadout.pName.pop_back(); // 65,535 bytes still fit the count.
    const TokenRegistry tokens = Registered();
    const auto back = std::dynamic_pointer_cast<PlayerLoadoutToken>(tokens.FromBytes(tokens.ToBytes(&loadout)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pName.size(), 65535u);
}
