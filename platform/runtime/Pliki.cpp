/*
 * Reads whole files with POSIX calls and replaces them through a temporary sibling. The temporary
 * is written, flushed, closed and renamed over the target, and then the folder itself is flushed.
 * Failures in ZapiszPlik remove the temporary before throwing BladPliku, and the test hook
 * przerwijPo makes exactly the next call fail midway. The path helpers split on the last '/', and
 * ZapiszPlik uses them to place the temporary in the target's folder.
 */
#include "platform/runtime/Pliki.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Set by testy::PrzerwijNastepnyZapisPo and cleared by the ZapiszPlik call that consumes it.
std::optional<size_t> przerwijPo;

std::string Powod() { return std::strerror(errno); }

std::string LosowyPrzyrostek() {
    static std::mt19937_64 gen{std::random_device{}()};
    static const char znaki[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    // Eight characters from 36; a clash with an existing file makes the O_EXCL open in ZapiszPlik
    // fail rather than reuse that file.
    for (int i = 0; i < 8; ++i) s += znaki[gen() % 36];
    return s;
}
} // namespace

void testy::PrzerwijNastepnyZapisPo(size_t bajtow) { przerwijPo = bajtow; }

std::optional<std::string> CzytajPlik(const std::string& sciezka) {
    int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    // Only regular files are read; a folder or a device gives nullopt.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string dane;
    // The size is only a capacity hint; reading goes on until read returns 0.
    dane.reserve(static_cast<size_t>(st.st_size));
    char bufor[65536];
    while (true) {
        ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        dane.append(bufor, static_cast<size_t>(n));
    }
    ::close(fd);
    return dane;
}

void ZapiszPlik(const std::string& sciezka, std::string_view dane, bool lTylkoWlasciciel) {
    std::string katalog = KatalogPliku(sciezka);
    std::string tymczasowy = PolaczSciezke(katalog.empty() ? "." : katalog,
                                           "." + NazwaPliku(sciezka) + "." + LosowyPrzyrostek() + ".tmp");
    int fd = ::open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, lTylkoWlasciciel ? 0600 : 0644);
    if (fd < 0) throw BladPliku("Nie można utworzyć pliku " + tymczasowy + ": " + Powod());
    auto porzuc = [&](const std::string& opis) {
        ::close(fd);
        ::unlink(tymczasowy.c_str());
        throw BladPliku(opis);
    };
    // Keep the mode of the file being replaced.
    struct stat st;
    if (lTylkoWlasciciel) ::fchmod(fd, 0600); // whatever the umask or the old file said
    else if (::stat(sciezka.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);

    size_t zapisane = 0;
    size_t limit = dane.size();
    bool przerwij = false;
    if (przerwijPo) {
        limit = std::min(limit, *przerwijPo);
        przerwij = true;
        // Reset before writing, so the hook affects only this one call.
        przerwijPo.reset();
    }
    // write may accept fewer bytes than asked, so the loop resumes from zapisane.
    while (zapisane < limit) {
        ssize_t n = ::write(fd, dane.data() + zapisane, limit - zapisane);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message, and Powod with it, is built before porzuc closes and unlinks, so errno
            // still holds the write error.
            porzuc("Nie można zapisać pliku " + sciezka + ": " + Powod());
        }
        zapisane += static_cast<size_t>(n);
    }
    if (przerwij) porzuc("Zapis pliku " + sciezka + " został przerwany.");
    if (::fsync(fd) != 0) porzuc("Nie można zapisać pliku " + sciezka + " na dysk: " + Powod());
    if (::close(fd) != 0) {
        ::unlink(tymczasowy.c_str());
        throw BladPliku("Nie można zamknąć pliku " + sciezka + ": " + Powod());
    }
    if (::rename(tymczasowy.c_str(), sciezka.c_str()) != 0) {
        // The reason is taken before unlink can overwrite errno.
        std::string powod = Powod();
        ::unlink(tymczasowy.c_str());
        throw BladPliku("Nie można zastąpić pliku " + sciezka + ": " + powod);
    }
    // Make the rename itself durable.
    int kfd = ::open(katalog.empty() ? "." : katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (kfd >= 0) {
        ::fsync(kfd);
        ::close(kfd);
    }
}

bool PlikIstnieje(const std::string& sciezka) {
    std::error_code e;
    return fs::is_regular_file(sciezka, e);
}

bool KatalogIstnieje(const std::string& sciezka) {
    std::error_code e;
    return fs::is_directory(sciezka, e);
}

bool UtworzKatalog(const std::string& sciezka) {
    std::error_code e;
    fs::create_directories(sciezka, e);
    // Errors are ignored; a folder that already existed also gives true.
    return KatalogIstnieje(sciezka);
}

bool UsunPlik(const std::string& sciezka) { return ::unlink(sciezka.c_str()) == 0; }

std::string NazwaPliku(const std::string& sciezka) {
    size_t p = sciezka.find_last_of('/');
    return p == std::string::npos ? sciezka : sciezka.substr(p + 1);
}

std::string KatalogPliku(const std::string& sciezka) {
    size_t p = sciezka.find_last_of('/');
    if (p == std::string::npos) return "";
    // "/c" gives "/", while "c" gives "" because it has no folder part.
    if (p == 0) return "/";
    return sciezka.substr(0, p);
}

std::string RozszerzeniePliku(const std::string& sciezka) {
    std::string n = NazwaPliku(sciezka);
    size_t p = n.find_last_of('.');
    // A leading dot is not an extension: ".profile" gives "", and "a.tar.gz" gives ".gz".
    if (p == std::string::npos || p == 0) return "";
    return n.substr(p);
}

std::string PolaczSciezke(const std::string& katalog, const std::string& nazwa) {
    if (katalog.empty()) return nazwa;
    if (katalog.back() == '/') return katalog + nazwa;
    return katalog + "/" + nazwa;
}
