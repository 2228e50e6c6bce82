#pragma once
// XML documents of the core library: XMLDOCUMENT (a document) and XMLOBJECT (an element handle).
// Names are qualified texts ("etd:NIP"); namespaces are declared by "xmlns" attributes and the
// text is the program's own, so save() gives the same text for the same tree every time (the
// e-declarations' change check compares these texts). Parsing and schema checks use libxml2 with
// the network and entity expansion switched off.

#include <memory>
#include <string>
#include <utility>
#include <vector>

class XMLDOCUMENT;
struct WezelXML;

// A handle to an element of a document (or to the document node itself). Copies refer to the same
// element; the document owns every element it made, attached or not, and a handle is good while its
// document lives. An empty handle stands for "no element" (a child that was not found).
class XMLOBJECT {
public:
    XMLOBJECT() = default;
    // A new element of oRodzic's document named cNazwa with text cWartosc, placed only by addChild.
    XMLOBJECT(const XMLOBJECT& oRodzic, const std::string& cNazwa, const std::string& cWartosc = "");

    explicit operator bool() const { return w_ != nullptr; }
    bool operator==(const XMLOBJECT& o) const { return w_ == o.w_; }

    // Appends oDziecko as the last child (taken away from where it stood); returns it.
    XMLOBJECT addChild(const XMLOBJECT& oDziecko);
    // Sets an attribute: a new one goes last, an existing one keeps its place.
    void setAtribute(const std::string& cNazwa, const std::string& cWartosc);
    void SetAtribute(const std::string& cNazwa, const std::string& cWartosc) { setAtribute(cNazwa, cWartosc); }
    // Puts the element and every element below it whose name carries no prefix into cPrefiks
    // ("zb36" or "zb36:").
    void setPrefix(const std::string& cPrefiks);

    std::string GetName() const;
    std::string GetValue() const;
    std::string Inner() const { return GetValue(); }
    void SetValue(const std::string& cWartosc);
    // The attribute's value; empty when it is not set.
    std::string GetAtribute(const std::string& cNazwa) const;
    bool MaAtrybut(const std::string& cNazwa) const;
    const std::vector<std::pair<std::string, std::string>>& Atrybuty() const;
    std::vector<XMLOBJECT> GetChildList() const;
    // The first child of that name; an empty handle when none.
    XMLOBJECT getChild(const std::string& cNazwa) const;
    // The text of the element a path names ("/Deklaracja/Naglowek", "Naglowek"); empty when none.
    std::string selectValue(const std::string& cSciezka) const;
    XMLOBJECT Rodzic() const;

private:
    friend class XMLDOCUMENT;
    explicit XMLOBJECT(WezelXML* w) : w_(w) {}
    WezelXML* w_ = nullptr;
};

class XMLDOCUMENT {
public:
    XMLDOCUMENT();
    ~XMLDOCUMENT();
    XMLDOCUMENT(const XMLDOCUMENT&) = delete;
    XMLDOCUMENT& operator=(const XMLDOCUMENT&) = delete;

    // The document node; the element added to it by addChild is the document element.
    XMLOBJECT GetRootElement();
    XMLOBJECT DocumentElement() const;

    // The document as text: the XML declaration, then the elements indented by two blanks.
    std::string save() const;
    std::string Save() const { return save(); }
    // Writes save() to the file; false (and BladOstatni()) when it could not be written.
    bool save(const std::string& cPlik) const;

    // Reads the file, or parses the text, in place of the document's content. False, with the
    // document untouched, when the text is not well-formed or carries a DTD; BladOstatni() says why.
    bool load(const std::string& cPlik);
    bool loadText(const std::string& cTekst);

    // The first element of that name anywhere in the document; empty when none.
    XMLOBJECT findSingleNode(const std::string& cNazwa) const;
    // "/Name" or "/Name/Child": the top elements of that name (or the children on the path);
    // a name without "/" is any element of that name. Empty when none.
    std::vector<XMLOBJECT> select(const std::string& cSciezka) const;
    std::string selectValue(const std::string& cSciezka) const;

    // Checks the document against the schema file: true when valid, false when not (aBledy gets
    // the reasons). Throws BladWykonania when it cannot check (a schema that cannot be read or
    // names a file outside the catalog and the schema's folder).
    bool schemaValidate(const std::string& cPlikXsd, std::vector<std::string>* aBledy = nullptr) const;

    // The user signs the document (PodpisXades.h): "qualified" with the key and certificate of a
    // PKCS#12 file or of the token the options name. Returns the signed document in Base64; an
    // empty text when nothing was signed, with BladOstatni() giving the reason, or empty when the
    // user cancelled. "external" has no route here and gives an empty text with its reason.
    // Throws BladWykonania when the signature could not be made.
    std::string SignWithXades(const std::string& cRodzaj);

    const std::string& BladOstatni() const { return cBlad_; }

private:
    friend class XMLOBJECT;
    WezelXML* NowyWezel();
    std::vector<std::unique_ptr<WezelXML>> aWezly_;
    WezelXML* korzen_ = nullptr;
    mutable std::string cBlad_;
};

// Escapes a text for XML element content or (lAtrybut) an attribute value; characters that XML 1.0
// does not allow are left out.
std::string TekstXML(const std::string& cTekst, bool lAtrybut = false);
