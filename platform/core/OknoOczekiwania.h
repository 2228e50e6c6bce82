#pragma once
// OKNOOCZEKIWANIA: the core library's waiting window. It appears at once, over the application
// window, with its text (or only the moving bar when the text is empty) and the busy pointer,
// and stays until destroy() or the end of the object's life. It takes no input: the work it
// announces runs on the GUI thread and blocks the user anyway.

#include <functional>
#include <memory>
#include <string>

class OKNOOCZEKIWANIA {
public:
    explicit OKNOOCZEKIWANIA(const std::string& tekst = "");
    ~OKNOOCZEKIWANIA();
    OKNOOCZEKIWANIA(const OKNOOCZEKIWANIA&) = delete;
    OKNOOCZEKIWANIA& operator=(const OKNOOCZEKIWANIA&) = delete;

    // Removes the window; a second call does nothing.
    void destroy();
    bool istnieje() const;
    const std::string& tekst() const { return tekst_; }
    // Changes the text of a shown window.
    void ustawTekst(const std::string& tekst);

    // How many waiting windows are shown now (tests ask whether one is up).
    static int Otwarte();

private:
    struct Wnetrze;
    std::unique_ptr<Wnetrze> w_;
    std::string tekst_;
};

// Tests: runs each time a waiting window appears, with its text. Returns the previous observer.
std::function<void(const std::string&)> UstawObserwatoraOknaOczekiwania(std::function<void(const std::string&)> o);
