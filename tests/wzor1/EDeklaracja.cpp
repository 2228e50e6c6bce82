// The form's e-declaration: the tiny form only names it.

#include "tests/wzor1/Wzor1.h"

#include "forms/data/InterfejsEDeklaracji.h"

namespace {
class EDeklaracjaWzor1 : public InterfejsEDeklaracji {
public:
    // Ignores the second argument and passes the name twice to UstalNazwe. That call only returns
    // this object, so nothing is stored.
    InterfejsEDeklaracji& StworzWszystko(const std::string& cNazwa, const std::string&) override {
        return UstalNazwe(cNazwa, cNazwa);
    }
    InterfejsEDeklaracji& UstalNazwe(const std::string&, const std::string&) override { return *this; }
};
} // namespace

std::shared_ptr<InterfejsEDeklaracji> StworzEDeklaracjeWZOR1(FormularzDane&) {
    return std::make_shared<EDeklaracjaWzor1>();
}
