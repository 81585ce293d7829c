#include <gtest/gtest.h>

#include "surface/scan_codes.h"

namespace chromalo {
namespace {

TEST(CapsLock, LettersComeOutAsWithCapsLockOn) {
  EXPECT_EQ(WithCapsLockOn('q', false), 'Q');
  EXPECT_EQ(WithCapsLockOn('Q', false), 'q');  // typed with Shift
  EXPECT_EQ(WithCapsLockOn('Q', true), 'Q');   // the keyboard's own Caps Lock did it
  EXPECT_EQ(WithCapsLockOn('q', true), 'q');
  EXPECT_EQ(WithCapsLockOn('7', false), '7');
  EXPECT_EQ(WithCapsLockOn(' ', false), ' ');
}

}  // namespace
}  // namespace chromalo
