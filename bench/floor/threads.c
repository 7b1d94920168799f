/* Threaded floor: the plain floor with N threads (default: the cores this
   process may run on) taking the pairs in turn. On two files, the threads
   take 1 MiB stripes of both files in turn and compare them (pread), which is
   as fast as this machine reads one pair.
   usage: floor_threads [-j N] A B */
#define _GNU_SOURCE
#include "walk.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { STRIPE = 1024 * 1024 };

static struct floor_list list;
static atomic_size_t next, same, differ, errors;
static int fa = -1, fb = -1; /* the single pair, when there is one */
static off_t size_a, size_b;

static void* tree_worker(void* arg) {
  (void)arg;
  char *ba = floor_alloc(FLOOR_BLOCK), *bb = floor_alloc(FLOOR_BLOCK);
  for (size_t i; (i = atomic_fetch_add(&next, 1)) < list.n;) {
    int rc = floor_compare_pair(&list.v[i], ba, bb, FLOOR_BLOCK);
    atomic_fetch_add(rc == 0 ? &same : rc == 1 ? &differ : &errors, 1);
  }
  free(ba);
  free(bb);
  return NULL;
}

static ssize_t pread_full(int fd, char* buf, size_t n, off_t at) {
  size_t got = 0;
  while (got < n) {
    ssize_t r = pread(fd, buf + got, n - got, at + (off_t)got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return r < 0 ? -1 : (ssize_t)got;
    got += (size_t)r;
  }
  return (ssize_t)got;
}

static void* stripe_worker(void* arg) {
  (void)arg;
  char *ba = floor_alloc(STRIPE), *bb = floor_alloc(STRIPE);
  size_t stripes = (size_t)((size_a + STRIPE - 1) / STRIPE);
  for (size_t i; (i = atomic_fetch_add(&next, 1)) < stripes && !atomic_load(&differ);) {
    off_t at = (off_t)i * STRIPE;
    ssize_t ra = pread_full(fa, ba, STRIPE, at), rb = pread_full(fb, bb, STRIPE, at);
    if (ra < 0 || rb < 0)
      atomic_fetch_add(&errors, 1);
    else if (ra != rb || memcmp(ba, bb, (size_t)ra) != 0)
      atomic_fetch_add(&differ, 1);
  }
  free(ba);
  free(bb);
  return NULL;
}

static int cores(void) {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? (int)n : 1;
}

static off_t file_size(int fd) {
  off_t end = lseek(fd, 0, SEEK_END);
  return end < 0 ? 0 : end;
}

int main(int argc, char** argv) {
  int n = cores(), arg = 1;
  if (argc == 5 && !strcmp(argv[1], "-j")) {
    n = atoi(argv[2]);
    arg = 3;
  }
  if (argc - arg != 2 || n < 1) {
    fputs("usage: floor_threads [-j N] A B\n", stderr);
    return 2;
  }
  if (floor_pairs(argv[arg], argv[arg + 1], &list) != 0) return 2;
  void* (*work)(void*) = tree_worker;
  if (list.single) {
    fa = open(list.v[0].a, O_RDONLY | O_CLOEXEC);
    fb = open(list.v[0].b, O_RDONLY | O_CLOEXEC);
    if (fa < 0 || fb < 0) {
      perror("floor_threads");
      return 2;
    }
    size_a = file_size(fa);
    size_b = file_size(fb);
    if (size_a != size_b) atomic_store(&differ, 1);
    work = stripe_worker;
  }
  pthread_t* t = floor_alloc((size_t)n * sizeof *t);
  for (int i = 0; i < n; i++)
    if (pthread_create(&t[i], NULL, work, NULL) != 0) {
      fputs("floor_threads: cannot start a thread\n", stderr);
      return 2;
    }
  for (int i = 0; i < n; i++) pthread_join(t[i], NULL);
  if (list.single) {
    /* One pair: count it once, whatever the stripes said. */
    size_t d = atomic_load(&differ) ? 1 : 0, e = atomic_load(&errors) ? 1 : 0;
    return floor_report("floor_threads", &list, !d && !e, d && !e, e);
  }
  return floor_report("floor_threads", &list, atomic_load(&same), atomic_load(&differ),
                      atomic_load(&errors));
}
