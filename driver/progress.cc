/*
 * Keeps one status line on the terminal, shared by the working thread and a watcher thread. mutat
 * stores the text and draws it at once if a second has passed since haladas_indit; otherwise the
 * watcher draws it when that second is over. torol clears the line between steps, and haladas_vege
 * ends the watcher.
 */
#include "driver/progress.h"

#include <unistd.h>

#include <cstdio>
#include <new>
#include <system_error>

#include "driver/messages.h"
#include "input/text.h"

namespace {

bool esedekes(const haladas& h) {
  return std::chrono::steady_clock::now() - h.kezdet >= std::chrono::seconds(1);
}

// Both with the lock held.
void rajzol(haladas& h) {
  // A shorter line must cover the old one: 30 bytes after 42 get 12 blanks.
  const size_t blanks = h.hossz > h.sor.size() ? h.hossz - h.sor.size() : 0;
  std::fprintf(stderr, "\r%s%*s", h.sor.c_str(), int(blanks), "");
  std::fflush(stderr);
  h.hossz = h.sor.size();
}

void letorol(haladas& h) {
  if (h.hossz == 0) return;
  std::fprintf(stderr, "\r%*s\r", int(h.hossz), "");
  std::fflush(stderr);
  h.hossz = 0;
}

void figyel(haladas& h) {
  std::unique_lock<std::mutex> lock(h.zar);
  while (!h.vege) {
    // The wait gives up the lock, so mutat and torol can run meanwhile; vege may have changed by
    // the time it returns.
    h.jel.wait_for(lock, std::chrono::milliseconds(200));
    if (!h.vege && !h.sor.empty() && h.hossz == 0 && esedekes(h)) rajzol(h);
  }
}

}  // namespace

void haladas_indit(haladas& h) {
  h.kezdet = std::chrono::steady_clock::now();
  h.terminal = isatty(STDERR_FILENO) == 1;
  if (!h.terminal) return;
  // A thread that cannot start (a small address space has no room for its
  // stack) leaves the run without a progress line, not without a result.
  try {
    h.figyelo = std::thread(figyel, std::ref(h));
  } catch (const std::system_error&) {
    h.terminal = false;
  } catch (const std::bad_alloc&) {
    h.terminal = false;
  }
}

void mutat(haladas& h, const std::string& file, const char* step) {
  if (!h.terminal) return;
  std::lock_guard<std::mutex> lock(h.zar);
  h.sor = std::string(h.parancs) + ": " + file + ": " + step + " ...";
  if (esedekes(h)) rajzol(h);
}

std::string olvasott_sorok(size_t kesz, size_t becsles) {
  using ull = unsigned long long;
  if (becsles == 0 || becsles < kesz)
    return formaz(P_("olvasas %llu sor", "olvasas %llu sor", kesz), ull(kesz));
  return formaz(P_("olvasas %llu/~%llu sor", "olvasas %llu/~%llu sor", becsles),
                ull(kesz), ull(becsles));
}

void torol(haladas& h) {
  if (!h.terminal) return;
  std::lock_guard<std::mutex> lock(h.zar);
  // Without a text the watcher has nothing to draw again after the erase.
  h.sor.clear();
  letorol(h);
}

haladas::~haladas() {
  haladas_vege(*this);
}

void haladas_vege(haladas& h) {
  // The destructor calls this again after an explicit call; the thread is no longer joinable then.
  if (!h.terminal || !h.figyelo.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(h.zar);
    // Set under the same lock as the erase, so the watcher cannot redraw afterwards.
    h.vege = true;
    letorol(h);
  }
  h.jel.notify_one();
  h.figyelo.join();
}
