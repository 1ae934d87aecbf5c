/*
 * Lists the customer's fields by name for the engine's reflection and holds no behaviour;
 * ServingCounter fills in the name, shirt and order.
 */
#include "social/match_customer.h"

#include "engine/core/reflection.h"
#include "engine/draw/shape.h"

namespace social {

void MatchCustomer::describe(engine::Describe<MatchCustomer>& d) {
  d.field("body", &MatchCustomer::body)
      .field("nametag", &MatchCustomer::nametag)
      .field("tray", &MatchCustomer::tray)
      .field("slots", &MatchCustomer::slots)
      .field("marks", &MatchCustomer::marks)
      .field("order", &MatchCustomer::order);
}

}  // namespace social
