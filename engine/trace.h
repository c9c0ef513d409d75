#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace eng {

// One trace line under construction: {"t":..., "ev":..., then fields in the order added}.
class TraceEvent {
  public:
    explicit TraceEvent(std::string ev);
    TraceEvent& str(const std::string& key, const std::string& value);
    TraceEvent& num(const std::string& key, double value);  // up to three decimals
    TraceEvent& integer(const std::string& key, std::int64_t value);
    TraceEvent& boolean(const std::string& key, bool value);
    TraceEvent& raw(const std::string& key, const std::string& json);
    std::string toJson(double seconds) const;

  private:
    std::string ev_;
    std::string fields_;
};

std::string jsonEscape(const std::string& s);
// Shortest decimal for a number, at most three decimals ("1", "0.5", "12.346").
std::string formatNumber(double value);

class Clock;

// Where trace lines go, each stamped with the clock's time. Off (no sink) costs nothing but
// building the event.
class Trace {
  public:
    explicit Trace(const Clock& clock) : clock_(clock) {}
    using Sink = std::function<void(const std::string& line)>;
    void setSink(Sink sink) { sink_ = std::move(sink); }
    bool enabled() const { return static_cast<bool>(sink_); }
    // Stamps the line with the clock's time.
    void emit(const TraceEvent& event);
    // An "asset" line the first time `file` is loaded well, so a run shows which files it used.
    void assetLoaded(const std::string& file);
    // A "missing-asset" line the first time `file` cannot be used, for files that are asked for
    // again and again (a sound, a font).
    void assetMissing(const std::string& file);

  private:
    const Clock& clock_;
    Sink sink_;
    std::set<std::string> loadedAssets_;
    std::set<std::string> missingAssets_;
};

}  // namespace eng
