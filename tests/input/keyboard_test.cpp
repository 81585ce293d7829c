// Key reading and flushing over the headless key buffer.
#include "input/keyboard.h"

#include <gtest/gtest.h>

#include "backends/headless/headless_platform.h"

namespace chromalo {
namespace {

TEST(Keyboard, KeyTextsInOrderAndEmptyWhenNoneWaits) {
  HeadlessPlatform platform;
  EXPECT_EQ(ReadKey(platform), "");
  platform.PushKey(ExtendedKey(kScanUp));
  platform.PushKey("Q");
  const std::string up = ReadKey(platform);
  // The size is asserted, not just expected, because the next lines index both bytes. An extended
  // key is a zero byte followed by its scan code, so its text has to be compared by length and not
  // as a C string.
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0], '\0');
  EXPECT_EQ(up[1], 72);
  EXPECT_EQ(ReadKey(platform), "Q");
  EXPECT_EQ(ReadKey(platform), "");
}

TEST(Keyboard, FlushDropsTypedAheadKeysWithOrWithoutMouse) {
  for (bool no_mouse : {false, true}) {
    HeadlessPlatform::Options options;
    options.no_mouse = no_mouse;
    HeadlessPlatform platform(options);
    platform.PushKey("a");
    platform.PushKey(ExtendedKey(kScanLeft));
    KeyboardFlush(platform);
    EXPECT_EQ(ReadKey(platform), "");
    EXPECT_EQ(ReadKey(platform), "");
    // A flush drops only what was waiting when it ran; a key pushed afterwards must still be read.
    platform.PushKey("b");
    EXPECT_EQ(ReadKey(platform), "b");
  }
}

}  // namespace
}  // namespace chromalo
