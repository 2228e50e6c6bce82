/*
 * PLIK holds one POSIX descriptor opened write-only. zapisz writes through it, and zamknij or the
 * destructor closes it, after which fd_ is -1.
 */
#include "platform/core/Plik.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PLIK::PLIK(const std::string& cPlik, bool lUtworz, bool lDopisz) {
    // O_NOFOLLOW makes open fail on a symbolic link. O_CLOEXEC keeps the descriptor out of child
    // processes.
    int flagi = O_WRONLY | O_CLOEXEC | O_NOFOLLOW | (lUtworz ? O_CREAT : 0) | (lDopisz ? O_APPEND : O_TRUNC);
    fd_ = ::open(cPlik.c_str(), flagi, 0600);
    // fchmod narrows the mode of an existing file, which the 0600 passed to open does not change.
    if (fd_ >= 0) ::fchmod(fd_, 0600);
}

PLIK::~PLIK() { zamknij(); }

bool PLIK::zapisz(const std::string& cLinia, bool lNowaLinia) {
    if (fd_ < 0) return false;
    std::string t = lNowaLinia ? cLinia + "\n" : cLinia;
    size_t n = 0;
    // The loop resumes after partial writes and retries interrupted ones. Any other error or a
    // zero-byte write gives false.
    while (n < t.size()) {
        ssize_t r = ::write(fd_, t.data() + n, t.size() - n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        n += static_cast<size_t>(r);
    }
    return true;
}

void PLIK::zamknij() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
