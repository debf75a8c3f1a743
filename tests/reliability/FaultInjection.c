/* A library preloaded into the game (LD_PRELOAD) that makes the file system
 * below one directory fail the way a damaged device does, so that tests can
 * run the real binary on a read-only folder or a full disk as root.
 *
 *   FAULT_INJECT_DIR   the directory (a path prefix) whose files fail
 *   FAULT_INJECT_MODE  "readonly": opening a file there for writing fails
 *                      with EROFS; "full": every write to a file there fails
 *                      with ENOSPC; "noaccess": looking at, opening or making
 *                      anything there fails with EACCES */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

static int modeIs(const char* mode)
{
    const char* chosen = getenv("FAULT_INJECT_MODE");
    return chosen && strcmp(chosen, mode) == 0;
}

static int isBelowFaultyDirectory(const char* path)
{
    const char* directory = getenv("FAULT_INJECT_DIR");
    return directory && *directory && path && strncmp(path, directory, strlen(directory)) == 0;
}

static int deniesAccess(const char* path)
{
    return modeIs("noaccess") && isBelowFaultyDirectory(path);
}

static int refusesOpen(const char* path, int flags)
{
    return modeIs("readonly") && (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0 &&
           isBelowFaultyDirectory(path);
}

/* The error an open of path with flags fails with, or 0. */
static int openError(const char* path, int flags)
{
    return deniesAccess(path) ? EACCES : refusesOpen(path, flags) ? EROFS : 0;
}

static int refusesWrite(int descriptor)
{
    if (!modeIs("full"))
        return 0;
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    return isBelowFaultyDirectory(path);
}

static mode_t modeArgument(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(arguments, int) : 0;
}

/* The next definition of a function: the C library's. */
#define REAL(name)                                                                                           \
    static __typeof__(&name) real = NULL;                                                                    \
    if (!real)                                                                                               \
    real = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    if (openError(path, flags)) {
        errno = openError(path, flags);
        return -1;
    }
    REAL(open);
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    if (openError(path, flags)) {
        errno = openError(path, flags);
        return -1;
    }
    REAL(open64);
    return real(path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    if (openError(path, flags)) {
        errno = openError(path, flags);
        return -1;
    }
    REAL(openat);
    return real(directory, path, flags, mode);
}

ssize_t write(int descriptor, const void* buffer, size_t size)
{
    if (refusesWrite(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    REAL(write);
    return real(descriptor, buffer, size);
}

ssize_t pwrite(int descriptor, const void* buffer, size_t size, off_t offset)
{
    if (refusesWrite(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    REAL(pwrite);
    return real(descriptor, buffer, size, offset);
}

ssize_t pwrite64(int descriptor, const void* buffer, size_t size, off64_t offset)
{
    if (refusesWrite(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    REAL(pwrite64);
    return real(descriptor, buffer, size, offset);
}

int stat(const char* path, struct stat* status)
{
    if (deniesAccess(path)) {
        errno = EACCES;
        return -1;
    }
    REAL(stat);
    return real(path, status);
}

int stat64(const char* path, struct stat64* status)
{
    if (deniesAccess(path)) {
        errno = EACCES;
        return -1;
    }
    REAL(stat64);
    return real(path, status);
}

int mkdir(const char* path, mode_t mode)
{
    if (deniesAccess(path)) {
        errno = EACCES;
        return -1;
    }
    REAL(mkdir);
    return real(path, mode);
}
