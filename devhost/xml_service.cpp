/*
 * Builds, reads and writes small XML trees behind the service's interfaces. A document comes
 * either from a new root name or from UTF-8 text that Parser accepts, and it holds the root, whose
 * elements hold their children. Written turns the tree back into text, and both directions share
 * kEntities, so escaped characters are read back as they were. Where the ledger orders a failure,
 * the operations that ask it answer null or false.
 */
#include "devhost/xml_service.h"

#include <algorithm>
#include <charconv>

#include "devhost/allocator.h"
#include "devhost/ledger.h"
#include "devhost/utf8.h"
#include "qelmar/dynamic_value.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

struct Element : IXmlNode, CountedObject<Element> {
    explicit Element(std::wstring name) : CountedObject("XML element"), name(std::move(name)) {
        // Built with the first element and shared by all later ones; the operations receive their
        // element as an argument.
        static const auto kTable =
            Table<Element, 7>()
                .AddCounting<IXmlNode>()
                .Add(xml_node::pszGetName, [](Element& self) { return self.name.c_str(); })
                .Add(xml_node::bAddValue,
                     [](Element& self, const wchar_t* name, const wchar_t* text) {
                         const auto child = self.Add(name);
                         if (child) child->text = text;
                         return child != nullptr;
                     })
                .Add(xml_node::pAddNode, [](Element& self, const wchar_t* name) { return self.Add(name).Detach(); })
                .Add(xml_node::pGetNode, [](Element& self, const wchar_t* name) { return self.Find(name).Detach(); })
                .Add(xml_node::pszGetValue, [](Element& self, const wchar_t* name) {
                    // This reference ends with the call, but the text stays valid because the list
                    // of children still holds the element.
                    const auto child = self.Find(name);
                    return child ? child->text.c_str() : nullptr;
                });
        table = kTable.Slots();
    }

    HostRef<Element> Add(const wchar_t* childName) {
        // The list keeps one reference and the caller gets another. Names are not checked for
        // duplicates.
        return TheLedger().Fails() ? nullptr : children.emplace_back(MakeCounted<Element>(childName));
    }

    HostRef<Element> Find(std::wstring_view childName) const {
        // Among children of the same name the first one added wins, so a later value under that
        // name is written out but not found here.
        const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->name == childName; });
        return found == children.end() ? nullptr : *found;
    }

    std::wstring name;
    std::wstring text;
    std::vector<HostRef<Element>> children;
};

// Each entry runs from the ampersand to the semicolon, so none is the beginning of another and
// their order does not matter.
constexpr std::pair<wchar_t, std::wstring_view> kEntities[] = {
    {L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'&', L"&amp;"}, {L'"', L"&quot;"}, {L'\'', L"&apos;"}};

// ---- Writing

std::wstring Escaped(std::wstring_view text) {
    std::wstring escaped;
    for (const wchar_t unit : text) {
        const auto* entity = std::ranges::find_if(kEntities, [&](const auto& known) { return known.first == unit; });
        if (entity != std::end(kEntities)) {
            escaped += entity->second;
        } else if (unit < L' ') {
            // A tab becomes "&#9;", which ReadReference turns back into a tab.
            escaped += L"&#" + std::to_wstring(unit) + L';';
        } else {
            escaped += unit;
        }
    }
    return escaped;
}

std::wstring Written(const Element& element) {
    // Text comes before all children, wherever it stood when read: <a>x<b/>y</a> is written as
    // <a>xy<b></b></a>.
    std::wstring content = Escaped(element.text);
    for (const auto& child : element.children) content += Written(*child);
    return L'<' + element.name + L'>' + content + L"</" + element.name + L'>';
}

// ---- Reading

class Parser {
public:
    // Keeps only a view, so the text must outlive the parser. Reading consumes from the front and
    // never steps back; a failure inside an element therefore ends the whole parse.
    explicit Parser(std::wstring_view text) : rest_(text) {}

    // Null unless the whole text is one element.
    HostRef<Element> ReadDocument() {
        Take(L"\uFEFF");
        // The declaration is skipped without being read, so an encoding named there has no effect.
        if (Take(L"<?xml") && !TakeThrough(L"?>")) return nullptr;
        SkipSpace();
        auto root = ReadElement(kMaxDepth);
        SkipSpace();
        return rest_.empty() ? root : nullptr;
    }

private:
    // Limits the recursion: the root starts with 8 and each level passes on one less, so eight
    // nested elements are accepted and a ninth is refused.
    static constexpr int kMaxDepth = 8;
    static constexpr std::wstring_view kSpace = L" \t\r\n";

    HostRef<Element> ReadElement(int depthLeft) {
        if (depthLeft == 0 || !Take(L"<")) return nullptr;
        // The name stops at any of these characters. In <a b="1"> that leaves b where a bracket
        // must follow, and in <!-- the name is empty; both are refused.
        const auto element = MakeCounted<Element>(std::wstring(TakeUntilAny(L" \t\r\n<>/&=\"'!?")));
        SkipSpace();
        if (element->name.empty()) return nullptr;
        if (Take(L"/>")) return element;
        // ReadContent has already taken the "</". For an element a, the closing tag </ab> matches
        // the name but then shows b in place of the bracket, and is refused.
        if (!Take(L">") || !ReadContent(*element, depthLeft) || !Take(element->name)) return nullptr;
        SkipSpace();
        return Take(L">") ? element : nullptr;
    }

    // Up to the name in the closing tag.
    bool ReadContent(Element& element, int depthLeft) {
        // After the text comes either a "<" or the end of the input. At the end, ReadElement finds
        // no bracket and answers null, which ends the loop with a failure.
        while (ReadText(element.text)) {
            if (Take(L"</")) return true;
            const auto child = ReadElement(depthLeft - 1);
            if (!child) break;
            element.children.push_back(child);
        }
        return false;
    }

    bool ReadText(std::wstring& text) {
        // Plain runs and references alternate until a "<" or the end; an ampersand that begins no
        // valid reference fails the element.
        for (text += TakeUntilAny(L"<&"); rest_.starts_with(L'&'); text += TakeUntilAny(L"<&")) {
            if (!ReadReference(text)) return false;
        }
        return true;
    }

    bool ReadReference(std::wstring& text) {
        for (const auto& [unit, entity] : kEntities) {
            if (!Take(entity)) continue;
            text += unit;
            return true;
        }
        if (!Take(L"&#")) return false;
        const int base = Take(L"x") ? 16 : 10;
        const std::string digits = ToUtf8(TakeUntilAny(L";"));
        // Stays 0 when there are no digits or the number does not fit 16 bits, so "&#65536;" is
        // refused below along with "&#0;". Stray characters, as in "&#12z;", leave the end short
        // of the last digit.
        uint16_t unit = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, base).ptr;
        text += static_cast<wchar_t>(unit);
        return unit != 0 && end == digits.data() + digits.size() && Take(L";");
    }

    bool Take(std::wstring_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    std::wstring_view TakeFirst(size_t count) {
        // A count of npos takes all that is left, which lets the callers pass on a search result
        // without testing it.
        const std::wstring_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::wstring_view TakeUntilAny(std::wstring_view ends) { return TakeFirst(rest_.find_first_of(ends)); }
    void SkipSpace() { TakeFirst(rest_.find_first_not_of(kSpace)); }

    bool TakeThrough(std::wstring_view end) {
        // Without the end mark this takes everything, and the Take that follows then fails.
        TakeFirst(rest_.find(end));
        return Take(end);
    }

    std::wstring_view rest_;
};

// ---- The service

struct Document : IXmlDocument, CountedObject<Document> {
    explicit Document(HostRef<Element> root) : CountedObject("XML document"), root(std::move(root)) {
        static const auto kTable =
            Table<Document, 4>()
                .AddCounting<IXmlDocument>()
                .Add(xml_document::pGetRoot,
                     [](Document& self) { return TheLedger().Fails() ? nullptr : HostRef(self.root).Detach(); })
                .Add(xml_document::bWrite, Method<&Document::Write>);
        table = kTable.Slots();
    }

    bool Write(IXmlOutput* output) const {
        const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>)" + ToUtf8(Written(*root));
        // The text goes out in one piece, and the output is closed only after that write
        // succeeded.
        return !TheLedger().Fails() && xml_output::bWrite(output, text.data(), text.size()) &&
               xml_output::bClose(output);
    }

    HostRef<Element> root;
};

IXmlDocument* DocumentOf(HostRef<Element> root) {
    // A null root, as from a failed parse, gives no document. When the ledger refuses, the tree
    // goes with the parameter that holds it.
    return root && !TheLedger().Fails() ? MakeCounted<Document>(std::move(root)).Detach() : nullptr;
}

IXmlDocument* Parse(const DynamicValueRecord& value) {
    if (value.impl.Type() != ValueType::Buffer) return nullptr;
    // Needs a name of its own because the parser only looks into it; the elements copy their names
    // and texts, so it may end with this call.
    const std::wstring text = FromUtf8(HostString8::ViewOf(value.impl.Load<const char*>()));
    return DocumentOf(Parser(text).ReadDocument());
}

// Has no state of its own: each operation makes a new document, whose reference goes to the
// caller.
struct XmlService : IXmlService, CountedObject<XmlService> {
    XmlService() : CountedObject("XML service") {
        static const auto kTable =
            Table<XmlService, 4>()
                .AddCounting<IXmlService>()
                .Add(xml_service::pNewDocument,
                     [](XmlService&, const wchar_t* rootName) { return DocumentOf(MakeCounted<Element>(rootName)); })
                .Add(xml_service::pParse, [](XmlService&, const DynamicValueRecord* text) { return Parse(*text); });
        table = kTable.Slots();
    }
};

}  // namespace

HostRef<IXmlService> MakeXmlService() { return MakeCounted<XmlService>(); }

}  // namespace qelmar::devhost
