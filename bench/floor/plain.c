/* Plain floor: lists both trees, then opens, reads (128 KiB blocks) and
   closes each pair in turn with plain system calls, comparing the bytes. On
   two files it is the plain read loop of a large pair.
   usage: floor_plain A B   (two directories or two files) */
#include "walk.h"

#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    fputs("usage: floor_plain A B\n", stderr);
    return 2;
  }
  struct floor_list l;
  if (floor_pairs(argv[1], argv[2], &l) != 0) return 2;
  char *ba = floor_alloc(FLOOR_BLOCK), *bb = floor_alloc(FLOOR_BLOCK);
  size_t same = 0, differ = 0, errors = 0;
  for (size_t i = 0; i < l.n; i++) {
    int rc = floor_compare_pair(&l.v[i], ba, bb, FLOOR_BLOCK);
    rc == 0 ? same++ : rc == 1 ? differ++ : errors++;
  }
  return floor_report("floor_plain", &l, same, differ, errors);
}
