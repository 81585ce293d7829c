// The browser's store of kept work: the bookkeeping lives in the page (a map of the
// latest bytes of every name, the database connection, the reports already said),
// reached through the JavaScript functions of web_page.h (web_store.js), and the
// page's zlib codec (web_codec.js).
#ifdef __EMSCRIPTEN__

#include "backends/web/web_store.h"

#include <algorithm>
#include <string_view>

#include "backends/web/web_page.h"

namespace chromalo {

namespace {

// How old the page's copy may be, in milliseconds, when the chooser asks for the
// names (at every pass) and when a picture is loaded (page 3 loads fifteen at once).
constexpr double kNamesFreshMs = 500;
constexpr double kLoadFreshMs = 100;

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t x : bytes) {
    a = (a + x) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// A zlib stream of stored blocks: what a page being left has the time to make.
std::vector<std::uint8_t> StoredZlib(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> z{0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t n = std::min<std::size_t>(65535, bytes.size() - at);
    const bool last = at + n == bytes.size();
    z.insert(z.end(), {static_cast<std::uint8_t>(last), static_cast<std::uint8_t>(n & 0xFF),
                       static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(~n & 0xFF),
                       static_cast<std::uint8_t>((~n >> 8) & 0xFF)});
    z.insert(z.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < bytes.size());
  const std::uint32_t adler = Adler32(bytes);
  for (int shift = 24; shift >= 0; shift -= 8) z.push_back(static_cast<std::uint8_t>(adler >> shift));
  return z;
}

}  // namespace

std::vector<std::uint8_t> PageZlib::Compress(std::span<const std::uint8_t> bytes) {
  if (chromalo_js_store_hurried()) return StoredZlib(bytes);
  const int size = chromalo_js_deflate(bytes.data(), static_cast<int>(bytes.size()));
  if (size < 0) return StoredZlib(bytes);
  std::vector<std::uint8_t> z(static_cast<std::size_t>(size));
  chromalo_js_store_copy(z.data());
  return z;
}

std::string PageZlib::Decompress(std::span<const std::uint8_t> z, std::size_t limit, std::vector<std::uint8_t>& out) {
  const int size = chromalo_js_inflate(z.data(), static_cast<int>(z.size()), static_cast<int>(limit));
  if (size == -2) return "more picture data than the picture holds";
  if (size < 0) {
    char reason[200];
    chromalo_js_codec_error(reason, sizeof reason);
    return std::string("damaged picture data (") + reason + ")";
  }
  out.resize(static_cast<std::size_t>(size));
  chromalo_js_store_copy(out.data());
  return {};
}

std::optional<std::vector<std::uint8_t>> WebStore::Load(const std::string& name) {
  if (chromalo_js_store_stale(kLoadFreshMs)) chromalo_js_store_reread();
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

WorkStore::New WebStore::SaveNew(const std::string& name, std::span<const std::uint8_t> bytes) {
  const int result = chromalo_js_store_save_new(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
  return result == 0 ? New::kKept : result == 1 ? New::kTaken : New::kFailed;
}

void WebStore::Report(const std::string& kind, const std::string& message) {
  chromalo_js_store_report(kind.c_str(), message.c_str());
}

std::vector<std::string> WebStore::Names(const std::string& prefix) {
  // Read again when older than a moment: the chooser asks at every pass.
  if (chromalo_js_store_stale(kNamesFreshMs)) chromalo_js_store_reread();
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

std::string WebStore::Remove(std::span<const std::string> names) {
  std::string joined;
  for (const std::string& name : names) joined += name + '\n';
  std::string error(static_cast<std::size_t>(chromalo_js_store_remove(joined.c_str())), '\0');
  chromalo_js_store_copy(error.data());
  return error;
}

bool WebStore::KeepNowWanted() { return chromalo_js_keep_wanted() != 0; }

std::unique_ptr<WebStore> OpenWebStore() {
  chromalo_js_store_open();
  return std::make_unique<WebStore>();
}

}  // namespace chromalo

#endif  // __EMSCRIPTEN__
