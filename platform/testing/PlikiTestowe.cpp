/*
 * Runs pdftotext as a child process that writes its output to standard output, reads that output
 * through a pipe and returns it. JestPdftotext lets tests check first whether the tool can be
 * found.
 */
#include "platform/testing/PlikiTestowe.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

std::string TekstPlikuPdf(const std::string& plik) {
    // pdftotext gets the path as its own argument: no shell sees it.
    int potok[2];
    if (::pipe(potok) != 0) return "";
    pid_t pid = ::fork();
    // This branch runs in the child. If exec fails, exit 127 closes the pipe, so the parent reads
    // nothing and returns an empty text.
    if (pid == 0) {
        ::dup2(potok[1], 1);
        ::close(potok[0]);
        ::close(potok[1]);
        ::execlp("pdftotext", "pdftotext", "-q", plik.c_str(), "-", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(potok[1]);
    std::string wynik;
    std::array<char, 4096> bufor;
    ssize_t n;
    while ((n = ::read(potok[0], bufor.data(), bufor.size())) > 0) wynik.append(bufor.data(), static_cast<size_t>(n));
    ::close(potok[0]);
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    return wynik;
}

bool JestPdftotext() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }
