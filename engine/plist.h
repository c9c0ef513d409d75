#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One value of an XML property list: a dictionary, an array, a string, a number or a flag.
// A value that could not be read is Empty, so lookups on bad input simply find nothing.
class PlistValue {
  public:
    enum class Kind { Empty, Dict, Array, String, Real, Integer, Boolean };

    PlistValue() = default;
    static PlistValue makeString(std::string s);
    static PlistValue makeReal(double v);
    static PlistValue makeInteger(long long v);
    static PlistValue makeBoolean(bool v);
    static PlistValue makeArray(std::vector<PlistValue> items);
    static PlistValue makeDict(std::vector<std::string> keys, std::vector<PlistValue> values);

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == Kind::Empty; }

    // Dictionary lookup; null when this is not a dictionary or has no such key (the last
    // of repeated keys wins).
    const PlistValue* find(std::string_view key) const;
    // The number a real, integer or flag holds, or a string that is wholly a number;
    // `fallback` otherwise.
    double number(double fallback = 0.0) const;
    // The text of a string; empty for other kinds.
    const std::string& text() const { return text_; }
    // Array items, or dictionary values in file order.
    const std::vector<PlistValue>& items() const { return items_; }
    // Dictionary keys in file order (parallel to items()).
    const std::vector<std::string>& keys() const { return keys_; }

  private:
    Kind kind_ = Kind::Empty;
    std::string text_;
    double number_ = 0.0;
    std::vector<std::string> keys_;
    std::vector<PlistValue> items_;
};

// Reads the one value inside <plist>...</plist>. Malformed input gives an Empty value.
PlistValue parsePlist(std::string_view xml);
// Reads a file; a missing, unreadable or malformed one gives an Empty value.
PlistValue readPlistFile(const std::string& path);

}  // namespace eng
