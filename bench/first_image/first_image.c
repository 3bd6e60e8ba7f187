// Preloaded into a program (LD_PRELOAD) to catch the first image it sends to the X server: the
// first xcb_shm_put_image, xcb_put_image or xcb_copy_area, the calls by which Qt's xcb backing
// store hands a painted window over. At that moment it appends the milliseconds since
// FIRST_IMAGE_START (CLOCK_REALTIME in seconds, as bash's EPOCHREALTIME gives it just before the
// exec) to the file FIRST_IMAGE_LOG, and then, by FIRST_IMAGE_THEN, ends the program ("exit", the
// default) or stops it ("stop"), so that its memory can be read from /proc.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

// From xcb/shm.h, whose package the measurement does without.
typedef uint32_t xcb_shm_seg_t;
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x, uint16_t src_y,
                                    uint16_t src_width, uint16_t src_height, int16_t dst_x, int16_t dst_y,
                                    uint8_t depth, uint8_t format, uint8_t send_event, xcb_shm_seg_t shmseg,
                                    uint32_t offset);

static int seen;

static void first_image(xcb_connection_t* connection) {
  if (seen) return;
  seen = 1;
  xcb_flush(connection);  // the image has really left for the server
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char* log = getenv("FIRST_IMAGE_LOG");
  const char* start = getenv("FIRST_IMAGE_START");
  if (log && start) {
    const double elapsed = (double)now.tv_sec + now.tv_nsec / 1e9 - strtod(start, NULL);
    char line[64];
    int length = snprintf(line, sizeof line, "%.3f\n", elapsed * 1000);
    int file = open(log, O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (file >= 0) {
      if (write(file, line, (size_t)length) != length) perror("first_image");
      close(file);
    }
  }
  const char* then = getenv("FIRST_IMAGE_THEN");
  if (then && strcmp(then, "stop") == 0)
    raise(SIGSTOP);
  else
    _exit(0);
}

// Qt's xcb plugin opens the xcb libraries privately, out of RTLD_NEXT's sight: each real
// function is found in its own library, which is loaded by then.
static void* real(const char* library, const char* name) {
  void* function = dlsym(RTLD_NEXT, name);
  if (function) return function;
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  return handle ? dlsym(handle, name) : NULL;
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x, uint16_t src_y,
                                    uint16_t src_width, uint16_t src_height, int16_t dst_x, int16_t dst_y,
                                    uint8_t depth, uint8_t format, uint8_t send_event, xcb_shm_seg_t shmseg,
                                    uint32_t offset) {
  static __typeof__(&xcb_shm_put_image) call;
  if (!call) call = (__typeof__(call))real("libxcb-shm.so.0", "xcb_shm_put_image");
  xcb_void_cookie_t cookie = call(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
                                  dst_x, dst_y, depth, format, send_event, shmseg, offset);
  first_image(c);
  return cookie;
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y, uint8_t left_pad,
                                uint8_t depth, uint32_t data_len, const uint8_t* data) {
  static __typeof__(&xcb_put_image) call;
  if (!call) call = (__typeof__(call))real("libxcb.so.1", "xcb_put_image");
  xcb_void_cookie_t cookie = call(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
  first_image(c);
  return cookie;
}

xcb_void_cookie_t xcb_copy_area(xcb_connection_t* c, xcb_drawable_t src, xcb_drawable_t dst, xcb_gcontext_t gc,
                                int16_t src_x, int16_t src_y, int16_t dst_x, int16_t dst_y, uint16_t width,
                                uint16_t height) {
  static __typeof__(&xcb_copy_area) call;
  if (!call) call = (__typeof__(call))real("libxcb.so.1", "xcb_copy_area");
  xcb_void_cookie_t cookie = call(c, src, dst, gc, src_x, src_y, dst_x, dst_y, width, height);
  first_image(c);
  return cookie;
}
