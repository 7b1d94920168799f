/* An allocator that runs out of memory on request, preloaded into zarn
 * (LD_PRELOAD) by the allocation-failure test.
 *
 *   ZARN_FAIL_ALLOC=N      the N-th allocation and every one after it fail
 *                          (NULL, errno ENOMEM); unset or 0: none fails
 *   ZARN_FAIL_EARLY=1      every allocation before main fails as well (not
 *                          counted): the C++ run-time starts without its
 *                          emergency pool, as when memory is short at start-up
 *   ZARN_FAIL_READERS=1    only the threads other than the one that runs main
 *                          (the readers) count and fail their allocations
 *   ZARN_ALLOC_REPORT=file at the normal exit, "allocations A failed F";
 *                          at the first refusal, at once, "first-failure ..."
 *   ZARN_ALLOC_TRACE=file  one line for every allocation counted: its number,
 *                          the entry point, the size, and the caller as object
 *                          and offset (with the caller's dynamic symbol, if any)
 *
 * Only allocations made once main has started are counted: before it, the
 * loader, libc and the static constructors of the program set themselves up,
 * and one of those, the C++ run-time's emergency pool for exceptions, is what
 * lets a std::bad_alloc be thrown at all once malloc refuses.  The program's
 * own operator new (a static libstdc++ included) reaches malloc through the
 * dynamic symbol, so it is counted here like every direct call; so are the
 * allocations inside libc (opendir, fopen, ...).
 *
 * The allocator itself stays glibc's: every entry point forwards to it, and
 * free is not replaced. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* old, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);

static int armed;                /* main has started */
static int failEarly;            /* refuse the allocations before main */
static unsigned long counted;    /* allocations since then, of every thread at once */
static int readersOnly;          /* only the other threads count and fail */
static long mainThread;
static unsigned long failFrom;   /* the first to refuse; 0: none */
static unsigned long refused;
static const char* reportPath;
static int traceFd = -1;
static int inTrace;              /* dladdr must not be traced by itself */

/* ---- text without stdio: nothing here may allocate ---- */

struct line {
  char text[1024];
  size_t used;
};

static void put(struct line* l, const char* s) {
  while (*s != '\0' && l->used < sizeof l->text - 1) l->text[l->used++] = *s++;
}

static void putNumber(struct line* l, uintptr_t value, unsigned base) {
  char digits[32];
  size_t n = 0;
  do {
    digits[n++] = "0123456789abcdef"[value % base];
    value /= base;
  } while (value != 0);
  if (base == 16) put(l, "0x");
  while (n > 0 && l->used < sizeof l->text - 1) l->text[l->used++] = digits[--n];
}

static void writeAll(int fd, const struct line* l) {
  size_t done = 0;
  while (done < l->used) {
    ssize_t n = write(fd, l->text + done, l->used - done);
    if (n <= 0 && errno != EINTR) return;
    if (n > 0) done += (size_t)n;
  }
}

static void appendToReport(const struct line* l) {
  if (reportPath == NULL) return;
  int fd = open(reportPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  writeAll(fd, l);
  close(fd);
}

/* The caller as "object+offset symbol", the offset counted from the object's
 * load address, as the symbol tables of the object give it. */
static void putCaller(struct line* l, const void* caller) {
  Dl_info info;
  inTrace = 1;
  int known = dladdr(caller, &info);
  inTrace = 0;
  if (!known) {
    put(l, "? ");
    putNumber(l, (uintptr_t)caller, 16);
    put(l, " -");
    return;
  }
  put(l, info.dli_fname != NULL && *info.dli_fname != '\0' ? info.dli_fname : "?");
  put(l, " ");
  putNumber(l, (uintptr_t)caller - (uintptr_t)info.dli_fbase, 16);
  put(l, " ");
  put(l, info.dli_sname != NULL ? info.dli_sname : "-");
}

static void putCall(struct line* l, const char* entry, size_t size, const void* caller) {
  put(l, entry);
  put(l, " ");
  putNumber(l, size, 10);
  put(l, " ");
  putCaller(l, caller);
  put(l, "\n");
}

/* ---- the decision ---- */

/* A debugger stops here (break failalloc_first_refusal) to see who asked. */
__attribute__((noinline, visibility("default"))) void failalloc_first_refusal(void) {
  __asm__ volatile("");
}

static void trace(unsigned long n, const char* entry, size_t size, const void* caller) {
  struct line l = {.used = 0};
  putNumber(&l, n, 10);
  put(&l, " ");
  putCall(&l, entry, size, caller);
  writeAll(traceFd, &l);
}

static void noteFirstRefusal(unsigned long n, const char* entry, size_t size, const void* caller) {
  struct line l = {.used = 0};
  put(&l, "first-failure ");
  putNumber(&l, n, 10);
  put(&l, " ");
  putCall(&l, entry, size, caller);
  appendToReport(&l);
  failalloc_first_refusal();
}

/* Counts one allocation; nonzero when it must fail. */
static int refuse(const char* entry, size_t size, const void* caller) {
  if (inTrace) return 0;
  if (!armed) {
    if (!failEarly) return 0;
    errno = ENOMEM;
    return 1;
  }
  if (readersOnly && syscall(SYS_gettid) == mainThread) return 0;
  const unsigned long n = __atomic_add_fetch(&counted, 1, __ATOMIC_RELAXED);
  if (traceFd >= 0) trace(n, entry, size, caller);
  if (failFrom == 0 || n < failFrom) return 0;
  if (n == failFrom) noteFirstRefusal(n, entry, size, caller);
  __atomic_add_fetch(&refused, 1, __ATOMIC_RELAXED);
  errno = ENOMEM;
  return 1;
}

#define CALLER __builtin_return_address(0)

void* malloc(size_t size) { return refuse("malloc", size, CALLER) ? NULL : __libc_malloc(size); }

void* calloc(size_t count, size_t size) {
  return refuse("calloc", count * size, CALLER) ? NULL : __libc_calloc(count, size);
}

/* realloc to size 0 releases the block and allocates nothing. */
void* realloc(void* old, size_t size) {
  if (old != NULL && size == 0) return __libc_realloc(old, size);
  return refuse("realloc", size, CALLER) ? NULL : __libc_realloc(old, size);
}

void* reallocarray(void* old, size_t count, size_t size) {
  size_t total;
  if (__builtin_mul_overflow(count, size, &total)) {
    errno = ENOMEM;
    return NULL;
  }
  if (old != NULL && total == 0) return __libc_realloc(old, 0);
  return refuse("reallocarray", total, CALLER) ? NULL : __libc_realloc(old, total);
}

void* memalign(size_t alignment, size_t size) {
  return refuse("memalign", size, CALLER) ? NULL : __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
  return refuse("aligned_alloc", size, CALLER) ? NULL : __libc_memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  if (refuse("posix_memalign", size, CALLER)) return ENOMEM;
  void* p = __libc_memalign(alignment, size);
  if (p == NULL) return ENOMEM;
  *result = p;
  return 0;
}

void* valloc(size_t size) {
  return refuse("valloc", size, CALLER) ? NULL
                                        : __libc_memalign((size_t)sysconf(_SC_PAGESIZE), size);
}

void* pvalloc(size_t size) {
  const size_t page = (size_t)sysconf(_SC_PAGESIZE);
  const size_t rounded = (size + page - 1) / page * page;
  return refuse("pvalloc", size, CALLER) ? NULL
                                         : __libc_memalign(page, rounded != 0 ? rounded : page);
}

/* ---- start and end of the run ---- */

static unsigned long numberFrom(const char* text) {
  unsigned long n = 0;
  if (text == NULL) return 0;
  for (; *text >= '0' && *text <= '9'; ++text) n = n * 10 + (unsigned long)(*text - '0');
  return n;
}

typedef int (*MainFunction)(int, char**, char**);
typedef int (*StartFunction)(MainFunction, int, char**, void (*)(void), void (*)(void),
                             void (*)(void), void*);

static MainFunction programMain;

static int armedMain(int argc, char** argv, char** envp) {
  failFrom = numberFrom(getenv("ZARN_FAIL_ALLOC"));
  readersOnly = numberFrom(getenv("ZARN_FAIL_READERS")) != 0;
  mainThread = syscall(SYS_gettid);
  reportPath = getenv("ZARN_ALLOC_REPORT");
  const char* tracePath = getenv("ZARN_ALLOC_TRACE");
  if (tracePath != NULL)
    traceFd = open(tracePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  armed = 1;
  return programMain(argc, argv, envp);
}

/* Runs before the program's own static constructors, the run-time's included. */
__attribute__((constructor)) static void readEarly(void) {
  const char* early = getenv("ZARN_FAIL_EARLY");
  failEarly = early != NULL && strcmp(early, "1") == 0;
}

/* The program's start, taken over to learn when main begins. */
int __libc_start_main(MainFunction main, int argc, char** argv, void (*init)(void),
                      void (*fini)(void), void (*rtldFini)(void), void* stackEnd) {
  StartFunction start = (StartFunction)dlsym(RTLD_NEXT, "__libc_start_main");
  programMain = main;
  return start(armedMain, argc, argv, init, fini, rtldFini, stackEnd);
}

__attribute__((destructor)) static void reportCount(void) {
  if (!armed) return;
  struct line l = {.used = 0};
  put(&l, "allocations ");
  putNumber(&l, counted, 10);
  put(&l, " failed ");
  putNumber(&l, refused, 10);
  put(&l, "\n");
  appendToReport(&l);
}
