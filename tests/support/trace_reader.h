#pragma once

// The trace as tests read it: each line parsed as JSON once, then chosen by its event and by
// the values of some of its fields, never by its text or the order of its fields.
//
//   harness::Trace trace;                       // or harness::Trace::parse(text of a file)
//   engine->trace().setSink([&](const std::string& line) { trace.add(line); });
//   trace.where("sound", {{"file", "next.mp3"}}).since(tap).first()   // tick, or kNever
//   trace.where("bite").values<int>("spot")                          // every spot, in order

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/ticks.h"

namespace harness {

using Json = nlohmann::json;

// What first() answers when no line matches.
inline constexpr eng::Ticks kNever = -1;

struct TraceLine {
    Json fields;            // every field of the line, "t" and "ev" among them
    eng::Ticks tick = 0;    // "t" in ticks: its three decimals tell every tick apart
    std::size_t index = 0;  // its place in the trace, from 0
    std::string text;       // as written, to compare whole traces

    std::string ev() const { return fields.value("ev", std::string()); }
    // The line without its time, to compare whole events.
    Json event() const {
        Json out = fields;
        out.erase("t");
        return out;
    }
    template <class T>
    T get(const std::string& field) const {
        return fields.at(field).get<T>();
    }
    // Every field of `wanted` is on the line with its value; numbers count as equal to the
    // trace's three decimals.
    bool holds(const Json& wanted) const {
        for (const auto& [key, value] : wanted.items()) {
            const auto it = fields.find(key);
            if (it == fields.end()) return false;
            if (value.is_number() && it->is_number()) {
                if (std::abs(it->get<double>() - value.get<double>()) > 0.0005) return false;
            } else if (*it != value) {
                return false;
            }
        }
        return true;
    }
};

inline std::ostream& operator<<(std::ostream& out, const TraceLine& line) {
    return out << line.fields.dump();
}

class Trace;

// The lines of one event whose fields hold given values; evaluated when asked, so a query
// kept across frames sees the lines written since.
class TraceQuery {
  public:
    TraceQuery(const Trace& trace, std::string ev, Json fields)
        : trace_(&trace), ev_(std::move(ev)), fields_(std::move(fields)) {}

    // Only lines stamped at or after `tick`.
    TraceQuery since(eng::Ticks tick) const {
        TraceQuery q = *this;
        q.since_ = tick;
        return q;
    }
    // Only lines from the one numbered `index` (a line's index, or Trace::size()) on.
    TraceQuery from(std::size_t index) const {
        TraceQuery q = *this;
        q.from_ = index;
        return q;
    }

    std::vector<TraceLine> lines() const;
    std::vector<Json> events() const {
        std::vector<Json> out;
        for (const TraceLine& line : lines()) out.push_back(line.event());
        return out;
    }
    std::vector<eng::Ticks> ticks() const {
        std::vector<eng::Ticks> out;
        for (const TraceLine& line : lines()) out.push_back(line.tick);
        return out;
    }
    template <class T>
    std::vector<T> values(const std::string& field) const {
        std::vector<T> out;
        for (const TraceLine& line : lines()) out.push_back(line.get<T>(field));
        return out;
    }
    std::size_t count() const { return lines().size(); }
    bool any() const { return count() > 0; }
    eng::Ticks first() const {
        const std::vector<TraceLine> found = lines();
        return found.empty() ? kNever : found.front().tick;
    }

  private:
    const Trace* trace_;
    std::string ev_;
    Json fields_;
    eng::Ticks since_ = 0;
    std::size_t from_ = 0;
};

class Trace {
  public:
    // A trace file's text, one line each.
    static Trace parse(const std::string& text) {
        Trace trace;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) trace.add(line);
        return trace;
    }

    // Takes one line as the game writes it; a line that is not a JSON object with a time is
    // a failure of the test.
    void add(const std::string& text) {
        TraceLine line;
        line.index = lines_.size();
        line.text = text;
        line.fields = Json::parse(text, nullptr, false);
        if (!line.fields.is_object() || !line.fields.contains("t") ||
            !line.fields["t"].is_number()) {
            ADD_FAILURE() << "not a trace line: " << text;
            line.fields = Json::object();
        } else {
            line.tick = std::llround(line.fields["t"].get<double>() * eng::kTicksPerSecond);
        }
        lines_.push_back(std::move(line));
    }

    TraceQuery where(std::string ev, Json fields = Json::object()) const {
        return TraceQuery(*this, std::move(ev), std::move(fields));
    }

    const std::vector<TraceLine>& all() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const TraceLine& back() const { return lines_.back(); }
    void clear() { lines_.clear(); }

  private:
    std::vector<TraceLine> lines_;
};

inline std::vector<TraceLine> TraceQuery::lines() const {
    std::vector<TraceLine> out;
    const std::vector<TraceLine>& all = trace_->all();
    for (std::size_t i = from_; i < all.size(); ++i) {
        const TraceLine& line = all[i];
        if (line.tick >= since_ && line.ev() == ev_ && line.holds(fields_)) out.push_back(line);
    }
    return out;
}

}  // namespace harness
