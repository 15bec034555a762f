#pragma once

#include <QTest>
#include <functional>
#include <memory>
#include <optional>

// Starts an operation that answers through a callback and waits, handling events, until the
// answer is in or timeoutMs have passed; no value when no answer came. An answer arriving after
// the wait goes nowhere.
template <typename T>
std::optional<T> AwaitAnswer(const std::function<void(std::function<void(T)>)>& start,
                             int timeoutMs = 20000) {
    auto answer = std::make_shared<std::optional<T>>();
    start([answer](T value) { answer->emplace(std::move(value)); });
    if (!QTest::qWaitFor([&answer] { return answer->has_value(); }, timeoutMs))
        return std::nullopt;
    return *answer;
}
