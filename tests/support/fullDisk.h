// Makes every write stop after some bytes, as a full disk does, for as long as it lasts.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace mirefall {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : earlierHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &earlier_);
        const rlimit limit{bytes, earlier_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &earlier_);
        std::signal(SIGXFSZ, earlierHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*earlierHandler_)(int);
    rlimit earlier_;
};

}  // namespace mirefall
