/*
 * Sends property values and message items through the bit-level wire format and checks both how
 * many bits they take and what comes back. TransformSettings picks the axes and the rotation form,
 * and RoundTrip writes and reads with the same settings, since the reader is given nothing else to
 * tell it how the bits are laid out. The other tests work on BitWriter and BitReader directly, or
 * on whole messages built by AppendItem and walked by ReadItems.
 */
#include "platform/replication/Wire.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

PropertySettings TransformSettings(uint8_t axes, RotationForm form, uint8_t eulerAxes = Axes::all) {
    PropertySettings settings;
    settings.kind = PropertyKind::Transform;
    settings.positionAxes = axes;
    settings.rotationForm = form;
    settings.eulerAxes = eulerAxes;
    return settings;
}

// A failed read is only recorded here, not returned from: std::get then throws unless the variant
// holds a TransformValue all the same.
TransformValue RoundTrip(const PropertySettings& settings, const TransformValue& sent, int* bits = nullptr) {
    BitWriter packet;
    WriteValue(packet, settings, sent);
    if (bits)
        *bits = packet.BitCount();
    BitReader reader(packet.Data());
    PropertyValue read;
    EXPECT_TRUE(ReadValue(reader, settings, read));
    return std::get<TransformValue>(read);
}

} // namespace

TEST(Wire, VarUIntsTakeABytePerSevenBitsAndRefuseTooManyGroups) {
    // Each group is 8 bits with 7 of the value in it. So 127 fits one group, 128 needs a second
    // (16 bits), and the largest value needs five, 5 * 8 = 40.
    const std::vector<std::pair<uint32_t, int>> cases = {
        {0, 8}, {127, 8}, {128, 16}, {16383, 16}, {16384, 24}, {std::numeric_limits<uint32_t>::max(), 40}};
    for (const auto& [value, bits] : cases) {
        SCOPED_TRACE(value);
        BitWriter packet;
        packet.Bool(true); // Off the byte boundary, as inside a payload.
        packet.VarUInt(value);
        EXPECT_EQ(packet.BitCount(), bits + 1);
        BitReader reader(packet.Data());
        (void)reader.Bool();
        EXPECT_EQ(reader.VarUInt(), value);
        EXPECT_FALSE(reader.Failed());
    }
    // Five groups holding more than 32 bits, six groups, and one cut short.
    for (const std::vector<uint8_t>& bad : std::vector<std::vector<uint8_t>>{
             {0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, {0x80}}) {
        // Four groups give 28 bits, which leaves the fifth room for 4, while 0x1F brings 5. The
        // high bit of 0x80 promises another group. A refused number reads as 0 besides setting the
        // failed state.
        BitReader reader(bad);
        EXPECT_EQ(reader.VarUInt(), 0u);
        EXPECT_TRUE(reader.Failed());
    }
}

TEST(Wire, ABoatsTransformTravelsInStepsTooSmallToSeeAndInFewBits) {
    // A boat floats and only yaws, so y and the other two angles stay off the wire. The 7 sent as
    // y below must therefore come back as 0.
    const PropertySettings boat = TransformSettings(Axes::x | Axes::z, RotationForm::Euler, Axes::y);
    for (const float x : {0.0f, 0.004f, -0.3f, 359.99f, -719.98f, 720.0f, 5000.3f}) {
        for (const float yaw : {0.0f, 0.1f, 90.0f, 181.7f, 359.999f}) {
            SCOPED_TRACE(testing::Message() << x << " at " << yaw);
            const TransformValue sent{Vec3{x, 7, -x / 2}, Quat::Euler(0, yaw, 0)};
            int bits = 0;
            const TransformValue read = RoundTrip(boat, sent, &bits);
            // Half a step is the most that rounding to the nearest step can be off.
            EXPECT_LE(std::abs(read.position.x - x), transformStep / 2);
            EXPECT_LE(std::abs(read.position.z + x / 2), transformStep / 2);
            EXPECT_EQ(read.position.y, 0); // Not sent.
            // One step of a 16-bit angle. 359.999 degrees is about 65535.8 steps, so it may round
            // up to a full turn, which has to read as 0 and not overflow.
            EXPECT_LE(Angle(read.rotation, sent.rotation), 360.0f / 65536);
            // Two position axes of at most 22 bits and 16 bits of yaw make 60. Sent z is half of
            // x, so it stays in the range too; 5000.3 is held to the accuracy but not to the size.
            if (std::abs(x) <= 720)
                EXPECT_LE(bits, 2 * 22 + 16);
        }
    }
}

TEST(Wire, AWholeRotationKeepsItsTurnAndAnythingReadIsARotation) {
    const PropertySettings shark = TransformSettings(Axes::all, RotationForm::Whole);
    // A fixed seed, so that a failing sample comes up again on the next run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> part(-1, 1);
    for (int sample = 0; sample < 200; ++sample) {
        const Quat turn = Quat{part(random), part(random), part(random), part(random)}.Normalized();
        const TransformValue read = RoundTrip(shark, {Vec3{1, -100, 2}, turn});
        EXPECT_LE(Angle(read.rotation, turn), 0.01f);
        // Whole numbers come back exactly, so the position is compared without a tolerance, unlike
        // the turn.
        EXPECT_EQ(read.position, (Vec3{1, -100, 2}));
    }
    // A value that is not a number goes as nothing at all, rather than as garbage.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Position is mended axis by axis, so 1 and 2 survive next to the bad x, whereas one bad part
    // turns the whole rotation into the identity.
    const TransformValue read = RoundTrip(shark, {Vec3{nan, 1, 2}, Quat{nan, 0, 0, 1}});
    EXPECT_EQ(read.position, (Vec3{0, 1, 2}));
    EXPECT_LE(Angle(read.rotation, Quat{}), 0.01f);

    // Bits from a hostile peer still read as a finite rotation of unit length.
    for (int sample = 0; sample < 200; ++sample) {
        // Has to be long enough for whatever lengths the random bits ask for, as a read that ran
        // out of bytes would fail the assertion below.
        std::vector<uint8_t> bytes(24);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(random());
        BitReader reader(bytes);
        PropertyValue value;
        ASSERT_TRUE(ReadValue(reader, shark, value));
        const auto& [position, rotation] = std::get<TransformValue>(value);
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
        const float length =
            rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w;
        EXPECT_NEAR(length, 1, 1e-4f);
    }
}

TEST(Wire, IntegersAndIdsGoAsVarUIntsAndOtherValuesWhole) {
    PropertySettings integer;
    integer.kind = PropertyKind::Integer;
    PropertySettings vector;
    vector.kind = PropertyKind::Vector;
    // Taken as unsigned, -3 would be 4294967293 and need five groups, so its 8 bits show that
    // small negatives are mapped to small numbers first. A vector is three floats of 32 bits, 96
    // in all, which is why even -1e-7 next to 3e9 compares equal.
    const std::vector<std::tuple<PropertySettings, PropertyValue, int>> cases = {
        {integer, int32_t{-3}, 8},
        {integer, std::numeric_limits<int32_t>::min(), 40},
        {vector, Vec3{0.1234567f, -1e-7f, 3e9f}, 96},
    };
    for (const auto& [settings, value, bits] : cases) {
        BitWriter packet;
        WriteValue(packet, settings, value);
        EXPECT_EQ(packet.BitCount(), bits);
        BitReader reader(packet.Data());
        PropertyValue read;
        ASSERT_TRUE(ReadValue(reader, settings, read));
        EXPECT_EQ(read, value);
    }
}

TEST(Wire, ItemsCarryTheirLengthInAsFewBytesAsItNeeds) {
    for (const size_t length : {size_t{0}, size_t{127}, size_t{128}, size_t{16384}, maxItemPayload}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> message;
        AppendItem(message, Item::State, std::vector<uint8_t>(length, 0xA5));
        AppendItem(message, Item::Ping, {});
        // One byte for the kind of item and one to three for the length, seven bits in each. A
        // length of 128 gives 3 + 128, and the empty Ping behind it adds 2, so 133 bytes.
        const size_t header = length < 128 ? 2 : length < 16384 ? 3 : 4;
        EXPECT_EQ(message.size(), header + length + 2);
        std::vector<std::pair<Item, size_t>> read;
        EXPECT_TRUE(ReadItems(message, [&](Item item, BitReader& payload) {
            // The size is taken first, because SkipRest uses up the bits that BitsLeft counts.
            read.emplace_back(item, payload.BitsLeft() / 8);
            payload.SkipRest();
            return true;
        }));
        EXPECT_EQ(read, (std::vector<std::pair<Item, size_t>>{{Item::State, length}, {Item::Ping, 0}}));

        Traffic traffic;
        traffic.Count(message);
        EXPECT_EQ(traffic.bytes[static_cast<size_t>(Item::State)], header + length);
        EXPECT_EQ(traffic.items[static_cast<size_t>(Item::Ping)], 1u);
        EXPECT_EQ(traffic.TotalBytes(), message.size());
    }
    std::vector<uint8_t> message;
    EXPECT_THROW(AppendItem(message, Item::State, std::vector<uint8_t>(maxItemPayload + 1)), std::length_error);

    // A length in more bytes than it needs is read as it stands, its payload after all of them.
    const std::vector<uint8_t> padded{static_cast<uint8_t>(Item::State), 0x81, 0x00, 0xAA};
    std::vector<uint32_t> read;
    EXPECT_TRUE(ReadItems(padded, [&](Item, BitReader& payload) {
        read.push_back(payload.UInt8());
        return true;
    }));
    EXPECT_EQ(read, std::vector<uint32_t>{0xAA});
}
