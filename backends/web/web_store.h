// Kept work in the browser: each name's bytes in the page's IndexedDB (database
// "chromalo", object store "work", key = the name). Everything kept is read when the
// store opens and again before a load and before the names are listed (other tabs
// of the site keep in the same database); the latest bytes of every name are held in
// the page, so a load sees a save at once, and each save starts its database write at
// once. A new name is taken by the database itself, so two tabs never take the same.
#pragma once

#include <memory>

#include "surface/platform.h"

namespace chromalo {

// The page's compression streams; a page being left, or one without them, keeps its
// pictures uncompressed, which every backend reads as well.
class PageZlib final : public ZlibCodec {
 public:
  std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes) override;
  std::string Decompress(std::span<const std::uint8_t> z, std::size_t limit, std::vector<std::uint8_t>& out) override;
};

class WebStore final : public WorkStore {
 public:
  std::optional<std::vector<std::uint8_t>> Load(const std::string& name) override;
  bool Save(const std::string& name, std::span<const std::uint8_t> bytes) override;
  New SaveNew(const std::string& name, std::span<const std::uint8_t> bytes) override;
  void Report(const std::string& kind, const std::string& message) override;
  void SetAside(const std::string& name, const std::string& why) override;
  std::vector<std::string> Names(const std::string& prefix) override;
  // All the names in one database transaction.
  std::string Remove(std::span<const std::string> names) override;
  // Once after the page has been hidden.
  bool KeepNowWanted() override;
  ZlibCodec& Codec() override { return codec_; }

 private:
  PageZlib codec_;
};

// Opens the store, waiting (through asyncify) for what the database holds. When the
// browser has no database or it cannot be read, says so once on the console and
// keeps the work only while the page is open, never writing over what it holds.
std::unique_ptr<WebStore> OpenWebStore();

}  // namespace chromalo
