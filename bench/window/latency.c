// latency WINDOW CLICKS: surface points are given as window pixels of a 1280 x 960 window.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

// The monotonic clock doesn't jump when the time of day is set, so differences between two
// readings hold.
static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
static int wx(int x) { return 2 * x + 1; }
// Aims at the middle of a surface row, 350 rows being stretched over 960 pixels: y = 100 gives 201
// * 960 / 700 = 275. Multiplying first keeps the fraction until the end.
static int wy(int y) { return (2 * y + 1) * 960 / 700; }
static void move_to(Display* d, Window w, int x, int y) {
  int rx, ry;
  Window child;
  // The fake motion takes root window coordinates, so the point is translated afresh on each move,
  // wherever the window stands.
  XTranslateCoordinates(d, w, DefaultRootWindow(d), wx(x), wy(y), &rx, &ry, &child);
  XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
  XSync(d, False);
}
static void button(Display* d, int down) {
  XTestFakeButtonEvent(d, 1, down, CurrentTime);
  XSync(d, False);
}
// The 16 x 16 window pixels at surface pixel (100, 100), as one checksum.
static unsigned long probe(Display* d, Window w) {
  XImage* im = XGetImage(d, w, wx(100), wy(100), 16, 16, AllPlanes, ZPixmap);
  if (!im) return 0;
  unsigned long sum = 0;
  // Multiplying before each addition makes the sum depend on the pixels' order as well as their
  // values; overflow simply wraps.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) sum = sum * 31 + XGetPixel(im, x, y);
  XDestroyImage(im);
  return sum;
}
// Compares instead of subtracting, since a difference of 0.4 ms cut to an int would count as
// equal.
static int compare(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return x < y ? -1 : x > y;
}
int main(int argc, char** argv) {
  if (argc < 3) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  Window w = (Window)strtoul(argv[1], NULL, 0);
  int clicks = atoi(argv[2]);
  double* ms = calloc(clicks, sizeof *ms);
  int n = 0;
  // Two crayons of the first row, then the canvas.
  const int crayon_x[2] = {522, 537}, crayon_y = 75;
  for (int i = 0; i < clicks; ++i) {
    // Alternating the crayons gives each canvas click a different one from the click before.
    move_to(d, w, crayon_x[i % 2], crayon_y);
    usleep(100000);
    button(d, 1);
    usleep(60000);
    button(d, 0);
    usleep(250000);
    move_to(d, w, 250, 200);
    usleep(250000);
    // Taken after the pointer has rested, so that only the click's effect counts as a change.
    const unsigned long before = probe(d, w);
    const double t0 = now_ms();
    button(d, 1);
    double t1 = -1;
    // Each probe fetches the pixels from the server, so a latency is only as fine as one probe
    // takes. After two seconds t1 stays -1 and the click is left out of the figures.
    while (now_ms() - t0 < 2000) {
      if (probe(d, w) != before) {
        t1 = now_ms();
        break;
      }
    }
    usleep(60000);
    button(d, 0);
    if (t1 >= 0) ms[n++] = t1 - t0;
    usleep(250000);
  }
  if (n == 0) {
    printf("no click changed the screen\n");
    return 1;
  }
  qsort(ms, n, sizeof *ms, compare);
  printf("click to screen: median %.1f ms, quartiles %.1f-%.1f ms, min %.1f, max %.1f (%d of %d clicks)\n",
         ms[n / 2], ms[n / 4], ms[3 * n / 4], ms[0], ms[n - 1], n, clicks);
  return 0;
}
