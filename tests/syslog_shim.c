/* Stands in for the system log daemon, which a test machine need not run:
 * preloaded into namorex, it makes /dev/log look present and writes each
 * syslog() line to the file NAMOREX_SHIM_SYSLOG names, so that a test reads
 * the system log's copy of what the program logged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

int stat(const char* path, struct stat* st) {
  static int (*real)(const char*, struct stat*);
  if (strcmp(path, "/dev/log") == 0) {
    memset(st, 0, sizeof *st);
    st->st_mode = S_IFSOCK | 0666;
    return 0;
  }
  if (!real) real = (int (*)(const char*, struct stat*))dlsym(RTLD_NEXT, "stat");
  return real(path, st);
}

void openlog(const char* ident, int option, int facility) { (void)ident, (void)option, (void)facility; }

static void Write(const char* format, va_list args) {
  const char* where = getenv("NAMOREX_SHIM_SYSLOG");
  FILE* out = where ? fopen(where, "a") : NULL;
  if (!out) return;
  vfprintf(out, format, args);
  fputc('\n', out);
  fclose(out);
}

void syslog(int priority, const char* format, ...) {
  (void)priority;
  va_list args;
  va_start(args, format);
  Write(format, args);
  va_end(args);
}

void __syslog_chk(int priority, int flag, const char* format, ...) {
  (void)priority, (void)flag;
  va_list args;
  va_start(args, format);
  Write(format, args);
  va_end(args);
}
