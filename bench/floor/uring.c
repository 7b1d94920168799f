/* io_uring floor: lists both trees with plain directory reads, then keeps
   SLOTS pairs (default 128) in flight at once through one io_uring
   (liburing): each slot opens its two files, reads them in 128 KiB blocks
   and closes them, and the bytes are compared as the reads complete. On two
   files it keeps DEPTH blocks of each file in flight and compares them in
   order.
   usage: floor_uring [-s SLOTS] A B */
#define _GNU_SOURCE
#include "walk.h"

#include <fcntl.h>
#include <liburing.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* The order matters: opens come before reads, so op <= OP_OPEN_B tells an open, and side B is odd
   in both kinds, so op & 1 gives the side. */
enum { OP_OPEN_A, OP_OPEN_B, OP_READ_A, OP_READ_B, OPS };
enum { DEPTH = 16 };
/* Slot tags stay far below this: with at most 4096 slots the largest is 4095 * 4 + 3 = 16383. */
static const uint64_t CLOSE_TAG = UINT64_MAX;

static struct io_uring ring;

/* When the submission queue is full, submitting what it holds makes room, so callers get an entry
   they can fill without a check. */
static struct io_uring_sqe* sqe(void) {
  struct io_uring_sqe* s;
  while (!(s = io_uring_get_sqe(&ring))) io_uring_submit(&ring);
  return s;
}

/* ---------------------------------------------------------------- trees */
struct slot {
  size_t pair;
  /* pending counts the completions still owed for the current step, which is either two opens or
     two reads, never a mix. */
  int fd[2], res[2], pending, busy, failed;
  off_t at;
  char* buf[2];
};

static struct floor_list list;
static size_t next, same, differ, errors;

static void submit_close(int fd) {
  if (fd < 0) return;
  struct io_uring_sqe* s = sqe();
  io_uring_prep_close(s, fd);
  io_uring_sqe_set_data64(s, CLOSE_TAG);
}

static void start(struct slot* v, size_t k) {
  struct slot* s = &v[k];
  s->busy = 0;
  /* With no pair left the slot stays idle; run_tree ends once every slot is. */
  if (next == list.n) return;
  s->pair = next++;
  s->busy = 1;
  s->failed = 0;
  s->at = 0;
  s->pending = 2;
  s->fd[0] = s->fd[1] = -1;
  /* The array dies with this call, but the strings belong to the list, which outlives the
     requests. */
  const char* path[2] = {list.v[s->pair].a, list.v[s->pair].b};
  for (int i = 0; i < 2; i++) {
    struct io_uring_sqe* q = sqe();
    io_uring_prep_openat(q, AT_FDCWD, path[i], O_RDONLY | O_CLOEXEC, 0);
    /* Slot 5, side B gives 5 * 4 + 0 + 1 = 21; complete() splits it back into slot 21 / 4 = 5 and
       op 21 % 4 = 1. */
    io_uring_sqe_set_data64(q, k * OPS + OP_OPEN_A + (unsigned)i);
  }
}

static void submit_reads(struct slot* v, size_t k) {
  struct slot* s = &v[k];
  s->pending = 2;
  for (int i = 0; i < 2; i++) {
    struct io_uring_sqe* q = sqe();
    io_uring_prep_read(q, s->fd[i], s->buf[i], FLOOR_BLOCK, (uint64_t)s->at);
    io_uring_sqe_set_data64(q, k * OPS + OP_READ_A + (unsigned)i);
  }
}

/* The closes are only queued. The slot can take its next pair at once because each close request
   already carries its descriptor number. */
static void finish(struct slot* v, size_t k, int rc) {
  rc == 0 ? same++ : rc == 1 ? differ++ : errors++;
  submit_close(v[k].fd[0]);
  submit_close(v[k].fd[1]);
  start(v, k);
}

/* One completion of slot K: both opens done, then both reads of a block. */
static void complete(struct slot* v, uint64_t tag, int res) {
  size_t k = (size_t)(tag / OPS);
  int op = (int)(tag % OPS), side = op & 1;
  struct slot* s = &v[k];
  if (op <= OP_OPEN_B)
    s->fd[side] = res;
  else
    s->res[side] = res;
  if (res < 0) s->failed = 1;
  /* Even after a failure the second completion is awaited: it may still fill this slot's buffer or
     bring a descriptor that finish() must close. */
  if (--s->pending) return;
  if (s->failed) {
    finish(v, k, -1);
  } else if (op <= OP_OPEN_B) {
    submit_reads(v, k);
  } else if (s->res[0] != s->res[1] || memcmp(s->buf[0], s->buf[1], (size_t)s->res[0]) != 0) {
    finish(v, k, 1);
  } else if (s->res[0] < FLOOR_BLOCK) {
    /* Files of 300 KiB end here on their third block (131072, 131072, 45056 bytes); files of
       exactly 128 KiB need a second read, of 0 bytes. */
    finish(v, k, 0);
  } else {
    s->at += FLOOR_BLOCK;
    submit_reads(v, k);
  }
}

static void run_tree(size_t slots) {
  struct slot* v = floor_alloc(slots * sizeof *v);
  for (size_t k = 0; k < slots; k++) {
    v[k].buf[0] = floor_alloc(FLOOR_BLOCK);
    v[k].buf[1] = floor_alloc(FLOOR_BLOCK);
    start(v, k);
  }
  for (;;) {
    int busy = 0;
    for (size_t k = 0; k < slots; k++) busy |= v[k].busy;
    if (!busy) break;
    /* This also submits what start() and complete() queued. A busy slot always has a request out,
       so there is a completion to wait for. */
    io_uring_submit_and_wait(&ring, 1);
    struct io_uring_cqe* c;
    unsigned head, seen = 0;
    io_uring_for_each_cqe(&ring, head, c) {
      uint64_t tag = io_uring_cqe_get_data64(c);
      int res = c->res;
      seen++;
      if (tag != CLOSE_TAG) complete(v, tag, res);
    }
    io_uring_cq_advance(&ring, seen);
  }
  io_uring_submit(&ring); /* the last closes */
}

/* ---------------------------------------------------------------- one pair */
static int run_pair(const struct floor_pair* p) {
  int fd[2] = {open(p->a, O_RDONLY | O_CLOEXEC), open(p->b, O_RDONLY | O_CLOEXEC)};
  struct stat st[2];
  if (fd[0] < 0 || fd[1] < 0 || fstat(fd[0], &st[0]) || fstat(fd[1], &st[1])) return -1;
  if (st[0].st_size != st[1].st_size) return 1;
  /* Rounded up: 300 KiB makes 3 blocks, and two empty files make 0, which skips the loop and
     counts as the same. */
  size_t blocks = (size_t)((st[0].st_size + FLOOR_BLOCK - 1) / FLOOR_BLOCK);
  char* buf = floor_alloc((size_t)2 * DEPTH * FLOOR_BLOCK);
  int res[DEPTH][2], done[DEPTH] = {0};
  size_t ahead = 0;
  for (size_t cur = 0; cur < blocks; cur++) {
    for (; ahead < blocks && ahead < cur + DEPTH; ahead++)
      for (int i = 0; i < 2; i++) {
        struct io_uring_sqe* q = sqe();
        /* Block 17 of side B uses place (17 % 16) * 2 + 1 = 3 in the buffer, and its tag 35 leads
           back to block 17, side 1. */
        char* b = buf + ((ahead % DEPTH) * 2 + (unsigned)i) * FLOOR_BLOCK;
        io_uring_prep_read(q, fd[i], b, FLOOR_BLOCK, (uint64_t)ahead * FLOOR_BLOCK);
        io_uring_sqe_set_data64(q, ahead * 2 + (unsigned)i);
      }
    /* Completions arrive in any order, so each is filed under its own block until both sides of
       block cur are in. */
    while (done[cur % DEPTH] < 2) {
      struct io_uring_cqe* c;
      if (io_uring_submit_and_wait(&ring, 1) < 0 || io_uring_wait_cqe(&ring, &c) < 0) return -1;
      uint64_t tag = io_uring_cqe_get_data64(c);
      res[(tag / 2) % DEPTH][tag % 2] = c->res;
      done[(tag / 2) % DEPTH]++;
      io_uring_cqe_seen(&ring, c);
    }
    size_t k = cur % DEPTH;
    /* Block cur + DEPTH will reuse this place, so the count must be back at 0 before the next
       round queues it. */
    done[k] = 0;
    if (res[k][0] < 0 || res[k][1] < 0) return -1;
    if (res[k][0] != res[k][1] ||
        memcmp(buf + k * 2 * FLOOR_BLOCK, buf + (k * 2 + 1) * FLOOR_BLOCK, (size_t)res[k][0]))
      return 1; /* the reads still in flight end with the process */
  }
  return 0;
}

int main(int argc, char** argv) {
  size_t slots = 128;
  int arg = 1;
  if (argc == 5 && !strcmp(argv[1], "-s")) {
    slots = (size_t)atoi(argv[2]);
    arg = 3;
  }
  /* A negative count turns into a huge size_t and fails the upper limit; text that is no number
     gives 0 and fails the lower one. */
  if (argc - arg != 2 || slots < 1 || slots > 4096) {
    fputs("usage: floor_uring [-s SLOTS] A B\n", stderr);
    return 2;
  }
  if (floor_pairs(argv[arg], argv[arg + 1], &list) != 0) return 2;
  /* A slot that ends a pair queues two closes and two opens together, hence 4 entries a slot (512
     by default); one pair needs 2 * DEPTH = 32. */
  int rc = io_uring_queue_init((unsigned)(slots * 4 > 2 * DEPTH ? slots * 4 : 2 * DEPTH), &ring, 0);
  if (rc < 0) {
    fprintf(stderr, "floor_uring: io_uring_queue_init: %s\n", strerror(-rc));
    return 2;
  }
  if (list.single) {
    rc = run_pair(&list.v[0]);
    rc == 0 ? same++ : rc == 1 ? differ++ : errors++;
  } else {
    run_tree(slots);
  }
  return floor_report("floor_uring", &list, same, differ, errors);
}
