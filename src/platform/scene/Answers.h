#pragma once

#include "platform/events/Handler.h"

// How an outside service answers: early in a later step, in order, and never to a handler whose owner has ended.
namespace Answers {

void Post(Action answer);

template <class... Args, class... Values>
    requires(sizeof...(Args) > 0)
void Post(Handler<Args...> handler, Values... values) {
    Post([handler = std::move(handler), ... values = std::move(values)] { handler(values...); });
}

} // namespace Answers
