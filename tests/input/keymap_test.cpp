// The host's key for every SDL scancode, and the video rectangle rule.
#include "streaming/input/input.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One row of the expected-mapping table: the host key code, the extended bit and the flags byte
// that mapScancode is expected to write into a HostKey for one scancode.
struct Expected {
    uint16_t keyCode;
    bool extended;
    uint8_t flags;
};

// Every scancode with a host key (swapWinAltKeys off); all others have none.
std::map<int, Expected> expectedTable()
{
    // Keyed by SDL scancode; a scancode missing from this map is one that mapScancode must reject.
    std::map<int, Expected> table;
    // Fills scancodes first..last inclusive with consecutive codes from firstCode, all with
    // extended false and flags 0; e.g. range(4, 29, 0x41) gives scancode 4 code 0x41 and scancode
    // 6 code 0x41 + 6 - 4 = 0x43.
    auto range = [&](int first, int last, uint16_t firstCode) {
        for (int scancode = first; scancode <= last; scancode++) {
            table[scancode] = {static_cast<uint16_t>(firstCode + scancode - first), false, 0};
        }
    };
    range(4, 29, 0x41);    // A..Z
    range(30, 38, 0x31);   // 1..9
    range(58, 69, 0x70);   // F1..F12
    range(89, 97, 0x61);   // keypad 1..9
    range(104, 115, 0x7C); // F13..F24
    // The scancodes outside the contiguous runs; this is where the extended bit is set, and
    // scancodes 135 and 137 are the only ones expecting flags 1.
    const std::map<int, Expected> single = {
        {39, {0x30, false, 0}},  {40, {0x0D, false, 0}},  {41, {0x1B, false, 0}},  {42, {0x08, false, 0}},
        {43, {0x09, false, 0}},  {44, {0x20, false, 0}},  {45, {0xBD, false, 0}},  {46, {0xBB, false, 0}},
        {47, {0xDB, false, 0}},  {48, {0xDD, false, 0}},  {49, {0xDC, false, 0}},  {51, {0xBA, false, 0}},
        {52, {0xDE, false, 0}},  {53, {0xC0, false, 0}},  {54, {0xBC, false, 0}},  {55, {0xBE, false, 0}},
        {56, {0xBF, false, 0}},  {57, {0x14, false, 0}},  {70, {0x2C, true, 0}},   {71, {0x91, false, 0}},
        {72, {0x13, false, 0}},  {73, {0x2D, true, 0}},   {74, {0x24, true, 0}},   {75, {0x21, true, 0}},
        {76, {0x2E, true, 0}},   {77, {0x23, true, 0}},   {78, {0x22, true, 0}},   {79, {0x27, true, 0}},
        {80, {0x25, true, 0}},   {81, {0x28, true, 0}},   {82, {0x26, true, 0}},   {83, {0x90, false, 0}},
        {84, {0x6F, true, 0}},   {85, {0x6A, false, 0}},  {86, {0x6D, false, 0}},  {87, {0x6B, false, 0}},
        {88, {0x0D, true, 0}},   {98, {0x60, false, 0}},  {99, {0x6E, false, 0}},  {100, {0xE2, false, 0}},
        {101, {0x5D, true, 0}},  {116, {0x2B, false, 0}}, {117, {0x2F, false, 0}}, {119, {0x29, false, 0}},
        {133, {0x6C, false, 0}}, {135, {0xE2, false, 1}}, {137, {0xDC, false, 1}}, {144, {0x1C, false, 0}},
        {145, {0x1D, false, 0}}, {156, {0x0C, false, 0}}, {224, {0xA2, false, 0}}, {225, {0xA0, false, 0}},
        {226, {0xA4, false, 0}}, {227, {0x5B, true, 0}},  {228, {0xA3, true, 0}},  {229, {0xA1, false, 0}},
        {230, {0xA5, true, 0}},  {231, {0x5C, true, 0}},  {268, {0xAA, true, 0}},  {269, {0xAC, true, 0}},
        {270, {0xA6, true, 0}},  {271, {0xA7, true, 0}},  {272, {0xA9, true, 0}},  {273, {0xA8, true, 0}},
        {274, {0xAB, true, 0}},
    };
    // The keys of single all lie outside the ranges filled above, so insert adds every one of
    // them; on a duplicate key insert would keep the existing entry instead of replacing it.
    table.insert(single.begin(), single.end());
    return table;
}

TEST(KeyMap, EveryScancodeMapsAsTheTableSaysAndNoOtherHasAKey)
{
    const std::map<int, Expected> table = expectedTable();
    // Walks every scancode from 0 up to SDL_NUM_SCANCODES - 1, not just the table's keys, so a
    // stray mapping for an unlisted scancode fails too.
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; scancode++) {
        // Zero-initialised so the fields hold known values even if mapScancode leaves some
        // unwritten.
        StreamInputHandler::HostKey key{};
        const bool mapped = StreamInputHandler::mapScancode(static_cast<SDL_Scancode>(scancode), false, key);
        const auto expected = table.find(scancode);
        if (expected == table.end()) {
            EXPECT_FALSE(mapped) << "scancode " << scancode << " should have no host key";
            continue;
        }
        // ASSERT rather than EXPECT: if the scancode was not mapped, the field checks below would
        // only compare the zeroed key.
        ASSERT_TRUE(mapped) << "scancode " << scancode;
        EXPECT_EQ(key.keyCode, expected->second.keyCode) << "scancode " << scancode;
        EXPECT_EQ(key.extended, expected->second.extended) << "scancode " << scancode;
        EXPECT_EQ(key.flags, expected->second.flags) << "scancode " << scancode;
    }
}

// With swapWinAltKeys on, each Alt key takes its side's GUI key's table entry and the reverse
// (table: LALT 226 is 0xA4, LGUI 227 is 0x5B extended); LCTRL is included to show that a
// non-swapped key keeps its code. Flags are not checked here.
TEST(KeyMap, SwappedWinAndAltKeysTradePlaces)
{
    struct Case {
        SDL_Scancode scancode;
        Expected swapped;
    };
    const Case cases[] = {
        {SDL_SCANCODE_LALT, {0x5B, true, 0}},   {SDL_SCANCODE_LGUI, {0xA4, false, 0}},
        {SDL_SCANCODE_RALT, {0x5C, true, 0}},   {SDL_SCANCODE_RGUI, {0xA5, true, 0}},
        {SDL_SCANCODE_LCTRL, {0xA2, false, 0}},
    };
    for (const Case& c : cases) {
        StreamInputHandler::HostKey key{};
        ASSERT_TRUE(StreamInputHandler::mapScancode(c.scancode, true, key)) << c.scancode;
        EXPECT_EQ(key.keyCode, c.swapped.keyCode) << SDL_GetScancodeName(c.scancode);
        EXPECT_EQ(key.extended, c.swapped.extended) << SDL_GetScancodeName(c.scancode);
    }
}

TEST(KeyMap, HeldKeyIdentityIgnoresEverythingButTheExtendedBitOfTheModifiers)
{
    // Shift+A pressed, A released without Shift: the same key.
    EXPECT_EQ(StreamInputHandler::heldKeyId(0x8041, 0x01, 0), StreamInputHandler::heldKeyId(0x8041, 0x00, 0));
    // 0x01108026 splits as the third argument 0x01 in the top byte, 0x10 in the next byte although
    // the modifiers were 0x1F, and the key code 0x8026 in the low 16 bits, so of the modifiers
    // only the 0x10 bit reaches the id.
    EXPECT_EQ(StreamInputHandler::heldKeyId(0x8026, 0x1F, 0x01), 0x01108026u);
}

TEST(VideoRectangle, LetterAndPillarBoxesFollowTheStreamAspect)
{
    struct Case {
        const char* name;
        int windowWidth, windowHeight, streamWidth, streamHeight;
        SDL_Rect expected;
    };
    // Pillar case: 400 * 1920 / 1080 = 711.1, rounded up to 712 wide, and (1000 - 712) / 2 = 144
    // on each side; the exact-fit case shows that no rounding or offset is added when the aspects
    // match.
    const Case cases[] = {
        // ceilf(562.5) = 563, (1000 - 563) / 2 = 218.
        {"letter-boxed square window", 1000, 1000, 1920, 1080, {0, 218, 1000, 563}},
        {"pillar-boxed wide window", 1000, 400, 1920, 1080, {144, 0, 712, 400}},
        {"exact fit", 1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},
        // ceilf(563.06) = 564, (1000 - 564) / 2 = 218.
        {"fraction rounded up", 1001, 1000, 1920, 1080, {0, 218, 1001, 564}},
    };
    // Each field is compared on its own so a failure names the case and the coordinate that
    // differs.
    for (const Case& c : cases) {
        const SDL_Rect rect =
            StreamInputHandler::videoRectangle(c.windowWidth, c.windowHeight, c.streamWidth, c.streamHeight);
        EXPECT_EQ(rect.x, c.expected.x) << c.name;
        EXPECT_EQ(rect.y, c.expected.y) << c.name;
        EXPECT_EQ(rect.w, c.expected.w) << c.name;
        EXPECT_EQ(rect.h, c.expected.h) << c.name;
    }
}

} // namespace
