#include "engine/plist.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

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

struct Tag {
    std::string name;
    bool closing = false;
    bool selfClosing = false;
};

class PlistParser {
  public:
    explicit PlistParser(std::string_view xml) : s_(xml) {}

    PlistValue parseDocument() {
        Tag tag;
        if (!nextTag(tag) || tag.closing) return {};
        PlistValue root;
        if (tag.name == "plist") {
            if (tag.selfClosing) return {};
            Tag inner;
            if (!nextTag(inner) || inner.closing) return {};
            root = parseValue(inner, 0);
            Tag end;
            if (!ok_ || !nextTag(end) || !end.closing || end.name != "plist") return {};
        } else {
            root = parseValue(tag, 0);
        }
        return ok_ ? root : PlistValue{};
    }

  private:
    PlistValue fail() {
        ok_ = false;
        return {};
    }

    bool startsWith(std::string_view prefix) const {
        return s_.substr(pos_, prefix.size()) == prefix;
    }

    bool skipPast(std::string_view terminator) {
        std::size_t at = s_.find(terminator, pos_);
        if (at == std::string_view::npos) return false;
        pos_ = at + terminator.size();
        return true;
    }

    // Skips white space, comments, processing instructions and the document type.
    bool skipMisc() {
        for (;;) {
            while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
            if (startsWith("<!--")) {
                if (!skipPast("-->")) return false;
            } else if (startsWith("<?")) {
                if (!skipPast("?>")) return false;
            } else if (startsWith("<!DOCTYPE")) {
                if (!skipPast(">")) return false;
            } else {
                return true;
            }
        }
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // Reads the next tag after optional white space; attributes are skipped.
    bool nextTag(Tag& tag) {
        if (!skipMisc() || pos_ >= s_.size() || s_[pos_] != '<') return false;
        ++pos_;
        tag = Tag{};
        if (pos_ < s_.size() && s_[pos_] == '/') {
            tag.closing = true;
            ++pos_;
        }
        std::size_t start = pos_;
        while (pos_ < s_.size() && !isSpace(s_[pos_]) && s_[pos_] != '>' && s_[pos_] != '/') ++pos_;
        tag.name = std::string(s_.substr(start, pos_ - start));
        std::size_t close = s_.find('>', pos_);
        if (tag.name.empty() || close == std::string_view::npos) return false;
        tag.selfClosing = !tag.closing && close > pos_ && s_[close - 1] == '/';
        pos_ = close + 1;
        return true;
    }

    static void appendUtf8(std::string& out, unsigned long cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool decodeEntity(std::string_view entity, std::string& out) {
        if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity == "amp")
            out += '&';
        else if (entity == "quot")
            out += '"';
        else if (entity == "apos")
            out += '\'';
        else if (entity.size() > 1 && entity[0] == '#') {
            bool hex = entity[1] == 'x' || entity[1] == 'X';
            std::string digits(entity.substr(hex ? 2 : 1));
            if (digits.empty()) return false;
            char* end = nullptr;
            unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
            if (*end != '\0' || cp == 0 || cp > 0x10FFFF) return false;
            appendUtf8(out, cp);
        } else {
            return false;
        }
        return true;
    }

    // Character data up to the next tag, with entities and CDATA sections decoded.
    bool readText(std::string& out) {
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (startsWith("<![CDATA[")) {
                std::size_t start = pos_ + 9;
                std::size_t end = s_.find("]]>", start);
                if (end == std::string_view::npos) return false;
                out.append(s_.substr(start, end - start));
                pos_ = end + 3;
            } else if (c == '<') {
                return true;
            } else if (c == '&') {
                std::size_t semi = s_.find(';', pos_);
                if (semi == std::string_view::npos || semi - pos_ > 12) return false;
                if (!decodeEntity(s_.substr(pos_ + 1, semi - pos_ - 1), out)) return false;
                pos_ = semi + 1;
            } else {
                out += c;
                ++pos_;
            }
        }
        return false;
    }

    // The text of a leaf element whose opening tag has been read, and its closing tag.
    bool leafText(const Tag& open, std::string& out) {
        if (open.selfClosing) return true;
        if (!readText(out)) return false;
        Tag end;
        return nextTag(end) && end.closing && end.name == open.name;
    }

    PlistValue parseValue(const Tag& open, int depth) {
        if (open.closing || depth > kMaxDepth) return fail();
        const std::string& name = open.name;
        if (name == "dict") return parseDict(open, depth);
        if (name == "array") return parseArray(open, depth);
        if (name == "true" || name == "false") {
            std::string ignored;
            if (!leafText(open, ignored)) return fail();
            return PlistValue::makeBoolean(name == "true");
        }
        std::string text;
        if (name == "string" || name == "data" || name == "date") {
            if (!leafText(open, text)) return fail();
            return PlistValue::makeString(std::move(text));
        }
        if (name == "real" || name == "integer") {
            double v = 0.0;
            if (!leafText(open, text) || !parseWholeNumber(text, v)) return fail();
            return name == "real" ? PlistValue::makeReal(v)
                                  : PlistValue::makeInteger(static_cast<long long>(v));
        }
        return fail();
    }

    PlistValue parseDict(const Tag& open, int depth) {
        std::vector<std::string> keys;
        std::vector<PlistValue> values;
        if (open.selfClosing) return PlistValue::makeDict({}, {});
        for (;;) {
            Tag tag;
            if (!nextTag(tag)) return fail();
            if (tag.closing) {
                if (tag.name != "dict") return fail();
                return PlistValue::makeDict(std::move(keys), std::move(values));
            }
            std::string key;
            if (tag.name != "key" || !leafText(tag, key)) return fail();
            Tag valueTag;
            if (!nextTag(valueTag)) return fail();
            PlistValue value = parseValue(valueTag, depth + 1);
            if (!ok_) return {};
            keys.push_back(std::move(key));
            values.push_back(std::move(value));
        }
    }

    PlistValue parseArray(const Tag& open, int depth) {
        std::vector<PlistValue> items;
        if (open.selfClosing) return PlistValue::makeArray({});
        for (;;) {
            Tag tag;
            if (!nextTag(tag)) return fail();
            if (tag.closing) {
                if (tag.name != "array") return fail();
                return PlistValue::makeArray(std::move(items));
            }
            PlistValue value = parseValue(tag, depth + 1);
            if (!ok_) return {};
            items.push_back(std::move(value));
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace

PlistValue parsePlist(std::string_view xml) {
    return PlistParser(xml).parseDocument();
}

PlistValue readPlistFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream content;
    content << in.rdbuf();
    return parsePlist(content.str());
}

}  // namespace eng
