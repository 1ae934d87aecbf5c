/*
 * Appends one synced line per record and, after a kill, turns those lines back into moves. Both
 * kinds of record are built whole in memory and go through append, so they share its single write
 * and its errors. read_log takes each intent line as a new move and lets a done line complete the
 * move read last.
 */
#include "commit_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace torture {

CommitLog::CommitLog(const std::string& file) : fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644)) {
  if (fd_ < 0) throw std::runtime_error("cannot open the log " + file + ": " + std::strerror(errno));
}

CommitLog::~CommitLog() { ::close(fd_); }

void CommitLog::append(const std::string& record) {
  // One write per record, so a kill leaves a record whole or torn at its end, never interleaved.
  ssize_t written = ::write(fd_, record.data(), record.size());
  // A short write counts as a failure too, since going on would glue the next record to the
  // partial one.
  if (written != static_cast<ssize_t>(record.size())) throw std::runtime_error("cannot write the log");
  if (::fdatasync(fd_) != 0) throw std::runtime_error("cannot sync the log");
}

void CommitLog::intent(const Move& move) {
  std::string record = "I ";
  record += std::to_string(move.number);
  for (const auto& [key, word] : move.values) record += " " + key + "=" + word;
  append(record + "\n");
}

void CommitLog::done(uint64_t number) {
  std::string record = "D ";
  record += std::to_string(number);
  append(record + "\n");
}

namespace {

std::optional<Move> parse_intent(std::istringstream& fields) {
  Move move;
  if (!(fields >> move.number)) return std::nullopt;
  std::string pair;
  while (fields >> pair) {
    // Only the first = splits, so a=b=c gives key a and word b=c; whitespace ends a pair, so
    // neither part may contain any.
    size_t eq = pair.find('=');
    if (eq == std::string::npos) return std::nullopt;
    move.values.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
  }
  return move;
}

}  // namespace

// A missing or empty file yields no moves.
std::vector<Move> read_log(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<Move> moves;
  std::string line;
  while (std::getline(text, line)) {
    if (text.eof()) break;  // no newline: torn by the kill
    std::istringstream fields(line);
    std::string tag;
    fields >> tag;
    if (tag == "I") {
      if (auto move = parse_intent(fields)) moves.push_back(std::move(*move));
    } else if (tag == "D") {
      uint64_t number = 0;
      // A "D 17" read after "I 18" is dropped, as only the latest intent can match.
      if (fields >> number && !moves.empty() && moves.back().number == number) moves.back().done = true;
    }
  }
  return moves;
}

}  // namespace torture
