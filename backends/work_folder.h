// Kept work as files in one folder, for the desktop window and the headless mode:
// each name is a file, written whole or not at all, and a file that cannot be read
// is renamed aside, never overwritten.
#pragma once

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "surface/platform.h"

namespace chromalo {

// The notice a window shows while work cannot be kept.
inline constexpr char kWorkNotKeptNotice[] = "your pictures are not being kept";

class WorkFolder final : public WorkStore {
 public:
  // `folder` is made (with its parents) when the first file is kept; reports go to
  // `report`, each kind of failure once. Temporary files a killed program left in
  // the folder are removed.
  explicit WorkFolder(std::string folder, std::FILE* report = stderr);

  std::optional<std::vector<std::uint8_t>> Load(const std::string& name) override;
  bool Save(const std::string& name, std::span<const std::uint8_t> bytes) override;
  New SaveNew(const std::string& name, std::span<const std::uint8_t> bytes) override;
  void SetAside(const std::string& name, const std::string& why) override;
  std::vector<std::string> Names(const std::string& prefix) override;
  ZlibCodec& Codec() override { return LibraryZlib(); }
  void Report(const std::string& kind, const std::string& message) override;

  // One file after another: a folder cannot remove two files at once.
  std::string Remove(std::span<const std::string> names) override;

  const std::string& folder() const { return folder_; }
  // A short notice while the last attempt to keep work failed; empty once keeping
  // works again.
  const std::string& notice() const { return notice_; }

  // The kept names' own beginnings (their temporary files are the folder's own).
  static constexpr std::string_view kNamePrefixes[] = {"set", "drawing-", "outline-", "own-"};
  // Set-aside names tried, NAME.bad-1 to NAME.bad-kMostAside.
  static constexpr int kMostAside = 999;

 private:
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  // Says the message unless a message of its kind has been said.
  void Say(const std::string& kind, const std::string& message);
  // The folder exists (made now if need be); false, reported, when it cannot be.
  bool MakeFolder();
  // Notes how a keep went: an error is reported under its kind, success clears the
  // notice.
  bool Kept(const std::string& error);

  std::string folder_;
  std::FILE* report_;
  std::set<std::string> reported_;
  // Names whose unreadable file could not be set aside: nothing is kept over them.
  std::set<std::string> held_;
  std::string notice_;
};

// The folder for kept work: $XDG_DATA_HOME/chromalo, else ~/.local/share/chromalo;
// nothing when neither an absolute XDG_DATA_HOME nor a home folder is set.
std::optional<std::string> DefaultWorkFolder();

}  // namespace chromalo
