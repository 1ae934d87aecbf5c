/*
 * Records every notice before passing it to the listener, so one attached later can be told the
 * earlier ones too.
 */
#include "engine/store/store_notices.h"

#include <utility>

namespace engine {

void StoreNotices::listen(Listener listener) {
  listener_ = std::move(listener);
  if (!listener_) return;
  for (const std::string& message : given_) listener_(message);
}

void StoreNotices::note(const std::string& topic, const std::string& message) {
  if (!topics_.insert(topic).second) return;
  give(message);
}

void StoreNotices::saving_failed(const std::string& line, const std::string& message) {
  // A non-empty status_ is the only mark of a failure in progress, so `line` must not be empty.
  if (!status_.empty()) return;
  status_ = line;
  give(message);
}

void StoreNotices::saving_resumed(const std::string& message) {
  if (status_.empty()) return;
  status_.clear();
  give(message);
}

void StoreNotices::give(const std::string& message) {
  given_.push_back(message);
  if (listener_) listener_(message);
}

}  // namespace engine
