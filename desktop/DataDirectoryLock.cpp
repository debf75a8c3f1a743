/*
 * Opens the lock file, takes an exclusive flock on its descriptor and hands that descriptor to the
 * lock object, whose destructor closes it and so gives the lock up.
 */
#include "DataDirectoryLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataDirectoryLock::Outcome DataDirectoryLock::acquire(const std::string& directory,
                                                      std::unique_ptr<DataDirectoryLock>& lock)
{
    const std::string path = directory + "/" + kFileName;
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return Outcome::Unavailable;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may overwrite it.
        const bool held = errno == EWOULDBLOCK;
        ::close(descriptor);
        return held ? Outcome::HeldByAnother : Outcome::Unavailable;
    }
    lock.reset(new DataDirectoryLock(descriptor));
    return Outcome::Locked;
}

DataDirectoryLock::~DataDirectoryLock()
{
    ::close(descriptor_);
}
