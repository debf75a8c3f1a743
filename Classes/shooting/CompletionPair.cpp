/*
 * Keeps a target and a function together until call() runs them.
 */
#include "shooting/CompletionPair.h"

#include <utility>

CompletionPair* CompletionPair::create(engine::Ref* target, Selector selector)
{
    auto* pair = new CompletionPair(target, std::move(selector));
    pair->autorelease();
    return pair;
}

CompletionPair::CompletionPair(engine::Ref* target, Selector selector)
    : target_(target), selector_(std::move(selector))
{
}

void CompletionPair::call() const
{
    // Invoking an empty std::function would throw, hence the test.
    if (selector_)
        selector_(target_);
}
