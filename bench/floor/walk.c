/*
 * Pairs up the files of two trees, compares a pair with blocking reads and prints the totals.
 * floor_pairs() checks the two arguments and either stores them as one pair or has walk() merge
 * the sorted listings of each directory level, going down where both sides hold a directory. The
 * paths gathered in the list belong to it, while the listings are freed level by level. Comparing
 * needs only a stored pair and two buffers from the caller, with no shared state, so several
 * threads can do it at once with buffers of their own.
 */
#define _GNU_SOURCE
#include "walk.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

void* floor_alloc(size_t size) {
  /* malloc(0) may return NULL, which would pass for a lack of memory. */
  void* p = malloc(size ? size : 1);
  if (!p) {
    fputs("floor: out of memory\n", stderr);
    exit(2);
  }
  return p;
}

static char* join(const char* dir, const char* name) {
  size_t ld = strlen(dir), ln = strlen(name);
  /* Two bytes more than the names: the slash and the closing NUL. The caller owns the result. */
  char* p = floor_alloc(ld + ln + 2);
  memcpy(p, dir, ld);
  p[ld] = '/';
  memcpy(p + ld + 1, name, ln + 1);
  return p;
}

struct entry {
  char* name;
  int dir; /* 1 directory, 0 regular file, -1 anything else */
};

/* walk() merges with the same strcmp order; sorting in another one would make it miss names that
   both sides hold. */
static int by_name(const void* x, const void* y) {
  return strcmp(((const struct entry*)x)->name, ((const struct entry*)y)->name);
}

/* The entries of PATH, sorted by name; symbolic links are followed, as
   diff -r does. NULL with a message when the directory cannot be read. */
static struct entry* list_dir(const char* path, size_t* count) {
  DIR* d = opendir(path);
  if (!d) {
    fprintf(stderr, "floor: %s: %s\n", path, strerror(errno));
    return NULL;
  }
  size_t n = 0, cap = 64;
  struct entry* v = floor_alloc(cap * sizeof *v);
  struct dirent* e;
  while ((e = readdir(d))) {
    /* Following these two would make walk() descend without end. */
    if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
    int kind = e->d_type == DT_DIR ? 1 : e->d_type == DT_REG ? 0 : -1;
    /* The directory entry gives no usable type here, so fstatat looks at the target, with flags 0
       to follow links. A dangling link stays -1. */
    if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      struct stat st;
      kind = -1;
      if (fstatat(dirfd(d), e->d_name, &st, 0) == 0)
        kind = S_ISDIR(st.st_mode) ? 1 : S_ISREG(st.st_mode) ? 0 : -1;
    }
    if (n == cap) {
      cap *= 2;
      struct entry* w = realloc(v, cap * sizeof *v);
      if (!w) {
        fputs("floor: out of memory\n", stderr);
        exit(2);
      }
      v = w;
    }
    /* The name is copied because a later readdir may overwrite the entry. */
    v[n].name = strdup(e->d_name);
    if (!v[n].name) {
      fputs("floor: out of memory\n", stderr);
      exit(2);
    }
    v[n++].dir = kind;
  }
  closedir(d);
  qsort(v, n, sizeof *v, by_name);
  *count = n;
  return v;
}

/* Takes over both strings. On a zeroed list the first call allocates 1024 places, since realloc of
   NULL acts as malloc; after that the room doubles. */
static void add_pair(struct floor_list* l, char* a, char* b) {
  if (l->n == l->cap) {
    l->cap = l->cap ? l->cap * 2 : 1024;
    struct floor_pair* w = realloc(l->v, l->cap * sizeof *w);
    if (!w) {
      fputs("floor: out of memory\n", stderr);
      exit(2);
    }
    l->v = w;
  }
  l->v[l->n].a = a;
  l->v[l->n++].b = b;
}

static void free_entries(struct entry* v, size_t n) {
  for (size_t i = 0; i < n; i++) free(v[i].name);
  free(v);
}

static int walk(const char* a, const char* b, struct floor_list* l) {
  size_t na, nb;
  struct entry* ea = list_dir(a, &na);
  if (!ea) return -1;
  struct entry* eb = list_dir(b, &nb);
  if (!eb) {
    free_entries(ea, na);
    return -1;
  }
  int rc = 0;
  size_t i = 0, j = 0;
  while (i < na || j < nb) {
    /* A side that has run out counts as the greater one, so the rest of the other side is
       one-sided. For a, c against b, c this yields a only in the first, b only in the second, then
       the pair c. */
    int c = i == na ? 1 : j == nb ? -1 : strcmp(ea[i].name, eb[j].name);
    if (c < 0) {
      l->only_a++, i++;
    } else if (c > 0) {
      l->only_b++, j++;
    } else {
      if (ea[i].dir == 1 && eb[j].dir == 1) {
        char *sa = join(a, ea[i].name), *sb = join(b, eb[j].name);
        /* An unreadable subdirectory makes the result -1, but the walk goes on, so the other
           unreadable ones get their message too. */
        if (walk(sa, sb, l) != 0) rc = -1;
        free(sa);
        free(sb);
      } else if (ea[i].dir == 0 && eb[j].dir == 0) {
        /* These joined paths stay with the list, unlike sa and sb above, which serve only the
           recursion. */
        add_pair(l, join(a, ea[i].name), join(b, eb[j].name));
      }
      i++, j++;
    }
  }
  free_entries(ea, na);
  free_entries(eb, nb);
  return rc;
}

int floor_pairs(const char* a, const char* b, struct floor_list* list) {
  /* add_pair() relies on the zeroed pointer and capacity, and walk() on the zeroed counts. */
  memset(list, 0, sizeof *list);
  struct stat sa, sb;
  if (stat(a, &sa) != 0) {
    fprintf(stderr, "floor: %s: %s\n", a, strerror(errno));
    return -1;
  }
  if (stat(b, &sb) != 0) {
    fprintf(stderr, "floor: %s: %s\n", b, strerror(errno));
    return -1;
  }
  if (S_ISREG(sa.st_mode) && S_ISREG(sb.st_mode)) {
    list->single = 1;
    add_pair(list, strdup(a), strdup(b));
    return 0;
  }
  if (!S_ISDIR(sa.st_mode) || !S_ISDIR(sb.st_mode)) {
    fprintf(stderr, "floor: %s and %s must be two directories or two files\n", a, b);
    return -1;
  }
  return walk(a, b, list);
}

/* Reads up to SIZE bytes, fewer only at the end of the file. */
static ssize_t read_full(int fd, char* buf, size_t size) {
  size_t got = 0;
  while (got < size) {
    ssize_t r = read(fd, buf + got, size - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    if (r == 0) break;
    got += (size_t)r;
  }
  return (ssize_t)got;
}

int floor_compare_fds(int fa, int fb, char* ba, char* bb, size_t size) {
  for (;;) {
    ssize_t ra = read_full(fa, ba, size), rb = read_full(fb, bb, size);
    if (ra < 0 || rb < 0) return -1;
    if (ra != rb || memcmp(ba, bb, (size_t)ra) != 0) return 1;
    /* Both sides gave the same short count, so both files have ended. When the length is a
       multiple of SIZE, one more round reads 0 bytes from each and ends here. */
    if ((size_t)ra < size) return 0;
  }
}

int floor_compare_pair(const struct floor_pair* p, char* ba, char* bb, size_t size) {
  int fa = open(p->a, O_RDONLY | O_CLOEXEC);
  if (fa < 0) return -1;
  int fb = open(p->b, O_RDONLY | O_CLOEXEC);
  if (fb < 0) {
    close(fa);
    return -1;
  }
  int rc = floor_compare_fds(fa, fb, ba, bb, size);
  close(fa);
  close(fb);
  return rc;
}

int floor_report(const char* prog, const struct floor_list* l, size_t same, size_t differ,
                 size_t errors) {
  printf(
      "%s: %zu pairs, %zu same, %zu different, %zu errors, %zu only in the first, "
      "%zu only in the second\n",
      prog, l->n, same, differ, errors, l->only_a, l->only_b);
  /* Checked first, so an error gives 2 even when differences were found as well. */
  if (errors) return 2;
  return differ || l->only_a || l->only_b ? 1 : 0;
}
