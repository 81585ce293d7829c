// The browser's store of kept work: the bookkeeping lives in the page (a map of the
// latest bytes of every name, the database connection, the reports already said),
// reached through the JavaScript functions of web_page.h (web_store.js).
#ifdef __EMSCRIPTEN__

#include "backends/web/web_store.h"

#include <string_view>

#include "backends/web/web_page.h"

namespace chromalo {

std::optional<std::vector<std::uint8_t>> WebStore::Load(const std::string& name) {
  const int size = chromalo_js_store_size(name.c_str());
  if (size < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  chromalo_js_store_copy(bytes.data());
  return bytes;
}

bool WebStore::Save(const std::string& name, std::span<const std::uint8_t> bytes) {
  chromalo_js_store_save(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
  return true;
}

void WebStore::SetAside(const std::string& name, const std::string& why) {
  chromalo_js_store_set_aside(name.c_str(), why.c_str());
}

std::vector<std::string> WebStore::Names(const std::string& prefix) {
  std::string joined(static_cast<std::size_t>(chromalo_js_store_names(prefix.c_str())), '\0');
  chromalo_js_store_copy(joined.data());
  std::vector<std::string> names;
  for (std::string_view rest = joined; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    names.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return names;
}

bool WebStore::KeepNowWanted() { return chromalo_js_keep_wanted() != 0; }

std::unique_ptr<WebStore> OpenWebStore() {
  chromalo_js_store_open();
  return std::make_unique<WebStore>();
}

}  // namespace chromalo

#endif  // __EMSCRIPTEN__
