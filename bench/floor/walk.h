/* The part the floor programs share: the pairs of files of two trees (or of
   two named files), found with plain directory reads, and the comparison of
   one pair by plain reads. See bench/README.md, "Floor programs". */
#ifndef FLOOR_WALK_H
#define FLOOR_WALK_H
#include <stddef.h>

struct floor_pair {
  char *a, *b; /* the two paths, as given plus the names below */
};

struct floor_list {
  struct floor_pair* v;
  size_t n, cap;
  size_t only_a, only_b; /* entries of one side only (a directory counts once) */
  int single;            /* the two arguments were files: one pair, no walk */
};

/* Fills LIST with the files that both trees hold under the same relative
   name, in the order of a depth-first walk by byte order of names (as diff -r
   takes them); two files given alone are one pair. 0, or -1 with a message. */
int floor_pairs(const char* a, const char* b, struct floor_list* list);

/* Reads both open files to their ends (or to the first block that differs)
   in blocks of SIZE bytes into BA and BB. 0 same, 1 different, -1 error. */
int floor_compare_fds(int fa, int fb, char* ba, char* bb, size_t size);

/* Opens, compares and closes one pair. 0 same, 1 different, -1 error. */
int floor_compare_pair(const struct floor_pair* p, char* ba, char* bb, size_t size);

/* Block size of the reads: 128 KiB. */
enum { FLOOR_BLOCK = 128 * 1024 };

/* The line each floor program prints, and its exit code: 0 when every pair
   was the same and nothing was one-sided, 1 when something differed, 2 on an
   error. */
int floor_report(const char* prog, const struct floor_list* list, size_t same, size_t differ,
                 size_t errors);

/* Prints "PROG: out of memory" and exits with 2. */
void* floor_alloc(size_t size);
#endif
