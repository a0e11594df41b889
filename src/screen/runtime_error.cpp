#include "screen/runtime_error.h"

namespace qv {

namespace {

// The route of each thread; a thread that runs no program has none.
thread_local RuntimeErrorRoute* threadRoute = nullptr;

}  // namespace

RuntimeErrorRoute::RuntimeErrorRoute(std::function<void(RuntimeError)> handler)
    : handler_(std::move(handler)), previous_(threadRoute) {
  threadRoute = this;
}

RuntimeErrorRoute::~RuntimeErrorRoute() { threadRoute = previous_; }

void raiseRuntimeError(RuntimeError error) {
  if (threadRoute != nullptr && threadRoute->handler_) threadRoute->handler_(error);
}

}  // namespace qv
