// The page side of the browser backend, written in JavaScript (web_library.js and
// the web_*.js files it calls), as the C++ code calls it.
#pragma once
#ifdef __EMSCRIPTEN__

#include <cstdint>

extern "C" {

// The canvas, the input, the sound and the page's closing set up.
void chromalo_js_init();
// Puts `count` rectangles of RGBA pixels on the canvas: `rects` holds x, y, w, h for
// each, and their pixels follow one another in `rgba`.
void chromalo_js_present(const std::uint8_t* rgba, const int* rects, int count);
// The same for the picture canvas: `count` rectangles of the picture (x, y, w, h,
// then the canvas rectangle that shows them) changed in `scaled`, w x h RGBA pixels.
void chromalo_js_present_scaled(const std::uint8_t* scaled, int w, int h, const int* rects, int count);
// The text of the page's help panel.
void chromalo_js_help(const char* text);
// Makes size x size RGBA pixels the page's icon.
void chromalo_js_icon(const std::uint8_t* rgba, int size);
// The page's address has the flag (`?name`).
int chromalo_js_page_flag(const char* name);
// Marks the page as ended (the system pointer comes back) and shows the error, if any.
void chromalo_js_ended(int status, const char* error);
// Shows one line for the user in the page and the console.
void chromalo_js_tell(const char* message);

// Sleeps about `ms` milliseconds in the browser, or until input comes; at once while
// the page is about to go and work waits to be kept.
void chromalo_js_sleep(double ms);
// Ends a sleep early from inside the program's own event handler.
void chromalo_js_wake();
// The page is being closed or left.
int chromalo_js_closing();
// Milliseconds until the clock's hundredths next change.
double chromalo_js_next_hundredth_ms();
// Local time of day: hours, minutes, seconds, hundredths.
void chromalo_js_clock(int* out);
// Queues a key (WebKeyCode) behind the input that came before it, from inside the
// program's own event handler.
void chromalo_js_queue_key(int code);
// Moves up to `max` waiting input groups into `out`; returns how many. A group is six
// numbers: kind, value, x and y in the canvas, and the canvas's width and height.
int chromalo_js_take_input(double* out, int max);

// Sound is switched off: the audio output is never started.
void chromalo_js_no_sound();
// The sample rate of the audio output, 0 while no user gesture has allowed it.
int chromalo_js_audio_rate();
// Queues mono samples after what is already queued.
void chromalo_js_play(const float* samples, int count, int rate);

// The page's touch layout: the places of its controls (a JSON text), what the
// program is doing (Activity's number), and that the program read a key with
// `waiting` keys still waiting.
void chromalo_js_touch_controls(const char* json);
void chromalo_js_touch_activity(int activity);
void chromalo_js_touch_key_taken(int waiting);

// A boolean of the parents' settings, or `fallback`.
int chromalo_js_setting(const char* name, int fallback);
// Shift is held, as the page's keys last told.
int chromalo_js_shift_held();
// Prints width x height RGBA pixels, each `aspect` times as tall as wide.
void chromalo_js_print(const std::uint8_t* rgba, int width, int height, double aspect, int outline);

// The store of kept work: reads what the page's database holds.
void chromalo_js_store_open();
// The page's copy is older than `ms` and the page has the time to read it again.
int chromalo_js_store_stale(double ms);
// Reads what the database holds again (other tabs keep in it too).
void chromalo_js_store_reread();
// Keeps the bytes under the name unless the database has it: 0 kept, 1 taken, 2 failed.
int chromalo_js_store_save_new(const char* name, const std::uint8_t* bytes, int size);
// Says what cannot be kept, once for its kind, and shows the page's notice.
void chromalo_js_store_report(const char* kind, const char* message);
// The page is being left or hidden: a write waits for nothing.
int chromalo_js_store_hurried();
// The number of bytes kept under the name (-1 when none), found for chromalo_js_store_copy.
int chromalo_js_store_size(const char* name);
// Copies what chromalo_js_store_size, chromalo_js_store_names, chromalo_js_deflate or
// chromalo_js_inflate found.
void chromalo_js_store_copy(void* out);
void chromalo_js_store_save(const char* name, const std::uint8_t* bytes, int size);
void chromalo_js_store_set_aside(const char* name, const char* why);
// Removes the names (one a line) all at once; returns the length of why it failed,
// found for chromalo_js_store_copy, 0 when they are gone.
int chromalo_js_store_remove(const char* names);
// The names starting with the prefix, one a line, found for chromalo_js_store_copy;
// returns their length in bytes.
int chromalo_js_store_names(const char* prefix);
// Keeping now was asked for since the last call (the page hidden or being left).
int chromalo_js_keep_wanted();

// The page's zlib codec. Compresses the bytes, found for the copy; returns the
// stream's length, -1 when the page cannot.
int chromalo_js_deflate(const std::uint8_t* bytes, int size);
// Decompresses a zlib stream, found for the copy; returns its length, -1 when it is
// damaged (chromalo_js_codec_error says why), -2 when it holds more than `limit`.
int chromalo_js_inflate(const std::uint8_t* z, int size, int limit);
// Writes the reason of the last damaged stream into `out` (`room` bytes).
int chromalo_js_codec_error(char* out, int room);

}  // extern "C"

#endif  // __EMSCRIPTEN__
