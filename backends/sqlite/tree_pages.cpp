/*
 * Turns the raw bytes of one page into child page numbers and decoded records. read_tree_page
 * checks the page header and walks the cell pointers; for a cell that carries a record,
 * read_payload joins the part on the page with its overflow pages, and decode splits the result
 * into typed columns. Lengths are tested before bytes are used, and a cell that fails is counted
 * while the others are still read. No state is kept between calls.
 */
#include "backends/sqlite/tree_pages.h"

#include <sqlite3.h>

#include <bit>
#include <string_view>

namespace engine::sqlite_backend {

namespace {

enum PageType : unsigned char { kIndexInterior = 2, kTableInterior = 5, kIndexLeaf = 10, kTableLeaf = 13 };

// A payload longer than this is garbage: SQLite's own limit on a row.
constexpr std::uint64_t kLongestPayload = 1000000000;

struct Varint {
  std::uint64_t value = 0;
  std::size_t size = 0;  // 0 when the bytes end first
};

// SQLite's variable-length integer: up to eight bytes of seven bits, then one of eight.
Varint varint(std::string_view bytes, std::size_t at) {
  // For 0x81 0x00 the first byte gives 1 and asks for more; the second shifts that by seven bits
  // and ends the number: 128, size 2.
  Varint v;
  for (std::size_t i = 0; i < 9; ++i) {
    if (at + i >= bytes.size()) return {};
    auto byte = static_cast<unsigned char>(bytes[at + i]);
    // The ninth byte has no continuation flag: its eight bits complete the 56 read so far to 64.
    if (i == 8) {
      v.value = (v.value << 8) | byte;
      v.size = 9;
      return v;
    }
    v.value = (v.value << 7) | (byte & 0x7F);
    if (!(byte & 0x80)) {
      v.size = i + 1;
      return v;
    }
  }
  return {};
}

// Checks no bounds itself: callers first make sure that four bytes follow `at`.
std::uint32_t number_at(std::string_view bytes, std::size_t at) {
  return big_endian(reinterpret_cast<const unsigned char*>(bytes.data()) + at, 4);
}

struct Payload {
  std::string bytes;
  bool whole = false;
};

// How much of a payload of `size` bytes a cell holds on its own page; the rest goes to overflow pages.
std::uint64_t local_size(std::uint64_t size, std::uint32_t usable, bool table_leaf) {
  // With 4096 usable bytes a table leaf keeps at most 4061 bytes, an index cell 1002, and least is
  // 489. A table row of 5000 keeps 489 + 4511 % 4092 = 908, so the other 4092 fill one overflow
  // page exactly. An index record of 2000 would come to 2000 by the same sum, above its limit, and
  // keeps 489. The unsigned subtractions rely on a usable size of at least a few hundred bytes.
  const std::uint64_t most = table_leaf ? usable - 35 : (usable - 12) * 64 / 255 - 23;
  if (size <= most) return size;
  const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
  const std::uint64_t kept = least + (size - least) % (usable - 4);
  return kept <= most ? kept : least;
}

// The payload of `size` bytes starting at `at` on `page`, followed through its overflow pages.
Payload read_payload(const StorePages& pages, std::string_view page, std::size_t at, std::uint64_t size,
                     bool table_leaf) {
  Payload payload;
  const std::uint32_t usable = pages.usable_size();
  const std::size_t end = page.size() < usable ? page.size() : usable;
  const std::uint64_t local = local_size(size, usable, table_leaf);
  if (at > end) return payload;
  payload.bytes = page.substr(at, static_cast<std::size_t>(local < end - at ? local : end - at));
  // The early returns leave `whole` false but keep the bytes gathered so far, from which decode
  // can still take the leading columns.
  if (payload.bytes.size() < local) return payload;
  if (local == size) {
    payload.whole = true;
    return payload;
  }
  if (at + local + 4 > end) return payload;
  std::uint32_t next = number_at(page, at + static_cast<std::size_t>(local));
  std::uint64_t left = size - local;
  // One page per (usable - 4) bytes: a chain that runs on longer loops.
  for (std::uint64_t hops = 0; left > 0 && hops <= size / (usable - 4) + 1; ++hops) {
    if (next == 0 || next > pages.page_count()) return payload;
    std::string overflow = pages.page(next);
    const std::size_t held = overflow.size() < usable ? overflow.size() : usable;
    // An overflow page starts with the number of the next one, then holds payload. A missing page
    // comes back empty and ends the chain here.
    if (held < 4) return payload;
    const std::uint64_t wanted = left < usable - 4 ? left : usable - 4;
    payload.bytes.append(overflow, 4, static_cast<std::size_t>(wanted < held - 4 ? wanted : held - 4));
    if (held - 4 < wanted) return payload;
    left -= wanted;
    next = number_at(overflow, 0);
  }
  payload.whole = left == 0;
  return payload;
}

// From 12 on the type itself carries the length: 17 is a text of (17 - 12) / 2 = 2 bytes. decode
// refuses 10 and 11 before asking.
std::uint64_t serial_size(std::uint64_t type) {
  static constexpr std::uint64_t kSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
  if (type < 12) return kSizes[type];
  return (type - 12) / 2;
}

StoredCell column(std::uint64_t type, std::string_view bytes) {
  StoredCell cell;
  if (type == 0) {
    cell.type = SQLITE_NULL;
  } else if (type <= 6 || type == 8 || type == 9) {
    cell.type = SQLITE_INTEGER;
    // Types 8 and 9 stand for 0 and 1 and store no bytes; below, an empty value would mean a shift
    // by 64, which is undefined.
    if (type >= 8) {
      cell.integer = static_cast<long long>(type - 8);
    } else {
      std::uint64_t bits = 0;
      for (char byte : bytes) bits = (bits << 8) | static_cast<unsigned char>(byte);
      // Sign-extended from the stored width.
      const int unused = 64 - 8 * static_cast<int>(bytes.size());
      // One byte 0xFF moves to the top and comes back through an arithmetic shift by 56 as -1.
      cell.integer = static_cast<long long>(bits << unused) >> unused;
    }
  } else if (type == 7) {
    std::uint64_t bits = 0;
    for (char byte : bytes) bits = (bits << 8) | static_cast<unsigned char>(byte);
    cell.type = SQLITE_FLOAT;
    cell.real = std::bit_cast<double>(bits);
  } else {
    cell.type = type % 2 ? SQLITE_TEXT : SQLITE_BLOB;
    cell.bytes.assign(bytes);
  }
  return cell;
}

// The first `wanted` columns of a record, as far as `payload` holds them. A whole payload whose header
// and body do not add up is no record.
Record decode(const Payload& payload, std::size_t wanted) {
  std::string_view bytes = payload.bytes;
  Varint header = varint(bytes, 0);
  if (header.size == 0 || header.value < header.size || header.value > kLongestPayload) return {};
  Record record;
  // `at` walks the types in the header while `body` walks the values after it. For the bytes 03 01
  // 0F 07 41 the header is 3 long, the integer 7 is at 3 and the text "A" at 4, and `body` ends at
  // 5, the payload's length.
  std::size_t at = header.size;
  std::uint64_t body = header.value;
  bool cut = false;
  while (at < header.value && record.columns.size() < wanted) {
    Varint type = varint(bytes, at);
    if (type.size == 0) {
      cut = true;
      break;
    }
    if (at + type.size > header.value || type.value == 10 || type.value == 11) return {};
    const std::uint64_t size = serial_size(type.value);
    if (body + size > bytes.size()) {
      cut = true;
      break;
    }
    at += type.size;
    record.columns.push_back(
        column(type.value, bytes.substr(static_cast<std::size_t>(body), static_cast<std::size_t>(size))));
    body += size;
  }
  if (payload.whole && (cut || (at >= header.value && body != bytes.size()))) return {};
  record.whole = payload.whole;
  return record;
}

}  // namespace

// Reals are compared by their bits, so a NaN equals an identical NaN, and 0.0 differs from -0.0.
bool StoredCell::operator==(const StoredCell& other) const {
  return type == other.type && integer == other.integer &&
         std::bit_cast<std::uint64_t>(real) == std::bit_cast<std::uint64_t>(other.real) && bytes == other.bytes;
}

std::optional<TreePage> read_tree_page(const StorePages& pages, std::uint32_t number, std::size_t columns) {
  const std::string page = pages.page(number);
  const std::uint32_t usable = pages.usable_size();
  // Page 1 has the 100-byte file header before its b-tree header. Cell offsets still count from
  // the start of the page, so `start` is not added to them.
  const std::size_t start = number == 1 ? 100 : 0;
  if (page.size() < start + 8) return std::nullopt;
  const auto type = static_cast<unsigned char>(page[start]);
  if (type != kIndexInterior && type != kTableInterior && type != kIndexLeaf && type != kTableLeaf) return std::nullopt;
  TreePage tree;
  tree.table = type == kTableInterior || type == kTableLeaf;
  tree.leaf = type == kIndexLeaf || type == kTableLeaf;
  const std::size_t header = tree.leaf ? 8 : 12;
  if (page.size() < start + header) return std::nullopt;
  const std::size_t cells =
      (static_cast<unsigned char>(page[start + 3]) << 8) | static_cast<unsigned char>(page[start + 4]);
  const std::size_t pointers = start + header;
  // A pointer array that cannot fit discredits the whole page, whereas one that a cut shortens
  // only costs the cells whose pointers are gone.
  if (pointers + 2 * cells > usable) return std::nullopt;
  // The rightmost child sits in the header, so it comes first in `children`, ahead of those from
  // the cells: the list is not in key order.
  if (!tree.leaf) tree.children.push_back(number_at(page, start + 8));

  for (std::size_t i = 0; i < cells; ++i) {
    std::size_t at = pointers + 2 * i;
    if (at + 2 > page.size()) {
      tree.unreadable_cells += static_cast<int>(cells - i);
      break;
    }
    at = (static_cast<unsigned char>(page[at]) << 8) | static_cast<unsigned char>(page[at + 1]);
    if (at < pointers + 2 * cells || at >= usable) {
      ++tree.unreadable_cells;
      continue;
    }
    if (!tree.leaf) {
      if (at + 4 > page.size()) {
        ++tree.unreadable_cells;
        continue;
      }
      tree.children.push_back(number_at(page, at));
      at += 4;
      // An interior table cell holds just a child and a rowid, no record; an interior index cell
      // goes on to its record.
      if (tree.table) continue;
    }
    Varint size = varint(page, at);
    if (size.size == 0 || size.value > kLongestPayload) {
      ++tree.unreadable_cells;
      continue;
    }
    at += size.size;
    if (tree.table) {
      Varint rowid = varint(page, at);
      if (rowid.size == 0) {
        ++tree.unreadable_cells;
        continue;
      }
      at += rowid.size;
    }
    Record record = decode(read_payload(pages, page, at, size.value, tree.table && tree.leaf), columns);
    if (record.columns.empty()) {
      ++tree.unreadable_cells;
    } else {
      tree.records.push_back(std::move(record));
    }
  }
  return tree;
}

}  // namespace engine::sqlite_backend
