/*
 * Turns a picture into a one-page landscape PDF and hands it to the system's `lp` command. A print
 * runs in one direction: the paper size is settled, the picture is placed and drawn into bytes in
 * memory, the bytes are written under a new file name, and `lp` is given that name. Both CUPS
 * commands go through one helper that starts a child process, gathers its output and enforces a
 * time limit. Nothing is shared between calls; errors travel as strings, where empty means
 * success, until they become the title and message of the outcome.
 */
#include "backends/print_page.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "backends/screenshot.h"
#include "surface/file_writer.h"

extern char** environ;

namespace chromalo {

namespace {

constexpr double kMarginPt = 36;  // half an inch all round

// Folds only A to Z, so the result does not depend on the locale; other bytes pass through
// unchanged.
std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

// Cairo may call this many times for one document, so each piece is added at the end. `closure` is
// the vector in PrintPdf, which has to outlive the PDF surface.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Runs a program found on PATH with its arguments, no shell between, its standard
// input empty; collects what it writes. The exit status, or -1 with `error` set when
// it could not be started, -2 when it did not end within `timeout_ms` (it is then
// killed).
constexpr int kNotStarted = -1, kTimedOut = -2;
// `args` must hold at least the program name. Both outputs are read while the child runs, because
// a child blocked on a full pipe would never end.
int RunProgram(const std::vector<std::string>& args, std::string& out, std::string& err, std::string& error,
               int timeout_ms = kPrintCommandTimeoutMs) {
  int out_pipe[2], err_pipe[2];
  // Close-on-exec keeps the child from holding the original pipe ends; the copies made by dup2
  // below do not carry the flag and stay open in it.
  if (pipe2(out_pipe, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    return kNotStarted;
  }
  if (pipe2(err_pipe, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    close(out_pipe[0]);
    close(out_pipe[1]);
    return kNotStarted;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
  std::vector<char*> argv;
  // The pointers refer to the strings in `args`, which stay in place until the spawn returns; the
  // list must end with a null pointer.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write ends have to go, or the reads below would never see the end of the output
  // even after the child has exited.
  close(out_pipe[1]);
  close(err_pipe[1]);
  // posix_spawnp returns the error number itself, so `errno` is not consulted here.
  if (spawned != 0) {
    error = std::strerror(spawned);
    close(out_pipe[0]);
    close(err_pipe[0]);
    return kNotStarted;
  }
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&out, &err};
  int open_fds = 2;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  bool timed_out = false;
  while (open_fds > 0) {
    // The remaining time is worked out anew on each pass, so output that trickles in or a signal
    // cannot stretch the limit. The steady clock ignores changes to the wall time.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    const int ready = poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // A finished stream has its descriptor set to -1, which poll skips. POLLHUP counts as
      // readable, since the end of the output is only learned from a read that returns 0.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        // Output beyond the cap is still read but dropped, so the child can keep writing. The size
        // is tested before the append, so a sink at 65535 bytes can still grow to 69631.
        if (sinks[i]->size() < 65536) sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_fds;
      }
    }
  }
  for (const pollfd& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  int status = 0;
  // Runs after a kill as well, so that the ended child is reaped and does not remain as a zombie.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = std::strerror(errno);
      return kNotStarted;
    }
  }
  if (timed_out) return kTimedOut;
  // A child ended by a signal gets the shell's convention: SIGTERM, 15, gives 143. Such results
  // cannot collide with the negative codes above.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Skips leading blank lines and spaces, then cuts at the next line end: "\n lp: error\nmore" gives
// "lp: error". Text of nothing but white space gives an empty string.
std::string FirstLine(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  text = text.substr(first);
  return std::string(text.substr(0, text.find_first_of("\r\n")));
}

}  // namespace

std::optional<PaperSize> PaperSizeNamed(std::string_view name) {
  const std::string n = Lowered(name);
  // The prefix test accepts names with the dimensions attached, such as "iso_a4_210x297mm".
  if (n == "a4" || n.starts_with("iso_a4")) return kA4;
  if (n == "letter" || n.starts_with("na_letter")) return kLetter;
  return std::nullopt;
}

// A source that is set but names an unknown size does not end the search; the next source is
// asked.
PaperSize DefaultPaperSize(const std::optional<std::string>& cups, const std::string& papersize_file) {
  if (const char* env = std::getenv("PAPERSIZE"); env && *env) {
    if (auto paper = PaperSizeNamed(env)) return *paper;
  }
  if (cups) {
    if (auto paper = PaperSizeNamed(*cups)) return *paper;
  }
  std::ifstream in(papersize_file);
  std::string word;
  while (in >> word) {
    // A word starting with "#" opens a comment, so the rest of its line is discarded; `word`
    // merely serves as scratch space for that.
    if (word.starts_with("#")) {
      std::getline(in, word);
      continue;
    }
    if (auto paper = PaperSizeNamed(word)) return *paper;
    // Only the first word outside comments counts: a file with "a3" and then "letter" ends up as
    // A4. A file that cannot be opened skips the loop and gives A4 too.
    break;
  }
  return kA4;
}

// The picture's width and height must be above zero, since both are divided by; PrintPdf checks
// this first. Example: 640 x 350 with a pixel aspect of 480/350 is shown as 640 x 480. On A4 the
// room is 769.89 x 523.276, so the height decides with a scale of about 1.09, giving a box about
// 697.7 wide at x of about 72.1 and y = 36.
PageBox PlacePicture(const PrintPicture& picture, const PaperSize& paper) {
  PageBox box;
  box.page_width = std::max(paper.width_pt, paper.height_pt);
  box.page_height = std::min(paper.width_pt, paper.height_pt);
  const double shown_w = picture.width;
  const double shown_h = picture.height * picture.pixel_aspect;
  const double room_w = box.page_width - 2 * kMarginPt, room_h = box.page_height - 2 * kMarginPt;
  const double scale = std::min(room_w / shown_w, room_h / shown_h);
  box.width = shown_w * scale;
  box.height = shown_h * scale;
  box.x = (box.page_width - box.width) / 2;
  box.y = (box.page_height - box.height) / 2;
  return box;
}

std::vector<std::uint8_t> PrintPdf(const PrintPicture& picture, const PaperSize& paper, std::string& error) {
  std::vector<std::uint8_t> bytes;
  // The row copies below rely on this exact pixel count. The cast comes before the multiplication
  // so that the product is not computed in int.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
    error = "no picture to print";
    return {};
  }
  const PageBox box = PlacePicture(picture, paper);
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
  // A failed surface has no pixel memory to fill. Its error is not lost, as the image's status is
  // checked at the end.
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < picture.height; ++y) {
      // The stride is in bytes and may exceed four times the width, so rows are copied one by one.
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width, picture.width, row);
    }
    // Cairo must be told that the pixels were changed behind its back; the flush above is the
    // matching step before direct access.
    cairo_surface_mark_dirty(image);
  }
  cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, box.page_width, box.page_height);
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE,
                                 picture.outline_only ? "Chromalo picture to colour" : "Chromalo picture");
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "Chromalo");
  cairo_t* cr = cairo_create(pdf);
  // Translating before scaling keeps the offset in points; the other way round it would be scaled
  // too. From here on one unit is one picture pixel, and the separate factors across and down
  // carry the pixel aspect.
  cairo_translate(cr, box.x, box.y);
  cairo_scale(cr, box.width / picture.width, box.height / picture.height);
  cairo_set_source_surface(cr, image, 0, 0);
  // Every screen pixel stays a sharp block of its colour: patterns and lines are
  // not smoothed into grey.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, picture.width, picture.height);
  cairo_fill(cr);
  cairo_show_page(cr);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  // Finishing writes out what remains of the document through AppendBytes, so `bytes` is complete
  // only after this, and the surface's status is read afterwards to include errors from that last
  // step.
  cairo_surface_finish(pdf);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(pdf);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(image);
  cairo_surface_destroy(pdf);
  cairo_surface_destroy(image);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = std::string("cannot make the PDF: ") + cairo_status_to_string(status);
    return {};
  }
  return bytes;
}

// `written` is set only on success. With `new_name` it can differ from `path`, so callers must go
// on with `written`.
std::string WritePrintPdf(const PrintPicture& picture, const PaperSize& paper, const std::string& path,
                          bool new_name, std::string& written) {
  std::string error;
  const std::vector<std::uint8_t> bytes = PrintPdf(picture, paper, error);
  if (bytes.empty()) return error;
  PendingFile file(path);
  if (!file.ok()) return file.error();
  if (!file.Write(bytes)) return file.error();
  error = new_name ? file.PublishNew() : file.PublishReplacing();
  if (error.empty()) written = new_name ? file.published_path() : path;
  return error;
}

std::string SendToPrinter(const std::string& pdf_path, int timeout_ms) {
  std::string out, err, error;
  // No destination is named, so `lp` picks the default printer; -s keeps it from reporting the job
  // id and -t sets the job's title.
  const int status = RunProgram({"lp", "-s", "-t", "Chromalo", pdf_path}, out, err, error, timeout_ms);
  if (status == kNotStarted) return "no printing service (CUPS's lp) can be run: " + error;
  // Rounds up to whole seconds, so a limit of 1500 ms is reported as 2 s.
  if (status == kTimedOut) {
    return "the printing service did not answer within " + std::to_string((timeout_ms + 999) / 1000) + " s";
  }
  if (status == 0) return {};
  // The command's own complaint is preferred; the status number is used only when it wrote nothing
  // to standard error.
  std::string why = FirstLine(err);
  if (why.empty()) why = "lp ended with status " + std::to_string(status);
  return why;
}

// Blocks the caller while the commands run. `lpoptions` and `lp` each have their own limit, so two
// silent commands can take about 40 seconds together.
PrintOutcome PrintOnPaper(const PrintPicture& picture, const std::optional<std::string>& folder,
                          const std::tm& local_time) {
  PrintOutcome outcome;
  const PaperSize paper = DefaultPaperSize(CupsDefaultPaper());
  // Without a pictures folder the page is made among the temporary files, and
  // cannot be kept.
  std::string path;
  if (folder) {
    path = ScreenshotPath(*folder, local_time);
    // Swaps the last four characters, which relies on ScreenshotPath ending its name in ".png".
    path = path.substr(0, path.size() - 4) + ".pdf";
  } else {
    // A TMPDIR that is not an absolute path is ignored in favour of /tmp.
    const char* tmp = std::getenv("TMPDIR");
    path = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/chromalo-print.pdf";
  }
  std::string written;
  if (const std::string error = WritePrintPdf(picture, paper, path, true, written); !error.empty()) {
    outcome.title = "not printed";
    outcome.message = "cannot make the page to print as " + path + ": " + error;
    return outcome;
  }
  const std::string why = SendToPrinter(written);
  if (why.empty()) {
    unlink(written.c_str());
    outcome.printed = true;
    outcome.title = "printed";
    outcome.message = std::string(picture.outline_only ? "the outline" : "the picture") + " went to the printer on " +
                      paper.name + " paper";
    return outcome;
  }
  if (folder) {
    outcome.title = "not printed, kept " + written.substr(written.find_last_of('/') + 1);
    outcome.message = "not printed (" + why + "); the page is kept as " + written;
  } else {
    // Without a pictures folder the page is removed on failure as well, so no temporary file stays
    // behind.
    unlink(written.c_str());
    outcome.title = "not printed";
    outcome.message = "not printed (" + why + "); no pictures folder to keep the page in";
  }
  return outcome;
}

std::optional<std::string> CupsDefaultPaper() {
  std::string out, err, error;
  // Any result but 0 counts as no answer, including the negative codes for a command that did not
  // start or timed out.
  if (RunProgram({"lpoptions", "-l"}, out, err, error) != 0) return std::nullopt;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.starts_with("PageSize/") && !line.starts_with("media/")) continue;
    // The choices follow the colon, with the current one starred: "PageSize/Media Size: Letter
    // *A4" gives "A4". A line without a starred choice lets the search go on to the next.
    std::istringstream words(line.substr(line.find(':') + 1));
    std::string word;
    while (words >> word) {
      if (word.starts_with("*")) return word.substr(1);
    }
  }
  return std::nullopt;
}

}  // namespace chromalo
