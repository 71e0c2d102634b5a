/*
 * Lowers the soft file-size limit for the life of the object and ignores SIGXFSZ meanwhile,
 * putting both back in the destructor only when the limit took hold.
 */
#include "FileSizeLimit.h"

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (getrlimit(RLIMIT_FSIZE, &m_Previous) != 0 || sigaction(SIGXFSZ, &ignore, &m_PreviousAction) != 0)
        return;
    // Only the soft limit changes; the hard limit stays as it was.
    rlimit limited = m_Previous;
    limited.rlim_cur = bytes;
    m_Set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    // On failure the signal's old action is put back at once, because the destructor then does
    // nothing.
    if (!m_Set)
        sigaction(SIGXFSZ, &m_PreviousAction, nullptr);
}

FileSizeLimit::~FileSizeLimit()
{
    if (!m_Set)
        return;
    setrlimit(RLIMIT_FSIZE, &m_Previous);
    sigaction(SIGXFSZ, &m_PreviousAction, nullptr);
}
