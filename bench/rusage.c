/* Runs a command once and tells what it cost, on one line: the wall time, the
   user and the system CPU time (seconds) of the command and of every thread
   it ran, its peak resident memory (KB) and its exit code (128 + the signal
   that ended it). Its standard output goes to /dev/null and its standard
   error to ERR-FILE. With -p the command runs on that one CPU alone, set in
   the child before the command starts, so nothing else is started for it.
   A small C program, so that the peak memory measured is the command's own:
   a child forked from a larger process counts that process's pages too.
   usage: rusage [-p CPU] ERR-FILE COMMAND [ARG...] */
#define _GNU_SOURCE
#include <fcntl.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double seconds(struct timeval t) { return (double)t.tv_sec + (double)t.tv_usec / 1e6; }

int main(int argc, char** argv) {
  int pin = -1, at = 1;
  if (argc > 2 && strcmp(argv[1], "-p") == 0) {
    pin = atoi(argv[2]);
    at = 3;
  }
  if (argc - at < 2) {
    fprintf(stderr, "usage: rusage [-p CPU] ERR-FILE COMMAND [ARG...]\n");
    return 2;
  }
  const char* err = argv[at++];
  struct timespec t0, t1;
  clock_gettime(CLOCK_MONOTONIC, &t0);
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    if (pin >= 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(pin, &one);
      if (sched_setaffinity(0, sizeof one, &one) != 0) _exit(126);
    }
    const int out = open("/dev/null", O_WRONLY), errFd = open(err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || errFd < 0) _exit(126);
    dup2(out, 1);
    dup2(errFd, 2);
    close(out);
    close(errFd);
    execvp(argv[at], argv + at);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid) return 2;
  clock_gettime(CLOCK_MONOTONIC, &t1);
  const double wall = (double)(t1.tv_sec - t0.tv_sec) + (double)(t1.tv_nsec - t0.tv_nsec) / 1e9;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  printf("%.6f %.6f %.6f %ld %d\n", wall, seconds(usage.ru_utime), seconds(usage.ru_stime),
         usage.ru_maxrss, code);
  return 0;
}
