// The browser functions the web host calls, written in JavaScript (web/painter_glue.js). Only the
// web build has them; nothing else includes this.
#pragma once

extern "C" {
void dp_init();
void dp_log(const char* line);
void dp_begin_frame(int* out);
double dp_pixel_ratio();
// 1 when the player asked the browser for reduced motion.
int dp_reduced_motion();
void dp_clear(float r, float g, float b, float a);
void dp_clip(float x, float y, float w, float h);
void dp_unclip();
void dp_round_rect(float x, float y, float w, float h, float radius, float width, float r, float g,
                   float b, float a);
void dp_circle(float x, float y, float radius, float width, float r, float g, float b, float a);
void dp_polyline(const float* points, int count, float width, float r, float g, float b, float a);
void dp_text(const char* text, float x, float y, float w, float h, float size, float r, float g,
             float b, float a, int align);
// The page's clock in milliseconds (Emscripten's own, named here too so the store's tests can give
// one of their own).
double emscripten_get_now();
int dp_store_get(const char* key, int* out);
int dp_store_set(const char* key, int value);
// The game's items as "key value" lines, in memory of their own that the caller frees; null when
// the storage refuses access.
char* dp_store_rows();
// 1 once another tab changed the game's items, or the page was shown again, since the last call.
int dp_store_changed();
// Listens for those, and reads the items ahead in an idle moment after the first frame.
void dp_store_watch();
int dp_vibrate(int milliseconds);
void dp_open_link(const char* url);
void dp_quit_screen();
void dp_locale(char* out, int size);
int dp_audio_load(const float* click, int clickCount, int rate);
void dp_audio_tune(const float* part, int partCount, int offset, int tuneCount);
void dp_audio_mute(int muted);
void dp_audio_click();
int dp_test_mode();
void dp_install_test();
void dp_first_frame();
// A finger off the page pressed and lifted through the page's touch listeners (runtime_glue.js).
void dp_rehearse_touch();
}
