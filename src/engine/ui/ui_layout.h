#pragma once
// Lays out the enabled rectangles, parents before children, then what arranges them: vertical lists,
// then the scroll views that move whole lists. A rectangle is placed again only when something its
// placement depends on changed since the last one.
namespace engine {

class UiParts;

void lay_out_ui(UiParts& parts);

}  // namespace engine
