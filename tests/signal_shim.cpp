// Preloaded into the namorex binary by tests (LD_PRELOAD), so that a signal
// arrives at a known file of a run: NAMOREX_SHIM_SIGNAL=SIGNAL@N, or
// SIGNAL@NxTIMES for the same signal again and again, raises the signal
// right after the Nth rename to a name ending in ".jpg" (or, in a dry run,
// the Nth look at such a name, which the dry run makes instead of the
// rename). The run is then at file N's turn: its handler's flag is seen
// before file N + 1 begins. With NAMOREX_SHIM_SEEN=PATH, the number of such
// renames made when the handler had run is written to PATH.
#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
int g_signal = 0, g_after = -1, g_times = 1;
std::atomic<int> g_seen{0};

__attribute__((constructor)) void ReadSetting() {
  const char* setting = getenv("NAMOREX_SHIM_SIGNAL");
  if (setting) sscanf(setting, "%d@%dx%d", &g_signal, &g_after, &g_times);
}

bool IsPhoto(const char* name) {
  size_t n = name ? strlen(name) : 0;
  return n > 4 && strcmp(name + n - 4, ".jpg") == 0;
}

void Count(const char* name) {
  if (g_after < 0 || !IsPhoto(name)) return;
  if (g_seen.fetch_add(1) + 1 != g_after) return;
  for (int i = 0; i < g_times; ++i) raise(g_signal);
  // How many renames were made when the handler had run: other threads may
  // have gone on while this one was between its rename and its signal.
  if (const char* path = getenv("NAMOREX_SHIM_SEEN")) {
    if (FILE* f = fopen(path, "w")) {
      fprintf(f, "%d\n", g_seen.load());
      fclose(f);
    }
  }
}
}  // namespace

extern "C" {

int renameat2(int olddir, const char* from, int newdir, const char* to, unsigned flags) {
  static int (*real)(int, const char*, int, const char*, unsigned);
  if (!real) real = (int (*)(int, const char*, int, const char*, unsigned))dlsym(RTLD_NEXT, "renameat2");
  int result = real(olddir, from, newdir, to, flags);
  Count(to);
  return result;
}

int fstatat(int dir, const char* name, struct stat* st, int flags) {
  static int (*real)(int, const char*, struct stat*, int);
  if (!real) real = (int (*)(int, const char*, struct stat*, int))dlsym(RTLD_NEXT, "fstatat");
  int result = real(dir, name, st, flags);
  Count(name);
  return result;
}

int fstatat64(int dir, const char* name, struct stat64* st, int flags) {
  static int (*real)(int, const char*, struct stat64*, int);
  if (!real) real = (int (*)(int, const char*, struct stat64*, int))dlsym(RTLD_NEXT, "fstatat64");
  int result = real(dir, name, st, flags);
  Count(name);
  return result;
}

}  // extern "C"
