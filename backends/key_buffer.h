// The typed-ahead keys: a bounded first-in first-out buffer of key texts, holding at
// most 15 keys like a PC keyboard's buffer; keys beyond that are dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "surface/platform.h"
#include "surface/scan_codes.h"

namespace chromalo {

// The command a key text stands for (typed with Shift held or not), or kNone.
inline CommandKey CommandOf(std::string_view key, bool shift = false) {
  if (key == "\x10") return shift ? CommandKey::kPrintOutline : CommandKey::kPrint;  // Ctrl+P
  if (key == "\b" || key == "\x1a") return CommandKey::kUndo;  // Backspace, Ctrl+Z
  if (key == "\x19") return CommandKey::kRedo;                  // Ctrl+Y
  if (key == ExtendedKey(kScanF1)) return CommandKey::kHelp;
  return CommandKey::kNone;
}

class KeyBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;

  // False (and the key dropped) when the buffer is full. A command key of the set
  // being taken goes to the commands instead.
  bool Push(std::string key, bool shift = false) {
    if (const CommandKey command = CommandOf(key, shift); commands_taken_ & CommandBit(command)) {
      if (commands_.size() >= kCapacity) return false;
      commands_.push_back(command);
      return true;
    }
    if (keys_.size() >= kCapacity) return false;
    keys_.push_back(std::move(key));
    return true;
  }
  // The oldest key, or "" when none waits.
  std::string Pop() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }
  void Clear() { keys_.clear(); }
  // Sets the waiting keys aside (the buffer then holds none) or, with false, drops
  // the keys that came since and puts those set aside back.
  void SetAside(bool aside) {
    if (aside) {
      aside_ = std::move(keys_);
    } else {
      keys_ = std::move(aside_);
    }
    (aside ? keys_ : aside_).clear();
  }
  // Which command keys go past the buffer; none (0) drops the commands not yet read.
  void TakeCommands(unsigned commands) {
    commands_taken_ = commands & ~CommandBit(CommandKey::kNone);
    if (commands_taken_ == 0) commands_.clear();
  }
  CommandKey PopCommand() {
    if (commands_.empty()) return CommandKey::kNone;
    const CommandKey command = commands_.front();
    commands_.pop_front();
    return command;
  }
  std::size_t size() const { return keys_.size(); }

 private:
  std::deque<std::string> keys_;
  std::deque<std::string> aside_;
  std::deque<CommandKey> commands_;
  unsigned commands_taken_ = 0;
};

}  // namespace chromalo
