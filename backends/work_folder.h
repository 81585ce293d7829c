// Kept work as files in one folder, for the desktop window and the headless mode:
// each name is a file, written whole or not at all, and a file that cannot be read
// is renamed aside, never overwritten.
#pragma once

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "surface/platform.h"

namespace chromalo {

class WorkFolder final : public WorkStore {
 public:
  // `folder` is made (with its parents) when the first file is kept; reports go to
  // `report`, each kind of failure once.
  explicit WorkFolder(std::string folder, std::FILE* report = stderr);

  std::optional<std::vector<std::uint8_t>> Load(const std::string& name) override;
  bool Save(const std::string& name, std::span<const std::uint8_t> bytes) override;
  void SetAside(const std::string& name, const std::string& why) override;
  std::vector<std::string> Names(const std::string& prefix) override;
  ZlibCodec& Codec() override { return LibraryZlib(); }

  const std::string& folder() const { return folder_; }

 private:
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  // Says the message unless a message of its kind has been said.
  void ReportOnce(const std::string& kind, const std::string& message);

  std::string folder_;
  std::FILE* report_;
  std::set<std::string> reported_;
};

// The folder for kept work: $XDG_DATA_HOME/chromalo, else ~/.local/share/chromalo;
// nothing when neither an absolute XDG_DATA_HOME nor a home folder is set.
std::optional<std::string> DefaultWorkFolder();

}  // namespace chromalo
