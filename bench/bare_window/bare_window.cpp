// The least a Qt 6 program does to show what the game shows first: a window of the game's first
// client size that paints one image. Built as brumo_bare_window_sound, it then plays the wave
// named by its argument through SDL2_mixer as music, as the game plays its spoken intro, and
// writes "playing" to standard output once it sounds. It runs until it is ended.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#ifdef BARE_WINDOW_SOUND
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#endif

namespace {

constexpr int Width = 520, Height = 428;

QImage OneImage() {
  QImage Image(Width, Height, QImage::Format_RGB32);
  Image.fill(qRgb(24, 72, 24));
  return Image;
}

#ifdef BARE_WINDOW_SOUND
// Opened after the first image, as the game opens its sound on the first sound.
void PlayWave(const char* File) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
    return;
  }
  Mix_Music* Music = Mix_LoadMUS(File);
  if (!Music || Mix_PlayMusic(Music, 0) != 0) {
    std::fprintf(stderr, "cannot play %s: %s\n", File, SDL_GetError());
    return;
  }
  std::printf("playing\n");
  std::fflush(stdout);
}
#endif

class TBareWindow : public QWidget {
 public:
  explicit TBareWindow(const char* Wave) : Wave_(Wave) { setWindowTitle(QStringLiteral("Brumo")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).drawImage(0, 0, Image_);
    if (Painted_) return;
    Painted_ = true;
#ifdef BARE_WINDOW_SOUND
    if (Wave_) QTimer::singleShot(0, this, [this] { PlayWave(Wave_); });
#endif
  }

 private:
  [[maybe_unused]] const char* Wave_;  // played only by the sound build
  QImage Image_ = OneImage();
  bool Painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  TBareWindow Window(argc > 1 ? argv[1] : nullptr);
  Window.setFixedSize(Width, Height);
  Window.show();
  return App.exec();
}
