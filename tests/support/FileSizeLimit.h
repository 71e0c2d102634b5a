#pragma once

#include <sys/resource.h>

#include <signal.h>

// While alive, no file of this process can grow beyond a few bytes: a write
// past the limit stops short and then fails as it does on a full disk
// (EFBIG instead of ENOSPC), without the signal that would end the program.
// Only files on disk count; the test's output to a pipe is not limited.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes = 8);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_Set; }

private:
    rlimit m_Previous{};
    struct sigaction m_PreviousAction{};
    bool m_Set = false;
};
