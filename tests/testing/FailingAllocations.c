/* Preloaded into a process, makes its allocations fail, to see what the process does when memory runs out.
 *
 *   FAIL_AFTER_OPEN=NAME  counts the allocations from the first open() of a path that ends in NAME on
 *   FAIL_AT=N             fails the Nth allocation so counted, and every one after it
 *   FAIL_ONCE=1           fails only one: the Nth, or the first after it that may fail
 *   FAIL_REPORT=PATH      writes the count on PATH when the process ends by itself, having opened NAME
 *   FAIL_WITHIN=PREFIX    counts only the allocations made through a function of the program whose symbol (as the
 *                         compiler writes it) begins with PREFIX
 *   FAIL_IN_MPI=NAME      counts the allocations from the first that MPI's function NAME makes on, in place of
 *                         FAIL_AFTER_OPEN; with FAIL_AT=1 that one fails too, so that MPI gives an error
 *   FAIL_BEFORE_MAIN=1    counts only the allocations that the program's own code (but _start) makes before main()
 *                         begins: those of its static initialisers
 *
 * Other than that one, an allocation made inside MPI never fails: there the library crashes or aborts by design,
 * out of the program's reach. Inside MPI is any call through a function of the program whose name begins with MPI_ or
 * PMPI_ (the library may be linked in), or through a shared library of MPI's transport. The names come from the
 * program's symbol table: in a program without one, such as the shell that starts the program, only FAIL_AFTER_OPEN
 * counts.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <elf.h>
#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

extern void *__libc_malloc(size_t);
extern void *__libc_calloc(size_t, size_t);
extern void *__libc_realloc(void *, size_t);
extern void *__libc_memalign(size_t, size_t);

enum { mostRanges = 8192, deepest = 64 };
struct Range {
  uintptr_t start, end;
};
struct Ranges {
  struct Range ranges[mostRanges];
  int count;
};
static struct Ranges mpi, within, mpiToFail, code, start;
static const char *withinPrefix, *mpiToFailName;
static int beforeMain, mainBegun;

static int ready, counting, once, failedOnce, inside;
static long count, failAt = -1;
static const char *trigger;
typedef int Open(const char *, int, ...);
static Open *nextOpen, *nextOpen64;

static int byStart(const void *a, const void *b) {
  const struct Range *x = a, *y = b;
  return x->start < y->start ? -1 : x->start > y->start;
}

static void add(struct Ranges *set, uintptr_t start, uintptr_t size) {
  if (set->count < mostRanges) set->ranges[set->count++] = (struct Range){start, start + size};
}

/* The program's bias, and the segments of its code. */
static int exeBias(struct dl_phdr_info *info, size_t size, void *bias) {
  (void)size;
  *(uintptr_t *)bias = info->dlpi_addr;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr) *segment = &info->dlpi_phdr[i];
    if (segment->p_type == PT_LOAD && (segment->p_flags & PF_X)) {
      add(&code, info->dlpi_addr + segment->p_vaddr, segment->p_memsz);
    }
  }
  return 1; /* the program comes first */
}

static int isMpi(const char *name) { return strncmp(name, "MPI_", 4) == 0 || strncmp(name, "PMPI_", 5) == 0; }

static int isWithin(const char *name) {
  return withinPrefix && strncmp(name, withinPrefix, strlen(withinPrefix)) == 0;
}

/* The functions of the program that are MPI's entry points, those that FAIL_WITHIN and FAIL_IN_MPI name, and
 * _start, from its symbol table. */
static void findRanges(void) {
  const int file = nextOpen("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  struct stat status;
  if (file < 0 || fstat(file, &status) != 0) return;
  const unsigned char *image = mmap(NULL, (size_t)status.st_size, PROT_READ, MAP_PRIVATE, file, 0);
  close(file);
  if (image == MAP_FAILED) return;
  uintptr_t bias = 0;
  dl_iterate_phdr(exeBias, &bias);
  const Elf64_Ehdr *header = (const Elf64_Ehdr *)image;
  const Elf64_Shdr *sections = (const Elf64_Shdr *)(image + header->e_shoff);
  for (int s = 0; s < header->e_shnum; ++s) {
    if (sections[s].sh_type != SHT_SYMTAB) continue;
    const Elf64_Sym *symbols = (const Elf64_Sym *)(image + sections[s].sh_offset);
    const char *names = (const char *)(image + sections[sections[s].sh_link].sh_offset);
    const size_t symbolCount = sections[s].sh_size / sizeof(Elf64_Sym);
    for (size_t i = 0; i < symbolCount; ++i) {
      const char *name = names + symbols[i].st_name;
      if (ELF64_ST_TYPE(symbols[i].st_info) != STT_FUNC || symbols[i].st_size == 0) continue;
      if (isMpi(name)) add(&mpi, bias + symbols[i].st_value, symbols[i].st_size);
      if (isWithin(name)) add(&within, bias + symbols[i].st_value, symbols[i].st_size);
      if (mpiToFailName && strcmp(name, mpiToFailName) == 0) {
        add(&mpiToFail, bias + symbols[i].st_value, symbols[i].st_size);
      }
      if (strcmp(name, "_start") == 0) add(&start, bias + symbols[i].st_value, symbols[i].st_size);
    }
  }
  if (start.count == 0) code.count = 0; /* without symbols, its code cannot be told from _start */
  qsort(mpi.ranges, (size_t)mpi.count, sizeof mpi.ranges[0], byStart);
  qsort(within.ranges, (size_t)within.count, sizeof within.ranges[0], byStart);
}

static int inRange(const struct Ranges *set, uintptr_t address) {
  int low = 0, high = set->count;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (set->ranges[middle].end <= address) low = middle + 1;
    else high = middle;
  }
  return low < set->count && set->ranges[low].start <= address;
}

/* Whether a frame of the allocation's stack passes `test`. */
static int onStack(int (*test)(uintptr_t address)) {
  void *frames[deepest];
  const int depth = backtrace(frames, deepest);
  for (int i = 0; i < depth; ++i) {
    if (test((uintptr_t)frames[i])) return 1;
  }
  return 0;
}

/* Through one of the functions that FAIL_WITHIN names. */
static int isWithinFunction(uintptr_t address) { return inRange(&within, address); }

/* The program's own code, which before main() is that of its static initialisers. */
static int isInitialiser(uintptr_t address) { return inRange(&code, address) && !inRange(&start, address); }

static int isInsideMpi(uintptr_t address) {
  if (inRange(&mpi, address)) return 1;
  Dl_info info;
  return dladdr((void *)address, &info) && info.dli_fname &&
         (strstr(info.dli_fname, "libuc") || strstr(info.dli_fname, "libhwloc") || strstr(info.dli_fname, "libmpi"));
}

static int isMpiToFail(uintptr_t address) { return inRange(&mpiToFail, address); }

/* Before this, nothing is counted: the loader may still be at work. */
__attribute__((constructor)) static void setUp(void) {
  if (!nextOpen) nextOpen = (Open *)dlsym(RTLD_NEXT, "open");
  if (!nextOpen64) nextOpen64 = (Open *)dlsym(RTLD_NEXT, "open64");
  const char *at = getenv("FAIL_AT");
  if (at) failAt = atol(at);
  once = getenv("FAIL_ONCE") != NULL;
  trigger = getenv("FAIL_AFTER_OPEN");
  mpiToFailName = getenv("FAIL_IN_MPI");
  counting = trigger == NULL && mpiToFailName == NULL;
  withinPrefix = getenv("FAIL_WITHIN");
  beforeMain = getenv("FAIL_BEFORE_MAIN") != NULL;
  findRanges();
  void *frame;
  backtrace(&frame, 1); /* its first call loads the unwinder */
  ready = 1;
}

/* Whether the allocation is the first that FAIL_IN_MPI's function makes, which begins the count, and fails. */
static int beginsInMpi(void) {
  if (mpiToFail.count == 0) return 0;
  inside = 1;
  const int found = onStack(isMpiToFail);
  inside = 0;
  if (!found) return 0;
  counting = 1;
  count = 1;
  if (failAt != 1) return 0;
  failedOnce = 1;
  return 1;
}

static int fails(void) {
  if (!ready || inside) return 0;
  if (!counting) return beginsInMpi();
  inside = 1;
  const int counted = (!withinPrefix || onStack(isWithinFunction)) &&
                      (!beforeMain || (!mainBegun && onStack(isInitialiser)));
  inside = 0;
  if (!counted) return 0;
  ++count;
  if (failAt < 0 || count < failAt || (once && failedOnce)) return 0;
  inside = 1;
  const int spared = onStack(isInsideMpi);
  inside = 0;
  if (spared) return 0;
  failedOnce = 1;
  return 1;
}

typedef int Main(int, char **, char **);
static Main *programMain;

static int enterMain(int argc, char **argv, char **environment) {
  mainBegun = 1;
  return programMain(argc, argv, environment);
}

/* The C library runs the program's static initialisers, and then its main(), from here. */
int __libc_start_main(Main *entry, int argc, char **argv, void (*init)(void), void (*fini)(void),
                      void (*loaderFini)(void), void *stackEnd) {
  typedef int Start(Main *, int, char **, void (*)(void), void (*)(void), void (*)(void), void *);
  Start *const next = (Start *)dlsym(RTLD_NEXT, "__libc_start_main");
  programMain = entry;
  return next(enterMain, argc, argv, init, fini, loaderFini, stackEnd);
}

static void noteOpen(const char *path) {
  if (!ready || counting || !path || !trigger) return;
  const size_t length = strlen(path), triggerLength = strlen(trigger);
  if (length >= triggerLength && strcmp(path + length - triggerLength, trigger) == 0) counting = 1;
}

__attribute__((destructor)) static void report(void) {
  const char *path = getenv("FAIL_REPORT");
  if (!path || !counting) return; /* a shell that starts the program counts nothing */
  char line[32];
  const int length = snprintf(line, sizeof line, "%ld\n", count);
  const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return;
  if (write(file, line, (size_t)length) != length) perror(path);
  close(file);
}

/* Other libraries may open files before this one is set up. */
static int openNext(Open **next, const char *name, const char *path, int flags, va_list rest) {
  if (!*next) *next = (Open *)dlsym(RTLD_NEXT, name);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
  noteOpen(path);
  return (*next)(path, flags, mode);
}

int open(const char *path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int file = openNext(&nextOpen, "open", path, flags, rest);
  va_end(rest);
  return file;
}

int open64(const char *path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int file = openNext(&nextOpen64, "open64", path, flags, rest);
  va_end(rest);
  return file;
}

void *malloc(size_t size) {
  if (fails()) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_malloc(size);
}

void *calloc(size_t count, size_t size) {
  if (fails()) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_calloc(count, size);
}

void *realloc(void *old, size_t size) {
  if (fails()) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_realloc(old, size);
}

void *memalign(size_t alignment, size_t size) {
  if (fails()) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_memalign(alignment, size);
}

void *aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void **result, size_t alignment, size_t size) {
  void *const block = memalign(alignment, size);
  if (!block) return ENOMEM;
  *result = block;
  return 0;
}
