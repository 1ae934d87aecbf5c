#pragma once
// The pages of a store file as SQLite would read them: the main file with the committed frames of its
// write-ahead log laid over it. Read on demand and never written, whatever the files hold: a page the
// files lack is missing, and one that a cut ends early holds the bytes that are there.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace engine::sqlite_backend {

// A file opened for reading only; reads past its end answer what there is.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::filesystem::path& path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool is_open() const { return fd_ >= 0; }
  std::uint64_t size() const { return size_; }
  // Up to `count` bytes from `offset`.
  std::string read(std::uint64_t offset, std::size_t count) const;

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

class StorePages {
 public:
  // Reads `file`'s header and the frames of "`file`-wal"; either may be missing or damaged.
  explicit StorePages(const std::filesystem::path& file);

  // From the log or the header; 4096, the size the store is made with, where neither gives one.
  std::uint32_t page_size() const { return page_size_; }
  bool page_size_known() const { return page_size_known_; }
  // The bytes of each page that b-trees use: the page less what the header reserves at its end.
  std::uint32_t usable_size() const { return usable_size_; }
  // The pages the store has by its log or header (or, failing both, by the main file's length),
  // including pages the files no longer hold.
  std::uint32_t page_count() const { return page_count_; }
  // True when page 1 begins with SQLite's header.
  bool has_header() const { return has_header_; }
  // The header's text encoding: 1 for UTF-8 (or no header), 2 and 3 for UTF-16.
  std::uint32_t text_encoding() const { return text_encoding_; }
  // The first page of the list of free pages, and how many pages it holds, by the header.
  std::uint32_t first_free_page() const { return first_free_page_; }
  std::uint32_t free_page_count() const { return free_page_count_; }

  // How many pages the files hold, the last perhaps in part; pages past these are missing.
  std::uint32_t held_page_count() const { return held_page_count_; }

  // Page `number` (from 1): page_size() bytes, fewer where a cut ends it, none where it is missing.
  std::string page(std::uint32_t number) const;

 private:
  void read_log(const ReadOnlyFile& wal);
  void read_header();

  ReadOnlyFile main_;
  ReadOnlyFile log_;
  std::map<std::uint32_t, std::uint64_t> logged_;  // page number -> offset of its last committed frame's page
  std::uint32_t page_size_;
  bool page_size_known_ = false;
  std::uint32_t usable_size_;
  std::uint32_t page_count_ = 0;
  std::uint32_t held_page_count_ = 0;
  std::uint32_t committed_pages_ = 0;  // the store's size in pages after the log's last commit, or 0
  bool has_header_ = false;
  std::uint32_t text_encoding_ = 1;
  std::uint32_t first_free_page_ = 0;
  std::uint32_t free_page_count_ = 0;
};

// A big-endian number of `count` bytes at `bytes`.
std::uint32_t big_endian(const unsigned char* bytes, int count);

}  // namespace engine::sqlite_backend
