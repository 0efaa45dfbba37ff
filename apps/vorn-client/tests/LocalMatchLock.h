#pragma once
// A local match hosts on the network manager's fixed port: the tests that play one hold this lock while
// they do, so that CTest's parallel jobs take turns instead of one of them failing to listen.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Vorn::Client::Testing {

class LocalMatchLock {
public:
    LocalMatchLock() : fd_(::open("/tmp/vorn-client-local-match.lock", O_CREAT | O_RDWR, 0666)) {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_EX);
        }
    }
    ~LocalMatchLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    LocalMatchLock(const LocalMatchLock&) = delete;
    LocalMatchLock& operator=(const LocalMatchLock&) = delete;

private:
    int fd_;
};

} // namespace Vorn::Client::Testing
