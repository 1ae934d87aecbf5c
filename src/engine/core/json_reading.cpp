#include "engine/core/json_reading.h"

#include <utility>
#include <vector>

#include "engine/core/quoting.h"

namespace engine {

using nlohmann::json;

namespace {

// Builds the value as nlohmann's own reader does, up to `max_depth` levels; below that it only counts.
class BoundedBuilder : public nlohmann::json_sax<json> {
 public:
  explicit BoundedBuilder(std::size_t max_depth) : max_depth_(max_depth) {}

  bool null() override { return add(json(nullptr)); }
  bool boolean(bool v) override { return add(json(v)); }
  bool number_integer(number_integer_t v) override { return add(json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return add(json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return add(json(v)); }
  bool string(string_t& v) override { return add(json(std::move(v))); }
  bool binary(binary_t& v) override { return add(json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return open(json::object()); }
  bool start_array(std::size_t) override { return open(json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& k) override {
    if (depth_ == levels_.size()) levels_.back().key = std::move(k);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    std::string what = e.what();
    if (size_t bracket = what.find("] "); what.starts_with("[json.exception.") && bracket != std::string::npos)
      what = what.substr(bracket + 2);
    invalid_ = "not valid JSON: " + quote_text(what);
    return false;
  }

  std::optional<json> result(JsonProblem* problem) {
    if (!invalid_.empty()) {
      *problem = {invalid_, 0, ""};
      return std::nullopt;
    }
    if (deepest_ > max_depth_) {
      *problem = {"nested " + std::to_string(deepest_) + " levels deep at " + where_ + "; the limit is " +
                      std::to_string(max_depth_),
                  deepest_, where_};
      return std::nullopt;
    }
    return std::move(root_);
  }

 private:
  struct Level {
    json* node;
    std::size_t count = 0;  // elements so far, when an array
    std::string key;        // the member being read, when an object
  };

  // Where the next value goes: the root, the next element of an array, the member of the last key.
  json* slot() {
    if (levels_.empty()) return &root_;
    Level& top = levels_.back();
    if (top.node->is_array()) {
      ++top.count;
      return &top.node->emplace_back();
    }
    return &(*top.node)[top.key];
  }

  bool add(json value) {
    if (depth_ == levels_.size()) *slot() = std::move(value);
    return true;
  }

  bool open(json container) {
    ++depth_;
    if (depth_ > deepest_) deepest_ = depth_;
    if (depth_ - 1 != levels_.size()) return true;
    if (depth_ > max_depth_) {
      if (where_.empty()) where_ = pointer();
      return true;
    }
    json* node = slot();
    *node = std::move(container);
    levels_.push_back({node});
    return true;
  }

  bool close() {
    if (depth_ == levels_.size()) levels_.pop_back();
    --depth_;
    return true;
  }

  // The JSON pointer of the value being opened, its long parts cut short. Each open array's last
  // element is the one being read; the innermost's next is the one being opened.
  std::string pointer() const {
    std::string out;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
      const Level& level = levels_[i];
      bool innermost = i + 1 == levels_.size();
      out += '/';
      out += level.node->is_array() ? std::to_string(innermost ? level.count : level.count - 1)
                                    : quote_text(level.key, 40);
      if (out.size() > kQuoteLimit) return out + "/...";
    }
    return out.empty() ? "the top" : out;
  }

  std::size_t max_depth_;
  std::size_t depth_ = 0;
  std::size_t deepest_ = 0;
  std::vector<Level> levels_;
  json root_;
  std::string where_;
  std::string invalid_;
};

}  // namespace

std::optional<json> read_json(std::string_view text, std::size_t max_depth, JsonProblem* problem) {
  // nlohmann's reader takes a NUL byte for the end of the text and would accept what comes before it;
  // JSON has no place for one, not even in a string.
  if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    *problem = {"not valid JSON: a NUL byte at byte " + std::to_string(nul + 1), 0, ""};
    return std::nullopt;
  }
  BoundedBuilder builder(max_depth);
  json::sax_parse(text, &builder);
  return builder.result(problem);
}

}  // namespace engine
