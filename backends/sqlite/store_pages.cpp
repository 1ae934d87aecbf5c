/*
 * Reads the pages of a store file and its write-ahead log directly, without SQLite, so that pages
 * can be had even where SQLite refuses the file. The constructor takes a page size from the main
 * file, lets read_log() map each committed page to its place in the log, and then has
 * read_header() settle the counts from page 1. page() afterwards answers the log's copy where
 * there is one and the main file's otherwise. The files are opened read-only, and missing bytes
 * show as short or empty strings, so callers must check sizes.
 */
#include "backends/sqlite/store_pages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "backends/sqlite/sqlite_support.h"

namespace engine::sqlite_backend {

namespace {

constexpr char kMagic[] = "SQLite format 3";
constexpr std::size_t kHeaderBytes = 100;
constexpr std::uint32_t kDefaultPageSize = 4096;
// Below this SQLite refuses a store: a b-tree needs room for four cells on a page.
constexpr std::uint32_t kLeastUsableSize = 480;

constexpr std::uint32_t kLogMagic = 0x377f0682;  // the low bit says the log's checksums are big-endian
constexpr std::uint32_t kLogVersion = 3007000;
constexpr std::size_t kLogHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;

const unsigned char* bytes_of(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// The last test holds for powers of two only: 4096 & 4095 is 0, while 1000 & 999 is 992.
bool valid_page_size(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// The log's running checksum over `data` (a multiple of 8 bytes), continued from `sums`.
void add_checksum(const unsigned char* data, std::size_t size, bool big, std::uint32_t sums[2]) {
  auto word = [big](const unsigned char* at) {
    return big ? big_endian(at, 4)
               : std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
                     std::uint32_t{at[3]} << 24;
  };
  // Each sum feeds the other, so the order of words counts, and overflow wraps as the format
  // intends. From 0 and 0, the words 1 and 2 give 1 and 3; the words 3 and 4 then give 7 and 14.
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    sums[0] += word(data + i) + sums[1];
    sums[1] += word(data + i + 4) + sums[0];
  }
}

}  // namespace

std::uint32_t big_endian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

// Anything but a regular file is closed again and reads as empty. The size is taken once, so bytes
// appended later are not seen.
ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  struct stat status {};
  if (fd_ >= 0 && (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))) {
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ >= 0) size_ = static_cast<std::uint64_t>(status.st_size);
}

ReadOnlyFile::~ReadOnlyFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string ReadOnlyFile::read(std::uint64_t offset, std::size_t count) const {
  if (fd_ < 0 || offset >= size_) return {};
  // Comparing with what is left, rather than adding offset and count, cannot overflow. In a file
  // of 100 bytes, 32 bytes asked for at 90 become 10.
  if (count > size_ - offset) count = static_cast<std::size_t>(size_ - offset);
  std::string bytes(count, '\0');
  std::size_t done = 0;
  // pread() may deliver less than asked for, so it is repeated; an error or an early end keeps
  // what was read so far.
  while (done < count) {
    ssize_t got = ::pread(fd_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

StorePages::StorePages(const std::filesystem::path& file)
    : main_(file), log_(with_suffix(file, "-wal")), page_size_(kDefaultPageSize), usable_size_(kDefaultPageSize) {
  std::string header = main_.read(0, kHeaderBytes);
  if (header.size() >= 18 && std::memcmp(header.data(), kMagic, sizeof kMagic) == 0) {
    // A page size of 1 stands for 65536.
    std::uint32_t size = big_endian(bytes_of(header) + 16, 2);
    if (size == 1) size = 65536;
    if (valid_page_size(size)) {
      page_size_ = size;
      page_size_known_ = true;
    }
  }
  // The log comes first: read_header() fetches page 1 through page(), which must already know the
  // logged copies and the log's page size.
  read_log(log_);
  read_header();
}

// Frames count from the start of the log while their salts match its header's and their checksums run
// on; of those, the ones up to the last commit are the store's.
void StorePages::read_log(const ReadOnlyFile& wal) {
  std::string header = wal.read(0, kLogHeaderBytes);
  if (header.size() < kLogHeaderBytes) return;
  const unsigned char* h = bytes_of(header);
  std::uint32_t magic = big_endian(h, 4);
  if ((magic & ~1u) != kLogMagic || big_endian(h + 4, 4) != kLogVersion) return;
  std::uint32_t size = big_endian(h + 8, 4);
  if (!valid_page_size(size)) return;
  const bool big = (magic & 1) != 0;
  // The header's checksum is also the starting value for the first frame's, so `sums` is carried
  // on and not reset.
  std::uint32_t sums[2] = {0, 0};
  add_checksum(h, 24, big, sums);
  if (sums[0] != big_endian(h + 24, 4) || sums[1] != big_endian(h + 28, 4)) return;

  std::map<std::uint32_t, std::uint64_t> pending;
  // With pages of 4096 bytes, frames start at 32, 4152 and so on, each page's data 24 bytes
  // further. A frame that does not fit whole is left out.
  for (std::uint64_t at = kLogHeaderBytes; at + kFrameHeaderBytes + size <= wal.size();
       at += kFrameHeaderBytes + size) {
    std::string frame = wal.read(at, kFrameHeaderBytes + size);
    if (frame.size() != kFrameHeaderBytes + size) break;
    const unsigned char* f = bytes_of(frame);
    // Frames left over from before the log was restarted carry other salts and end the run.
    if (std::memcmp(f + 8, h + 16, 8) != 0) break;
    add_checksum(f, 8, big, sums);
    add_checksum(f + kFrameHeaderBytes, size, big, sums);
    if (sums[0] != big_endian(f + 16, 4) || sums[1] != big_endian(f + 20, 4)) break;
    std::uint32_t number = big_endian(f, 4);
    if (number == 0) break;
    // Offsets wait here until a frame with a nonzero page count marks a commit. If pages 2 and 3
    // are committed and page 2 is then written again without a commit, the first copy of page 2
    // stays in use.
    pending[number] = at + kFrameHeaderBytes;
    if (std::uint32_t pages = big_endian(f + 4, 4)) {
      for (const auto& [page, offset] : pending) logged_[page] = offset;
      pending.clear();
      committed_pages_ = pages;
    }
  }
  if (committed_pages_ == 0) {
    logged_.clear();
    return;
  }
  page_size_ = size;
  page_size_known_ = true;
}

void StorePages::read_header() {
  std::string first = page(1);
  const unsigned char* h = bytes_of(first);
  has_header_ = first.size() >= kHeaderBytes && std::memcmp(h, kMagic, sizeof kMagic) == 0;
  std::uint32_t reserved = has_header_ ? h[20] : 0;
  // Reserved bytes lie at the end of each page: 4096 with 16 reserved leaves 4080. With 512 and
  // 40, the 472 left are too few, so the reserve is disregarded.
  usable_size_ = page_size_ - reserved >= kLeastUsableSize ? page_size_ - reserved : page_size_;
  if (has_header_) {
    text_encoding_ = big_endian(h + 56, 4);
    first_free_page_ = big_endian(h + 32, 4);
    free_page_count_ = big_endian(h + 36, 4);
  }
  // Rounded up so that a partial last page counts: 10000 bytes at 4096 make 3 pages.
  std::uint64_t pages_in_file = (main_.size() + page_size_ - 1) / page_size_;
  if (pages_in_file > UINT32_MAX) pages_in_file = UINT32_MAX;
  if (committed_pages_ != 0) {
    page_count_ = committed_pages_;
  } else if (has_header_ && big_endian(h + 24, 4) == big_endian(h + 92, 4) && big_endian(h + 28, 4) != 0) {
    // The count in the header holds only while the change counter matches the one it was written with.
    page_count_ = big_endian(h + 28, 4);
  } else {
    page_count_ = static_cast<std::uint32_t>(pages_in_file);
  }
  // Counts up to the last page the files can supply, where page_count_ is what the store should
  // have. With 10 pages expected, 6 in the main file and page 8 the highest in the log, this is 8.
  held_page_count_ = static_cast<std::uint32_t>(pages_in_file);
  if (!logged_.empty() && logged_.rbegin()->first > held_page_count_) held_page_count_ = logged_.rbegin()->first;
  if (held_page_count_ > page_count_) held_page_count_ = page_count_;
}

std::string StorePages::page(std::uint32_t number) const {
  // Pages count from 1, and a page_count_ of 0 sets no upper limit.
  if (number == 0 || (page_count_ != 0 && number > page_count_)) return {};
  if (auto logged = logged_.find(number); logged != logged_.end()) return log_.read(logged->second, page_size_);
  // Widened before multiplying, since the offset can exceed 32 bits. Page 3 at 4096 bytes starts
  // at 8192.
  return main_.read(std::uint64_t{number - 1} * page_size_, page_size_);
}

}  // namespace engine::sqlite_backend
