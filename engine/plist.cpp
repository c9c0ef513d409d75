#include "engine/plist.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <pugixml.hpp>

#include "engine/file_bytes.h"

namespace eng {

PlistValue PlistValue::makeString(std::string s) {
    PlistValue v;
    v.kind_ = Kind::String;
    v.text_ = std::move(s);
    return v;
}

PlistValue PlistValue::makeReal(double value) {
    PlistValue v;
    v.kind_ = Kind::Real;
    v.number_ = value;
    return v;
}

PlistValue PlistValue::makeInteger(long long value) {
    PlistValue v;
    v.kind_ = Kind::Integer;
    v.number_ = static_cast<double>(value);
    return v;
}

PlistValue PlistValue::makeBoolean(bool value) {
    PlistValue v;
    v.kind_ = Kind::Boolean;
    v.number_ = value ? 1.0 : 0.0;
    return v;
}

PlistValue PlistValue::makeArray(std::vector<PlistValue> items) {
    PlistValue v;
    v.kind_ = Kind::Array;
    v.items_ = std::move(items);
    return v;
}

PlistValue PlistValue::makeDict(std::vector<std::string> keys, std::vector<PlistValue> values) {
    PlistValue v;
    v.kind_ = Kind::Dict;
    v.keys_ = std::move(keys);
    v.items_ = std::move(values);
    return v;
}

const PlistValue* PlistValue::find(std::string_view key) const {
    if (kind_ != Kind::Dict) return nullptr;
    for (std::size_t i = keys_.size(); i-- > 0;) {
        if (keys_[i] == key) return &items_[i];
    }
    return nullptr;
}

namespace {

// Parses all of `s` as a number; false when anything but surrounding spaces is left over.
bool parseWholeNumber(const std::string& s, double& out) {
    const char* begin = s.c_str();
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE || !std::isfinite(v)) return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end != '\0') return false;
    out = v;
    return true;
}

}  // namespace

double PlistValue::number(double fallback) const {
    switch (kind_) {
        case Kind::Real:
        case Kind::Integer:
        case Kind::Boolean:
            return number_;
        case Kind::String: {
            double v = 0.0;
            return parseWholeNumber(text_, v) ? v : fallback;
        }
        default:
            return fallback;
    }
}

namespace {

// Deeper nesting than any real file has is taken as hostile input rather than recursed into.
constexpr int kMaxDepth = 128;
// A particle file is a few kilobytes, a few hundred with its picture inline.
constexpr std::size_t kLargestPlistFile = std::size_t{16} << 20;
// 2^63: the first value a 64-bit integer cannot hold.
constexpr double kIntegerBound = 9223372036854775808.0;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool blank(const char* text) {
    for (; *text; ++text)
        if (!isSpace(*text)) return false;
    return true;
}

// The text of a leaf element: its character data and CDATA sections, in order. False when it
// holds an element.
bool leafText(const pugi::xml_node& leaf, std::string& out) {
    for (const pugi::xml_node& part : leaf.children()) {
        if (part.type() != pugi::node_pcdata && part.type() != pugi::node_cdata) return false;
        out += part.value();
    }
    return true;
}

// Elements of a dictionary or an array; false when text other than white space lies between.
bool elementsOf(const pugi::xml_node& container, std::vector<pugi::xml_node>& out) {
    for (const pugi::xml_node& child : container.children()) {
        if (child.type() == pugi::node_element) {
            out.push_back(child);
        } else if (!blank(child.value())) {
            return false;
        }
    }
    return true;
}

// Reads one value element; Empty (and `ok` false) when it is not one a plist may hold.
class PlistBuilder {
  public:
    bool ok = true;

    PlistValue value(const pugi::xml_node& element, int depth) {
        if (depth > kMaxDepth) return fail();
        const std::string_view name = element.name();
        if (name == "dict") return dict(element, depth);
        if (name == "array") return array(element, depth);
        std::string text;
        if (!leafText(element, text)) return fail();
        if (name == "true" || name == "false") return PlistValue::makeBoolean(name == "true");
        if (name == "string" || name == "data" || name == "date") {
            return PlistValue::makeString(std::move(text));
        }
        double v = 0.0;
        if (name == "real") {
            return parseWholeNumber(text, v) ? PlistValue::makeReal(v) : fail();
        }
        if (name == "integer") {
            // A whole number of the text, cut toward zero; one that no 64-bit integer holds
            // is as unreadable as a word.
            if (!parseWholeNumber(text, v) || !(std::fabs(v) < kIntegerBound)) return fail();
            return PlistValue::makeInteger(static_cast<long long>(v));
        }
        return fail();
    }

  private:
    PlistValue fail() {
        ok = false;
        return {};
    }

    PlistValue dict(const pugi::xml_node& element, int depth) {
        std::vector<pugi::xml_node> children;
        if (!elementsOf(element, children) || children.size() % 2 != 0) return fail();
        std::vector<std::string> keys;
        std::vector<PlistValue> values;
        for (std::size_t i = 0; i < children.size(); i += 2) {
            std::string key;
            if (std::string_view(children[i].name()) != "key" || !leafText(children[i], key)) {
                return fail();
            }
            PlistValue v = value(children[i + 1], depth + 1);
            if (!ok) return {};
            keys.push_back(std::move(key));
            values.push_back(std::move(v));
        }
        return PlistValue::makeDict(std::move(keys), std::move(values));
    }

    PlistValue array(const pugi::xml_node& element, int depth) {
        std::vector<pugi::xml_node> children;
        if (!elementsOf(element, children)) return fail();
        std::vector<PlistValue> items;
        for (const pugi::xml_node& child : children) {
            PlistValue v = value(child, depth + 1);
            if (!ok) return {};
            items.push_back(std::move(v));
        }
        return PlistValue::makeArray(std::move(items));
    }
};

}  // namespace

PlistValue parsePlist(std::string_view xml) {
    pugi::xml_document document;
    // Single white space is kept where it is a string's whole text.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8)) return {};
    std::vector<pugi::xml_node> roots;
    if (!elementsOf(document, roots) || roots.size() != 1) return {};
    pugi::xml_node root = roots.front();
    if (std::string_view(root.name()) == "plist") {
        std::vector<pugi::xml_node> inner;
        if (!elementsOf(root, inner) || inner.size() != 1) return {};
        root = inner.front();
    }
    PlistBuilder builder;
    PlistValue value = builder.value(root, 0);
    return builder.ok ? value : PlistValue{};
}

PlistValue readPlistFile(const std::string& path) {
    const std::optional<std::string> text = readRegularFile(path, kLargestPlistFile);
    return text ? parsePlist(*text) : PlistValue{};
}

}  // namespace eng
