// Printing for the backends that have files: the page as a PDF (the picture alone,
// filling the paper in landscape at its shown shape) and handing it to the system's
// printing service (CUPS, through its `lp` command).
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "surface/platform.h"

namespace chromalo {

struct PaperSize {
  std::string name;      // "A4" or "Letter"
  double width_pt = 0;   // in portrait, 1/72 inch
  double height_pt = 0;
};
inline const PaperSize kA4{"A4", 595.276, 841.89};
inline const PaperSize kLetter{"Letter", 612, 792};

// The paper size a name stands for ("a4", "letter", CUPS's "Letter",
// "iso_a4_210x297mm", ...); nothing for any other.
std::optional<PaperSize> PaperSizeNamed(std::string_view name);

// The system's default paper: $PAPERSIZE, else `cups` (the default printer's page
// size, when known), else the first word of the file `papersize_file` (libpaper's
// /etc/papersize), else A4. Sizes other than A4 and Letter are passed over.
PaperSize DefaultPaperSize(const std::optional<std::string>& cups = std::nullopt,
                           const std::string& papersize_file = "/etc/papersize");

// The place of the picture on the page in points, from the page's top left: the
// largest box of the picture's shown shape within margins of 1/2 inch, centred.
struct PageBox {
  double page_width = 0, page_height = 0;  // the page in landscape
  double x = 0, y = 0, width = 0, height = 0;
};
PageBox PlacePicture(const PrintPicture& picture, const PaperSize& paper);

// The PDF of one landscape page showing the picture, its pixels sharp (not
// smoothed); empty with `error` set when it cannot be made.
std::vector<std::uint8_t> PrintPdf(const PrintPicture& picture, const PaperSize& paper, std::string& error);

// Writes the PDF as `path` (replacing it) or, with `new_name`, under a new name
// beside it; returns the error, empty on success, the name taken in `written`.
std::string WritePrintPdf(const PrintPicture& picture, const PaperSize& paper, const std::string& path,
                          bool new_name, std::string& written);

// How long a command of the printing service may take before it is given up: a
// scheduler that does not answer must not hold the window for long.
inline constexpr int kPrintCommandTimeoutMs = 20000;

// Sends a PDF file to the default printer with `lp` (run directly, no shell).
// Returns what went wrong in one line, empty when the printing service took it.
std::string SendToPrinter(const std::string& pdf_path, int timeout_ms = kPrintCommandTimeoutMs);

// How a print went, in the window title's words and in a line for standard error.
struct PrintOutcome {
  bool printed = false;
  std::string title;
  std::string message;
};

// Prints the picture on the default printer: the PDF is made in `folder` (the
// pictures folder, beside the screenshots) as chromalo-YYYYMMDD-HHMMSS.pdf and
// removed once the printing service has it; when it cannot be printed it stays
// there, and the message says so and where.
PrintOutcome PrintOnPaper(const PrintPicture& picture, const std::optional<std::string>& folder,
                          const std::tm& local_time);

// The default page size of the default printer as CUPS tells it (`lpoptions -l`);
// nothing when there is no CUPS, no printer or no such option.
std::optional<std::string> CupsDefaultPaper();

}  // namespace chromalo
