// Kept work in the browser: each name's bytes in the page's IndexedDB (database
// "chromalo", object store "work", key = the name). Everything kept is read once when
// the store opens; from then on the latest bytes of every name are held in the page,
// so a load sees a save at once, and each save starts its database write at once.
#pragma once

#include <memory>

#include "surface/platform.h"

namespace chromalo {

class WebStore final : public WorkStore {
 public:
  std::optional<std::vector<std::uint8_t>> Load(const std::string& name) override;
  bool Save(const std::string& name, std::span<const std::uint8_t> bytes) override;
  void SetAside(const std::string& name, const std::string& why) override;
  std::vector<std::string> Names(const std::string& prefix) override;
  // Once after the page has been hidden.
  bool KeepNowWanted() override;
};

// Opens the store, waiting (through asyncify) for what the database holds. When the
// browser has no database or it cannot be read, says so once on the console and
// keeps the work only while the page is open, never writing over what it holds.
std::unique_ptr<WebStore> OpenWebStore();

}  // namespace chromalo
