#include "backends/sqlite/salvage.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "backends/sqlite/sqlite_support.h"

namespace engine::sqlite_backend {

namespace fs = std::filesystem;

namespace {

// key, kind, int_value, real_value, text_value: the columns of a row, in the table and on its pages.
constexpr std::size_t kRowColumns = 5;
// type, name, tbl_name, rootpage: what the schema's rows tell of each table.
constexpr std::size_t kSchemaColumns = 4;
constexpr char kTableName[] = "prefs";

// Keys travel into messages and back into the store as text: a key that is not UTF-8 is not one of ours.
bool valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

bool same_name(const std::string& name, const char* wanted) {
  if (name.size() != std::char_traits<char>::length(wanted)) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != wanted[i]) return false;
  }
  return true;
}

// What a record is as a row of the store.
enum class Shape {
  Other,  // not a row of ours
  Lost,   // a row of ours (its key is in `row`) that does not read whole or holds no value of its kind
  Row,    // a row of ours, in `row`
};

// The value column of a row of `kind` holds a value of that kind: a float may be kept as a whole number
// (SQLite's form of an integral real) or as NULL (its form of a NaN).
std::optional<StoredCell> value_of(ValueKind kind, StoredCell cell) {
  switch (kind) {
    case ValueKind::Int: return cell.type == SQLITE_INTEGER ? std::optional(cell) : std::nullopt;
    case ValueKind::Float:
      if (cell.type == SQLITE_INTEGER) {
        cell.type = SQLITE_FLOAT;
        cell.real = static_cast<double>(cell.integer);
        cell.integer = 0;
      }
      return cell.type == SQLITE_FLOAT || cell.type == SQLITE_NULL ? std::optional(cell) : std::nullopt;
    case ValueKind::String: return cell.type == SQLITE_TEXT ? std::optional(cell) : std::nullopt;
  }
  return std::nullopt;
}

// `in_table`: the record comes from the store's own table, where any row with a readable key is ours.
Shape read_row(const Record& record, bool in_table, StoredRow* row) {
  const auto& columns = record.columns;
  if (columns.empty() || columns[0].type != SQLITE_TEXT || !valid_utf8(columns[0].bytes)) return Shape::Other;
  row->key = columns[0].bytes;
  std::optional<ValueKind> kind;
  if (columns.size() > 1 && columns[1].type == SQLITE_TEXT) kind = kind_from_name(columns[1].bytes);
  if (!kind) return in_table && (columns.size() > 1 || !record.whole) ? Shape::Lost : Shape::Other;
  if (columns.size() < kRowColumns) return in_table || !record.whole ? Shape::Lost : Shape::Other;
  std::optional<StoredCell> value = value_of(*kind, columns[2 + static_cast<std::size_t>(*kind)]);
  if (!value) return Shape::Lost;
  row->kind = *kind;
  row->value = std::move(*value);
  return Shape::Row;
}

// Every version of each key found, nothing for one that did not read whole.
using Versions = std::map<std::string, std::vector<std::optional<StoredRow>>>;

class PageReader {
 public:
  explicit PageReader(const StorePages& pages) : pages_(pages) {}

  Salvage read() {
    if (pages_.has_header() && pages_.text_encoding() != 1) {
      // Text in UTF-16: nothing of it could be compared or copied as the store keeps it.
      salvage_.unreadable_parts = true;
      return salvage_;
    }
    if (pages_.page_count() > pages_.held_page_count()) salvage_.unreadable_parts = true;
    note_free_pages();
    read_tables();
    read_orphan_pages();
    settle();
    return salvage_;
  }

 private:
  using RecordTaker = std::function<void(const Record&)>;

  // Pages on the free list hold nothing (SQLite clears them as it frees them) and are never read.
  void note_free_pages() {
    std::uint32_t trunk = pages_.first_free_page();
    for (std::uint32_t left = pages_.free_page_count(); trunk != 0 && left > 0 && !seen_.contains(trunk);) {
      seen_.insert(trunk);
      --left;
      const std::string page = pages_.page(trunk);
      if (page.size() < 8) return;
      const auto* bytes = reinterpret_cast<const unsigned char*>(page.data());
      std::uint32_t leaves = big_endian(bytes + 4, 4);
      for (std::uint32_t i = 0; i < leaves && 8 + 4 * std::size_t{i} + 4 <= page.size() && left > 0; ++i, --left) {
        seen_.insert(big_endian(bytes + 8 + 4 * i, 4));
      }
      trunk = big_endian(bytes, 4);
    }
  }

  void read_tables() {
    if (!pages_.has_header()) {
      salvage_.unreadable_parts = true;
      return;
    }
    std::vector<std::pair<std::uint32_t, bool>> roots;  // root page, whether it is the store's table
    walk(1, kSchemaColumns, [&](const Record& record) {
      const auto& c = record.columns;
      if (c.size() < kSchemaColumns || c[3].type != SQLITE_INTEGER || c[3].integer <= 1) return;
      if (c[3].integer > static_cast<long long>(pages_.page_count())) {
        salvage_.unreadable_parts = true;
        return;
      }
      bool ours = c[0].type == SQLITE_TEXT && c[0].bytes == "table" && c[1].type == SQLITE_TEXT &&
                  same_name(c[1].bytes, kTableName);
      roots.emplace_back(static_cast<std::uint32_t>(c[3].integer), ours);
    });
    for (const auto& root : roots) {
      const bool ours = root.second;
      Versions& versions = ours ? in_table_ : elsewhere_;
      walk(root.first, kRowColumns, [&](const Record& record) { take(record, ours, versions); });
    }
  }

  // Every page of the tree under `root` once, its records handed to `take` as they come. A page that is
  // missing, not a b-tree page or of another tree ends that branch: its rows cannot be reached from here.
  // A page of another tree is left for that tree, or for the pages no tree reaches.
  void walk(std::uint32_t root, std::size_t columns, const RecordTaker& each) {
    std::vector<std::uint32_t> to_visit = {root};
    std::optional<bool> table;
    while (!to_visit.empty()) {
      const std::uint32_t number = to_visit.back();
      to_visit.pop_back();
      std::optional<TreePage> page;
      if (number != 0 && number <= pages_.page_count() && !seen_.contains(number)) {
        page = read_tree_page(pages_, number, columns);
      }
      if (!page || (table && *table != page->table)) {
        salvage_.unreadable_parts = true;
        continue;
      }
      seen_.insert(number);
      table = page->table;
      if (page->unreadable_cells > 0) salvage_.unreadable_parts = true;
      to_visit.insert(to_visit.end(), page->children.begin(), page->children.end());
      for (const Record& record : page->records) each(record);
    }
  }

  // Pages no tree reached: the branches below a damaged page, or a table whose schema row is gone.
  void read_orphan_pages() {
    for (std::uint32_t number = 2; number <= pages_.held_page_count(); ++number) {
      if (seen_.contains(number)) continue;
      std::optional<TreePage> page = read_tree_page(pages_, number, kRowColumns);
      if (!page) continue;
      for (const Record& record : page->records) take(record, false, elsewhere_);
    }
  }

  static void take(const Record& record, bool in_table, Versions& versions) {
    StoredRow row;
    switch (read_row(record, in_table, &row)) {
      case Shape::Other: return;
      case Shape::Lost: versions[row.key].push_back(std::nullopt); return;
      case Shape::Row: {
        std::string key = row.key;
        versions[key].push_back(std::move(row));
        return;
      }
    }
  }

  // A key found once, or always alike, is kept; found in different forms, it is lost. What the store's
  // own table holds comes first.
  void settle() {
    auto settle_key = [&](const std::string& key, const std::vector<std::optional<StoredRow>>& found) {
      for (const auto& version : found) {
        if (!version || *version != *found.front()) {
          salvage_.lost.push_back(key);
          return;
        }
      }
      salvage_.rows.push_back(*found.front());
    };
    for (const auto& [key, found] : in_table_) settle_key(key, found);
    for (const auto& [key, found] : elsewhere_) {
      if (!in_table_.contains(key)) settle_key(key, found);
    }
    std::sort(salvage_.rows.begin(), salvage_.rows.end(),
              [](const StoredRow& a, const StoredRow& b) { return a.key < b.key; });
    std::sort(salvage_.lost.begin(), salvage_.lost.end());
  }

  const StorePages& pages_;
  std::unordered_set<std::uint32_t> seen_;
  Versions in_table_;
  Versions elsewhere_;
  Salvage salvage_;
};

// A scratch folder that holds a copy of the damaged store while it is read, and goes with it.
class ScratchCopy {
 public:
  explicit ScratchCopy(const fs::path& file) {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "hb-salvage-XXXXXX").string();
    if (error || !::mkdtemp(pattern.data())) return;
    folder_ = pattern;
    fs::copy_file(file, copy(), error);
    for (const char* suffix : {"-wal", "-journal"}) {
      fs::path companion = with_suffix(file, suffix);
      if (!error && name_taken(companion)) fs::copy_file(companion, with_suffix(copy(), suffix), error);
    }
    if (error) remove();
  }
  ~ScratchCopy() { remove(); }
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;

  bool made() const { return !folder_.empty(); }
  fs::path copy() const { return folder_ / "prefs.db"; }

 private:
  void remove() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
    folder_.clear();
  }

  fs::path folder_;
};

// SQLite plays a hot journal back into the file it belongs to the first time it reads that file.
bool play_journal_back(const fs::path& copy) {
  sqlite3* db = nullptr;
  bool played = sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  if (played) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    long long ignored = 0;
    query_int(db, "PRAGMA schema_version", &ignored);
    played = !name_taken(with_suffix(copy, "-journal")) || fs::file_size(with_suffix(copy, "-journal")) == 0;
  }
  sqlite3_close_v2(db);
  return played;
}

bool has_journal(const fs::path& file) {
  std::error_code error;
  auto size = fs::file_size(with_suffix(file, "-journal"), error);
  return !error && size > 0;
}

}  // namespace

Salvage salvage_rows(const fs::path& file) {
  if (!has_journal(file)) return PageReader(StorePages(file)).read();
  ScratchCopy scratch(file);
  if (!scratch.made()) {
    Salvage salvage = PageReader(StorePages(file)).read();
    salvage.unreadable_parts = true;
    return salvage;
  }
  const bool played = play_journal_back(scratch.copy());
  Salvage salvage = PageReader(StorePages(scratch.copy())).read();
  if (!played) salvage.unreadable_parts = true;
  return salvage;
}

}  // namespace engine::sqlite_backend
